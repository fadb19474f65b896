// Adding, renaming and deleting the tables of a file of tables, from cmbTable's context menu.
// The game loads a table by the first stored name that starts the name asked for, so a name
// that starts another is allowed but warned.

#include "ui/main_window.h"

#include "lang/table_file.h"
#include "lang/table_rules.h"
#include "ui/entry_command_texts.h"
#include "ui/platform/cp1252.h"
#include "ui/platform/interface_language.h"
#include "ui/platform/messages.h"
#include "ui/table_undo_commands.h"

#include <QComboBox>
#include <QMenu>

namespace lexivane {
namespace {

// The earlier and the later name when table `own` named `name` starts a later table's name or
// an earlier one starts it: the game then loads the earlier table for the later one.
std::optional<std::pair<std::string, std::string>> prefixClash(const std::vector<GxtTable>& tables,
                                                               const std::string& name, std::size_t own)
{
    // Tables before `own` can take the load from it, tables after it can lose theirs to it; `own`
    // itself is skipped, so a rename never clashes with its old name. The pair is always the name
    // loaded, then the name asked for: table 2 named INTRO2 behind a table 1 named INTRO gives
    // {INTRO, INTRO2}.
    for (std::size_t t = 0; t < tables.size(); ++t) {
        const std::string& other = tables[t].name;
        if (t < own && LoadedInsteadOf(other, name))
            return std::pair{other, name};
        if (t > own && LoadedInsteadOf(name, other))
            return std::pair{name, other};
    }
    return std::nullopt;
}

} // namespace

void TfrmMain::designTableCommands()
{
    tableMenu = new QMenu(this);
    // The actions start without text; setTableCommandTexts() below labels them, and the language
    // switch calls it again.
    actNewTable = tableMenu->addAction(QString());
    actRenameTable = tableMenu->addAction(QString());
    actDeleteTable = tableMenu->addAction(QString());
    bind(actNewTable, &QAction::triggered, &TfrmMain::actNewTableTriggered);
    bind(actRenameTable, &QAction::triggered, &TfrmMain::actRenameTableTriggered);
    bind(actDeleteTable, &QAction::triggered, &TfrmMain::actDeleteTableTriggered);
    // Only under this policy does Qt emit customContextMenuRequested, which the menu hangs on.
    cmbTable->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(cmbTable, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        setTableCommandTexts();
        // Index 0 is MAIN, which can be neither renamed nor deleted. The two handlers test this
        // again themselves, so they do not depend on the greyed actions.
        const bool main = shownTable_ == 0;
        actRenameTable->setEnabled(!main);
        actDeleteTable->setEnabled(!main);
        // The signal gives the position in the control's own coordinates, popup() takes it in
        // those of the screen.
        tableMenu->popup(cmbTable->mapToGlobal(at));
    });
    setTableCommandTexts();
}

void TfrmMain::setTableCommandTexts()
{
    actNewTable->setText(NewTableCommandText());
    actRenameTable->setText(RenameTableCommandText());
    actDeleteTable->setText(DeleteTableCommandText());
}

// Returns a name that passed the checks, as Windows-1252 bytes, or nothing when the user cancels.
// `own` is the index the table has or will have; the duplicate and prefix checks leave that index
// out.
std::optional<std::string> TfrmMain::askTableName(const QString& caption, const std::string& proposed,
                                                  std::size_t own)
{
    IdentifierRequest request{caption,
                              InInterfaceLanguage("Name der Tabelle (A-Z, 0-9, _):",
                                                  "Table name (A-Z, 0-9, _):"),
                              fromCp1252(proposed),
                              static_cast<int>(MaxNameLength),
                              QStringLiteral("OK"),
                              CancelButtonText()};
    // Left only by cancelling or by an accepted name. A refused name, and a no to the prefix
    // warning, lead round to the dialog again.
    for (;;) {
        const std::optional<QString> typed = dialogs_.askIdentifier(this, request);
        if (!typed)
            return std::nullopt;
        const std::optional<std::string> name = toCp1252Exactly(*typed);
        QString refusal;
        if (!name || name->empty()) {
            refusal = InInterfaceLanguage("Ein Tabellenname braucht wenigstens ein Zeichen.",
                                          "A table name needs at least one character.");
        } else if (name->size() > MaxNameLength) {
            refusal = InInterfaceLanguage("Ein Tabellenname hat höchstens %1 Zeichen.",
                                          "A table name has at most %1 characters.")
                          .arg(MaxNameLength);
        } else {
            // Names are compared byte for byte. With `own` skipped, a rename may hand back the old
            // name, which actRenameTableTriggered() takes as no change.
            for (std::size_t t = 0; t < document_.tables.size(); ++t) {
                if (t != own && document_.tables[t].name == *name)
                    refusal =
                        InInterfaceLanguage("Es gibt schon eine Tabelle %1; jeder Name steht nur einmal.",
                                            "There is a table %1 already; each name stands once.")
                            .arg(*typed);
            }
        }
        if (refusal.isEmpty()) {
            // Reached only when no other table has this very name, so a clash here is between two
            // different names.
            const auto clash = prefixClash(document_.tables, *name, own);
            // Both names go into one arg() call, which fills %1 and %2 by their number, so the
            // text may mention %2 first.
            if (!clash
                || askWarningQuestion(
                    dialogs_, this,
                    InInterfaceLanguage("%2 beginnt mit %1, dem Namen einer Tabelle davor: "
                                        "Das Spiel lädt für %2 die Tabelle %1. Trotzdem so "
                                        "nennen?",
                                        "%2 starts with %1, the name of a table before it: "
                                        "the game loads table %1 for %2. Use the name anyway?")
                        .arg(fromCp1252(clash->first), fromCp1252(clash->second))))
                return name;
        } else {
            showMessageDialog(dialogs_, this, MessageIcon::Error, refusal);
        }
        // Asked again with what was typed, to be mended.
        request.text = *typed;
    }
}

// Runs a change to the list of tables and leaves table `show` displayed. `show` has to be a valid
// index after the change, not before it.
void TfrmMain::changeTables(int show, const std::function<void()>& change)
{
    // The shown entry is put away first, while its table still exists.
    showStoredText(-1);
    // The change, the new index and the new target all fall inside one reset of the list.
    // Retargeting is needed even if the index stays the same: adding or erasing tables can move
    // the vector's elements in memory. shownTable_ is set first, as shownEntries() goes by it.
    lstIDItems_->resetAround([&] {
        change();
        shownTable_ = show;
        lstIDItems_->retarget(shownEntries());
    });
    showTablesOfDocument();
}

void TfrmMain::actNewTableTriggered(QObject*)
{
    if (document_.game == Game::III || censusRunning())
        return;
    const std::size_t limit = TableLimit(document_.game);
    if (document_.tables.size() >= limit) {
        showMessageDialog(
            dialogs_, this, MessageIcon::Warning,
            InInterfaceLanguage("Die Datei hat schon %1 Tabellen, so viele, wie das Spiel lädt.",
                                "The file has %1 tables already, as many as the game loads.")
                .arg(limit));
        return;
    }
    // Settled before the name is asked for, since the new step changes the tables; if that fails,
    // nothing is added.
    if (!settlePendingEdit())
        return;
    // The index one past the end stands for the table to come. With three tables `own` is 3: the
    // duplicate check skips none of them, and only an earlier name that starts the new one can
    // clash.
    const std::optional<std::string> name = askTableName(NewTableCaption(), {}, document_.tables.size());
    if (!name)
        return;
    // New tables go at the end: the missions name theirs, and the others keep their places.
    pushTableStep<NewTableStep>(shownTable_, *name);
}

void TfrmMain::actRenameTableTriggered(QObject*)
{
    if (document_.game == Game::III || censusRunning())
        return;
    if (shownTable_ == 0) {
        showMessageDialog(dialogs_, this, MessageIcon::Error,
                          InInterfaceLanguage(
                              "MAIN lässt sich nicht umbenennen: Das Spiel lädt sie immer mit diesem Namen.",
                              "MAIN cannot be renamed: the game always loads it by that name."));
        return;
    }
    const auto shown = static_cast<std::size_t>(shownTable_);
    const std::string old = document_.tables[shown].name;
    const std::optional<std::string> name = askTableName(RenameTableCaption(), old, shown);
    // Cancelling or keeping the name ends here, without a step to undo and without touching a
    // pending edit.
    if (!name || *name == old)
        return;
    // Asked only once a different name is certain, but still before the step is pushed.
    if (!settlePendingEdit())
        return;
    pushTableStep<RenameTableStep>(shownTable_, *name);
}

void TfrmMain::actDeleteTableTriggered(QObject*)
{
    if (document_.game == Game::III || censusRunning())
        return;
    if (shownTable_ == 0) {
        showMessageDialog(
            dialogs_, this, MessageIcon::Error,
            InInterfaceLanguage("MAIN lässt sich nicht löschen: Das Spiel kommt ohne sie nicht aus.",
                                "MAIN cannot be deleted: the game cannot do without it."));
        return;
    }
    // The table's entry gives way: an edit of it is asked about first, as a pick would.
    if (!settlePendingEdit())
        return;
    // Bound after the pending edit is settled, so the count below includes what that changed. The
    // reference must not be used once the step is pushed, as its table is then gone.
    const GxtTable& table = document_.tables[static_cast<std::size_t>(shownTable_)];
    // A table without entries goes without a question.
    if (table.entries.EntryCount > 0
        && !askWarningQuestion(dialogs_, this,
                               DeleteTableQuestion(fromCp1252(table.name), table.entries.EntryCount)))
        return;
    pushTableStep<DeleteTableStep>(shownTable_);
}

} // namespace lexivane
