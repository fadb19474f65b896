#include "ui/cell_text.h"

#include "lang/entry_table.h"
#include "markup/markup.h"
#include "ui/platform/cp1252.h"

namespace lexivane {

// Latin-1 but for 0x80-0x9F, which Windows-1252 gives other
// letters: many rows are converted at once, so the common case is kept fast.
void AppendOneLineText(QString& line, std::string_view chars)
{
    const qsizetype start = line.size();
    line.append(QLatin1String(chars.data(), static_cast<qsizetype>(chars.size())));
    for (qsizetype i = start; i < line.size(); ++i) {
        QChar& ch = line[i];
        const char16_t unit = ch.unicode();
        if (unit == u'\r')
            ch = QChar(0x21B5);
        else if (unit == u'\n')
            ch = QChar(0x00B6);
        else if (unit == WideUnitStandIn)
            ch = QChar(0xFFFD);
        else if (unit >= 0x80 && unit <= 0x9F)
            ch = fromCp1252(std::string_view(&chars[static_cast<std::size_t>(i - start)], 1)).front();
    }
}

std::string RenderedChars(std::string_view markup, Game game)
{
    const StyledText styled = RenderMarkup(markup, game);
    std::string chars(styled.size(), '\0');
    for (std::size_t i = 0; i < styled.size(); ++i)
        chars[i] = styled[i].ch;
    return chars;
}

QString OneLineText(std::string_view chars)
{
    QString line;
    AppendOneLineText(line, chars);
    return line;
}

QString FoldedForFilter(QString text)
{
    for (QChar& ch : text) {
        const char16_t unit = ch.unicode();
        if (unit < 0x80) {
            if (unit >= u'A' && unit <= u'Z')
                ch = QChar(static_cast<char16_t>(unit + (u'a' - u'A')));
        } else if (!ch.isSurrogate()) {
            // No row holds a character beyond 16 bits: a needle with one matches none anyway.
            ch = ch.toCaseFolded();
        }
    }
    return text;
}

} // namespace lexivane
