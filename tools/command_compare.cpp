#include "tools/commands.h"

#include "tools/finding.h"
#include "tools/gxt_input.h"
#include "tools/tool_io.h"
#include "tools/translation_problems.h"

#include <algorithm>

namespace lexivane {

namespace {

bool ReadCompared(const std::string& path, bool mapped, ComparedFile& file, InputFile& input)
{
    if (!ViewInputFile(path, input))
        return false;
    file.name = path;
    file.entries.reserve(input.view.entries.size());
    std::string text;
    std::string buffer;
    std::u16string units;
    for (const GxtEntryView& entry : input.view.entries) {
        const std::string_view fileText = FileText(entry, text, units);
        file.entries.push_back({entry.id(), std::string(ToDisplay(fileText, mapped, buffer)), units});
    }
    return true;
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
    if (invocation.only
        && std::find(ComparisonKinds.begin(), ComparisonKinds.end(), *invocation.only) == ComparisonKinds.end()) {
        ReportUsage("unknown kind '" + *invocation.only + "'; one of " + KindList(), "compare");
        return ExitFailure;
    }
    const CharMapChoice map = SelectCharMap(invocation);
    if (map == CharMapChoice::Failed)
        return ExitFailure;
    const bool mapped = map == CharMapChoice::Mapped;

    // Both are read before anything is written: a file that cannot be read gives no findings.
    InputFile firstInput;
    InputFile secondInput;
    ComparedFile first;
    ComparedFile second;
    const bool firstRead = ReadCompared(invocation.operands[0], mapped, first, firstInput);
    const bool secondRead = ReadCompared(invocation.operands[1], mapped, second, secondInput);
    if (!firstRead || !secondRead)
        return ExitFailure;

    std::string out;
    for (const FileFinding& found : CompareFiles(first, second)) {
        if (invocation.only ? found.finding.kind == *invocation.only : found.finding.kind != TextChanged)
            AppendFinding(out, found.file, found.finding, invocation.format);
    }
    if (!WriteStdout(out))
        return ExitFailure;
    return out.empty() ? ExitSuccess : ExitNothing;
}

} // namespace lexivane
