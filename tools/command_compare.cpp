/*
 * Compares two language files and prints how they differ. RunCompare checks the requested kind,
 * views both files, and makes sure that both are files of tables or neither is. Each pair is then
 * compared through its character maps, and the findings are filtered by kind before one write to
 * standard output. Differences that were printed give ExitNothing, none give ExitSuccess.
 */
#include "tools/commands.h"

#include "tools/finding.h"
#include "tools/gxt_input.h"
#include "tools/table_commands.h"
#include "tools/table_compare.h"
#include "tools/tool_io.h"
#include "tools/translation_problems.h"

#include <algorithm>

namespace lexivane {

namespace {

// Copies the entries in file order, with each text in display characters and its units beside it.
void ReadCompared(const std::string& path, bool mapped, ComparedFile& file, const InputFile& input)
{
    file.name = path;
    file.entries.reserve(input.view.entries.size());
    std::string text;
    std::string buffer;
    std::u16string units;
    for (const GxtEntryView& entry : input.view.entries) {
        const std::string_view fileText = FileText(entry, text, units);
        // The display text is copied into a string of its own, because the buffers behind the view
        // are filled again for the next entry.
        file.entries.push_back({entry.id(), std::string(ToDisplay(fileText, mapped, buffer)), units});
    }
}

std::string KindList()
{
    std::string list;
    for (const std::string_view kind : ComparisonKinds)
        list.append(list.empty() ? "" : ", ").append(kind);
    return list;
}

} // namespace

int RunCompare(const Invocation& invocation)
{
    // A mistyped kind would match no finding and look like two equal files, so it is refused
    // before any file is read.
    if (invocation.only
        && std::find(ComparisonKinds.begin(), ComparisonKinds.end(), *invocation.only)
               == ComparisonKinds.end()) {
        ReportUsage("unknown kind '" + *invocation.only + "'; one of " + KindList(), "compare");
        return ExitFailure;
    }
    // Both are read before anything is written: a file that cannot be read gives no findings.
    const std::string& firstPath = invocation.operands[0];
    const std::string& secondPath = invocation.operands[1];
    InputFile firstInput;
    InputFile secondInput;
    // Both calls are made before either result is tested, so a failure of the first file does not
    // keep the second from being tried.
    const bool firstRead = ViewInputFile(firstPath, firstInput, invocation);
    const bool secondRead = ViewInputFile(secondPath, secondInput, invocation);
    if (!firstRead || !secondRead)
        return ExitFailure;
    if (firstInput.tables.has_value() != secondInput.tables.has_value()) {
        // The message names the file of tables first, whichever operand it was.
        const bool firstTables = firstInput.tables.has_value();
        ReportError(firstTables ? firstPath : secondPath,
                    "a file of tables, which " + (firstTables ? secondPath : firstPath)
                        + " is not; compare takes two files of one kind");
        return ExitFailure;
    }

    std::vector<FileFinding> found;
    if (firstInput.tables) {
        // Each file gets the map of its own game, as the two may come from different games.
        const std::optional<UnitCharMap> firstMap = SelectUnitCharMap(invocation, firstInput.tables->game);
        const std::optional<UnitCharMap> secondMap = SelectUnitCharMap(invocation, secondInput.tables->game);
        if (!firstMap || !secondMap)
            return ExitFailure;
        found = CompareTableFiles({firstPath, *firstInput.tables, *firstMap},
                                  {secondPath, *secondInput.tables, *secondMap});
    } else {
        const CharMapChoice map = SelectCharMap(invocation);
        if (map == CharMapChoice::Failed)
            return ExitFailure;
        ComparedFile first;
        ComparedFile second;
        ReadCompared(firstPath, map == CharMapChoice::Mapped, first, firstInput);
        ReadCompared(secondPath, map == CharMapChoice::Mapped, second, secondInput);
        found = CompareFiles(first, second);
    }

    std::string out;
    for (const FileFinding& finding : found) {
        // Changed texts are left out unless that kind is asked for, so two files that differ in
        // nothing else print nothing and exit with success.
        if (invocation.only ? finding.finding.kind == *invocation.only : finding.finding.kind != TextChanged)
            AppendFinding(out, finding.file, finding.finding, invocation.format);
    }
    if (!WriteStdout(out))
        return ExitFailure;
    return out.empty() ? ExitSuccess : ExitNothing;
}

} // namespace lexivane
