#pragma once

// Whole-file reading and safe replacing, with failures as the run time's InOutError.

#include "lang/byte_sink.h"

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace lexivane {

// The file's bytes, read in one go.
std::string ReadWholeFile(const std::filesystem::path& path);

// The same bytes for reading once, mapped rather than copied where the file allows it: in a
// fresh process the memory a copy needs costs more than the reading itself. Other files
// (pipes, /proc) are read to their end. Throws InOutError as ReadWholeFile does.
// A file cut short by another program while it is mapped stops the program (SIGBUS); files
// replaced by renaming, as ReplaceFileSafely does, keep the mapped bytes as they were.
class FileImage {
public:
    explicit FileImage(const std::filesystem::path& path);
    ~FileImage();
    FileImage(const FileImage&) = delete;
    FileImage& operator=(const FileImage&) = delete;

    std::string_view bytes() const { return bytes_; }

private:
    void* mapped_ = nullptr;
    std::string read_;
    std::string_view bytes_;
};

// Writes `bytes` to a temporary file beside `path` and renames it over `path` once the
// file is complete and closed. On failure the temporary is removed and an existing
// target stays as it was. An existing target keeps its permission bits; one the user
// may not write is refused, as creating it anew would be.
void ReplaceFileSafely(const std::filesystem::path& path, std::string_view bytes);
// The same with the bytes handed over in pieces: `produce` passes each, in order, to the sink
// it is given. A failure inside `produce` is handled as a failed write.
void ReplaceFileSafely(const std::filesystem::path& path, const std::function<void(const ByteSink&)>& produce);

} // namespace lexivane
