#include "tools/commands.h"

#include "lang/gxt_file.h"
#include "lang/whole_file.h"
#include "tools/game_problems.h"
#include "tools/gxt_input.h"
#include "tools/markup_problems.h"
#include "tools/text_form.h"
#include "tools/tool_io.h"

namespace lexivane {

int RunCheck(const Invocation& invocation)
{
    const std::string& file = invocation.operands[0];
    const CharMapChoice map = SelectCharMap(invocation);
    if (map == CharMapChoice::Failed)
        return ExitFailure;

    // Parsed here, not loaded into the entry table, which keeps no high bytes.
    std::string bytes;
    ParsedGxt parsed;
    try {
        bytes = ReadWholeFile(file);
        parsed = ParseGxt(bytes);
    } catch (const std::exception& error) {
        ReportError(file, error.what());
        return ExitFailure;
    }
    if (!parsed.refusal.empty()) {
        ReportError(file, parsed.refusal);
        return ExitFailure;
    }

    std::string out;
    if (const auto tooLarge = FindFileSizeProblem(bytes.size()))
        out += file + ": " + *tooLarge + "\n";
    std::vector<std::vector<std::string>> problems = FindEntryProblems(parsed.entries);
    std::string buffer;
    for (std::size_t k = 0; k < parsed.entries.size(); ++k) {
        const ParsedEntry& entry = parsed.entries[k];
        FindMarkupProblems(ToDisplay(entry.Text, map == CharMapChoice::Mapped, buffer), problems[k]);
        for (const std::string& message : problems[k]) {
            AppendTextFormField(out, entry.ID);
            out += ": " + message + "\n";
        }
    }
    if (!WriteStdout(out))
        return ExitFailure;
    return out.empty() ? ExitSuccess : ExitNothing;
}

} // namespace lexivane
