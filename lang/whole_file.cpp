#include "lang/whole_file.h"

#include "lang/file_descriptor.h"
#include "lang/runtime_error.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace lexivane {

namespace {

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

// Runs `read` with the errors naming `path`.
template <class Read>
auto NamingThePath(const std::filesystem::path& path, Read read)
{
    try {
        return read();
    } catch (InOutError& error) {
        error.at(path.string());
        throw;
    }
}

} // namespace

std::string ReadWholeFile(const std::filesystem::path& path)
{
    return NamingThePath(path, [&path] {
        FileDescriptor file(OpenForReading(path));
        return ReadToEnd(file.get(), RegularFileSize(file.get()));
    });
}

FileImage::FileImage(const std::filesystem::path& path)
{
    NamingThePath(path, [this, &path] {
        FileDescriptor file(OpenForReading(path));
        load(file.get());
    });
}

FileImage::FileImage(Descriptor descriptor)
{
    load(descriptor.fd);
}

void FileImage::load(int fd)
{
    const std::size_t size = RegularFileSize(fd);
    if (size > 0) {
        void* mapped = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE | MAP_POPULATE, fd, 0);
        if (mapped != MAP_FAILED) {
            mapped_ = mapped;
            bytes_ = {static_cast<const char*>(mapped), size};
            return;
        }
    }
    read_ = ReadToEnd(fd, size);
    bytes_ = read_;
}

FileImage::~FileImage()
{
    if (mapped_ != nullptr) {
        ::munmap(mapped_, bytes_.size());
    }
}

} // namespace lexivane
