#include "lang/replace_file.h"

#include "lang/file_descriptor.h"
#include "lang/file_writing.h"
#include "lang/runtime_error.h"
#include "lang/temporary_file.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>

namespace lexivane {

namespace fs = std::filesystem;

namespace {

std::string FileName(const fs::path& path)
{
    return path.filename().string();
}

void WriteNewFile(const fs::path& path, const Producer& produce)
{
    const Folder folder(path);
    RemoveLeftovers(folder);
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
    RemoveLeftovers(folder);
    Temporary temporary(folder, 0600);
    if (temporary.get() < 0) {
        const int err = temporary.openError();
        // The folder is held open, so it exists: its file system makes no file in it (/proc).
        if (err == ENOENT)
            throw InOutErrorFromErrno(EACCES).because(FileErrorKind::CannotReplace, err);
        if (!FolderTakesNoFile(err))
            throw InOutErrorFromErrno(err);
        OverwriteInPlace(fd, Built(produce));
        return;
    }
    produce([&temporary](std::string_view piece) { WriteAll(temporary.get(), piece); });
    temporary.takeIdentity(old);
    temporary.complete(FileName(path), true);
}

bool IsLink(const fs::path& path)
{
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0 && S_ISLNK(info.st_mode);
}

// The file a symbolic link leads to, so that the new file is made beside it.
fs::path LinkedFile(const fs::path& path)
{
    if (!IsLink(path))
        return path;
    char* resolved = ::realpath(path.c_str(), nullptr);
    if (resolved == nullptr) {
        const int err = errno;
        InOutError error = InOutErrorFromErrno(err);
        if (err == ENOENT)
            error.because(FileErrorKind::DanglingLink);
        throw error;
    }
    fs::path file = resolved;
    std::free(resolved);
    return file;
}

// Opened first, so that what is written to is what was looked at. A pipe without a reader
// makes the opening wait, or fails at once (ENXIO) when that is asked for.
int OpenExisting(const fs::path& path, PipeWithoutReader pipe)
{
    if (pipe == PipeWithoutReader::Wait)
        return Retried([&] { return ::open(path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC); });
    const int fd = ::open(path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC | O_NONBLOCK);
    // The writes that follow wait for room as they would without the question.
    if (fd >= 0)
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

void Replace(const fs::path& path, const Producer& produce, PipeWithoutReader pipe)
{
    const int fd = OpenExisting(path, pipe);
    if (fd < 0) {
        const int err = errno;
        if (err == ENXIO && pipe == PipeWithoutReader::Refuse)
            throw MakeInOutError(PipeNotConnectedCode).because(FileErrorKind::NoReader, ENXIO);
        if (err != ENOENT)
            throw InOutErrorFromErrno(err);
        // A link that the opening found nothing behind.
        if (IsLink(path))
            throw InOutErrorFromErrno(ENOENT).because(FileErrorKind::DanglingLink);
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

void ReplaceFileSafely(const fs::path& path, const Producer& produce, PipeWithoutReader pipe)
{
    NamingThePath(path.string(), [&] { Replace(path, produce, pipe); });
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
