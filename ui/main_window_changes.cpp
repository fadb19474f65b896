// Asking before an edit or the table's changes are dropped.

#include "ui/main_window.h"

#include "lang/entry_table.h"
#include "ui/platform/cp1252.h"
#include "ui/platform/interface_language.h"
#include "ui/platform/messages.h"

#include <QCloseEvent>

namespace lexivane {

// Decides whether an edit or the table's changes may be dropped; the bool functions return true
// when the caller may go on. Closing the window and ending the session both run
// settleUnsavedChanges, while moving to another row settles only the edit.
bool TfrmMain::settlePendingEdit()
{
    if (!editPending_ || shownRow() < 0)
        return true;
    const QString id = fromCp1252(lstIDItems_->id(shownRow()));
    const QString question = InInterfaceLanguage("Die Änderung an %s übernehmen?", "Apply the change to %s?");
    switch (askYesNoCancel(dialogs_, this, QString(question).replace(QLatin1String("%s"), id))) {
    case Answer::Yes: return storeEdit(shownRow());
    // Showing the stored text also clears editPending_, so the dropped edit is not asked about
    // again.
    case Answer::No: showStoredText(shownRow()); return true;
    case Answer::Cancel: break;
    }
    return false;
}

bool TfrmMain::settleUnsavedChanges()
{
    // The edit comes first: storing it can modify the document, which the check below must see.
    if (!settlePendingEdit())
        return false;
    if (!document_.isModified())
        return true;
    switch (
        askYesNoCancel(dialogs_, this, InInterfaceLanguage("Änderungen speichern?", "Save the changes?"))) {
    case Answer::Yes: return saveTable();
    case Answer::No: return true;
    case Answer::Cancel: break;
    }
    return false;
}

bool TfrmMain::mayShowInstead(int row)
{
    if (!editPending_ || shownRow() < 0 || row < 0)
        return true;
    // Showing the same entry again would only drop the edit.
    return row != shownRow() && settlePendingEdit();
}

void TfrmMain::closeEvent(QCloseEvent* event)
{
    // Stays false unless settling runs to its end, so a failure caught by runGuarded keeps the
    // window open.
    bool mayClose = false;
    runGuarded(dialogs_, this, [&] { mayClose = settleUnsavedChanges(); });
    if (mayClose)
        event->accept();
    else
        event->ignore();
}

bool TfrmMain::mayEndSession(const std::function<bool()>& allowsInteraction)
{
    const bool workWouldBeLost = (editPending_ && shownRow() >= 0) || unsavedChanges();
    // allowsInteraction is asked only when work would be lost; if it refuses, the session may end
    // without a question.
    if (!workWouldBeLost || !allowsInteraction())
        return true;
    bool mayEnd = false;
    runGuarded(dialogs_, this, [&] { mayEnd = settleUnsavedChanges(); });
    return mayEnd;
}

} // namespace lexivane
