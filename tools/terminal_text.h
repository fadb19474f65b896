#pragma once

// Display characters (Windows-1252) made ready for a terminal, as UTF-8.

#include "markup/styled_text.h"

#include <string>
#include <string_view>

namespace lexivane {

// The text and a line feed. Codes without a character, and with `escapeControls` every
// byte below 32 and 127, are written as \xhh.
std::string PlainTerminalText(std::string_view display, bool escapeControls);

// The styled text as the editor shows it (its colours on black, key names underlined,
// placeholders italic) in 24-bit SGR sequences, then a reset and a line feed. Every byte
// below 32 and 127 is written as \xhh, so that a file never sends sequences of its own.
std::string StyledTerminalText(const StyledText& styled);

} // namespace lexivane
