#include "ui/platform/id_list_model.h"

#include "ui/platform/shown_identifier.h"

#include <QGuiApplication>
#include <QPalette>

#include <algorithm>

namespace lexivane {

int IdListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(ids_.size());
}

QVariant IdListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    if (role == Qt::DisplayRole)
        return ShownIdentifier(id(index.row()));
    // A spelled identifier looks like a placeholder, not like a name of its own.
    if (role == Qt::ForegroundRole && IsShownSpelled(id(index.row())))
        return QGuiApplication::palette().brush(QPalette::PlaceholderText);
    return {};
}

void IdListModel::setIds(std::vector<std::string> ids)
{
    beginResetModel();
    ids_ = std::move(ids);
    endResetModel();
}

void IdListModel::clear()
{
    setIds({});
}

void IdListModel::insertId(int row, std::string id)
{
    beginInsertRows({}, row, row);
    ids_.insert(ids_.begin() + row, std::move(id));
    endInsertRows();
}

void IdListModel::removeId(int row)
{
    beginRemoveRows({}, row, row);
    ids_.erase(ids_.begin() + row);
    endRemoveRows();
}

void IdListModel::renameId(int from, int to, std::string id)
{
    ids_.at(static_cast<std::size_t>(from)) = std::move(id);
    if (from != to) {
        // The destination counts rows as they stand before the move.
        beginMoveRows({}, from, from, {}, to > from ? to + 1 : to);
        const auto first = ids_.begin() + std::min(from, to);
        const auto last = ids_.begin() + std::max(from, to) + 1;
        if (to > from)
            std::rotate(first, first + 1, last);
        else
            std::rotate(first, last - 1, last);
        endMoveRows();
    }
    const QModelIndex moved = index(to);
    emit dataChanged(moved, moved, {Qt::DisplayRole});
}

const std::string& IdListModel::id(int row) const
{
    return ids_.at(static_cast<std::size_t>(row));
}

} // namespace lexivane
