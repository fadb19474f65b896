// The open file changed on disk by another program (another editor, a second window, the
// command line): noticed while it is open, and asked about before Save writes over it.

#include "ui/main_window.h"

#include "lang/gxt_file.h"
#include "ui/disk_change_texts.h"
#include "ui/entry_command_texts.h"
#include "ui/platform/messages.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QScopedValueRollback>

namespace lexivane {
namespace {

std::filesystem::path diskPath(const QString& fileName)
{
    return QFile::encodeName(fileName).toStdString();
}

} // namespace

void TfrmMain::watchDisk()
{
    diskWatcher_ = new QFileSystemWatcher(this);
    // A file replaced by renaming drops out of the watch; its folder tells when it is back.
    connect(diskWatcher_, &QFileSystemWatcher::fileChanged, this, [this] {
        runGuarded(dialogs_, this, [this] { diskChanged(); });
    });
    connect(diskWatcher_, &QFileSystemWatcher::directoryChanged, this, [this] {
        runGuarded(dialogs_, this, [this] { diskChanged(); });
    });
}

void TfrmMain::rememberFile(const QString& fileName, const FileFingerprint& fingerprint)
{
    forgetFile();
    const QFileInfo file(fileName);
    diskFile_ = file.absoluteFilePath();
    onDisk_ = fingerprint;
    diskWatcher_->addPath(diskFile_);
    diskWatcher_->addPath(file.absolutePath());
}

void TfrmMain::forgetFile()
{
    if (diskNoticeShown())
        lblWarning->clear();
    if (!diskWatcher_->files().isEmpty())
        diskWatcher_->removePaths(diskWatcher_->files());
    if (!diskWatcher_->directories().isEmpty())
        diskWatcher_->removePaths(diskWatcher_->directories());
    diskFile_.clear();
    onDisk_.reset();
    toldOf_.reset();
}

bool TfrmMain::isRememberedFile(const QString& fileName) const
{
    if (!onDisk_)
        return false;
    const QString canonical = QFileInfo(fileName).canonicalFilePath();
    return !canonical.isEmpty() && canonical == QFileInfo(diskFile_).canonicalFilePath();
}

void TfrmMain::rememberSaved(const QString& fileName)
{
    if (!isRememberedFile(fileName))
        return;
    const std::filesystem::path path = diskPath(diskFile_);
    onDisk_ = FingerprintOf(SerializeDocument(document_), ModificationTime(path).value_or(0));
    toldOf_.reset();
    if (diskNoticeShown())
        lblWarning->clear();
}

bool TfrmMain::mayWriteOver(const QString& fileName)
{
    if (!isRememberedFile(fileName))
        return true;
    const std::optional<FileFingerprint> changed = ChangeOnDisk(*onDisk_, diskPath(diskFile_));
    if (!changed)
        return true;
    const QScopedValueRollback held(diskChecksHeld_, true);
    toldOf_ = changed;
    return askChoice(dialogs_, this, MessageIcon::Warning, ChangedBeforeSaveQuestion(diskFile_),
                     OverwriteButtonText(), CancelButtonText());
}

void TfrmMain::diskChanged()
{
    // Not over another dialog, such as the open dialog: the next notice asks.
    if (!onDisk_ || diskChecksHeld_ || QApplication::activeModalWidget() != nullptr)
        return;
    if (!diskWatcher_->files().contains(diskFile_) && QFileInfo::exists(diskFile_))
        diskWatcher_->addPath(diskFile_);
    const std::optional<FileFingerprint> changed = ChangeOnDisk(*onDisk_, diskPath(diskFile_));
    if (!changed || (toldOf_ && toldOf_->size == changed->size && toldOf_->hash == changed->hash))
        return;
    toldOf_ = changed;
    if (editPending() || unsavedChanges()) {
        showDiskNotice();
        return;
    }
    bool reload = false;
    {
        const QScopedValueRollback held(diskChecksHeld_, true);
        reload = askChoice(dialogs_, this, MessageIcon::Question, ReloadQuestion(diskFile_),
                           ReloadButtonText(), KeepShownButtonText());
    }
    // Work begun while the question waited is not thrown away.
    if (reload && !editPending() && !unsavedChanges() && !censusRunning())
        loadFile(diskFile_);
}

bool TfrmMain::diskNoticeShown() const
{
    return !diskFile_.isEmpty() && lblWarning->text() == ChangedOnDiskNotice(diskFile_);
}

void TfrmMain::showDiskNotice()
{
    lblWarning->setText(ChangedOnDiskNotice(diskFile_));
}

} // namespace lexivane
