// Adding, renaming and deleting entries from lstID's context menu and keys. Every command
// keeps the table in the order the game's binary search needs; the list is told by its model.

#include "ui/main_window.h"

#include "lang/entry_order.h"
#include "lang/entry_table.h"
#include "lang/identifier_rule.h"
#include "ui/char_map_texts.h"
#include "ui/entry_command_texts.h"
#include "ui/entry_undo_commands.h"
#include "ui/platform/cp1252.h"
#include "ui/platform/messages.h"

#include <QMenu>
#include <QSignalBlocker>
#include <QUndoStack>

namespace lexivane {

void TfrmMain::designEntryCommands()
{
    entryMenu = new QMenu(this);
    actNewEntry = entryMenu->addAction(QString());
    actRenameEntry = entryMenu->addAction(QString());
    actDeleteEntry = entryMenu->addAction(QString());
    actNewEntry->setShortcut(Qt::Key_Insert);
    actRenameEntry->setShortcut(Qt::Key_F2);
    actDeleteEntry->setShortcut(Qt::Key_Delete);
    // The keys act on the list only: Delete in the editor deletes a character.
    for (QAction* action : entryMenu->actions()) {
        action->setShortcutContext(Qt::WidgetShortcut);
        lstID->addAction(action);
    }
    bind(actNewEntry, &QAction::triggered, &TfrmMain::actNewEntryTriggered);
    bind(actRenameEntry, &QAction::triggered, &TfrmMain::actRenameEntryTriggered);
    bind(actDeleteEntry, &QAction::triggered, &TfrmMain::actDeleteEntryTriggered);
    actLoadCharMap = entryMenu->addAction(QString());
    bind(actLoadCharMap, &QAction::triggered, &TfrmMain::actLoadCharMapTriggered);
    actLoadKeyNames = entryMenu->addAction(QString());
    bind(actLoadKeyNames, &QAction::triggered, &TfrmMain::actLoadKeyNamesTriggered);
    lstID->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(lstID, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        updateEntryCommands();
        entryMenu->popup(lstID->viewport()->mapToGlobal(at));
    });
    connect(lstID->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &TfrmMain::updateEntryCommands);
    setEntryCommandTexts();
    updateEntryCommands();
}

void TfrmMain::setEntryCommandTexts()
{
    actNewEntry->setText(NewEntryCommandText());
    actRenameEntry->setText(RenameEntryCommandText());
    actDeleteEntry->setText(DeleteEntryCommandText());
    actLoadKeyNames->setText(LoadKeyNamesCommandText());
    actLoadCharMap->setText(LoadCharMapCommandText());
}

void TfrmMain::updateEntryCommands()
{
    const bool entryPicked = lstID->selectedRow() >= 0;
    actRenameEntry->setEnabled(entryPicked);
    actDeleteEntry->setEnabled(entryPicked);
    actLoadKeyNames->setVisible(document_.game == Game::SA);
    actLoadCharMap->setVisible(document_.game != Game::III);
}

void TfrmMain::actNewEntryTriggered(QObject*)
{
    // The census walks the table; it must not change under it.
    if (censusRunning())
        return;
    if (shownEntries().isFull()) {
        showMessageDialog(dialogs_, this, MessageIcon::Warning, TableFullMessage());
        return;
    }
    // The new entry takes the editor's place.
    if (!settlePendingEdit())
        return;
    const std::optional<std::string> id = askEntryIdentifier(NewEntryCaption(), {}, 0);
    if (!id)
        return;
    showEntryAt(pushStep<NewEntryStep>(*id).rowToShow(false));
}

void TfrmMain::actRenameEntryTriggered(QObject*)
{
    const int row = changeableRow();
    if (row < 0)
        return;
    const std::int32_t slot = IdListModel::slotOfRow(row);
    const std::string old = lstIDItems_->id(row);
    const std::optional<std::string> id = askEntryIdentifier(RenameEntryCaption(), old, slot);
    if (!id || *id == old)
        return;
    const bool wasShown = shownRow() == row;
    const int newRow = pushStep<RenameEntryStep>(row, *id).rowToShow(false);
    // The entry keeps its text, and the editor an edit of it not yet applied.
    if (wasShown)
        selectQuietly(newRow);
    else
        showEntryAt(newRow);
}

void TfrmMain::actDeleteEntryTriggered(QObject*)
{
    const int row = changeableRow();
    if (row < 0)
        return;
    // Another entry takes the editor's place; an edit of the deleted one goes with it.
    if (shownRow() != row && !settlePendingEdit())
        return;
    if (!askWarningQuestion(dialogs_, this, DeleteEntryQuestion(fromCp1252(lstIDItems_->id(row)))))
        return;
    const int next = pushStep<DeleteEntryStep>(row).rowToShow(false);
    editPending_ = false;
    showEntryAt(next);
}

int TfrmMain::changeableRow() const
{
    // The census walks the table; it must not change under it.
    return censusRunning() ? -1 : lstID->selectedRow();
}

std::optional<std::string> TfrmMain::askEntryIdentifier(const QString& caption, const std::string& proposed,
                                                        std::int32_t ownSlot)
{
    const bool hashed = document_.game == Game::SA;
    IdentifierRequest request{caption,
                              IdentifierPrompt(),
                              fromCp1252(proposed),
                              static_cast<int>(hashed ? MaxHashedIdentifierLength : MaxIdentifierLength),
                              QStringLiteral("OK"),
                              CancelButtonText()};
    for (;;) {
        const std::optional<QString> typed = dialogs_.askIdentifier(this, request);
        if (!typed)
            return std::nullopt;
        std::optional<std::string> id = toCp1252Exactly(*typed);
        HashedIdentifierCheck check{IdentifierFault::BadCharacter};
        if (id && hashed) {
            id = HashedIdentifierOf(*id);
            check = CheckHashedIdentifier(shownEntries(), *id, ownSlot);
        } else if (id) {
            check.fault = CheckIdentifier(shownEntries(), *id, ownSlot);
        }
        if (check.fault == IdentifierFault::None)
            return id;
        showMessageDialog(dialogs_, this, MessageIcon::Error,
                          IdentifierRefusal(check.fault, *typed, fromCp1252(check.other)));
        // Asked again with what was typed, to be mended.
        request.text = *typed;
    }
}

void TfrmMain::showEntryAt(int row)
{
    if (row < 0) {
        lstID->selectRow(-1);
        rtfMain->setReadOnly(false);
        showStoredText(-1);
        lblWarning->clear();
        return;
    }
    selectQuietly(row);
    lstIDClick(this);
}

void TfrmMain::selectQuietly(int row)
{
    lstID->selectRow(row);
    const QSignalBlocker quiet(txtQuick);
    txtQuick->setText(fromCp1252(lstIDItems_->id(row)));
}

bool TfrmMain::sortingWanted()
{
    // The census walks the table in its order; it is asked at the next save. The key records
    // of a file of tables are sorted as they are written, its texts keep their order.
    if (document_.game != Game::III || sortingOffered_ || censusRunning() || IsSortedByteWise(shownEntries()))
        return false;
    // Agreed to, it is asked again should the save not happen.
    const bool wanted = askWarningQuestion(dialogs_, this, SortBeforeSaveQuestion());
    sortingOffered_ = !wanted;
    return wanted;
}

void TfrmMain::sortForSave()
{
    sortingOffered_ = true;
    const int selected = lstID->selectedRow();
    const int shown = shownRow();
    const std::vector<std::int32_t> newSlot = lstIDItems_->sortByteWise();
    document_.markChanged();
    // The steps name rows, which sorting has all moved: it cannot be taken back, nor they.
    steps_->clear();
    const auto movedRow = [&newSlot](int row) {
        return row < 0
                   ? -1
                   : IdListModel::rowOfSlot(newSlot[static_cast<std::size_t>(IdListModel::slotOfRow(row))]);
    };
    // The editor keeps its entry, and an edit of it not yet applied.
    setShownRow(movedRow(shown));
    lstID->selectRow(movedRow(selected));
}

} // namespace lexivane
