#pragma once

// TfrmMain, the main window: the controls of its form, its event handlers and the two
// file dialogs. Handlers are spread over one file per concern (main_window_*.cpp).

#include "lang/char_map_places.h"
#include "lang/document.h"
#include "lang/file_fingerprint.h"
#include "lang/table_rules.h"
#include "lang/unit_char_map.h"
#include "ui/platform/dialogs.h"
#include "ui/platform/id_list_model.h"
#include "ui/platform/messages.h"
#include "ui/platform/watched_name.h"
#include "ui_main_window.h"

#include <QPersistentModelIndex>
#include <QWidget>

class QComboBox;
class QToolButton;
class QFileSystemWatcher;
class QMenu;
class QTextDocumentFragment;
class QUndoStack;

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace lexivane {

class DocumentStep;
class OverviewWindow;
class TextChars;
class TfrmAbout;

class TfrmMain final : public QWidget, public Ui::TfrmMain {
    Q_OBJECT

public:
    // Every dialog goes through `dialogs`. The first of `charMapPlaces` that exists is the
    // character map read at creation; for the program, the working directory's char.txt,
    // then the one that came with it.
    explicit TfrmMain(Dialogs& dialogs, std::vector<std::filesystem::path> charMapPlaces = CharMapPlaces(),
                      QWidget* parent = nullptr);

    // Event handlers; Sender is the object that raised the event.
    void FormCreate(QObject* Sender);
    void cmdOpenClick(QObject* Sender);
    void cmdSaveClick(QObject* Sender);
    void cmdLangClick(QObject* Sender);
    void lstIDClick(QObject* Sender);
    void cmdApplyClick(QObject* Sender);
    void cmdRevertClick(QObject* Sender);
    void rtfMainChange(QObject* Sender);
    void rtfMainSelectionChange(QObject* Sender);
    void cmbColorChange(QObject* Sender);
    void txtQuickChange(QObject* Sender);
    void cmdGoSearchClick(QObject* Sender);
    void cmdAboutClick(QObject* Sender);
    void cmdUpdateClick(QObject* Sender);
    void Button1Click(QObject* Sender);
    // F1: the ReadMe, with the reference of the tags, in a window of its own.
    void helpKeyPressed(QObject* Sender);
    // The entry commands of lstID's context menu and keys: Insert, F2 and Delete.
    void actNewEntryTriggered(QObject* Sender);
    void actRenameEntryTriggered(QObject* Sender);
    void actDeleteEntryTriggered(QObject* Sender);
    // San Andreas: names from a list for the keys shown by their hash.
    void actLoadKeyNamesTriggered(QObject* Sender);
    // A file of tables: a map file in char.txt's format in place of the game's map, for the
    // open file and its reloads; the texts are shown and stored through it.
    void actLoadCharMapTriggered(QObject* Sender);
    // lstID's Ctrl+Z and Ctrl+Shift+Z: take back or make again the last step of Apply,
    // Revert, New, Rename and Delete, or of the table commands, in whichever table it was
    // made. The editor keeps its own undo of typing.
    void actUndoTriggered(QObject* Sender);
    void actRedoTriggered(QObject* Sender);
    // Ctrl+L and lstID's context menu: the overview of every entry, beside this window.
    void actOverviewTriggered(QObject* Sender);
    // A file of tables: the table picked above lstID, and the game where the file did not tell.
    void cmbTableChange(QObject* Sender);
    void actGameTriggered(QObject* Sender);
    // cmbTable's context menu: a new table at the end, and rename or delete the shown one.
    void actNewTableTriggered(QObject* Sender);
    void actRenameTableTriggered(QObject* Sender);
    void actDeleteTableTriggered(QObject* Sender);

    // The About dialog that cmdAbout shows; created after this window.
    void setAboutDialog(TfrmAbout* frmAbout);

    // Opens `fileName` as Open does once its dialog has closed: for a file named on the
    // command line or dropped on the window.
    void openFile(const QString& fileName);

    // True while the tag census walks the entries; Open and Apply do nothing meanwhile.
    bool censusRunning() const { return censusRunning_; }

    // The open file.
    Document& document() { return document_; }
    const Document& document() const { return document_; }

    // Work that would be lost. An edit is pending from the user's first change in the editor
    // until it is applied, dropped or reverted; applied changes are unsaved from the first
    // step that changed the table until a load or a successful save, or until undo and redo
    // bring the table back to the file as loaded or saved.
    bool editPending() const { return editPending_; }
    bool unsavedChanges() const { return document_.isModified(); }
    // Before the editor's entry gives way: with an edit pending, asks "Die Änderung an %s
    // übernehmen?". Yes applies it, No puts the stored text back. False, and the caller
    // stops, for Cancel or an Apply that did not store.
    bool settlePendingEdit();
    // Before the table gives way (Open, closing): the pending edit first, then, with unsaved
    // changes, "Änderungen speichern?". Yes runs Save; true only when it saved.
    bool settleUnsavedChanges();

    // The desktop's request before logging out (QGuiApplication::commitDataRequest, with a
    // QSessionManager): where work would be lost and the session lets the window ask, it asks
    // as closing does, and the logout is cancelled when the user cancels or the save fails.
    template <class Session>
    void commitDataRequest(Session& session)
    {
        if (!mayEndSession([&session] { return session.allowsInteraction(); }))
            session.cancel();
    }
    // Whether the session may end: true without a question when nothing would be lost or
    // `allowsInteraction` (asked only then) forbids asking, as in a forced shutdown.
    bool mayEndSession(const std::function<bool()>& allowsInteraction);

    // Renders memRAW into rtfMain.
    void UpdateRTF();
    // Captures rtfMain into memRAW and renders it again. False, after telling the user,
    // when the editor holds an invalid placeholder or a character outside Windows-1252, or
    // when `accept` turns the captured markup down; memRAW and the editor's text then stay
    // as they were.
    bool UpdateRAW(const std::function<bool(const std::string& markup)>& accept = {});

    // The rows of lstID: a view of the document's table.
    IdListModel& lstIDItems() { return *lstIDItems_; }
    // The table lstID shows: the only one of a GTA III file.
    int shownTable() const { return shownTable_; }
    EntryTable& shownEntries() { return document_.tables[static_cast<std::size_t>(shownTable_)].entries; }
    const EntryTable& shownEntries() const
    {
        return document_.tables[static_cast<std::size_t>(shownTable_)].entries;
    }
    // Shows table `index` in lstID, once the pending edit is settled; false when it is not.
    bool pickTable(int index);

    FileDialog dlgOpen;
    FileDialog dlgSave;
    // Where F1 looks for the ReadMe, the first that exists: the one that came with the program.
    std::vector<std::filesystem::path> readMePlaces =
        ProgramFilePlaces(RunningProgramDir(), "share/doc/lexivane/ReadMe.md", "doc/ReadMe.md");

    // Above lstID for a file of tables, hidden for GTA III's: the table shown, with the count of
    // each, and the game.
    QComboBox* cmbTable;
    QToolButton* cmdGame;
    // cmdGame's menu: one action a game a file of tables may be read as.
    QAction* actGameVC;
    QAction* actGameLCS;
    // cmbTable's context menu: the table commands.
    QMenu* tableMenu;
    QAction* actNewTable;
    QAction* actRenameTable;
    QAction* actDeleteTable;

    // lstID's context menu, of the three entry commands.
    QMenu* entryMenu;
    QAction* actNewEntry;
    QAction* actRenameEntry;
    QAction* actDeleteEntry;
    QAction* actLoadKeyNames;
    QAction* actLoadCharMap;
    // lstID's undo and redo keys.
    QAction* actUndo;
    QAction* actRedo;
    QAction* actOverview;
    // Created at its first showing; nullptr before.
    OverviewWindow* frmOverview = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    using Handler = void (TfrmMain::*)(QObject*);

    // Captures the editor and stores it in item `row`; false when the capture or the user
    // turned it down.
    bool storeEdit(int row);
    // Shows item `row`'s stored text again (none for -1).
    void showStoredText(int row);
    // The row of the item the editor holds, -1 for none.
    int shownRow() const { return shown_.isValid() ? shown_.row() : -1; }
    void setShownRow(int row) { shown_ = lstIDItems_->index(row); }
    // Writes the table through the save dialog; true when the file was written.
    bool saveTable();
    // Before a save of `written`, the file of tables to be written (none for GTA III): false
    // when the file would harm the game (file size, table findings) and the user does not save
    // anyway.
    bool gameRisksAccepted(const std::optional<TableFile>& written);
    // Whether the editor may show item `row` in place of the one it shows.
    bool mayShowInstead(int row);

    bool eventFilter(QObject* watched, QEvent* event) override;

    void designDialogs();
    // Loads `fileName` into the table and the list and tells the count, as Open does once
    // its dialog has closed and any unsaved change is settled.
    void loadFile(const QString& fileName);
    // Files dropped on the window or any of its controls open.
    void acceptFileDrops();
    void designEntryCommands();
    // The table picker and the game (main_window_tables.cpp).
    void designTables();
    // The tables of the document in the picker, the shown one picked.
    void showTablesOfDocument();
    void setTableCountText(int index);
    // The document's game in cmdGame, and the tags and colours of the editor and cmbColor.
    void showDocumentGame();
    void setGameTexts();
    // The first entry whose key starts with `start`: in the shown table, then MAIN, then the
    // others in file order; its table and row, the row -1 for none.
    std::pair<int, int> findKeyInTables(const std::string& start) const;
    // Before a save: the mission tables without entries, which the game never finishes
    // loading, to be removed as the user agrees; none when the user does not, or while the
    // census walks the tables.
    std::optional<std::vector<int>> emptyTablesToRemove();
    // Says in lblWarning that look-up found item `row` in the table now shown.
    void tellFoundInTable(int row);
    // The table commands (main_window_table_commands.cpp).
    void designTableCommands();
    void setTableCommandTexts();
    // Asks for a table name until one keeps the name rules, or the user cancels; `own` is
    // the table renamed, or the new table's place at the end.
    std::optional<std::string> askTableName(const QString& caption, const std::string& proposed,
                                            std::size_t own);
    // Runs `change` on the table list, then shows table `show` in lstID and the tables in
    // the picker, no entry picked; for the table steps.
    void changeTables(int show, const std::function<void()>& change);
    // Shows table `index` in lstID, no entry picked; an edit pending is dropped.
    void showTable(int index);
    void designUndo();
    // Does an entry step of `Step` on the shown table and keeps it on the undo stack; returns it.
    template <class Step, class... Args>
    const DocumentStep& pushStep(Args&&... args)
    {
        return keepStep(
            std::make_unique<Step>(document_, *lstIDItems_, shownTable_, std::forward<Args>(args)...));
    }
    // The same for a table step of `Step`, which changes the list of tables.
    template <class Step, class... Args>
    const DocumentStep& pushTableStep(Args&&... args)
    {
        return keepStep(std::make_unique<Step>(
            document_, [this](int show, const std::function<void()>& change) { changeTables(show, change); },
            std::forward<Args>(args)...));
    }
    const DocumentStep& keepStep(std::unique_ptr<DocumentStep> step);
    // Takes back (`back`) or makes again the next step, after the pending edit is settled,
    // and shows the step's entry.
    void takeStep(bool back);
    // Puts an edit that Revert dropped back into the editor, not yet applied.
    void restoreEdit(const QTextDocumentFragment& edit);
    void designOverview();
    void setOverviewTexts();
    // A row activated in the overview: its table picked and its entry shown, as a pick in
    // cmbTable and a click in lstID would show it.
    void showEntryOfOverview(int table, int row);
    void setEntryCommandTexts();
    void updateEntryCommands();
    // The selected item, for Rename and Delete; -1 when none is or the census runs.
    int changeableRow() const;
    // Asks for an identifier until one fits the rule and is free (but for `ownSlot`'s own);
    // std::nullopt when the user cancels.
    std::optional<std::string> askEntryIdentifier(const QString& caption, const std::string& proposed,
                                                  std::int32_t ownSlot);
    // Selects item `row` and shows it, as a click would, with its identifier in txtQuick.
    void showEntryAt(int row);
    // Selects item `row` and puts its identifier in txtQuick without the look-up reacting;
    // the editor keeps what it shows.
    void selectQuietly(int row);
    // Before the first save of a file that was not sorted when read: whether to sort it, and,
    // once nothing else stops the save, the sort.
    bool sortingWanted();
    void sortForSave();
    void wireHandlers();
    void runHandler(QObject* sender, Handler handler);
    // The characters the document's texts are shown and stored as: the user's map for a file
    // of tables where one is loaded, the game's otherwise.
    TextChars textChars() const;
    // Apply's refusal of a character the map cannot store; the character follows.
    QString unstorableCharacterMessage() const;
    // lblWarning's text while an entry kept as read is shown.
    QString keptEntryWarning() const;

    // Whether an edit of list item `row` may be stored: yes when it risks nothing the game
    // chokes on, otherwise as the user answers the warning.
    bool editAccepted(int row, const std::string& markup);

    // The file read last, as it was then or as this window last saved it, and its watch
    // (main_window_disk_changes.cpp). Another program's change is offered for reloading, or
    // told in lblWarning while there is work to lose, and asked about before Save writes over it.
    void watchDisk();
    void rememberFile(const QString& fileName, const FileFingerprint& fingerprint);
    void forgetFile();
    // Watches diskFile_ afresh: after it was replaced, or dropped out of the watch.
    void watchFile();
    bool isRememberedFile(const QString& fileName) const;
    // After a save to `fileName`: what the table's bytes are now on disk.
    void rememberSaved(const QString& fileName);
    // Before a save to `fileName`: false when another program changed it and the user cancels.
    bool mayWriteOver(const QString& fileName);
    void diskChanged();
    bool diskNoticeShown() const;
    void showDiskNotice();

    template <class Control, class Signal>
    void bind(Control* control, Signal signal, Handler handler)
    {
        bindGuarded(dialogs_, this, control, signal, handler);
    }

    Dialogs& dialogs_;
    std::vector<std::filesystem::path> charMapPlaces_;
    Document document_;
    // The user's map for the open file of tables, and the name of its file.
    std::optional<UnitCharMap> userCharMap_;
    QString userCharMapFile_;
    IdListModel* lstIDItems_;
    int shownTable_ = 0;
    // The table the look-up moved to: while typing goes on and finds keys there, it says so.
    int lookUpMovedTo_ = -1;
    // lstID as designed; a file of tables takes the picker's height from its top.
    QRect lstIDDesigned_;
    // The steps of the document's entries and tables; a load starts it afresh.
    QUndoStack* steps_ = nullptr;
    TfrmAbout* frmAbout_ = nullptr;
    bool censusRunning_ = false;
    // Whether Save has asked to sort the file opened last.
    bool sortingOffered_ = false;
    // A file of tables: CheckTableFile's findings of the file as last read or written, which
    // Save does not ask about again unless they break the game.
    std::vector<TableFinding> findingsAsSaved_;
    // The list item whose text the editor holds; it follows its item when rows come, go or
    // move, and is lost with the item or a reset.
    QPersistentModelIndex shown_;
    bool editPending_ = false;
    // While the program itself puts text into the editor: no edit of the user's.
    bool rendering_ = false;
    QFileSystemWatcher* diskWatcher_ = nullptr;
    QString diskFile_;
    WatchedName watchedFile_;
    WatchedName watchedFolder_;
    std::optional<FileFingerprint> onDisk_;
    // The other program's version last offered or told of, so that it is not again.
    std::optional<FileFingerprint> toldOf_;
    // While a question about the file waits or Save writes: notices are not acted on.
    bool diskChecksHeld_ = false;
};

} // namespace lexivane
