/*
 * Shows an EntryTable as list rows and puts every change of its rows between the matching Qt begin
 * and end calls. A one-row command makes its checks first, then announces the rows, and only then
 * lets the entry functions change the table, so a refused command raises no signal. Changes to the
 * whole table run through resetAround instead. Rows count from 0 and slots from 1, so each call
 * into the table converts.
 */
#include "ui/platform/id_list_model.h"

#include "lang/entry_order.h"
#include "ui/platform/shown_identifier.h"

#include <stdexcept>
#include <utility>

namespace lexivane {

IdListModel::IdListModel(EntryTable& table, QObject* parent) : QAbstractListModel(parent), table_(&table) {}

void IdListModel::showTable(EntryTable& table)
{
    // Setting a pointer cannot throw: the flag is cleared again below.
    switchingTable_ = true;
    resetAround([&] { table_ = &table; });
    switchingTable_ = false;
}

void IdListModel::retarget(EntryTable& table)
{
    table_ = &table;
}

int IdListModel::rowCount(const QModelIndex& parent) const
{
    // A row has no rows below it, so a valid parent gives 0; a negative EntryCount counts as empty
    // too.
    return parent.isValid() || table_->EntryCount < 0 ? 0 : table_->EntryCount;
}

QVariant IdListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    return ShownIdentifierCell(id(index.row()), role);
}

const std::string& IdListModel::id(int row) const
{
    requireRow(row);
    return table_->Entries[static_cast<std::size_t>(slotOfRow(row))].ID;
}

void IdListModel::resetAround(const std::function<void()>& change)
{
    beginResetModel();
    try {
        change();
    } catch (...) {
        // The reset is closed before the exception goes on, or the views would stay inside a reset
        // that never ends.
        endResetModel();
        throw;
    }
    endResetModel();
}

int IdListModel::insertEntry(std::string id)
{
    RequireRoomForAnEntry(*table_);
    const int row = rowOfSlot(InsertionSlot(*table_, id));
    beginInsertRows({}, row, row);
    InsertEntry(*table_, std::move(id));
    endInsertRows();
    return row;
}

int IdListModel::renameEntry(int row, std::string id)
{
    requireRow(row);
    // Where the entry will stand once renamed: with rows A, C, E, G, row 0 renamed to F lands in
    // row 2, which beginMoveRows is told as 3.
    const int to = rowOfSlot(RenamedSlot(*table_, slotOfRow(row), id));
    // Qt refuses a move of a row onto itself, so a rename in place raises dataChanged alone.
    if (to == row) {
        RenameEntry(*table_, slotOfRow(row), std::move(id));
    } else {
        // The destination counts rows as they stand before the move.
        beginMoveRows({}, row, row, {}, to > row ? to + 1 : to);
        RenameEntry(*table_, slotOfRow(row), std::move(id));
        endMoveRows();
    }
    const QModelIndex renamed = index(to);
    emit dataChanged(renamed, renamed, {Qt::DisplayRole});
    return to;
}

void IdListModel::deleteEntry(int row)
{
    requireRow(row);
    beginRemoveRows({}, row, row);
    DeleteEntry(*table_, slotOfRow(row));
    endRemoveRows();
}

void IdListModel::restoreEntry(int row, TData entry)
{
    // Unlike in requireRow, rowCount() itself is allowed: an entry deleted from the end goes back
    // there.
    if (row < 0 || row > rowCount())
        throw std::out_of_range("no row " + std::to_string(row) + " to put an entry back into");
    RequireRoomForAnEntry(*table_);
    beginInsertRows({}, row, row);
    RestoreEntry(*table_, slotOfRow(row), std::move(entry));
    endInsertRows();
}

void IdListModel::storeText(int row, std::string text)
{
    requireRow(row);
    TData& entry = table_->Entries[static_cast<std::size_t>(slotOfRow(row))];
    entry.Text = std::move(text);
    entry.Units.clear();
    emit textStored(row);
}

std::vector<std::int32_t> IdListModel::sortByteWise()
{
    std::vector<std::int32_t> newSlot;
    resetAround([&] { newSlot = SortByteWise(*table_); });
    return newSlot;
}

void IdListModel::requireRow(int row) const
{
    if (row < 0 || row >= rowCount())
        throw std::out_of_range("no row " + std::to_string(row) + " in the identifier list");
}

} // namespace lexivane
