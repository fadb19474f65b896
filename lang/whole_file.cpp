#include "lang/whole_file.h"

#include "lang/file_descriptor.h"
#include "lang/runtime_error.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace lexivane {

namespace {

int OpenForReading(const std::filesystem::path& path)
{
    const int fd = Retried([&path] { return ::open(path.c_str(), O_RDONLY | O_CLOEXEC); });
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
    const ssize_t got = Retried([=] { return ::read(fd, into, room); });
    if (got < 0) {
        throw InOutErrorFromErrno(errno);
    }
    return static_cast<std::size_t>(got);
}

// Reads straight into `bytes` until it holds `count` bytes; false when the file ends first.
bool FillTo(int fd, std::string& bytes, std::size_t count)
{
    std::size_t have = bytes.size();
    bytes.resize(count);
    while (have < count) {
        const std::size_t got = ReadSome(fd, bytes.data() + have, count - have);
        if (got == 0) {
            break;
        }
        have += got;
    }
    bytes.resize(have);
    return have == count;
}

// Up to `count` bytes, fewer only at the end of the file.
std::string ReadUpTo(int fd, std::size_t count)
{
    std::string bytes;
    FillTo(fd, bytes, count);
    return bytes;
}

// Room for `size` bytes and more: twice as much, but never past one byte more than
// MaxInputSize, the most ReadToEnd keeps. (A string asked for less than twice its room takes
// twice anyway, which just past the limit would double it.)
void Grow(std::string& bytes, std::size_t size)
{
    constexpr std::size_t most = MaxInputSize + 1;
    const std::size_t doubled = std::max<std::size_t>(2 * bytes.capacity(), 65536);
    bytes.reserve(std::max(size, doubled >= MaxInputSize ? most : doubled));
}

// The rest of the file, appended to `bytes`: `expected`, what the file says it holds, read
// straight into the string, then in chunks to its end. Stops at one byte more than
// MaxInputSize, which tells that the file is too large.
std::string ReadToEnd(int fd, std::string bytes, std::size_t expected)
{
    constexpr std::size_t most = MaxInputSize + 1;
    if (expected > bytes.size() && !FillTo(fd, bytes, std::min(expected, most))) {
        return bytes;
    }
    char chunk[65536];
    while (bytes.size() < most) {
        const std::size_t got = ReadSome(fd, chunk, std::min(sizeof chunk, most - bytes.size()));
        if (got == 0) {
            break;
        }
        if (bytes.size() + got > bytes.capacity()) {
            Grow(bytes, bytes.size() + got);
        }
        bytes.append(chunk, got);
    }
    return bytes;
}

} // namespace

std::string ReadWholeFile(const std::filesystem::path& path)
{
    return NamingThePath(path.string(), [&path] {
        FileDescriptor file(OpenForReading(path));
        const std::size_t size = RegularFileSize(file.get());
        if (size > MaxInputSize) {
            throw TooLargeError(size, MaxInputSize);
        }
        std::string bytes = ReadToEnd(file.get(), {}, size);
        if (bytes.size() > MaxInputSize) {
            throw TooLargeError(bytes.size(), MaxInputSize);
        }
        return bytes;
    });
}

FileImage::FileImage(const std::filesystem::path& path, std::string_view magic)
    : FileImage(path, std::span<const std::string_view>(&magic, 1))
{}

FileImage::FileImage(const std::filesystem::path& path, std::span<const std::string_view> magics)
{
    NamingThePath(path.string(), [this, &path, magics] {
        FileDescriptor file(OpenForReading(path));
        load(file.get(), magics);
    });
}

FileImage::FileImage(Descriptor descriptor, std::string_view magic)
{
    load(descriptor.fd, std::span<const std::string_view>(&magic, 1));
}

FileImage::FileImage(Descriptor descriptor, std::span<const std::string_view> magics)
{
    load(descriptor.fd, magics);
}

void FileImage::load(int fd, std::span<const std::string_view> magics)
{
    struct stat status {};
    if (::fstat(fd, &status) == 0)
        modified_ = static_cast<std::int64_t>(status.st_mtim.tv_sec) * 1'000'000'000 + status.st_mtim.tv_nsec;
    const std::size_t size = RegularFileSize(fd);
    std::string head = ReadUpTo(fd, magics.front().size());
    if (std::find(magics.begin(), magics.end(), head) == magics.end()) {
        read_ = std::move(head);
        bytes_ = read_;
        size_ = read_.size();
        return;
    }
    if (size > MaxInputSize) {
        tooLarge_ = true;
        size_ = size;
        return;
    }
    if (size > 0) {
        void* mapped = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE | MAP_POPULATE, fd, 0);
        if (mapped != MAP_FAILED) {
            mapped_ = mapped;
            bytes_ = {static_cast<const char*>(mapped), size};
            size_ = size;
            return;
        }
    }
    read_ = ReadToEnd(fd, std::move(head), size);
    size_ = read_.size();
    if (size_ > MaxInputSize) {
        tooLarge_ = true;
        read_ = std::string();
    }
    bytes_ = read_;
}

FileImage::~FileImage()
{
    if (mapped_ != nullptr) {
        ::munmap(mapped_, bytes_.size());
    }
}

} // namespace lexivane
