// Files of tables (Vice City, LCS): the table picker above lstID, the game beside it, and
// look-up across the tables.

#include "ui/main_window.h"

#include "lang/game.h"
#include "lang/identifier_rule.h"
#include "lang/key_hash.h"
#include "lang/table_document.h"
#include "lang/text_chars.h"
#include "ui/char_map_texts.h"
#include "ui/overview_model.h"
#include "ui/overview_window.h"
#include "ui/platform/cp1252.h"
#include "ui/platform/game_title.h"
#include "ui/platform/interface_language.h"
#include "ui/platform/messages.h"
#include "ui/reference_tip.h"

#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QSignalBlocker>
#include <QToolButton>

#include <utility>
#include <vector>

namespace lexivane {
namespace {

constexpr int PickerHeight = 22;
constexpr int PickerGap = 2;
constexpr int GameWidth = 48;

QString tableItemText(const GxtTable& table)
{
    return QStringLiteral("%1 (%2)").arg(fromCp1252(table.name)).arg(table.entries.EntryCount);
}

} // namespace

void TfrmMain::designTables()
{
    lstIDDesigned_ = lstID->geometry();
    cmbTable = new QComboBox(this);
    cmbTable->setObjectName(QStringLiteral("cmbTable"));
    cmdGame = new QToolButton(this);
    cmdGame->setObjectName(QStringLiteral("cmdGame"));
    cmdGame->setPopupMode(QToolButton::InstantPopup);
    auto* games = new QMenu(cmdGame);
    actGameVC = games->addAction(QStringLiteral("Vice City"));
    actGameLCS = games->addAction(QStringLiteral("Liberty City Stories"));
    for (QAction* game : {actGameVC, actGameLCS})
        game->setCheckable(true);
    cmdGame->setMenu(games);
    const QRect list = lstIDDesigned_;
    cmbTable->setGeometry(list.left(), list.top(), list.width() - GameWidth - PickerGap, PickerHeight);
    cmdGame->setGeometry(list.right() + 1 - GameWidth, list.top(), GameWidth, PickerHeight);
    // After txtQuick, before the list, in the order of the eye.
    setTabOrder(txtQuick, cmbTable);
    setTabOrder(cmbTable, cmdGame);
    setTabOrder(cmdGame, lstID);
    cmbTable->hide();
    cmdGame->hide();
    bind(cmbTable, &QComboBox::activated, &TfrmMain::cmbTableChange);
    bind(actGameVC, &QAction::triggered, &TfrmMain::actGameTriggered);
    bind(actGameLCS, &QAction::triggered, &TfrmMain::actGameTriggered);
    // An entry made or removed changes its table's count.
    const auto countChanged = [this] { setTableCountText(shownTable_); };
    connect(lstIDItems_, &QAbstractItemModel::rowsInserted, this, countChanged);
    connect(lstIDItems_, &QAbstractItemModel::rowsRemoved, this, countChanged);
    // LCS: a key name shows what it draws.
    rtfMain->setKeyNameTip([this](const std::string& name) {
        return ReferenceTip(name, document_.tables, textChars(), document_.game);
    });
    showDocumentGame();
}

void TfrmMain::showTablesOfDocument()
{
    const bool tables = document_.game != Game::III;
    lookUpMovedTo_ = -1;
    {
        const QSignalBlocker blocked(cmbTable);
        cmbTable->clear();
        if (tables) {
            for (const GxtTable& table : document_.tables)
                cmbTable->addItem(tableItemText(table));
        }
        cmbTable->setCurrentIndex(tables ? shownTable_ : -1);
    }
    cmbTable->setVisible(tables);
    updateEntryCommands();
    cmdGame->setVisible(tables);
    const int taken = tables ? PickerHeight + PickerGap : 0;
    lstID->setGeometry(lstIDDesigned_.adjusted(0, taken, 0, 0));
    showDocumentGame();
}

void TfrmMain::showDocumentGame()
{
    rtfMain->setGame(document_.game);
    cmbColor->setGame(document_.game);
    setGameTexts();
}

void TfrmMain::setTableCountText(int index)
{
    if (document_.game == Game::III || index < 0 || index >= cmbTable->count())
        return;
    cmbTable->setItemText(index, tableItemText(document_.tables[static_cast<std::size_t>(index)]));
}

void TfrmMain::setGameTexts()
{
    const bool guessed = document_.gameGuessed;
    actGameVC->setChecked(document_.game == Game::VC);
    actGameLCS->setChecked(document_.game == Game::LCS);
    cmdGame->setText(document_.game == Game::LCS  ? QStringLiteral("LCS")
                     : document_.game == Game::SA ? QStringLiteral("SA")
                                                  : QStringLiteral("VC"));
    // Only a guess may be wrong: a file with more tables than Vice City takes is LCS's.
    cmdGame->setEnabled(guessed);
    const QString game = GameTitleText(document_.game);
    QString hint = guessed ? InInterfaceLanguage("Spiel: %1, vermutet; die Datei sagt es nicht",
                                                 "Game: %1, assumed; the file does not tell")
                                 .arg(game)
                           : InInterfaceLanguage("Spiel: %1", "Game: %1").arg(game);
    if (userCharMap_)
        hint += QLatin1Char('\n') + CharMapInUseText(userCharMapFile_);
    cmdGame->setToolTip(hint);
    cmdGame->setAccessibleName(InInterfaceLanguage("Spiel: %1", "Game: %1").arg(game));
    cmbTable->setAccessibleName(InInterfaceLanguage("Tabelle", "Table"));
    cmbTable->setToolTip(
        InInterfaceLanguage("Tabelle: MAIN, dann eine je Mission", "Table: MAIN, then one for each mission"));
}

bool TfrmMain::pickTable(int index)
{
    if (index < 0 || static_cast<std::size_t>(index) >= document_.tables.size())
        return false;
    if (index == shownTable_)
        return true;
    if (!settlePendingEdit())
        return false;
    showTable(index);
    return true;
}

void TfrmMain::showTable(int index)
{
    showStoredText(-1);
    shownTable_ = index;
    lstIDItems_->showTable(shownEntries());
    const QSignalBlocker blocked(cmbTable);
    cmbTable->setCurrentIndex(index);
}

void TfrmMain::cmbTableChange(QObject*)
{
    lookUpMovedTo_ = -1;
    // The census walks the shown table; it stays until the walk ends.
    if (censusRunning() || !pickTable(cmbTable->currentIndex())) {
        const QSignalBlocker blocked(cmbTable);
        cmbTable->setCurrentIndex(shownTable_);
    }
}

void TfrmMain::actGameTriggered(QObject* Sender)
{
    // The entry shown is shown again through the game's map, once a pending edit is settled.
    if (document_.game != Game::III && document_.gameGuessed && settlePendingEdit()) {
        // The bytes stay as they are; the game's map, limits and checks follow the choice.
        document_.game = Sender == actGameLCS ? Game::LCS : Game::VC;
        // What the file as read holds by the chosen game's rules is not new at Save; once
        // changed, the file as read is no longer at hand.
        if (!document_.isModified())
            findingsAsSaved_ =
                CheckTableFile(FileOfTables(document_.game, document_.tables, document_.unitBits));
        if (frmOverview)
            frmOverview->rows().followTexts();
        if (lstID->selectedRow() >= 0)
            lstIDClick(cmdGame);
    }
    showDocumentGame();
}

std::optional<std::vector<int>> TfrmMain::emptyTablesToRemove()
{
    if (document_.game == Game::III)
        return std::vector<int>{};
    // MAIN stays, if empty too: the game cannot do without it, and the save refuses it.
    std::vector<int> empty;
    QStringList names;
    for (std::size_t t = 1; t < document_.tables.size(); ++t) {
        if (document_.tables[t].entries.EntryCount == 0) {
            empty.push_back(static_cast<int>(t));
            names << fromCp1252(document_.tables[t].name);
        }
    }
    if (empty.empty())
        return empty;
    // They must not go from under the census; the next save asks.
    if (censusRunning())
        return std::nullopt;
    if (!askWarningQuestion(
            dialogs_, this,
            InInterfaceLanguage("Diese Tabellen haben keine Einträge, und das Spiel lädt eine "
                                "Datei mit einer solchen nie zu Ende: %1. Beim Speichern "
                                "entfernen?",
                                "These tables have no entries, and the game never finishes "
                                "loading a file with one: %1. Remove them and save?")
                .arg(names.join(QStringLiteral(", ")))))
        return std::nullopt;
    return empty;
}

void TfrmMain::tellFoundInTable(int row)
{
    const QString found = InInterfaceLanguage("%1 gefunden in Tabelle %2", "%1 found in table %2")
                              .arg(fromCp1252(lstIDItems_->id(row)),
                                   fromCp1252(document_.tables[static_cast<std::size_t>(shownTable_)].name));
    const QString shown = lblWarning->text();
    lblWarning->setText(shown.isEmpty() ? found : found + QLatin1Char('\n') + shown);
}

std::pair<int, int> TfrmMain::findKeyInTables(const std::string& start) const
{
    std::vector<int> order{shownTable_};
    for (int t = 0; t < static_cast<int>(document_.tables.size()); ++t) {
        if (t != shownTable_)
            order.push_back(t);
    }
    // San Andreas: a whole name or hash finds its key however the list names it.
    if (document_.game == Game::SA && !start.empty()) {
        const std::uint32_t hash = HashOfIdentifier(HashedIdentifierOf(start));
        for (const int t : order) {
            const EntryTable& table = document_.tables[static_cast<std::size_t>(t)].entries;
            for (std::int32_t slot = 1; slot <= table.EntryCount; ++slot) {
                if (HashOfIdentifier(table.Entries[static_cast<std::size_t>(slot)].ID) == hash)
                    return {t, slot - 1};
            }
        }
    }
    for (const int t : order) {
        const EntryTable& table = document_.tables[static_cast<std::size_t>(t)].entries;
        for (std::int32_t slot = 1; slot <= table.EntryCount; ++slot) {
            const std::string& id = table.Entries[static_cast<std::size_t>(slot)].ID;
            if (std::string_view(id).substr(0, start.size()) == start)
                return {t, slot - 1};
        }
    }
    return {shownTable_, -1};
}

} // namespace lexivane
