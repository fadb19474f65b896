#pragma once

// cmbColor: a drop-down list of colour tags whose items paint themselves in their colour.
// An item's first character is its tag letter, the rest its name.

#include "markup/styled_text.h"

#include <QComboBox>

class QPainter;

namespace lexivane {

// TagColors of the item's first character.
Color colourOfItem(const QString& item);

// Paints one item: its colour as background, its name (at most 10 characters) in black,
// 4 pixels in from the left and 1 from the top. The item's state does not matter.
void cmbColorDrawItem(QPainter& canvas, const QString& item, const QRect& rect);

class ColourListBox final : public QComboBox {
    Q_OBJECT

public:
    static constexpr int ItemHeight = 16;

    explicit ColourListBox(QWidget* parent = nullptr);

protected:
    // The closed box shows the last picked item, painted like the list's items.
    void paintEvent(QPaintEvent* event) override;
};

} // namespace lexivane
