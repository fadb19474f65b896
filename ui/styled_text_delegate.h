#pragma once

// Paints a table cell's markup as the editor shows it: on the editor's black ground, each
// character in its colour, key names underlined, placeholders in italics. Cells without the
// markup role are painted as usual.

#include <QStyledItemDelegate>

namespace lexivane {

class StyledTextDelegate final : public QStyledItemDelegate {
    Q_OBJECT

public:
    // The cell's markup in display characters, as a QByteArray.
    static constexpr int MarkupRole = Qt::UserRole + 1;
    // The game whose markup it is, as an int of Game; none for GTA III.
    static constexpr int GameRole = Qt::UserRole + 2;

    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
};

} // namespace lexivane
