// Open and Save, and the two file dialogs as designed.

#include "ui/main_window.h"

#include "lang/entry_table.h"
#include "lang/gxt_file.h"
#include "ui/edit_safety.h"
#include "ui/interface_texts.h"
#include "ui/platform/busy_cursor.h"
#include "ui/platform/messages.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <utility>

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
    return QFile::encodeName(fileName).toStdString();
}

QString emptyOverFileQuestion(const QString& fileName)
{
    return InInterfaceLanguage("Es gibt keine Einträge. Soll %s durch eine Datei ohne Einträge "
                               "ersetzt werden?",
                               "There are no entries. Replace %s with a file without entries?")
        .replace(QLatin1String("%s"), QFileInfo(fileName).fileName());
}

QString withNumber(QString format, long long number)
{
    return format.replace(QLatin1String("%d"), QString::number(number));
}

} // namespace

void TfrmMain::designDialogs()
{
    const QString filter = QStringLiteral("GTA3 Sprachdateien (*.gxt)|*.gxt");
    const QString extension = QStringLiteral("gxt");
    dlgOpen = {FileDialogMode::Open, QStringLiteral("GTA3-Sprachdatei öffnen"), filter, extension,
               initialFolder(), {}};
    dlgSave = {FileDialogMode::Save, QStringLiteral("GTA3 Sprachdatei speichern"), filter,
               extension, initialFolder(), {}};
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
    // Until the file has loaded, Save proposes no name: a damaged file is not offered to be
    // written over.
    const QString chosen = std::exchange(dlgOpen.fileName, QString());
    GxtLoadResult result;
    {
        BusyCursor busy;
        lstIDItems_->clear();
        memRAW->setPlainText(QString());
        UpdateRTF();
        shownRow_ = -1;
        editPending_ = false;
        unsavedChanges_ = false;
        std::vector<std::string> ids;
        result = LoadGxtFile(toFilePath(chosen), ids);
        lstIDItems_->setIds(std::move(ids));
    }
    if (!result.loaded) {
        showPlainMessage(dialogs_, this, QString::fromUtf8(result.refusal));
        return;
    }
    dlgOpen.fileName = chosen;
    showMessageDialog(dialogs_, this, MessageIcon::Information, withNumber(LangText(13), EntryCount));
    // The next save writes these characters' high bytes as 0: say so rather than lose them silently.
    if (result.wideUnits > 0) {
        showMessageDialog(dialogs_, this, MessageIcon::Warning,
                          withNumber(WideCharsWarningFormat(), result.wideUnits));
    }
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
    const std::uint64_t size = SerializedGxtSize();
    if (size > GameFileLimit && !askWarningQuestion(dialogs_, this, SaveAnywayQuestion(size)))
        return false;
    if (EntryCount == 0 && QFileInfo(dlgSave.fileName).size() > 0
        && !askWarningQuestion(dialogs_, this, emptyOverFileQuestion(dlgSave.fileName)))
        return false;
    {
        BusyCursor busy;
        // Repaint what the dialog covered before the writing starts.
        processPendingMessages();
        SaveGxtFile(toFilePath(dlgSave.fileName));
    }
    unsavedChanges_ = false;
    showMessageDialog(dialogs_, this, MessageIcon::Information, LangText(4) + QStringLiteral(" ok."));
    return true;
}

} // namespace lexivane
