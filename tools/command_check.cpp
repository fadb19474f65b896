#include "tools/commands.h"

#include "lang/gxt_file.h"
#include "rules/file_rules.h"
#include "rules/markup_rules.h"
#include "tools/each_file.h"
#include "tools/finding.h"
#include "tools/game_problems.h"
#include "tools/gxt_input.h"
#include "tools/table_commands.h"
#include "tools/text_form.h"
#include "tools/tool_io.h"

namespace lexivane {

namespace {

// The files check reads through the rules are GTA III's; files of tables have their own.
constexpr Game CheckedGame = Game::III;

int CheckFile(const std::string& file, bool mapped, const Invocation& invocation, std::string& out)
{
    const FindingFormat format = invocation.format;
    InputFile input;
    if (!ViewInputFile(file, input, invocation))
        return ExitFailure;
    if (input.tables)
        return CheckTableFileFindings(file, *input.tables, out, invocation);
    // Copied here, not loaded into the entry table: the findings need no editor state.
    const ParsedGxt parsed = ParseGxtView(input.view);

    for (const GameFinding& finding : FindFileFindings(CheckedGame, input.image->size(), parsed)) {
        Problem problem = ProblemOf(CheckedGame, finding);
        AppendFinding(out, file, {std::nullopt, problem.kind, std::move(problem.detail)}, format);
    }
    std::vector<std::vector<GameFinding>> findings = FindEntryFindings(CheckedGame, parsed.entries);
    std::string buffer;
    std::string id;
    for (std::size_t k = 0; k < parsed.entries.size(); ++k) {
        const ParsedEntry& entry = parsed.entries[k];
        FindMarkupFindings(CheckedGame, entry.ID, ToDisplay(entry.Text, mapped, buffer), findings[k]);
        if (findings[k].empty())
            continue;
        id.clear();
        AppendTextFormField(id, entry.ID);
        for (const GameFinding& finding : findings[k]) {
            Problem problem = ProblemOf(CheckedGame, finding, entry.units);
            AppendFinding(out, file, {id, problem.kind, std::move(problem.detail)}, format);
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
    const FindingFormat format = invocation.format;
    // A JSON line names its file itself.
    return RunForEachFile(invocation.operands, format == FindingFormat::Text,
                          [mapped, &invocation](const std::string& file, std::string& out) {
                              return CheckFile(file, mapped, invocation, out);
                          });
}

} // namespace lexivane
