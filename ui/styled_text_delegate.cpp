/*
 * Paints one table cell by turning its markup into styled characters and drawing them from left to
 * right, one run of equal style at a time, all on one baseline. A cell without markup goes to the
 * base class before the painter is touched. For the others the painter's state is saved first and
 * restored last, because clip, font and pen change on the way.
 */
#include "ui/styled_text_delegate.h"

#include "markup/markup.h"
#include "ui/cell_text.h"
#include "ui/platform/qcolor_conversion.h"

#include <QApplication>
#include <QPainter>

#include <string>

namespace lexivane {

namespace {

// A run takes its font and pen from its first character, so whatever paint sets for a run has to
// be compared here.
bool sameStyle(const StyledChar& a, const StyledChar& b)
{
    return a.color == b.color && a.underline == b.underline && a.italic == b.italic;
}

} // namespace

void StyledTextDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                               const QModelIndex& index) const
{
    const QVariant markup = index.data(MarkupRole);
    if (!markup.isValid()) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    const bool selected = option.state.testFlag(QStyle::State_Selected);
    painter->save();
    painter->setClipRect(option.rect);
    painter->fillRect(option.rect, selected ? option.palette.brush(QPalette::Highlight) : QBrush(Qt::black));
    const QByteArray bytes = markup.toByteArray();
    const QVariant game = index.data(GameRole);
    const StyledText styled =
        RenderMarkup(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())),
                     game.isValid() ? static_cast<Game>(game.toInt()) : Game::III);
    const int margin =
        QApplication::style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, option.widget) + 1;
    int x = option.rect.left() + margin;
    // Centres the text: with a height of 20, ascent 12 and descent 4 the baseline lies 14 below
    // the top, leaving 2 pixels above and below.
    const int baseline =
        option.rect.top()
        + (option.rect.height() + option.fontMetrics.ascent() - option.fontMetrics.descent()) / 2;
    for (std::size_t start = 0; start < styled.size() && x < option.rect.right();) {
        std::size_t end = start + 1;
        while (end < styled.size() && sameStyle(styled[end], styled[start]))
            ++end;
        std::string chars;
        for (std::size_t i = start; i < end; ++i)
            chars.push_back(styled[i].ch);
        QFont font = option.font;
        font.setItalic(styled[start].italic);
        font.setUnderline(styled[start].underline);
        painter->setFont(font);
        painter->setPen(toQColor(ShownColor(styled[start].color)));
        const QString text = OneLineText(chars);
        painter->drawText(QPoint(x, baseline), text);
        // Measured in the run's own font, as option.fontMetrics knows nothing of its italics.
        x += QFontMetrics(font).horizontalAdvance(text);
        start = end;
    }
    painter->restore();
}

} // namespace lexivane
