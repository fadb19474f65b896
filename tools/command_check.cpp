#include "tools/commands.h"

#include "lang/gxt_file.h"
#include "lang/whole_file.h"
#include "tools/each_file.h"
#include "tools/game_problems.h"
#include "tools/gxt_input.h"
#include "tools/markup_problems.h"
#include "tools/text_form.h"
#include "tools/tool_io.h"

namespace lexivane {

namespace {

int CheckFile(const std::string& file, bool mapped, std::string& out)
{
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

    if (const auto tooLarge = FindFileSizeProblem(bytes.size()))
        out += file + ": " + *tooLarge + "\n";
    std::vector<std::vector<std::string>> problems = FindEntryProblems(parsed.entries);
    std::string buffer;
    for (std::size_t k = 0; k < parsed.entries.size(); ++k) {
        const ParsedEntry& entry = parsed.entries[k];
        FindMarkupProblems(ToDisplay(entry.Text, mapped, buffer), problems[k]);
        for (const std::string& message : problems[k]) {
            AppendTextFormField(out, entry.ID);
            out += ": " + message + "\n";
        }
    }
    return out.empty() ? ExitSuccess : ExitNothing;
}

} // namespace

int RunCheck(const Invocation& invocation)
{
    const CharMapChoice map = SelectCharMap(invocation);
    if (map == CharMapChoice::Failed)
        return ExitFailure;
    const bool mapped = map == CharMapChoice::Mapped;
    return RunForEachFile(invocation.operands, true, [mapped](const std::string& file, std::string& out) {
        return CheckFile(file, mapped, out);
    });
}

} // namespace lexivane
