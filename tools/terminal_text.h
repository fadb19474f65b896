#pragma once

// Display characters (Windows-1252) made ready for a terminal, as UTF-8.

#include "markup/styled_text.h"
#include "tools/invocation.h"

#include <string>
#include <string_view>

namespace lexivane {

// Whether to colour: Always, Never, or for Auto when standard output is a terminal, NO_COLOR is
// unset or empty and TERM is not "dumb".
bool ColourWanted(ColorChoice choice);

// The text and a line feed. Codes without a character, and with `escapeControls` every
// byte below 32 and 127, are written as \xhh. With `units` (one for each byte), each unit above
// 255 is written \uhhhh in its byte's place.
std::string PlainTerminalText(std::string_view display, bool escapeControls, std::u16string_view units = {});

// The styled text as the editor shows it (the game's colours on black, key names underlined,
// placeholders italic, bold where the game draws bold, tags shown as their own characters on a
// dark plate) in 24-bit SGR sequences, then a reset and a line feed. The line break a tag makes
// ends the line; every other byte below 32 and 127 is written as \xhh, so that a file never
// sends sequences of its own. `standIns` gives, for each WideUnitStandIn byte of the text in
// order, the unit it stands for, or 0 where the byte is itself; when the styled text shows every
// one of them, each unit is written \uhhhh.
std::string StyledTerminalText(const StyledText& styled, std::u16string_view standIns = {});

} // namespace lexivane
