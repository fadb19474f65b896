#include "ui/platform/whole_letter_label.h"

#include "ui/platform/whole_letters.h"

#include <QPainter>
#include <QTextLayout>

namespace lexivane {

void WholeLetterLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled,
                                   foregroundRole()));
    const QRectF area = contentsRect();
    const QFontMetricsF metrics(font());
    const qreal lineHeight = wholeLetterLineHeight(font());
    QTextOption option(alignment() & Qt::AlignHorizontal_Mask);
    option.setWrapMode(wordWrap() ? QTextOption::WordWrap : QTextOption::NoWrap);
    qreal top = area.top();
    for (const QString& paragraph : text().split(QLatin1Char('\n'))) {
        QTextLayout layout(paragraph, font());
        layout.setTextOption(option);
        layout.beginLayout();
        int lines = 0;
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(area.width());
            // The baseline the descent above the line's bottom, as in the editor.
            line.setPosition({0, top + lineHeight - metrics.descent() - line.ascent()});
            top += lineHeight;
            ++lines;
        }
        layout.endLayout();
        if (lines == 0)
            top += lineHeight;
        layout.draw(&painter, {area.left(), 0});
    }
}

} // namespace lexivane
