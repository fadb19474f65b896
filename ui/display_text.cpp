/*
 * Converts by way of Windows-1252 and swaps the few characters that a document cannot hold or show
 * as themselves.
 */
#include "ui/display_text.h"

#include "lang/entry_table.h"
#include "ui/platform/cp1252.h"

namespace lexivane {

QString toDocumentText(std::string_view chars)
{
    QString text = fromCp1252(chars);
    text.replace(QLatin1Char('\r'), QChar(CarriageReturnStandIn));
    text.replace(QLatin1Char(WideUnitStandIn), QChar(WideUnitShown));
    return text;
}

std::optional<char> fromDocumentChar(QChar ch)
{
    // These three have no code in Windows-1252, so they must be caught before the table lookup,
    // which would find nothing for them.
    if (ch == QChar::ParagraphSeparator)
        return '\n';
    if (ch == QChar(CarriageReturnStandIn))
        return '\r';
    if (ch == QChar(WideUnitShown))
        return WideUnitStandIn;
    return toCp1252Char(ch);
}

std::string fromDocumentText(const QString& rawText)
{
    std::string chars;
    chars.reserve(static_cast<std::size_t>(rawText.size()));
    // A character without a code still yields one byte, '?', so positions keep matching.
    for (const QChar ch : rawText)
        chars.push_back(fromDocumentChar(ch).value_or('?'));
    return chars;
}

} // namespace lexivane
