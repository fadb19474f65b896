#pragma once

// Paints a table cell's markup as the editor shows it: on the editor's black ground, each
// character in its colour, key names underlined, placeholders in italics, bold runs bold and
// tokens on their plate, read as the cell's game reads it. Cells without the markup role are
// painted as usual.

#include <QStyledItemDelegate>

namespace lexivane {

class StyledTextDelegate final : public QStyledItemDelegate {
    Q_OBJECT

public:
    // The cell's markup in display characters, as a QByteArray.
    static constexpr int MarkupRole = Qt::UserRole + 1;
    // The game whose tags the markup holds, as the int of its Game; GTA III's where the
    // model gives none.
    static constexpr int GameRole = Qt::UserRole + 2;

    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
};

} // namespace lexivane
