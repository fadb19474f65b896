// The open file changed on disk by another program (another editor, a second window, the
// command line): noticed while it is open, and asked about before Save writes over it.

#include "ui/main_window.h"

#include "lang/gxt_file.h"
#include "ui/disk_change_texts.h"
#include "ui/entry_command_texts.h"
#include "ui/platform/file_names.h"
#include "ui/platform/messages.h"

#include <QApplication>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QScopedValueRollback>

#include <system_error>

namespace lexivane {
namespace {

std::filesystem::path diskPath(const QString& fileName)
{
    return filePathOf(fileName);
}

} // namespace

void TfrmMain::watchDisk()
{
    diskWatcher_ = new QFileSystemWatcher(this);
    // A file replaced by renaming drops out of the watch; its folder tells when it is back.
    connect(diskWatcher_, &QFileSystemWatcher::fileChanged, this,
            [this] { runGuarded(dialogs_, this, [this] { diskChanged(); }); });
    connect(diskWatcher_, &QFileSystemWatcher::directoryChanged, this,
            [this] { runGuarded(dialogs_, this, [this] { diskChanged(); }); });
}

void TfrmMain::rememberFile(const QString& fileName, const FileFingerprint& fingerprint)
{
    forgetFile();
    const QFileInfo file(fileName);
    diskFile_ = file.absoluteFilePath();
    onDisk_ = fingerprint;
    watchFile();
    watchedFolder_ = WatchedName(file.absolutePath());
    if (!watchedFolder_.path().isEmpty())
        diskWatcher_->addPath(watchedFolder_.path());
}

void TfrmMain::watchFile()
{
    if (!watchedFile_.path().isEmpty())
        diskWatcher_->removePath(watchedFile_.path());
    watchedFile_ = WatchedName(diskFile_);
    std::error_code unreachable;
    if (!watchedFile_.path().isEmpty() && std::filesystem::exists(diskPath(diskFile_), unreachable))
        diskWatcher_->addPath(watchedFile_.path());
}

void TfrmMain::forgetFile()
{
    if (diskNoticeShown())
        lblWarning->clear();
    if (!diskWatcher_->files().isEmpty())
        diskWatcher_->removePaths(diskWatcher_->files());
    if (!diskWatcher_->directories().isEmpty())
        diskWatcher_->removePaths(diskWatcher_->directories());
    watchedFile_ = WatchedName();
    watchedFolder_ = WatchedName();
    diskFile_.clear();
    onDisk_.reset();
    toldOf_.reset();
}

bool TfrmMain::isRememberedFile(const QString& fileName) const
{
    if (!onDisk_)
        return false;
    // By the bytes of the names: Qt's file functions cannot reach a name that is not UTF-8.
    std::error_code unreachable;
    return std::filesystem::equivalent(diskPath(fileName), diskPath(diskFile_), unreachable);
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
    if (watchedFile_.heldOpen() || !diskWatcher_->files().contains(watchedFile_.path()))
        watchFile();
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
