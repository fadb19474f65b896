/*
 * Runs a step's change forwards and backwards and moves the document's change state with it, using
 * the two states noted in the first redo.
 */
#include "ui/document_step.h"

namespace lexivane {

DocumentStep::DocumentStep(Document& document) : document_(document) {}

void DocumentStep::redo()
{
    if (madeOnce_) {
        change();
        document_.returnToState(stateAfter_);
        return;
    }
    stateBefore_ = document_.changeState();
    change();
    // A step that skips this ends with equal states before and after.
    if (changesDocument())
        document_.markChanged();
    stateAfter_ = document_.changeState();
    madeOnce_ = true;
}

void DocumentStep::undo()
{
    changeBack();
    document_.returnToState(stateBefore_);
}

} // namespace lexivane
