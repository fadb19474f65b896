#include "tools/commands.h"

#include "lang/entry_table.h"
#include "tools/gxt_input.h"
#include "tools/text_form.h"
#include "tools/tool_io.h"

namespace lexivane {

int RunList(const Invocation& invocation)
{
    if (!LoadInputFile(invocation.operands[0]))
        return ExitFailure;
    std::string out;
    for (std::int32_t k = 1; k <= EntryCount; ++k) {
        // Escaped, so that an identifier with a line break still takes one line.
        AppendTextFormField(out, Entries[k].ID);
        out.push_back('\n');
    }
    return WriteStdout(out) ? ExitSuccess : ExitFailure;
}

} // namespace lexivane
