#pragma once

// Apply, Revert, New, Rename and Delete as steps of the window's undo stack. Each step holds
// what it needs to take its change back and make it again, and the table it was made in; it
// changes that table through the list model, so that the list follows. The window shows the
// step's table in the list before the step is taken back or made again.

#include "lang/document.h"
#include "lang/entry_table.h"
#include "ui/document_step.h"
#include "ui/platform/id_list_model.h"

#include <QTextDocumentFragment>

#include <string>

namespace lexivane {

class EntryStep : public DocumentStep {
public:
    int tableToShow(bool) const final { return table_; }

protected:
    // `table` is the document's table the list shows, `entries` the list.
    EntryStep(Document& document, IdListModel& entries, int table);

    TData& entryAt(int row);

    IdListModel& entries_;

private:
    int table_;
};

// Apply: the text of the entry in `row` becomes `text`, in file characters. Only an entry
// without units above 255 is edited, so its text is all there is to put back.
class ApplyStep final : public EntryStep {
public:
    ApplyStep(Document& document, IdListModel& entries, int table, int row, std::string text);
    int rowToShow(bool) const override { return row_; }

private:
    void change() override;
    void changeBack() override;

    int row_;
    std::string text_;
    std::string textBefore_;
};

// Revert: the editor drops `dropped`, its edit of the entry in `row` (-1: none selected), and
// shows the stored text again.
class RevertStep final : public EntryStep {
public:
    RevertStep(Document& document, IdListModel& entries, int table, int row,
               const QTextDocumentFragment& dropped);
    int rowToShow(bool) const override { return row_; }
    bool dropsEdit() const override { return true; }
    const QTextDocumentFragment* editBefore() const override { return &dropped_; }

private:
    void change() override {}
    void changeBack() override {}
    bool changesDocument() const override { return false; }

    int row_;
    QTextDocumentFragment dropped_;
};

// New: an entry `id` with an empty text, where its neighbours put it.
class NewEntryStep final : public EntryStep {
public:
    NewEntryStep(Document& document, IdListModel& entries, int table, std::string id);
    int rowToShow(bool undone) const override;

private:
    void change() override;
    void changeBack() override;

    std::string id_;
    int row_ = -1;
};

// Rename: the entry in `row` is called `id` and moves, with its text, to where `id` goes.
class RenameEntryStep final : public EntryStep {
public:
    RenameEntryStep(Document& document, IdListModel& entries, int table, int row, std::string id);
    int rowToShow(bool undone) const override { return undone ? row_ : renamedRow_; }
    bool keepsEdit() const override { return true; }

private:
    void change() override;
    void changeBack() override;

    int row_;
    std::string id_;
    std::string idBefore_;
    int renamedRow_ = -1;
};

// Delete: the entry in `row` goes, the later ones moving up.
class DeleteEntryStep final : public EntryStep {
public:
    DeleteEntryStep(Document& document, IdListModel& entries, int table, int row);
    int rowToShow(bool undone) const override;

private:
    void change() override;
    void changeBack() override;

    int row_;
    TData deleted_;
};

} // namespace lexivane
