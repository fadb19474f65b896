#include "ui/display_text.h"

#include "ui/cp1252.h"

namespace lexivane {

QString toDocumentText(std::string_view chars)
{
    QString text = fromCp1252(chars);
    text.replace(QLatin1Char('\r'), QChar(CarriageReturnStandIn));
    return text;
}

std::optional<char> fromDocumentChar(QChar ch)
{
    if (ch == QChar::ParagraphSeparator)
        return '\n';
    if (ch == QChar(CarriageReturnStandIn))
        return '\r';
    const std::string byte = toCp1252(QString(ch));
    // toCp1252 writes '?' for a character it cannot map: a real '?' maps back to itself.
    if (fromCp1252(byte) != QString(ch))
        return std::nullopt;
    return byte.front();
}

std::string fromDocumentText(const QString& rawText)
{
    std::string chars;
    chars.reserve(static_cast<std::size_t>(rawText.size()));
    for (const QChar ch : rawText)
        chars.push_back(fromDocumentChar(ch).value_or('?'));
    return chars;
}

std::optional<std::string> toCp1252Exactly(const QString& text)
{
    std::string bytes = toCp1252(text);
    if (fromCp1252(bytes) != text)
        return std::nullopt;
    return bytes;
}

} // namespace lexivane
