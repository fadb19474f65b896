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
    if (!dialogs_.runFileDialog(this, dlgOpen))
        return;
    GxtLoadResult result;
    {
        BusyCursor busy;
        lstIDItems_->clear();
        memRAW->setPlainText(QString());
        UpdateRTF();
        std::vector<std::string> ids;
        result = LoadGxtFile(toFilePath(dlgOpen.fileName), ids);
        lstIDItems_->setIds(std::move(ids));
    }
    if (!result.loaded) {
        showPlainMessage(dialogs_, this, QString::fromUtf8(result.refusal));
        return;
    }
    showMessageDialog(dialogs_, this, MessageIcon::Information, withNumber(LangText(13), EntryCount));
    // The next save writes these characters' high bytes as 0: say so rather than lose them silently.
    if (result.wideUnits > 0) {
        showMessageDialog(dialogs_, this, MessageIcon::Warning,
                          withNumber(WideCharsWarningFormat(), result.wideUnits));
    }
}

void TfrmMain::cmdSaveClick(QObject*)
{
    dlgSave.fileName = dlgOpen.fileName;
    if (!dialogs_.runFileDialog(this, dlgSave))
        return;
    // Asked before the busy cursor goes on: the question waits for the user.
    const std::uint64_t size = SerializedGxtSize();
    if (size > GameFileLimit && !askWarningQuestion(dialogs_, this, SaveAnywayQuestion(size)))
        return;
    {
        BusyCursor busy;
        // Repaint what the dialog covered before the writing starts.
        processPendingMessages();
        SaveGxtFile(toFilePath(dlgSave.fileName));
    }
    showMessageDialog(dialogs_, this, MessageIcon::Information, LangText(4) + QStringLiteral(" ok."));
}

} // namespace lexivane
