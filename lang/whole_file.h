#pragma once

// Whole-file reading, with failures as InOutError naming the file.

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

namespace lexivane {

// No input is read beyond this: the game loads at most 256 KiB, and without a bound
// /dev/zero or an endless pipe would take all memory.
inline constexpr std::uint64_t MaxInputSize = 64 * 1024 * 1024;

// The file's bytes, read in one go. A file larger than MaxInputSize throws InOutError
// (TooLarge, with the size and MaxInputSize); a regular one is refused by its size, before
// anything is read.
std::string ReadWholeFile(const std::filesystem::path& path);

// The same bytes for reading once, mapped rather than copied where the file allows it: in a
// fresh process the memory a copy needs costs more than the reading itself. Other files
// (pipes, /proc) are read to their end. Throws InOutError as ReadWholeFile does.
// A file that does not start with `magic` is read only as far as those bytes, so that a file
// of another kind is never read whole. A file larger than MaxInputSize is not read either
// (see tooLarge()).
// A file cut short by another program while it is mapped stops the program (SIGBUS); files
// replaced by renaming keep the mapped bytes as they were, those written in place do not.
class FileImage {
public:
    explicit FileImage(const std::filesystem::path& path, std::string_view magic = {});
    // The bytes behind an open descriptor, such as standard input, which stays open.
    struct Descriptor {
        int fd;
    };
    explicit FileImage(Descriptor descriptor, std::string_view magic = {});
    // Read whole when the file starts with any of `magics`, which are all of one length.
    FileImage(const std::filesystem::path& path, std::span<const std::string_view> magics);
    FileImage(Descriptor descriptor, std::span<const std::string_view> magics);
    ~FileImage();
    FileImage(const FileImage&) = delete;
    FileImage& operator=(const FileImage&) = delete;

    std::string_view bytes() const { return bytes_; }

    // Larger than MaxInputSize, and starting with the magic: bytes() is then empty.
    bool tooLarge() const { return tooLarge_; }
    // The file's size; for a non-regular file too large, the bytes read before it was given up.
    std::uint64_t size() const { return size_; }
    // The file's modification time when it was opened, in nanoseconds since 1970.
    std::int64_t modified() const { return modified_; }

private:
    void load(int fd, std::span<const std::string_view> magics);

    void* mapped_ = nullptr;
    std::string read_;
    std::string_view bytes_;
    bool tooLarge_ = false;
    std::uint64_t size_ = 0;
    std::int64_t modified_ = 0;
};

} // namespace lexivane
