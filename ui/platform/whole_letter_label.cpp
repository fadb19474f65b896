/*
 * Measures and paints through one routine, layOutText, so the height reported for a width matches
 * the lines drawn. heightForWidth passes no painter; paintEvent passes one, moved down to the
 * contents area. Both take the width inside the contents margins.
 */
#include "ui/platform/whole_letter_label.h"

#include "ui/platform/whole_letters.h"

#include <QPainter>
#include <QTextLayout>
#include <QtMath>

namespace lexivane {

int WholeLetterLabel::heightForWidth(int width) const
{
    const QMargins margins = contentsMargins();
    // Rounded up, since half lines can leave a fraction that would cut the last row.
    return qCeil(layOutText(width - margins.left() - margins.right(), nullptr)) + margins.top()
           + margins.bottom();
}

void WholeLetterLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, foregroundRole()));
    const QRect area = contentsRect();
    painter.translate(0, area.top());
    layOutText(area.width(), &painter, area.left());
}

qreal WholeLetterLabel::layOutText(qreal width, QPainter* painter, qreal left) const
{
    const QFontMetricsF metrics(font());
    const qreal lineHeight = wholeLetterLineHeight(font());
    QTextOption option(alignment() & Qt::AlignHorizontal_Mask);
    option.setWrapMode(wordWrap() ? QTextOption::WordWrap : QTextOption::NoWrap);
    qreal top = 0;
    for (const QString& paragraph : text().split(QLatin1Char('\n'))) {
        if (paragraph.isEmpty()) {
            // With a line height of 21, "A\n\nB" takes 21 + 10.5 + 21 = 52.5.
            top += lineHeight / 2;
            continue;
        }
        QTextLayout layout(paragraph, font());
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            // The baseline the descent above the line's bottom, as in the editor.
            line.setPosition({0, top + lineHeight - metrics.descent() - line.ascent()});
            // Advances by the fixed distance, whatever height the line itself reports.
            top += lineHeight;
        }
        layout.endLayout();
        if (painter != nullptr)
            layout.draw(painter, {left, 0});
    }
    return top;
}

} // namespace lexivane
