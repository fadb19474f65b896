#include "tools/commands.h"

#include "lang/gxt_file.h"
#include "tools/each_file.h"
#include "tools/finding.h"
#include "tools/game_problems.h"
#include "tools/gxt_input.h"
#include "tools/markup_problems.h"
#include "tools/table_commands.h"
#include "tools/text_form.h"
#include "tools/tool_io.h"

namespace lexivane {

namespace {

int CheckFile(const std::string& file, bool mapped, const Invocation& invocation, std::string& out)
{
    const FindingFormat format = invocation.format;
    InputFile input;
    if (!ViewInputFile(file, input, invocation.game))
        return ExitFailure;
    if (input.tables)
        return CheckTableFileFindings(file, *input.tables, out, invocation);
    // Copied here, not loaded into the entry table: the findings need no editor state.
    const ParsedGxt parsed = ParseGxtView(input.view);

    for (Problem& problem : FindFileProblems(input.image->size(), parsed))
        AppendFinding(out, file, {std::nullopt, problem.kind, std::move(problem.detail)}, format);
    std::vector<std::vector<Problem>> problems = FindEntryProblems(parsed.entries);
    std::string buffer;
    std::string id;
    for (std::size_t k = 0; k < parsed.entries.size(); ++k) {
        const ParsedEntry& entry = parsed.entries[k];
        FindMarkupProblems(ToDisplay(entry.Text, mapped, buffer), entry.units, problems[k]);
        if (problems[k].empty())
            continue;
        id.clear();
        AppendTextFormField(id, entry.ID);
        for (Problem& problem : problems[k])
            AppendFinding(out, file, {id, problem.kind, std::move(problem.detail)}, format);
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
    const FindingFormat format = invocation.format;
    // A JSON line names its file itself.
    return RunForEachFile(invocation.operands, format == FindingFormat::Text,
                          [mapped, &invocation](const std::string& file, std::string& out) {
                              return CheckFile(file, mapped, invocation, out);
                          });
}

} // namespace lexivane
