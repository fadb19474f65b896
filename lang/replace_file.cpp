#include "lang/replace_file.h"

#include "lang/file_descriptor.h"
#include "lang/runtime_error.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <pthread.h>
#include <random>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>

namespace lexivane {

namespace fs = std::filesystem;

namespace {

using Producer = std::function<void(const ByteSink&)>;

// Retries a system call that a signal interrupted.
template <class Call>
auto Retried(Call call)
{
    for (;;) {
        const auto result = call();
        if (result >= 0 || errno != EINTR)
            return result;
    }
}

void WriteAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = Retried([&] { return ::write(fd, bytes.data(), bytes.size()); });
        if (written < 0)
            throw InOutErrorFromErrno(errno);
        if (written == 0)
            throw InOutErrorFromErrno(ENOSPC);
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
}

void Flush(int fd)
{
    if (::fsync(fd) != 0)
        throw InOutErrorFromErrno(errno);
}

// While it lives, a pipe whose reader has gone makes a write fail (EPIPE) instead of ending
// the program with SIGPIPE, which would take the editor's unsaved work with it.
class PipeSignalHeld {
public:
    PipeSignalHeld()
    {
        sigemptyset(&pipeSignal_);
        sigaddset(&pipeSignal_, SIGPIPE);
        sigset_t pending;
        sigpending(&pending);
        wasPending_ = sigismember(&pending, SIGPIPE) == 1;
        pthread_sigmask(SIG_BLOCK, &pipeSignal_, &previous_);
    }
    ~PipeSignalHeld()
    {
        sigset_t pending;
        sigpending(&pending);
        if (!wasPending_ && sigismember(&pending, SIGPIPE) == 1) {
            const timespec now{};
            sigtimedwait(&pipeSignal_, nullptr, &now);
        }
        pthread_sigmask(SIG_SETMASK, &previous_, nullptr);
    }
    PipeSignalHeld(const PipeSignalHeld&) = delete;
    PipeSignalHeld& operator=(const PipeSignalHeld&) = delete;

private:
    sigset_t pipeSignal_{};
    sigset_t previous_{};
    bool wasPending_ = false;
};

// Devices and pipes take the bytes as they come; most of them cannot be flushed (EINVAL).
void StreamInto(int fd, const Producer& produce)
{
    const PipeSignalHeld held;
    produce([fd](std::string_view piece) { WriteAll(fd, piece); });
    if (::fsync(fd) != 0 && errno != EINVAL && errno != EROFS)
        throw InOutErrorFromErrno(errno);
}

std::string Built(const Producer& produce)
{
    std::string bytes;
    produce([&bytes](std::string_view piece) { bytes.append(piece); });
    return bytes;
}

// Overwrites an open regular file with `bytes`. The room is checked and taken first, so that
// a full disk or a limit on file sizes refuses before a byte of the old content changes.
void OverwriteInPlace(int fd, std::string_view bytes)
{
    rlimit limit {};
    if (::getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY && bytes.size() > limit.rlim_cur)
        throw InOutErrorFromErrno(EFBIG);
    if (!bytes.empty()) {
        const off_t size = static_cast<off_t>(bytes.size());
        if (Retried([&] { return ::fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, size); }) != 0
            && errno != EOPNOTSUPP && errno != ENOSYS)
            throw InOutErrorFromErrno(errno);
    }
    WriteAll(fd, bytes);
    if (Retried([&] { return ::ftruncate(fd, static_cast<off_t>(bytes.size())); }) != 0)
        throw InOutErrorFromErrno(errno);
    Flush(fd);
}

// The folder that receives the new file, held open so that a rename of it mid-save moves
// nothing out from under the save. One that may not be read is held for its path only and
// is not flushed.
class Folder {
public:
    explicit Folder(const fs::path& file) : fd_(Open(file, flushable_)) {}

    int get() const { return fd_.get(); }

    void flush() const
    {
        if (flushable_)
            Flush(get());
    }

private:
    static int Open(const fs::path& file, bool& flushable)
    {
        const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
        int fd = Retried([&] { return ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); });
        flushable = fd >= 0 || errno != EACCES;
        if (!flushable)
            fd = ::open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0) {
            InOutError error = InOutErrorFromErrno(errno);
            if (error.systemError() == ENOENT)
                error.because(FailureReason::FolderMissing, ENOENT);
            throw error;
        }
        return fd;
    }

    bool flushable_ = true;
    FileDescriptor fd_;
};

bool FolderTakesNoFile(int err)
{
    return err == EACCES || err == EPERM || err == EROFS;
}

// A short hidden name of fixed length, whatever the length of the target's name.
std::string TemporaryName()
{
    static std::mt19937 generator{std::random_device{}()};
    static constexpr char Letters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::uniform_int_distribution<std::size_t> pick(0, sizeof Letters - 2);
    std::string name = ".lexivane-";
    for (int i = 0; i < 8; ++i)
        name += Letters[pick(generator)];
    return name;
}

// Gives the unnamed file `fd` the name `name` in `folder`; without the privilege for
// AT_EMPTY_PATH, through /proc. The errno of the failure, 0 on success.
int LinkIn(int fd, int folder, const std::string& name)
{
    if (::linkat(fd, "", folder, name.c_str(), AT_EMPTY_PATH) == 0)
        return 0;
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    return ::linkat(AT_FDCWD, self.c_str(), folder, name.c_str(), AT_SYMLINK_FOLLOW) == 0 ? 0 : errno;
}

// The new content, beside the target until it is renamed over it. Where the file system has
// them it has no name until it is complete (O_TMPFILE), so that a killed save leaves nothing.
class Temporary {
public:
    // `file` is -1 when the folder takes no new file; `err` then says why.
    Temporary(const Folder& folder, mode_t mode) : folder_(folder), file_(Open(folder, mode, name_, err_)) {}
    ~Temporary()
    {
        file_.close();
        if (!name_.empty())
            ::unlinkat(folder_.get(), name_.c_str(), 0);
    }
    Temporary(const Temporary&) = delete;
    Temporary& operator=(const Temporary&) = delete;

    int get() const { return file_.get(); }
    int openError() const { return err_; }

    // Takes the old file's owner and mode where the process may; a setuid or setgid bit is
    // kept only with the owner or group it was given for.
    void takeIdentity(const struct stat& old)
    {
        if (::fchown(get(), old.st_uid, old.st_gid) != 0)
            ::fchown(get(), static_cast<uid_t>(-1), old.st_gid);
        struct stat now {};
        if (::fstat(get(), &now) != 0)
            throw InOutErrorFromErrno(errno);
        mode_t mode = old.st_mode & 07777;
        if (now.st_uid != old.st_uid)
            mode &= ~(S_ISUID | S_ISGID);
        if (now.st_gid != old.st_gid)
            mode &= ~S_ISGID;
        if (::fchmod(get(), mode) != 0)
            throw InOutErrorFromErrno(errno);
    }

    // Flushes the content to the disk and puts it in place under `name`: over the old file
    // when `replacing`, else as a new file, which fails when the name exists by now.
    void complete(const std::string& name, bool replacing)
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
        if (file_.close() != 0)
            throw InOutErrorFromErrno(errno);
        folder_.flush();
    }

private:
    static int Open(const Folder& folder, mode_t mode, std::string& name, int& err)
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
            name.clear();
        }
        return fd;
    }

    // The unnamed file gets a short hidden name for the rename.
    void giveName()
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

    const Folder& folder_;
    std::string name_;  // empty while the file has no name of its own
    int err_ = 0;
    FileDescriptor file_;
};

std::string FileName(const fs::path& path)
{
    return path.filename().string();
}

void WriteNewFile(const fs::path& path, const Producer& produce)
{
    const Folder folder(path);
    Temporary temporary(folder, 0666);
    if (temporary.get() < 0)
        throw InOutErrorFromErrno(temporary.openError());
    produce([&temporary](std::string_view piece) { WriteAll(temporary.get(), piece); });
    temporary.complete(FileName(path), false);
}

// A regular file with one name: replaced by a complete new one beside it; in place where
// its folder takes no new file.
void ReplaceRegularFile(const fs::path& path, int fd, const struct stat& old, const Producer& produce)
{
    const Folder folder(path);
    Temporary temporary(folder, 0600);
    if (temporary.get() < 0) {
        if (!FolderTakesNoFile(temporary.openError()))
            throw InOutErrorFromErrno(temporary.openError());
        OverwriteInPlace(fd, Built(produce));
        return;
    }
    produce([&temporary](std::string_view piece) { WriteAll(temporary.get(), piece); });
    temporary.takeIdentity(old);
    temporary.complete(FileName(path), true);
}

// The file a symbolic link leads to, so that the new file is made beside it.
fs::path LinkedFile(const fs::path& path)
{
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode))
        return path;
    char* resolved = ::realpath(path.c_str(), nullptr);
    if (resolved == nullptr) {
        InOutError error = InOutErrorFromErrno(errno);
        if (errno == ENOENT)
            error.because(FailureReason::DanglingLink);
        throw error;
    }
    fs::path file = resolved;
    std::free(resolved);
    return file;
}

bool IsDanglingLink(const fs::path& path)
{
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0 && S_ISLNK(info.st_mode);
}

void Replace(const fs::path& path, const Producer& produce)
{
    // Opened first, so that what is written to is what was looked at. A pipe waits here for
    // its reader.
    const int fd = Retried([&] { return ::open(path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC); });
    if (fd < 0) {
        const int err = errno;
        if (err != ENOENT)
            throw InOutErrorFromErrno(err);
        if (IsDanglingLink(path))
            throw InOutErrorFromErrno(ENOENT).because(FailureReason::DanglingLink);
        WriteNewFile(path, produce);
        return;
    }
    FileDescriptor file(fd);
    struct stat info {};
    if (::fstat(fd, &info) != 0)
        throw InOutErrorFromErrno(errno);
    if (!S_ISREG(info.st_mode)) {
        StreamInto(fd, produce);
        if (file.close() != 0)
            throw InOutErrorFromErrno(errno);
        return;
    }
    if (info.st_nlink > 1) {
        OverwriteInPlace(fd, Built(produce));
        return;
    }
    ReplaceRegularFile(LinkedFile(path), fd, info, produce);
}

} // namespace

void ReplaceFileSafely(const fs::path& path, const Producer& produce)
{
    try {
        Replace(path, produce);
    } catch (InOutError& error) {
        if (error.path().empty())
            error.at(path.string());
        throw;
    }
}

void ReplaceFileSafely(const fs::path& path, std::string_view bytes)
{
    ReplaceFileSafely(path, [bytes](const ByteSink& sink) { sink(bytes); });
}

bool IsSameFile(const fs::path& a, const fs::path& b)
{
    struct stat first {};
    struct stat second {};
    return ::stat(a.c_str(), &first) == 0 && ::stat(b.c_str(), &second) == 0 && first.st_dev == second.st_dev
           && first.st_ino == second.st_ino;
}

} // namespace lexivane
