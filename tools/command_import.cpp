#include "tools/commands.h"

#include "lang/char_map.h"
#include "lang/entry_table.h"
#include "lang/gxt_file.h"
#include "lang/whole_file.h"
#include "tools/gxt_input.h"
#include "tools/text_form.h"
#include "tools/tool_io.h"

#include <algorithm>
#include <optional>

namespace lexivane {

int RunImport(const Invocation& invocation)
{
    const std::string& source = invocation.operands[0];
    const std::string& target = invocation.operands[1];
    const CharMapChoice map = SelectCharMap(invocation);
    if (map == CharMapChoice::Failed)
        return ExitFailure;

    std::optional<FileImage> input;
    try {
        input.emplace(source);
    } catch (const std::exception& error) {
        ReportError(source, error.what());
        return ExitFailure;
    }
    TextFormParse parsed = ParseTextForm(input->bytes(), MaxEntries);
    if (parsed.refusal) {
        ReportError(source, "line " + std::to_string(parsed.refusal->line) + ": "
                                + parsed.refusal->reason);
        return ExitFailure;
    }
    if (invocation.sort) {
        // The game looks keys up by binary search over their bytes.
        std::stable_sort(parsed.entries.begin(), parsed.entries.end(),
                         [](const TextFormEntry& a, const TextFormEntry& b) { return a.id < b.id; });
    }

    // Filled as the editor holds entries, so that the file is written exactly as it saves.
    Entries[0] = TData{};
    std::int32_t count = 0;
    for (TextFormEntry& entry : parsed.entries) {
        TData& slot = Entries[++count];
        slot.ID = std::move(entry.id);
        slot.Text = map == CharMapChoice::Mapped ? MapChars(entry.text, MapToFile)
                                                 : std::move(entry.text);
    }
    EntryCount = count;
    try {
        SaveGxtFile(target);
    } catch (const std::exception& error) {
        ReportError(target, error.what());
        return ExitFailure;
    }
    return ExitSuccess;
}

} // namespace lexivane
