#pragma once

// A word-wrapping label of plain text drawn at the line distance of whole_letters.h, so
// accented capitals keep their dots in every line, the first included. "\n" breaks a line;
// an empty line (a paragraph break) takes half a line, so the key warning fits its label.

#include <QLabel>

namespace lexivane {

class WholeLetterLabel final : public QLabel {
    Q_OBJECT

public:
    using QLabel::QLabel;

    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Lays the text out in `width` from the top, and draws it at `left` where `painter` is
    // given; returns the height it takes.
    qreal layOutText(qreal width, QPainter* painter, qreal left = 0) const;
};

} // namespace lexivane
