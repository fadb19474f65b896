/*
 * Creates a file's new content in the target's folder and puts it in place by rename or link,
 * working relative to one open folder descriptor. A Temporary opens its file locked, unnamed where
 * the file system allows it and otherwise under a random hidden name. Once the content is written,
 * takeIdentity can copy the old file's owner and mode, and complete flushes, names, closes and
 * flushes the folder, in that order. The lock ties this to RemoveLeftovers, which deletes a hidden
 * file only if it can lock it.
 */
#include "lang/temporary_file.h"

#include "lang/file_descriptor.h"
#include "lang/file_writing.h"
#include "lang/runtime_error.h"

#include <dirent.h>
#include <fcntl.h>
#include <random>
#include <string_view>
#include <sys/file.h>
#include <unistd.h>

namespace lexivane {

namespace fs = std::filesystem;

namespace {

int OpenFolder(const fs::path& file, bool& flushable)
{
    const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
    int fd = Retried([&] { return ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); });
    // EACCES is the one failure that gets a second try: O_PATH needs no read permission on the
    // folder and still serves the *at calls, but such a descriptor cannot be flushed.
    flushable = fd >= 0 || errno != EACCES;
    if (!flushable)
        fd = ::open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        InOutError error = InOutErrorFromErrno(errno);
        if (error.systemError() == ENOENT)
            error.because(FileErrorKind::FolderMissing, ENOENT);
        throw error;
    }
    return fd;
}

constexpr std::string_view TemporaryPrefix = ".lexivane-";
constexpr std::string_view TemporaryLetters = "abcdefghijklmnopqrstuvwxyz0123456789";
// Ten characters of prefix and eight random ones, 18 in all. IsTemporaryName demands exactly this
// form, so leftovers of any other form are not recognised.
constexpr std::size_t TemporaryNameSize = TemporaryPrefix.size() + 8;

std::string TemporaryName()
{
    static std::mt19937 generator{std::random_device{}()};
    std::uniform_int_distribution<std::size_t> pick(0, TemporaryLetters.size() - 1);
    std::string name(TemporaryPrefix);
    while (name.size() < TemporaryNameSize)
        name += TemporaryLetters[pick(generator)];
    return name;
}

bool IsTemporaryName(std::string_view name)
{
    return name.size() == TemporaryNameSize && name.substr(0, TemporaryPrefix.size()) == TemporaryPrefix
           && name.find_first_not_of(TemporaryLetters, TemporaryPrefix.size()) == std::string_view::npos;
}

// Gives the unnamed file `fd` the name `name` in `folder`; without the privilege for
// AT_EMPTY_PATH, through /proc. The errno of the failure, 0 on success.
int LinkIn(int fd, int folder, const std::string& name)
{
    if (::linkat(fd, "", folder, name.c_str(), AT_EMPTY_PATH) == 0)
        return 0;
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    // The /proc entry is a symbolic link, so AT_SYMLINK_FOLLOW is needed to reach the file behind
    // it. Neither call replaces an existing name; the caller gets EEXIST.
    return ::linkat(AT_FDCWD, self.c_str(), folder, name.c_str(), AT_SYMLINK_FOLLOW) == 0 ? 0 : errno;
}

// A file for the new content in `folder`, locked while a save holds it; -1 and `err` when
// the folder takes no new file.
int OpenTemporary(const Folder& folder, mode_t mode, std::string& name, int& err)
{
    int fd = Retried([&] { return ::openat(folder.get(), ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, mode); });
    // Without O_TMPFILE the file system says so in one of these ways.
    if (fd < 0 && (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL)) {
        do {
            name = TemporaryName();
            fd = Retried([&] {
                return ::openat(folder.get(), name.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, mode);
            });
        } while (fd < 0 && errno == EEXIST);
    }
    if (fd < 0) {
        err = errno;
        // An empty name keeps the destructor from unlinking a file that was never created.
        name.clear();
        return fd;
    }
    // Held until the file is in place: a copy nobody holds is a killed save's leftover.
    ::flock(fd, LOCK_EX);
    return fd;
}

} // namespace

// flushable_ is declared before fd_, so its default is set before OpenFolder writes to it; in the
// other order the default would overwrite the result.
Folder::Folder(const fs::path& file) : fd_(OpenFolder(file, flushable_)) {}

void Folder::flush() const
{
    if (flushable_)
        Flush(get());
}

bool FolderTakesNoFile(int err)
{
    return err == EACCES || err == EPERM || err == EROFS;
}

void RemoveLeftovers(const Folder& folder)
{
    // Opened anew, as the folder's own descriptor may be held for its path only and then cannot be
    // listed.
    const int listed = ::openat(folder.get(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (listed < 0)
        return;
    DIR* entries = ::fdopendir(listed);
    if (entries == nullptr) {
        ::close(listed);
        return;
    }
    while (const dirent* entry = ::readdir(entries)) {
        if (!IsTemporaryName(entry->d_name))
            continue;
        // O_NONBLOCK keeps a FIFO of that name from blocking the open, and O_NOFOLLOW refuses a
        // symbolic link.
        FileDescriptor file(
            ::openat(folder.get(), entry->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
        struct stat opened {};
        struct stat named {};
        // A file that a save holds locked is passed over. The name is looked up again after
        // locking, as it may by now belong to another file; inode and device must match before it
        // is removed.
        if (file.get() >= 0 && ::fstat(file.get(), &opened) == 0 && S_ISREG(opened.st_mode)
            && ::flock(file.get(), LOCK_EX | LOCK_NB) == 0
            && ::fstatat(folder.get(), entry->d_name, &named, AT_SYMLINK_NOFOLLOW) == 0
            && named.st_ino == opened.st_ino && named.st_dev == opened.st_dev)
            ::unlinkat(folder.get(), entry->d_name, 0);
    }
    ::closedir(entries);
}

Temporary::Temporary(const Folder& folder, mode_t mode)
    : folder_(folder), file_(OpenTemporary(folder, mode, name_, err_))
{}

Temporary::~Temporary()
{
    file_.close();
    // A rename leaves name_ empty. A link made from a hidden name does not, so that name goes here
    // while the new one stays.
    if (!name_.empty())
        ::unlinkat(folder_.get(), name_.c_str(), 0);
}

void Temporary::takeIdentity(const struct stat& old)
{
    if (::fchown(get(), old.st_uid, old.st_gid) != 0)
        ::fchown(get(), static_cast<uid_t>(-1), old.st_gid);
    struct stat now {};
    if (::fstat(get(), &now) != 0)
        throw InOutErrorFromErrno(errno);
    mode_t mode = old.st_mode & 07777;
    // Compares what fchown achieved, not what it returned: mode 06755 becomes 0755 under another
    // owner, and 04755 if only the group differs.
    if (now.st_uid != old.st_uid)
        mode &= ~(S_ISUID | S_ISGID);
    if (now.st_gid != old.st_gid)
        mode &= ~S_ISGID;
    // Comes after fchown, which can clear the setuid and setgid bits.
    if (::fchmod(get(), mode) != 0)
        throw InOutErrorFromErrno(errno);
}

void Temporary::complete(const std::string& name, bool replacing)
{
    Flush(get());
    if (replacing) {
        if (name_.empty())
            giveName();
        if (::renameat(folder_.get(), name_.c_str(), folder_.get(), name.c_str()) != 0)
            throw InOutErrorFromErrno(errno);
        name_.clear();
    } else {
        const int err = name_.empty() ? LinkIn(get(), folder_.get(), name)
                        : ::linkat(folder_.get(), name_.c_str(), folder_.get(), name.c_str(), 0) == 0 ? 0
                                                                                                      : errno;
        if (err != 0)
            throw InOutErrorFromErrno(err);
    }
    // Closing gives up the lock, so it waits until the file is in place; earlier, RemoveLeftovers
    // could take the copy for a leftover.
    if (file_.close() != 0)
        throw InOutErrorFromErrno(errno);
    folder_.flush();
}

// The unnamed file gets a short hidden name for the rename.
void Temporary::giveName()
{
    for (;;) {
        std::string name = TemporaryName();
        const int err = LinkIn(get(), folder_.get(), name);
        if (err == 0) {
            name_ = std::move(name);
            return;
        }
        if (err != EEXIST)
            throw InOutErrorFromErrno(err);
    }
}

} // namespace lexivane
