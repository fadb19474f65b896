#pragma once

// Tests only: what a table view shows in its cells, as data and as painted.

#include <QAbstractItemModel>
#include <QColor>
#include <QImage>
#include <QStringList>
#include <QTableView>

#include <cstdlib>

namespace lexivane::testing {

// The cells of `column`, top to bottom, in `role`.
inline QStringList ColumnCells(const QAbstractItemModel& model, int column, int role = Qt::DisplayRole)
{
    QStringList cells;
    for (int row = 0; row < model.rowCount(); ++row)
        cells << model.index(row, column).data(role).toString();
    return cells;
}

// The pixels of `cell` painted in about `colour`.
inline int PixelsOfColour(QTableView& table, const QModelIndex& cell, const QColor& colour)
{
    const QImage image = table.viewport()->grab(table.visualRect(cell)).toImage();
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (std::abs(pixel.red() - colour.red()) + std::abs(pixel.green() - colour.green())
                    + std::abs(pixel.blue() - colour.blue())
                < 60)
                ++count;
        }
    }
    return count;
}

} // namespace lexivane::testing
