#pragma once

// Bytes of a file or of the user made fit for a message: no control character reaches a
// terminal or a dialog as itself, where it could reset the terminal or hide text.

#include <string>
#include <string_view>

namespace lexivane {

// Appends "\xhh" for the byte.
void AppendByteEscape(std::string& out, unsigned char byte);

// Appends "\uhhhh" for the 16-bit unit.
void AppendUnitEscape(std::string& out, char16_t unit);

// Appends a Windows-1252 byte as its character in UTF-8; as \xhh when it is one of the five
// codes the page leaves undefined and, with `escapeControls`, when it is below 32 or 127.
void AppendWindows1252Char(std::string& out, unsigned char byte, bool escapeControls = true);

// Windows-1252 text as UTF-8: bytes below 32, 127 and the five codes the page leaves
// undefined as \xhh, every other byte as its character.
std::string Windows1252ForMessage(std::string_view bytes);

// A UTF-8 message with its control characters as \xhh: bytes below 32, 127, each byte of the
// controls U+0080 to U+009F, and every byte that is not part of well-formed UTF-8 (a lone 0x9B
// starts a sequence on a terminal that reads 8-bit codes).
std::string QuoteControls(std::string_view message);

} // namespace lexivane
