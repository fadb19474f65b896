// Open and Save, the two file dialogs as designed, and files opened from outside: named on
// the command line or dropped on the window.

#include "ui/main_window.h"

#include "lang/document.h"
#include "lang/table_document.h"
#include "rules/file_rules.h"
#include "rules/table_save_rules.h"
#include "ui/edit_safety.h"
#include "ui/interface_texts.h"
#include "ui/platform/busy_cursor.h"
#include "ui/platform/file_error_texts.h"
#include "ui/platform/file_names.h"
#include "ui/platform/messages.h"
#include "ui/table_finding_texts.h"
#include "ui/table_undo_commands.h"

#include <QDir>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QScopedValueRollback>
#include <QTimer>
#include <QUndoStack>
#include <QUrl>

#include <optional>
#include <system_error>
#include <utility>
#include <vector>

namespace lexivane {
namespace {

// The designed folder is a Windows drive; where it does not exist the user's home is used.
QString initialFolder()
{
    const QString designed = QStringLiteral("E:\\Temp");
    return QDir(designed).exists() ? designed : QDir::homePath();
}

std::filesystem::path toFilePath(const QString& fileName)
{
    return filePathOf(fileName);
}

// The size of the named file, 0 where there is none.
std::uintmax_t fileSize(const QString& fileName)
{
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(toFilePath(fileName), error);
    return error ? 0 : size;
}

QString emptyOverFileQuestion(const QString& fileName)
{
    return InInterfaceLanguage("Es gibt keine Einträge. Soll %s durch eine Datei ohne Einträge "
                               "ersetzt werden?",
                               "There are no entries. Replace %s with a file without entries?")
        .replace(QLatin1String("%s"), QFileInfo(fileName).fileName());
}

long long entriesOf(const Document& document)
{
    long long count = 0;
    for (const GxtTable& table : document.tables)
        count += table.entries.EntryCount;
    return count;
}

QString withNumber(QString format, long long number)
{
    return format.replace(QLatin1String("%d"), QString::number(number));
}

// One local file, dragged from a file manager; its name, or empty for anything else.
QString droppedFile(const QMimeData* data)
{
    if (data == nullptr || !data->hasUrls() || data->urls().size() != 1)
        return {};
    const QUrl url = data->urls().constFirst();
    return url.isLocalFile() ? url.toLocalFile() : QString();
}

// The file a document of tables makes; none for GTA III.
std::optional<TableFile> writtenFile(const Document& document)
{
    if (document.game == Game::III)
        return std::nullopt;
    return FileOfTables(document.game, document.tables, document.unitBits);
}

std::vector<TableFinding> findingsOf(const std::optional<TableFile>& file)
{
    return file ? CheckTableFile(*file) : std::vector<TableFinding>{};
}

} // namespace

void TfrmMain::designDialogs()
{
    const QString filter = QStringLiteral("GTA3 Sprachdateien (*.gxt)|*.gxt");
    const QString extension = QStringLiteral("gxt");
    dlgOpen = {FileDialogMode::Open,
               QStringLiteral("GTA3-Sprachdatei öffnen"),
               filter,
               extension,
               initialFolder(),
               {}};
    dlgSave = {FileDialogMode::Save,
               QStringLiteral("GTA3 Sprachdatei speichern"),
               filter,
               extension,
               initialFolder(),
               {}};
}

void TfrmMain::cmdOpenClick(QObject*)
{
    // The census walks the table; it must not change under it.
    if (censusRunning())
        return;
    if (!settleUnsavedChanges())
        return;
    if (!dialogs_.runFileDialog(this, dlgOpen))
        return;
    loadFile(dlgOpen.fileName);
}

void TfrmMain::openFile(const QString& fileName)
{
    runGuarded(dialogs_, this, [this, &fileName] {
        if (censusRunning() || !settleUnsavedChanges())
            return;
        loadFile(fileName);
    });
}

void TfrmMain::loadFile(const QString& fileName)
{
    // Until the file has loaded, Save proposes no name: a damaged file is not offered to be
    // written over. Copied first, since it may be the open dialog's own name.
    const QString chosen = fileName;
    dlgOpen.fileName.clear();
    // A user's character map is the open file's: its reload keeps it, another file does not.
    // So does the game picked where the file does not tell it.
    const bool reload = isRememberedFile(chosen);
    if (!reload)
        userCharMap_.reset();
    const std::optional<Game> picked =
        reload && document_.gameGuessed ? std::optional(document_.game) : std::nullopt;
    forgetFile();
    GxtLoadResult result;
    {
        BusyCursor busy;
        showStoredText(-1);
        sortingOffered_ = false;
        // The steps belong to the table that goes, also when the file is refused or unreadable.
        steps_->clear();
        lstIDItems_->resetAround([&] {
            result = LoadDocument(toFilePath(chosen), document_);
            if (picked && document_.gameGuessed)
                document_.game = *picked;
            shownTable_ = 0;
            lstIDItems_->retarget(shownEntries());
        });
        showTablesOfDocument();
    }
    if (!result.loaded) {
        showPlainMessage(dialogs_, this, RefusalText(result.refusal));
        return;
    }
    dlgOpen.fileName = chosen;
    rememberFile(chosen, result.fingerprint);
    findingsAsSaved_ = findingsOf(writtenFile(document_));
    showMessageDialog(dialogs_, this, MessageIcon::Information,
                      withNumber(LangText(13), entriesOf(document_)));
    // Their entries cannot be edited here: say so before one is picked.
    if (result.wideUnits > 0) {
        showMessageDialog(dialogs_, this, MessageIcon::Warning,
                          withNumber(WideCharsWarningFormat(), result.wideUnits));
    }
}

bool TfrmMain::eventFilter(QObject* watched, QEvent* event)
{
    // A file dropped anywhere on the window opens, also over a control that takes text.
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto* drag = static_cast<QDragMoveEvent*>(event);
        if (droppedFile(drag->mimeData()).isEmpty())
            break;
        drag->acceptProposedAction();
        return true;
    }
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        const QString fileName = droppedFile(drop->mimeData());
        if (fileName.isEmpty())
            break;
        drop->acceptProposedAction();
        // After the drag has ended, so that the file manager is not kept waiting on messages.
        QTimer::singleShot(0, this, [this, fileName] { openFile(fileName); });
        return true;
    }
    default: break;
    }
    return QWidget::eventFilter(watched, event);
}

void TfrmMain::acceptFileDrops()
{
    setAcceptDrops(true);
    installEventFilter(this);
    for (QWidget* control : findChildren<QWidget*>())
        control->installEventFilter(this);
}

void TfrmMain::cmdSaveClick(QObject*)
{
    if (settlePendingEdit())
        saveTable();
}

bool TfrmMain::saveTable()
{
    dlgSave.fileName = dlgOpen.fileName;
    if (!dialogs_.runFileDialog(this, dlgSave))
        return false;
    // Asked before the busy cursor goes on: the questions wait for the user.
    const bool sorting = sortingWanted();
    // Asked about first, the empty tables go only once nothing else stops the save: until then
    // the checks look at the file without them.
    const std::optional<std::vector<int>> empty = emptyTablesToRemove();
    if (!empty)
        return false;
    std::optional<TableFile> written = writtenFile(document_);
    for (auto index = empty->rbegin(); index != empty->rend(); ++index)
        written->tables.erase(written->tables.begin() + *index);
    if (const std::optional<TableFault> fault = written ? FindWriteFault(*written) : std::nullopt) {
        showMessageDialog(dialogs_, this, MessageIcon::Warning, TableWriteFaultText(*fault));
        return false;
    }
    if (!gameRisksAccepted(written))
        return false;
    if (document_.game == Game::III && document_.table().EntryCount == 0 && fileSize(dlgSave.fileName) > 0
        && !askWarningQuestion(dialogs_, this, emptyOverFileQuestion(dlgSave.fileName)))
        return false;
    if (!mayWriteOver(dlgSave.fileName))
        return false;
    if (sorting)
        sortForSave();
    // One step, which the user may take back after the save.
    if (!empty->empty())
        pushTableStep<DeleteTablesStep>(shownTable_, *empty);
    {
        BusyCursor busy;
        const QScopedValueRollback held(diskChecksHeld_, true);
        // Repaint what the dialog covered before the writing starts.
        processPendingMessages();
        SaveDocument(toFilePath(dlgSave.fileName), document_);
    }
    rememberSaved(dlgSave.fileName);
    findingsAsSaved_ = findingsOf(writtenFile(document_));
    showMessageDialog(dialogs_, this, MessageIcon::Information, LangText(4) + QStringLiteral(" ok."));
    return true;
}

bool TfrmMain::gameRisksAccepted(const std::optional<TableFile>& written)
{
    const std::uint64_t size =
        written ? WrittenTableFileSize(*written) : SerializedGxtSize(document_.table());
    if (const auto tooLarge = FindFileSizeFinding(document_.game, size);
        tooLarge && !askWarningQuestion(dialogs_, this, SaveAnywayQuestion(*tooLarge)))
        return false;
    if (!written)
        return true;
    const std::vector<TableFinding> asked = FindSaveFindings(*written, findingsAsSaved_);
    return asked.empty()
           || askWarningQuestion(dialogs_, this, SaveTablesAnywayQuestion(asked, document_.game));
}

} // namespace lexivane
