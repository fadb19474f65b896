#include "tools/commands.h"

#include "markup/markup.h"
#include "tools/gxt_input.h"
#include "tools/terminal_text.h"
#include "tools/text_form.h"
#include "tools/tool_io.h"

#include <algorithm>
#include <cstdlib>
#include <unistd.h>

namespace lexivane {

namespace {

bool ColourWanted()
{
    const char* noColor = std::getenv("NO_COLOR");
    return noColor == nullptr || *noColor == '\0';
}

} // namespace

int RunShow(const Invocation& invocation)
{
    const std::string& file = invocation.operands[0];
    std::string id;
    if (const auto reason = DecodeTextFormField(invocation.operands[1], id)) {
        ReportUsage("identifier: " + *reason, "show");
        return ExitFailure;
    }
    const CharMapChoice map = SelectCharMap(invocation);
    InputFile input;
    if (map == CharMapChoice::Failed || !ViewInputFile(file, input))
        return ExitFailure;

    const auto& entries = input.view.entries;
    const auto found = std::find_if(entries.begin(), entries.end(),
                                    [&id](const GxtEntryView& entry) { return entry.id() == id; });
    if (found == entries.end()) {
        std::string message = "no entry ";
        AppendTextFormField(message, id);
        ReportError(file, message);
        return ExitNothing;
    }

    std::string text;
    std::string buffer;
    const std::string_view display =
        ToDisplay(FileText(*found, text), map == CharMapChoice::Mapped, buffer);
    const bool terminal = ::isatty(STDOUT_FILENO) == 1;
    const std::string out = invocation.styled || (terminal && ColourWanted())
                                ? StyledTerminalText(RenderMarkup(display))
                                : PlainTerminalText(display, terminal);
    return WriteStdout(out) ? ExitSuccess : ExitFailure;
}

} // namespace lexivane
