#include "tools/commands.h"

#include "tools/each_file.h"
#include "tools/gxt_input.h"
#include "tools/text_form.h"

namespace lexivane {

int RunList(const Invocation& invocation)
{
    return RunForEachFile(invocation.operands, true, [](const std::string& file, std::string& out) {
        InputFile input;
        if (!ViewInputFile(file, input))
            return ExitFailure;
        for (const GxtEntryView& entry : input.view.entries) {
            // Escaped, so that an identifier with a line break still takes one line.
            AppendTextFormField(out, entry.id());
            out.push_back('\n');
        }
        return ExitSuccess;
    });
}

} // namespace lexivane
