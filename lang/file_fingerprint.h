#pragma once

// What a file held when the program read or wrote it, to tell later whether another program
// has changed it since.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>

namespace lexivane {

class FileImage;

struct FileFingerprint {
    std::uint64_t size = 0;
    std::int64_t modified = 0; // the modification time, in nanoseconds since 1970
    std::uint64_t hash = 0;    // of the bytes
    // The modification time was already seconds old when the bytes were taken: a later
    // write shows in it even where the file system keeps coarse times.
    bool settled = false;
};

// The fingerprint of `bytes`, which a file of modification time `modified` holds.
FileFingerprint FingerprintOf(std::string_view bytes, std::int64_t modified);
// The fingerprint of the bytes an image read.
FileFingerprint FingerprintOf(const FileImage& image);

// The modification time of the file at `path`; std::nullopt when it cannot be asked.
std::optional<std::int64_t> ModificationTime(const std::filesystem::path& path);

// The file at `path` as it is now, when it holds other bytes than those `remembered` was
// taken of; std::nullopt while it holds the same, and when it is gone, cannot be read or is no
// regular file (writing over it then loses nothing of another program's). Reads it only where
// its size and time cannot tell.
std::optional<FileFingerprint> ChangeOnDisk(const FileFingerprint& remembered,
                                            const std::filesystem::path& path);

} // namespace lexivane
