#pragma once

// A step of the window's undo stack: a change of the document that can be taken back and made
// again. The document's change state follows the steps, so that undoing to the file as loaded
// or saved leaves nothing unsaved. A step changes the document only; the window shows the
// table and the entry the step names once it is done or taken back.

#include "lang/document.h"

#include <QTextDocumentFragment>
#include <QUndoCommand>

#include <cstdint>

namespace lexivane {

class DocumentStep : public QUndoCommand {
public:
    // The first redo makes the change a new state of the document; later ones return to it.
    void redo() final;
    void undo() final;

    // The table to show once the step is done, or taken back for `undone`. Before the step is
    // taken back or made again, the table of the other side is the one it acts in.
    virtual int tableToShow(bool undone) const = 0;
    // The row of that table to show, -1 for none.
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
    explicit DocumentStep(Document& document);

    virtual void change() = 0;
    virtual void changeBack() = 0;
    // A step of the editor alone leaves the document as it is.
    virtual bool changesDocument() const { return true; }

    Document& document_;

private:
    bool madeOnce_ = false;
    std::uint64_t stateBefore_ = 0;
    std::uint64_t stateAfter_ = 0;
};

} // namespace lexivane
