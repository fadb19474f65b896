/*
 * Undoable edits to the entries of a table. Each step records at construction what it needs,
 * change() carries the edit out through the list model and changeBack() reverses it. Steps
 * remember rows, not entries, so they fit only if undone in the reverse order of being done.
 */
#include "ui/entry_undo_commands.h"

#include <algorithm>
#include <utility>

namespace lexivane {
namespace {

// Where the editor goes once the entry of `row` is gone: the one after it, else the last.
int neighbourOf(int row, const IdListModel& entries)
{
    // Called after the removal: with row 4 of five gone, four rows remain and the result is 3. An
    // emptied list gives -1.
    return std::min(row, entries.rowCount() - 1);
}

} // namespace

EntryStep::EntryStep(Document& document, IdListModel& entries, int table)
    : DocumentStep(document), entries_(entries), table_(table)
{}

TData& EntryStep::entryAt(int row)
{
    // Reads the table the model holds at this moment; table_ is not consulted.
    return entries_.table().Entries[static_cast<std::size_t>(IdListModel::slotOfRow(row))];
}

// The old text is read here, so the step must be built before the entry changes.
ApplyStep::ApplyStep(Document& document, IdListModel& entries, int table, int row, std::string text)
    : EntryStep(document, entries, table), row_(row), text_(std::move(text)), textBefore_(entryAt(row).Text)
{}

void ApplyStep::change()
{
    entries_.storeText(row_, text_);
}

void ApplyStep::changeBack()
{
    entries_.storeText(row_, textBefore_);
}

RevertStep::RevertStep(Document& document, IdListModel& entries, int table, int row,
                       const QTextDocumentFragment& dropped)
    : EntryStep(document, entries, table), row_(row), dropped_(dropped)
{}

NewEntryStep::NewEntryStep(Document& document, IdListModel& entries, int table, std::string id)
    : EntryStep(document, entries, table), id_(std::move(id))
{}

int NewEntryStep::rowToShow(bool undone) const
{
    return undone ? neighbourOf(row_, entries_) : row_;
}

void NewEntryStep::change()
{
    // The model picks the row, so row_ means nothing until this has run.
    row_ = entries_.insertEntry(id_);
}

void NewEntryStep::changeBack()
{
    entries_.deleteEntry(row_);
}

RenameEntryStep::RenameEntryStep(Document& document, IdListModel& entries, int table, int row, std::string id)
    : EntryStep(document, entries, table), row_(row), id_(std::move(id)), idBefore_(entries.id(row))
{}

void RenameEntryStep::change()
{
    renamedRow_ = entries_.renameEntry(row_, id_);
}

void RenameEntryStep::changeBack()
{
    // Renamed back, the entry would go where its old name fits, which in a table out of
    // order need not be where it stood.
    TData entry = entryAt(renamedRow_);
    // A copy, because the entry itself is deleted next. Deleting first also makes row_ count the
    // same rows as before the renaming.
    entry.ID = idBefore_;
    entries_.deleteEntry(renamedRow_);
    entries_.restoreEntry(row_, std::move(entry));
}

DeleteEntryStep::DeleteEntryStep(Document& document, IdListModel& entries, int table, int row)
    : EntryStep(document, entries, table), row_(row), deleted_(entryAt(row))
{}

int DeleteEntryStep::rowToShow(bool undone) const
{
    return undone ? row_ : neighbourOf(row_, entries_);
}

void DeleteEntryStep::change()
{
    entries_.deleteEntry(row_);
}

void DeleteEntryStep::changeBack()
{
    // deleted_ is passed without a move, so it is still there if the step is redone and undone
    // again.
    entries_.restoreEntry(row_, deleted_);
}

} // namespace lexivane
