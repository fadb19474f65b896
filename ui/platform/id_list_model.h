#pragma once

// The identifiers of an entry table as the rows of lstID: row i is slot i+1. The table is the
// only copy of them; the entry commands go through the model, which changes the table inside
// its own signals, so that every view hears of each row that comes, goes or moves.

#include "lang/entry_table.h"

#include <QAbstractListModel>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace lexivane {

class IdListModel final : public QAbstractListModel {
    Q_OBJECT

public:
    // `table` outlives the model and stays where it is.
    explicit IdListModel(EntryTable& table, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    // Row i stands for slot i+1 of the table; row -1, for none, for the reserved slot 0.
    static std::int32_t slotOfRow(int row) { return row + 1; }
    static int rowOfSlot(std::int32_t slot) { return slot - 1; }

    const std::string& id(int row) const;
    // The table the rows show.
    EntryTable& table() const { return *table_; }

    // Rows of `table` from now on, as one reset. `table` outlives the model, or the next call.
    void showTable(EntryTable& table);
    // True inside showTable's reset: the rows become another table's, and no table changed.
    bool switchingTable() const { return switchingTable_; }
    // The same inside a resetAround, whose change may have moved the table.
    void retarget(EntryTable& table);

    // Runs `change`, which may refill the table whole, as one reset of the rows; the views
    // start afresh also when it throws.
    void resetAround(const std::function<void()>& change);

    // The commands of entry_order.h, one row at a time so that the views keep their place.
    // Each returns the entry's row; a row outside the table throws std::out_of_range, a new
    // entry in a full table std::length_error, both before anything has changed.
    int insertEntry(std::string id);
    int renameEntry(int row, std::string id);
    void deleteEntry(int row);
    // Puts `entry` back into `row`, 0..rowCount(), where deleteEntry took it from; throws as
    // RestoreEntry before anything has changed.
    void restoreEntry(int row, TData entry);
    // Stores `text` (file characters) as item `row`'s text, then tells textStored. A row
    // outside the table throws std::out_of_range.
    void storeText(int row, std::string text);
    // SortByteWise as one reset; returns, for each old slot, its new slot (index 0 is 0).
    std::vector<std::int32_t> sortByteWise();

signals:
    // An entry's text was stored; the identifiers are as they were.
    void textStored(int row);

private:
    void requireRow(int row) const;

    EntryTable* table_;
    bool switchingTable_ = false;
};

} // namespace lexivane
