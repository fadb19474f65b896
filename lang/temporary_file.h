#pragma once

// The new content of a file, made beside it until it is renamed over it.

#include "lang/file_descriptor.h"

#include <filesystem>
#include <string>
#include <sys/stat.h>

namespace lexivane {

// The folder that receives the new file, held open so that a rename of it mid-save moves
// nothing out from under the save. One that may not be read is held for its path only and
// is not flushed. Throws InOutError (FolderMissing) when it does not exist.
class Folder {
public:
    // The folder `file` lies in.
    explicit Folder(const std::filesystem::path& file);

    int get() const { return fd_.get(); }
    void flush() const;

private:
    bool flushable_ = true;
    FileDescriptor fd_;
};

// True for the errors of a folder that takes no new file, whose files may still be written.
bool FolderTakesNoFile(int err);

// Removes what killed saves left in the folder: complete copies, under the temporary's short
// hidden name, that no living save holds locked.
void RemoveLeftovers(const Folder& folder);

// Where the file system has them it has no name until it is complete (O_TMPFILE), so that a
// killed save leaves nothing; only a kill between naming it and the rename, two system calls,
// leaves a complete copy, which the next save in that folder removes. Elsewhere it has a short
// hidden name of fixed length, whatever the length of the target's name. Removed unless
// completed.
class Temporary {
public:
    // get() is -1 when the folder takes no new file; openError() then says why.
    Temporary(const Folder& folder, mode_t mode);
    ~Temporary();
    Temporary(const Temporary&) = delete;
    Temporary& operator=(const Temporary&) = delete;

    int get() const { return file_.get(); }
    int openError() const { return err_; }

    // Takes the old file's owner and mode where the process may; a setuid or setgid bit is
    // kept only with the owner or group it was given for.
    void takeIdentity(const struct stat& old);

    // Flushes the content to the disk and puts it in place under `name`: over the old file
    // when `replacing`, else as a new file, which fails when the name exists by now. Then
    // flushes the folder.
    void complete(const std::string& name, bool replacing);

private:
    void giveName();

    const Folder& folder_;
    std::string name_; // empty while the file has no name of its own
    int err_ = 0;
    FileDescriptor file_;
};

} // namespace lexivane
