#pragma once

// The one place where the 8-bit Windows-1252 strings of the language and markup layers meet
// QString. Qt without ICU has no Windows-1252 codec, hence a table of our own.

#include <QString>

#include <optional>
#include <string>
#include <string_view>

namespace lexivane {

// Every byte maps to one character; the five codes Windows-1252 leaves undefined
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the control characters of the same number.
QString fromCp1252(std::string_view bytes);

// The inverse for one character; nothing when Windows-1252 has no code for it.
std::optional<char> toCp1252Char(QChar ch);

// Each character of `text` becomes one byte; a character outside Windows-1252 becomes '?'.
std::string toCp1252(const QString& text);

// `text` as Windows-1252 bytes; nothing when any character has no code there.
std::optional<std::string> toCp1252Exactly(const QString& text);

} // namespace lexivane
