#pragma once

// Display characters (Windows-1252 bytes) as the window's text controls hold them.
//
// A QTextDocument turns every CR into a paragraph break and stores each line break as
// U+2029. So in rtfMain and memRAW an LF of the text is a paragraph break, and a CR is
// shown as the visible stand-in U+21B5 ("↵"), which maps back to the CR: a stored CR LF
// survives showing and applying, one document position per character. Tahoma has no such
// glyph; DejaVu Sans, which the program depends on, draws it in Tahoma's place. The byte that stands
// for a unit above 255 shows as U+FFFD ("�") and maps back the same way.

#include <QString>

#include <optional>
#include <string>
#include <string_view>

namespace lexivane {

inline constexpr char16_t CarriageReturnStandIn = 0x21B5;
inline constexpr char16_t WideUnitShown = 0xFFFD;

// For setPlainText or QTextCursor::insertText of a document-based control.
QString toDocumentText(std::string_view chars);

// The character of a document's raw text (QTextDocument::toRawText) at one position;
// nothing when Windows-1252 has no code for it.
std::optional<char> fromDocumentChar(QChar ch);

// A document's raw text, of characters the program put there, back into display characters.
std::string fromDocumentText(const QString& rawText);

} // namespace lexivane
