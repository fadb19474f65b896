#pragma once

// Whole-file reading, with failures as the run time's InOutError naming the file.

#include <filesystem>
#include <string>
#include <string_view>

namespace lexivane {

// The file's bytes, read in one go.
std::string ReadWholeFile(const std::filesystem::path& path);

// The same bytes for reading once, mapped rather than copied where the file allows it: in a
// fresh process the memory a copy needs costs more than the reading itself. Other files
// (pipes, /proc) are read to their end. Throws InOutError as ReadWholeFile does.
// A file cut short by another program while it is mapped stops the program (SIGBUS); files
// replaced by renaming keep the mapped bytes as they were, those written in place do not.
class FileImage {
public:
    explicit FileImage(const std::filesystem::path& path);
    // The bytes behind an open descriptor, such as standard input, which stays open.
    struct Descriptor {
        int fd;
    };
    explicit FileImage(Descriptor descriptor);
    ~FileImage();
    FileImage(const FileImage&) = delete;
    FileImage& operator=(const FileImage&) = delete;

    std::string_view bytes() const { return bytes_; }

private:
    void load(int fd);

    void* mapped_ = nullptr;
    std::string read_;
    std::string_view bytes_;
};

} // namespace lexivane
