#include "tools/commands.h"

#include "tools/gxt_input.h"
#include "tools/text_form.h"
#include "tools/tool_io.h"

namespace lexivane {

int RunList(const Invocation& invocation)
{
    InputFile input;
    if (!ViewInputFile(invocation.operands[0], input))
        return ExitFailure;
    std::string out;
    for (const GxtEntryView& entry : input.view.entries) {
        // Escaped, so that an identifier with a line break still takes one line.
        AppendTextFormField(out, entry.id());
        out.push_back('\n');
    }
    return WriteStdout(out) ? ExitSuccess : ExitFailure;
}

} // namespace lexivane
