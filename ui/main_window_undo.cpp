// Undo and redo of the entry and table commands from lstID's keys: one stack of steps for the
// window's document, over all its tables. The editor keeps its own undo of typing while it has
// the focus.

#include "ui/main_window.h"

#include "ui/document_step.h"

#include <QAction>
#include <QKeySequence>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <QUndoStack>

namespace lexivane {

void TfrmMain::designUndo()
{
    steps_ = new QUndoStack(this);
    actUndo = new QAction(this);
    actUndo->setShortcuts(QKeySequence::Undo);
    actRedo = new QAction(this);
    actRedo->setShortcuts(QKeySequence::Redo);
    // The keys act on the list only: in the editor they take back typing.
    for (QAction* action : {actUndo, actRedo}) {
        action->setShortcutContext(Qt::WidgetShortcut);
        lstID->addAction(action);
    }
    bind(actUndo, &QAction::triggered, &TfrmMain::actUndoTriggered);
    bind(actRedo, &QAction::triggered, &TfrmMain::actRedoTriggered);
}

void TfrmMain::actUndoTriggered(QObject*)
{
    takeStep(true);
}

void TfrmMain::actRedoTriggered(QObject*)
{
    takeStep(false);
}

const DocumentStep& TfrmMain::keepStep(std::unique_ptr<DocumentStep> step)
{
    const DocumentStep& pushed = *step;
    // The stack owns the step once it is done; one whose change throws is not kept.
    steps_->push(step.get());
    static_cast<void>(step.release());
    return pushed;
}

void TfrmMain::takeStep(bool back)
{
    // The census walks the table; it must not change under it.
    if (censusRunning())
        return;
    const int next = back ? steps_->index() - 1 : steps_->index();
    if (next < 0 || next >= steps_->count())
        return;
    const auto& step = static_cast<const DocumentStep&>(*steps_->command(next));
    // An edit of the step's own entry not yet applied goes as it went when the step was made.
    const int table = step.tableToShow(!back);
    const bool ownEntry = table == shownTable_ && step.rowToShow(!back) == shownRow();
    const bool keepEdit = ownEntry && step.keepsEdit();
    if (ownEntry && !back && step.dropsEdit()) {
        editPending_ = false;
    } else if (!keepEdit) {
        const int index = steps_->index();
        // An edit applied at the question is the newest step: the one asked for is not next.
        if (!settlePendingEdit() || steps_->index() != index)
            return;
    }
    // The step acts on the rows of the table it was made in.
    if (table != shownTable_)
        showTable(table);
    if (back)
        steps_->undo();
    else
        steps_->redo();
    const int row = step.rowToShow(back);
    if (keepEdit) {
        setShownRow(row);
        selectQuietly(row);
        return;
    }
    showEntryAt(row);
    if (back && step.editBefore() != nullptr)
        restoreEdit(*step.editBefore());
}

void TfrmMain::restoreEdit(const QTextDocumentFragment& edit)
{
    QTextCursor cursor(rtfMain->document());
    cursor.select(QTextCursor::Document);
    // Raises the editor's change: the edit is pending again and Apply enabled.
    cursor.insertFragment(edit);
    // As after showing an entry, the editor's own undo starts here.
    rtfMain->document()->clearUndoRedoStacks();
}

} // namespace lexivane
