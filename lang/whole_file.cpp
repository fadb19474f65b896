#include "lang/whole_file.h"

#include "lang/runtime_error.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace lexivane {

namespace {

// Closes the descriptor on every path out of the scope that opened it.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() { closeQuietly(); }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    int get() const { return fd_; }
    // Closes and reports the result, for writes whose errors only show at close.
    int close()
    {
        if (fd_ < 0) {
            return 0;
        }
        const int result = ::close(fd_);
        fd_ = -1;
        return result;
    }

private:
    void closeQuietly()
    {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    int fd_;
};

void WriteAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            throw InOutErrorFromErrno(errno);
        }
        if (written == 0) {
            throw MakeInOutError(DiskFullCode);
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
}

// Bytes written to a new file that are then sent on their way to the disk. ext4 writes a
// file's data before it renames it over another, all at once; starting each megabyte as it is
// written lets the disk work while the rest is produced, and the rename finds little left.
constexpr std::size_t WritebackStep = 1 << 20;

// Writes the pieces in order and starts writing back what is complete.
class PieceWriter {
public:
    explicit PieceWriter(int fd) : fd_(fd) {}

    void write(std::string_view piece)
    {
        WriteAll(fd_, piece);
        written_ += piece.size();
        if (written_ - started_ >= WritebackStep) {
            startWriteback(started_, written_ - started_);
            started_ = written_;
        }
    }

private:
    void startWriteback(std::size_t offset, std::size_t count)
    {
#if defined(__linux__)
        // Only a hint: the file is complete and renamed whether it is taken or not.
        ::sync_file_range(fd_, static_cast<off_t>(offset), static_cast<off_t>(count), SYNC_FILE_RANGE_WRITE);
#else
        (void)offset;
        (void)count;
#endif
    }

    int fd_;
    std::size_t written_ = 0;
    std::size_t started_ = 0;
};

mode_t NewFileMode()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// Writing through a symbolic link replaces the file it points to, not the link.
std::filesystem::path ResolvedTarget(const std::filesystem::path& path)
{
    std::error_code ec;
    if (std::filesystem::is_symlink(path, ec)) {
        auto resolved = std::filesystem::canonical(path, ec);
        if (!ec) {
            return resolved;
        }
    }
    return path;
}

int OpenForReading(const std::filesystem::path& path)
{
    int fd;
    do {
        fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        throw InOutErrorFromErrno(errno);
    }
    return fd;
}

// The size a regular file says it has; 0 for other files, which are read to their end.
std::size_t RegularFileSize(int fd)
{
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        throw InOutErrorFromErrno(errno);
    }
    return S_ISREG(info.st_mode) && info.st_size > 0 ? static_cast<std::size_t>(info.st_size) : 0;
}

// Up to `room` bytes; 0 at the end of the file.
std::size_t ReadSome(int fd, char* into, std::size_t room)
{
    for (;;) {
        const ssize_t got = ::read(fd, into, room);
        if (got >= 0) {
            return static_cast<std::size_t>(got);
        }
        if (errno != EINTR) {
            throw InOutErrorFromErrno(errno);
        }
    }
}

// The rest of the file; `size` is what it says it holds, the room reserved first.
std::string ReadToEnd(int fd, std::size_t size)
{
    std::string bytes;
    bytes.reserve(size);
    char chunk[65536];
    for (;;) {
        // Read straight into the reserved string when there is room, else through the chunk.
        const std::size_t room = bytes.capacity() - bytes.size();
        std::size_t got;
        if (room > 0) {
            const std::size_t offset = bytes.size();
            bytes.resize(bytes.capacity());
            got = ReadSome(fd, bytes.data() + offset, room);
            bytes.resize(offset + got);
        } else {
            got = ReadSome(fd, chunk, sizeof chunk);
            bytes.append(chunk, got);
        }
        if (got == 0) {
            return bytes;
        }
    }
}

} // namespace

std::string ReadWholeFile(const std::filesystem::path& path)
{
    FileDescriptor file(OpenForReading(path));
    return ReadToEnd(file.get(), RegularFileSize(file.get()));
}

FileImage::FileImage(const std::filesystem::path& path)
{
    FileDescriptor file(OpenForReading(path));
    const std::size_t size = RegularFileSize(file.get());
    if (size > 0) {
        void* mapped = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE | MAP_POPULATE, file.get(), 0);
        if (mapped != MAP_FAILED) {
            mapped_ = mapped;
            bytes_ = {static_cast<const char*>(mapped), size};
            return;
        }
    }
    read_ = ReadToEnd(file.get(), size);
    bytes_ = read_;
}

FileImage::~FileImage()
{
    if (mapped_ != nullptr) {
        ::munmap(mapped_, bytes_.size());
    }
}

void ReplaceFileSafely(const std::filesystem::path& path, std::string_view bytes)
{
    ReplaceFileSafely(path, [bytes](const ByteSink& sink) { sink(bytes); });
}

void ReplaceFileSafely(const std::filesystem::path& path, const std::function<void(const ByteSink&)>& produce)
{
    const std::filesystem::path target = ResolvedTarget(path);

    mode_t mode = NewFileMode();
    struct stat existing {};
    if (::stat(target.c_str(), &existing) == 0) {
        if (S_ISDIR(existing.st_mode)) {
            throw MakeInOutError(AccessDeniedCode);
        }
        if (::access(target.c_str(), W_OK) != 0) {
            throw InOutErrorFromErrno(errno);
        }
        mode = existing.st_mode & 07777;
    }

    const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : ".";
    std::string name = ".";
    name += target.filename().string();
    name += ".XXXXXX";
    std::string temporary = (folder / name).string();
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) {
        throw InOutErrorFromErrno(errno);
    }
    FileDescriptor file(fd);
    try {
        if (::fchmod(fd, mode) != 0) {
            throw InOutErrorFromErrno(errno);
        }
        PieceWriter writer(fd);
        produce([&writer](std::string_view piece) { writer.write(piece); });
        if (file.close() != 0) {
            throw InOutErrorFromErrno(errno);
        }
        if (::rename(temporary.c_str(), target.c_str()) != 0) {
            throw InOutErrorFromErrno(errno);
        }
    } catch (...) {
        file.close();
        ::unlink(temporary.c_str());
        throw;
    }
}

} // namespace lexivane
