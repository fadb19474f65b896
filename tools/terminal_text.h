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

// The styled text as the editor shows it (its colours on black, key names underlined,
// placeholders italic) in 24-bit SGR sequences, then a reset and a line feed. Every byte
// below 32 and 127 is written as \xhh, so that a file never sends sequences of its own.
// `standIns` gives the unit of each WideUnitStandIn byte of the text in order (that byte itself
// for a real one); when the styled text shows every one of them, those above 255 are written
// \uhhhh.
std::string StyledTerminalText(const StyledText& styled, std::u16string_view standIns = {});

} // namespace lexivane
