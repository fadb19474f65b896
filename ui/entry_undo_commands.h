#pragma once

// Apply, Revert, New, Rename and Delete as steps of the window's undo stack. Each step holds
// what it needs to take its change back and make it again, and changes the table through the
// list model, so that the list follows. A step changes the table and the document's change
// state only; the window shows the step's entry once it is done or taken back.

#include "lang/document.h"
#include "lang/entry_table.h"
#include "ui/platform/id_list_model.h"

#include <QTextDocumentFragment>
#include <QUndoCommand>

#include <cstdint>
#include <string>

namespace lexivane {

class EntryStep : public QUndoCommand {
public:
    // The first redo makes the change a new state of the document; later ones return to it.
    void redo() final;
    void undo() final;

    // The row to show once the step is done, or taken back for `undone`; -1 for none.
    virtual int rowToShow(bool undone) const = 0;
    // Whether an edit of the entry not yet applied stays in the editor: the step leaves its
    // text alone.
    virtual bool keepsEdit() const { return false; }
    // Whether making the step again drops such an edit without asking, as its command did.
    virtual bool dropsEdit() const { return false; }
    // What the editor held before the step, to hold again once it is taken back; null when
    // the step leaves the editor to show the stored text.
    virtual const QTextDocumentFragment* editBefore() const { return nullptr; }

protected:
    EntryStep(Document& document, IdListModel& entries);

    virtual void change() = 0;
    virtual void changeBack() = 0;
    // A step of the editor alone leaves the document as it is.
    virtual bool changesDocument() const { return true; }

    TData& entryAt(int row);

    Document& document_;
    IdListModel& entries_;

private:
    bool madeOnce_ = false;
    std::uint64_t stateBefore_ = 0;
    std::uint64_t stateAfter_ = 0;
};

// Apply: the text of the entry in `row` becomes `text`, in file characters. Only an entry
// without units above 255 is edited, so its text is all there is to put back.
class ApplyStep final : public EntryStep {
public:
    ApplyStep(Document& document, IdListModel& entries, int row, std::string text);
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
    RevertStep(Document& document, IdListModel& entries, int row, const QTextDocumentFragment& dropped);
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
    NewEntryStep(Document& document, IdListModel& entries, std::string id);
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
    RenameEntryStep(Document& document, IdListModel& entries, int row, std::string id);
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
    DeleteEntryStep(Document& document, IdListModel& entries, int row);
    int rowToShow(bool undone) const override;

private:
    void change() override;
    void changeBack() override;

    int row_;
    TData deleted_;
};

} // namespace lexivane
