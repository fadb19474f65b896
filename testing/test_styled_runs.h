/*
 * Expands runs that share a color and style into StyledText, one element for each byte of the
 * text. Plain, Key and Italic each make one run, Styled joins a list of them in order, and PrintTo
 * spells out a single character for failure messages.
 */
#pragma once

// Styled text written as runs in the tests: "Hello" in red, "Ped" underlined, and so on.

#include "markup/styled_text.h"

#include <cstdio>
#include <initializer_list>
#include <ostream>
#include <string>
#include <vector>

namespace lexivane {

inline constexpr Color Red = 0x0000FF;
inline constexpr Color Green = 0x008000;
inline constexpr Color Blue = 0xFF0000;
inline constexpr Color Black = 0x000000;

struct StyledRun {
    std::string text;
    Color color = DefaultColor;
    bool underline = false;
    bool italic = false;
};

inline StyledRun Plain(std::string text, Color color = DefaultColor)
{
    return {std::move(text), color};
}
inline StyledRun Key(std::string text, Color color = DefaultColor)
{
    return {std::move(text), color, true};
}
inline StyledRun Italic(std::string text, Color color = DefaultColor)
{
    return {std::move(text), color, false, true};
}

inline StyledText Styled(const std::vector<StyledRun>& runs)
{
    StyledText styled;
    for (const StyledRun& run : runs)
        for (char c : run.text)
            styled.push_back({c, run.color, run.underline, run.italic});
    return styled;
}

// GoogleTest finds this overload through the argument's namespace, so it stands in lexivane and
// not in lexivane::testing.
inline void PrintTo(const StyledChar& c, std::ostream* out)
{
    char buffer[48];
    // Without the cast to unsigned char, a negative char such as 0xC4 would print as 0xFFFFFFC4.
    // The longest result has 23 characters, which fits the buffer.
    std::snprintf(buffer, sizeof buffer, "{0x%02X %08X%s%s%s%s}", static_cast<unsigned char>(c.ch),
                  static_cast<unsigned>(c.color), c.underline ? " u" : "", c.italic ? " i" : "",
                  c.bold ? " b" : "", c.token ? " t" : "");
    *out << buffer;
}

} // namespace lexivane
