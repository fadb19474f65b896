#pragma once

// A word-wrapping label of plain text drawn at the line distance of whole_letters.h, so
// accented capitals keep their dots in every line, the first included. "\n" breaks a line.

#include <QLabel>

namespace lexivane {

class WholeLetterLabel final : public QLabel {
    Q_OBJECT

public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace lexivane
