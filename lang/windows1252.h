#pragma once

// Windows-1252, the code page of the editor's display characters, against Unicode.

#include <cstdint>
#include <string>
#include <string_view>

namespace lexivane {

// Marks the five codes Windows-1252 leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D).
inline constexpr char32_t NoCodePoint = 0xFFFFFFFF;

// The Unicode code point of a Windows-1252 byte, or NoCodePoint.
char32_t Windows1252ToCodePoint(std::uint8_t byte);

// The Windows-1252 byte of a code point, or -1 when the code page has none.
int Windows1252FromCodePoint(char32_t codePoint);

// Appends the code point's UTF-8 encoding (code points up to U+FFFF, all this page needs).
void AppendUtf8(std::string& out, char32_t codePoint);

// Decodes the strict UTF-8 sequence at `pos`, whose first byte is 0x80 or above, and moves
// `pos` past it. Returns NoCodePoint, `pos` unmoved, for a malformed, overlong or surrogate one.
char32_t DecodeUtf8(std::string_view s, std::size_t& pos);

} // namespace lexivane
