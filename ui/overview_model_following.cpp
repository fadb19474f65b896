// The overview's rows follow the identifier list: each row that comes, goes or moves there,
// and each text stored, at once.

#include "ui/overview_model.h"

#include "ui/platform/id_list_model.h"

#include <algorithm>

namespace lexivane {

void OverviewModel::followList(IdListModel& list)
{
    // The list's rows are the first table's, and that table's rows come first here.
    connect(&list, &QAbstractItemModel::rowsAboutToBeInserted, this,
            [this](const QModelIndex&, int first, int last) { beginInsertRows({}, first, last); });
    connect(&list, &QAbstractItemModel::rowsInserted, this, [this](const QModelIndex&, int first, int last) {
        derived_.insert(derived_.begin() + first, static_cast<std::size_t>(last - first + 1), std::nullopt);
        endInsertRows();
        updateMissing();
    });
    connect(&list, &QAbstractItemModel::rowsAboutToBeRemoved, this,
            [this](const QModelIndex&, int first, int last) { beginRemoveRows({}, first, last); });
    connect(&list, &QAbstractItemModel::rowsRemoved, this, [this](const QModelIndex&, int first, int last) {
        derived_.erase(derived_.begin() + first, derived_.begin() + last + 1);
        endRemoveRows();
        updateMissing();
    });
    connect(&list, &QAbstractItemModel::rowsAboutToBeMoved, this,
            [this](const QModelIndex&, int first, int last, const QModelIndex&, int to) {
                beginMoveRows({}, first, last, {}, to);
            });
    connect(&list, &QAbstractItemModel::rowsMoved, this,
            [this](const QModelIndex&, int first, int last, const QModelIndex&, int to) {
                const auto begin = derived_.begin();
                if (to > last)
                    std::rotate(begin + first, begin + last + 1, begin + to);
                else
                    std::rotate(begin + to, begin + first, begin + last + 1);
                endMoveRows();
            });
    connect(&list, &QAbstractItemModel::modelAboutToBeReset, this, [this] {
        beginResetModel();
        missing_.clear();
    });
    connect(&list, &QAbstractItemModel::modelReset, this, [this] {
        derived_.clear();
        derived_.resize(static_cast<std::size_t>(documentRows()));
        endResetModel();
        updateMissing();
    });
    // A rename: the row has moved already.
    connect(&list, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex& first, const QModelIndex& last) {
                for (int row = first.row(); row <= last.row(); ++row)
                    forgetRow(row);
                updateMissing();
            });
    connect(&list, &IdListModel::textStored, this, &OverviewModel::forgetRow);
}

void OverviewModel::forgetRow(int row)
{
    derived_[static_cast<std::size_t>(row)].reset();
    emit dataChanged(index(row, 0), index(row, ColumnCount - 1));
}

} // namespace lexivane
