/*
 * Prints the text of one entry, found by its identifier. RunShow decodes the identifier, selects
 * the map and reads the file, then leaves a file of tables to ShowInTableFile. Otherwise the first
 * matching text is converted to display characters and printed, either with its markup rendered or
 * plain.
 */
#include "tools/commands.h"

#include "lang/entry_table.h"
#include "markup/markup.h"
#include "tools/gxt_input.h"
#include "tools/table_commands.h"
#include "tools/terminal_text.h"
#include "tools/text_form.h"
#include "tools/tool_io.h"

#include <algorithm>
#include <unistd.h>

namespace lexivane {

namespace {

// The unit of each stand-in byte of the text, in order; 0 where the byte is itself.
std::u16string StandInUnits(std::string_view display, std::u16string_view units)
{
    std::u16string standIns;
    if (units.empty())
        return standIns;
    for (std::size_t i = 0; i < display.size(); ++i) {
        if (display[i] == WideUnitStandIn)
            standIns.push_back(units[i] > 0xFF ? units[i] : u'\0');
    }
    return standIns;
}

} // namespace

int RunShow(const Invocation& invocation)
{
    const std::string& file = invocation.operands[0];
    std::string id;
    // The operand uses the text form's escapes, so \x23A finds the identifier #A.
    if (const auto reason = DecodeTextFormField(invocation.operands[1], id)) {
        ReportUsage("identifier: " + *reason, "show");
        return ExitFailure;
    }
    const CharMapChoice map = SelectCharMap(invocation);
    InputFile input;
    if (map == CharMapChoice::Failed || !ViewInputFile(file, input, invocation))
        return ExitFailure;
    if (input.tables)
        return ShowInTableFile(file, *input.tables, invocation, id);

    const auto& entries = input.view.entries;
    const auto found = std::find_if(entries.begin(), entries.end(),
                                    [&id](const GxtEntryView& entry) { return entry.id() == id; });
    if (found == entries.end()) {
        // An empty operand reads as nothing at all: name it.
        std::string message = id.empty() ? "the identifier is empty; no entry has an empty one" : "no entry ";
        if (!id.empty())
            AppendTextFormField(message, id);
        ReportError(file, message);
        return ExitNothing;
    }

    std::string text;
    std::string buffer;
    std::u16string units;
    const std::string_view fileText = FileText(*found, text, units);
    const std::string_view display = ToDisplay(fileText, map == CharMapChoice::Mapped, buffer);
    const bool terminal = ::isatty(STDOUT_FILENO) == 1;
    // The plain form takes units by position, as display is unchanged there. The terminal flag
    // goes to that form alone.
    const std::string out = ColourWanted(invocation.color)
                                ? StyledTerminalText(RenderMarkup(display), StandInUnits(display, units))
                                : PlainTerminalText(display, terminal, units);
    return WriteStdout(out) ? ExitSuccess : ExitFailure;
}

} // namespace lexivane
