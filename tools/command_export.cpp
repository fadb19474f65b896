#include "tools/commands.h"

#include "lang/entry_table.h"
#include "lang/whole_file.h"
#include "tools/gxt_input.h"
#include "tools/text_form.h"
#include "tools/tool_io.h"

namespace lexivane {

int RunExport(const Invocation& invocation)
{
    const CharMapChoice map = SelectCharMap(invocation);
    if (map == CharMapChoice::Failed || !LoadInputFile(invocation.operands[0]))
        return ExitFailure;

    std::size_t estimate = TextFormHeader.size();
    for (std::int32_t k = 1; k <= EntryCount; ++k)
        estimate += Entries[k].ID.size() + Entries[k].Text.size() + 2;
    std::string out;
    out.reserve(estimate + estimate / 8);
    out += TextFormHeader;
    std::string buffer;
    for (std::int32_t k = 1; k <= EntryCount; ++k) {
        AppendTextFormLine(out, Entries[k].ID,
                           ToDisplay(Entries[k].Text, map == CharMapChoice::Mapped, buffer));
    }

    if (invocation.operands.size() < 2)
        return WriteStdout(out) ? ExitSuccess : ExitFailure;
    const std::string& target = invocation.operands[1];
    try {
        ReplaceFileSafely(target, out);
    } catch (const std::exception& error) {
        ReportError(target, error.what());
        return ExitFailure;
    }
    return ExitSuccess;
}

} // namespace lexivane
