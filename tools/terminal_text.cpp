#include "tools/terminal_text.h"

#include "lang/entry_table.h"
#include "lang/message_text.h"
#include "markup/markup.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

namespace lexivane {

namespace {

// The editor's look of a tag shown as its own characters: a dark plate behind them.
constexpr std::string_view TokenPlate = "60;60;96";

void AppendStyle(std::string& out, const StyledChar& c)
{
    const Color shown = ShownColor(c.color);
    out += "\x1b[0;38;2;";
    out += std::to_string(shown & 0xFF);
    out += ';';
    out += std::to_string((shown >> 8) & 0xFF);
    out += ';';
    out += std::to_string((shown >> 16) & 0xFF);
    out += ";48;2;";
    out += c.token ? TokenPlate : "0;0;0";
    if (c.bold)
        out += ";1";
    if (c.underline)
        out += ";4";
    if (c.italic)
        out += ";3";
    out += 'm';
}

bool SameStyle(const StyledChar& a, const StyledChar& b)
{
    return ShownColor(a.color) == ShownColor(b.color) && a.underline == b.underline && a.italic == b.italic
           && a.bold == b.bold && a.token == b.token;
}

} // namespace

bool ColourWanted(ColorChoice choice)
{
    if (choice != ColorChoice::Auto)
        return choice == ColorChoice::Always;
    const char* noColor = std::getenv("NO_COLOR");
    const char* term = std::getenv("TERM");
    return ::isatty(STDOUT_FILENO) == 1 && (noColor == nullptr || *noColor == '\0')
           && (term == nullptr || std::strcmp(term, "dumb") != 0);
}

std::string PlainTerminalText(std::string_view display, bool escapeControls, std::u16string_view units)
{
    std::string out;
    out.reserve(display.size() + 1);
    for (std::size_t i = 0; i < display.size(); ++i) {
        if (!units.empty() && units[i] > 0xFF)
            AppendUnitEscape(out, units[i]);
        else
            AppendWindows1252Char(out, static_cast<unsigned char>(display[i]), escapeControls);
    }
    out.push_back('\n');
    return out;
}

std::string StyledTerminalText(const StyledText& styled, std::u16string_view standIns)
{
    // A stand-in inside a tag is not shown, and the order no longer tells which is which.
    const auto shown = std::count_if(styled.begin(), styled.end(),
                                     [](const StyledChar& c) { return c.ch == WideUnitStandIn; });
    if (static_cast<std::size_t>(shown) != standIns.size())
        standIns = {};
    std::size_t standIn = 0;
    std::string out;
    bool restyle = true;
    for (std::size_t i = 0; i < styled.size(); ++i) {
        // The line break a tag makes is the one byte below 32 that goes out as it is; the
        // plate and colour stop before it.
        if (IsShownLineBreak(styled, i)) {
            out += "\x1b[0m\n";
            restyle = true;
            continue;
        }
        if (restyle || !SameStyle(styled[i - 1], styled[i]))
            AppendStyle(out, styled[i]);
        restyle = false;
        const char16_t unit = !standIns.empty() && styled[i].ch == WideUnitStandIn ? standIns[standIn++] : 0;
        if (unit != 0)
            AppendUnitEscape(out, unit);
        else
            AppendWindows1252Char(out, static_cast<unsigned char>(styled[i].ch));
    }
    out += "\x1b[0m\n";
    return out;
}

} // namespace lexivane
