/*
 * Converts between Windows-1252 bytes and QString, one character at a time, through the table
 * functions of lang/windows1252.h. Both encoders of whole strings go through toCp1252Char and
 * differ only where it finds no code: one writes '?' and goes on, the other gives up the whole
 * text.
 */
#include "ui/platform/cp1252.h"

#include "lang/windows1252.h"

namespace lexivane {
namespace {

// The five codes Windows-1252 leaves undefined stand for the control characters of the
// same number, so that every byte comes back.
QChar toUnicode(unsigned char byte)
{
    const char32_t cp = Windows1252ToCodePoint(byte);
    return QChar(static_cast<char16_t>(cp == NoCodePoint ? byte : cp));
}

} // namespace

std::optional<char> toCp1252Char(QChar ch)
{
    const char16_t unit = ch.unicode();
    // Undefined codes are settled before the reverse lookup: U+0081 goes back as byte 0x81. U+0080
    // fails this test, since byte 0x80 has a character of its own.
    if (unit < 0x100 && Windows1252ToCodePoint(static_cast<unsigned char>(unit)) == NoCodePoint)
        return static_cast<char>(unit);
    const int byte = Windows1252FromCodePoint(unit);
    if (byte < 0)
        return std::nullopt;
    return static_cast<char>(byte);
}

QString fromCp1252(std::string_view bytes)
{
    QString text(static_cast<qsizetype>(bytes.size()), Qt::Uninitialized);
    for (std::size_t i = 0; i < bytes.size(); ++i)
        text[static_cast<qsizetype>(i)] = toUnicode(static_cast<unsigned char>(bytes[i]));
    return text;
}

std::string toCp1252(const QString& text)
{
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(text.size()));
    // The loop goes by UTF-16 units, so a character beyond U+FFFF becomes two question marks.
    for (const QChar ch : text)
        bytes.push_back(toCp1252Char(ch).value_or('?'));
    return bytes;
}

std::optional<std::string> toCp1252Exactly(const QString& text)
{
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(text.size()));
    for (const QChar ch : text) {
        const std::optional<char> byte = toCp1252Char(ch);
        if (!byte)
            return std::nullopt;
        bytes.push_back(*byte);
    }
    return bytes;
}

} // namespace lexivane
