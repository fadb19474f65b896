/*
 * Checks language files against the game's rules and prints a line for each finding. RunCheck
 * settles the character map once, then CheckFile judges one file at a time: findings on the file
 * as a whole come first, then those of its entries in file order. A file of tables goes to its own
 * checker instead. The exit code tells no findings, some findings and failure apart.
 */
#include "tools/commands.h"

#include "lang/gxt_view.h"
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
    for (const GameFinding& finding : FindFileFindings(CheckedGame, input.image->size(), input.view)) {
        Problem problem = ProblemOf(CheckedGame, finding);
        // A finding on the whole file carries no identifier.
        AppendFinding(out, file, {std::nullopt, problem.kind, std::move(problem.detail)}, format);
    }
    // Each text is decoded into the same buffers in turn: the findings need no copy of the file.
    EntryFindingsFinder finder(CheckedGame);
    // One finder serves the whole file, because order and duplicate findings depend on the entries
    // before; a new one for each entry would lose them.
    std::vector<GameFinding> found;
    std::string text;
    std::u16string units;
    std::string buffer;
    std::string id;
    for (const GxtEntryView& entry : input.view.entries) {
        const std::int32_t wideUnits = DecodeKeptText(entry, text, units);
        found.clear();
        // Glyph and length rules get the file's own bytes, while the markup rules below get
        // display characters, since a map may store the tilde as another byte. Both add to the
        // same list, which is why it is cleared for each entry.
        finder.find({entry.id(), text, units, wideUnits, entry.idHasHiddenBytes}, found);
        FindMarkupFindings(CheckedGame, entry.id(), ToDisplay(text, mapped, buffer), found);
        if (found.empty())
            continue;
        id.clear();
        AppendTextFormField(id, entry.id());
        for (const GameFinding& finding : found) {
            Problem problem = ProblemOf(CheckedGame, finding, units);
            AppendFinding(out, file, {id, problem.kind, std::move(problem.detail)}, format);
        }
    }
    // This relies on `out` being empty when the call begins: text already in it would count as a
    // finding.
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
