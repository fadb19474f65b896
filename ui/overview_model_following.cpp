// The overview's rows follow the identifier list: each row that comes, goes or moves there,
// and each text stored, at once, in whichever table the list shows.

#include "ui/overview_model.h"

#include "ui/platform/id_list_model.h"

#include <algorithm>

namespace lexivane {

int OverviewModel::listOffset() const
{
    int offset = 0;
    for (const GxtTable& table : document_.tables) {
        if (&table.entries == &list_.table())
            break;
        offset += std::max(table.entries.EntryCount, 0);
    }
    return offset;
}

void OverviewModel::followList()
{
    IdListModel& list = list_;
    // A change in the list's table leaves the tables before it as they are, and so the row
    // where the table starts here.
    connect(&list, &QAbstractItemModel::rowsAboutToBeInserted, this,
            [this](const QModelIndex&, int first, int last) {
                const int offset = listOffset();
                beginInsertRows({}, offset + first, offset + last);
            });
    connect(&list, &QAbstractItemModel::rowsInserted, this, [this](const QModelIndex&, int first, int last) {
        derived_.insert(derived_.begin() + listOffset() + first, static_cast<std::size_t>(last - first + 1),
                        std::nullopt);
        endInsertRows();
        updateMissing();
        forgetKeyFindings();
    });
    connect(&list, &QAbstractItemModel::rowsAboutToBeRemoved, this,
            [this](const QModelIndex&, int first, int last) {
                const int offset = listOffset();
                beginRemoveRows({}, offset + first, offset + last);
            });
    connect(&list, &QAbstractItemModel::rowsRemoved, this, [this](const QModelIndex&, int first, int last) {
        const auto start = derived_.begin() + listOffset();
        derived_.erase(start + first, start + last + 1);
        endRemoveRows();
        updateMissing();
        forgetKeyFindings();
    });
    connect(&list, &QAbstractItemModel::rowsAboutToBeMoved, this,
            [this](const QModelIndex&, int first, int last, const QModelIndex&, int to) {
                const int offset = listOffset();
                beginMoveRows({}, offset + first, offset + last, {}, offset + to);
            });
    connect(&list, &QAbstractItemModel::rowsMoved, this,
            [this](const QModelIndex&, int first, int last, const QModelIndex&, int to) {
                const auto begin = derived_.begin() + listOffset();
                if (to > last)
                    std::rotate(begin + first, begin + last + 1, begin + to);
                else
                    std::rotate(begin + to, begin + first, begin + last + 1);
                endMoveRows();
            });
    // Another table picked: the same rows here.
    connect(&list, &QAbstractItemModel::modelAboutToBeReset, this, [this] {
        if (list_.switchingTable())
            return;
        beginResetModel();
        missing_.clear();
    });
    connect(&list, &QAbstractItemModel::modelReset, this, [this] {
        if (list_.switchingTable())
            return;
        derived_.clear();
        derived_.resize(static_cast<std::size_t>(documentRows()));
        keyFindings_.reset();
        // Another file, or the same read again: its game, and the window's map for it.
        documentChars_.reset();
        // A file of the other kind opened: the source pairs none of its entries.
        if (source_ && (source_->game == Game::III) != (document_.game == Game::III))
            source_.reset();
        indexSource();
        endResetModel();
        updateMissing();
    });
    // A rename: the row has moved already.
    connect(&list, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex& first, const QModelIndex& last) {
                const int offset = listOffset();
                for (int row = first.row(); row <= last.row(); ++row)
                    forgetRow(offset + row);
                updateMissing();
                forgetKeyFindings();
            });
    connect(&list, &IdListModel::textStored, this, [this](int row) { forgetRow(listOffset() + row); });
}

void OverviewModel::forgetRow(int row)
{
    derived_[static_cast<std::size_t>(row)].reset();
    emit dataChanged(index(row, 0), index(row, columnCount() - 1));
}

void OverviewModel::forgetKeyFindings()
{
    if (document_.game == Game::III)
        return;
    keyFindings_.reset();
    if (documentRows() > 0)
        emit dataChanged(index(0, FindingsColumn), index(documentRows() - 1, FindingsColumn));
}

} // namespace lexivane
