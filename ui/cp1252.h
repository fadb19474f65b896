#pragma once

// The one place where the 8-bit Windows-1252 strings of the language and markup layers meet
// QString. Qt without ICU has no Windows-1252 codec, hence a table of our own.

#include <QString>

#include <string>
#include <string_view>

namespace lexivane {

// Every byte maps to one character; the five codes Windows-1252 leaves undefined
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the control characters of the same number.
QString fromCp1252(std::string_view bytes);

// The inverse: each character of `text` becomes one byte; a character outside
// Windows-1252 becomes '?'.
std::string toCp1252(const QString& text);

} // namespace lexivane
