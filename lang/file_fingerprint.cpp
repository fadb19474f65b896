#include "lang/file_fingerprint.h"

#include "lang/runtime_error.h"
#include "lang/whole_file.h"

#include <sys/stat.h>

#include <chrono>

namespace lexivane {
namespace {

// Coarser than any file system's time stamps (FAT keeps two seconds).
constexpr std::int64_t SettledAfter = 3'000'000'000;

// FNV-1a: fast, and enough to tell one version of a file from another.
std::uint64_t HashOf(std::string_view bytes)
{
    std::uint64_t hash = 14695981039346656037ull;
    for (const char byte : bytes) {
        hash ^= static_cast<unsigned char>(byte);
        hash *= 1099511628211ull;
    }
    return hash;
}

std::int64_t Nanoseconds(const struct timespec& time)
{
    return static_cast<std::int64_t>(time.tv_sec) * 1'000'000'000 + time.tv_nsec;
}

std::int64_t Now()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

} // namespace

FileFingerprint FingerprintOf(std::string_view bytes, std::int64_t modified)
{
    return {bytes.size(), modified, HashOf(bytes), modified + SettledAfter < Now()};
}

FileFingerprint FingerprintOf(const FileImage& image)
{
    FileFingerprint fingerprint = FingerprintOf(image.bytes(), image.modified());
    // An image too large holds no bytes; its size still tells it apart.
    fingerprint.size = image.size();
    return fingerprint;
}

std::optional<std::int64_t> ModificationTime(const std::filesystem::path& path)
{
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0)
        return std::nullopt;
    return Nanoseconds(status.st_mtim);
}

std::optional<FileFingerprint> ChangeOnDisk(const FileFingerprint& remembered,
                                            const std::filesystem::path& path)
{
    struct stat status {};
    // A pipe or a device keeps no version to lose, and reading one could wait for ever.
    if (::stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode))
        return std::nullopt;
    const auto size = static_cast<std::uint64_t>(status.st_size);
    if (remembered.settled && size == remembered.size && Nanoseconds(status.st_mtim) == remembered.modified)
        return std::nullopt;
    try {
        const FileImage image(path);
        const FileFingerprint now = FingerprintOf(image);
        if (now.size == remembered.size && now.hash == remembered.hash)
            return std::nullopt;
        return now;
    } catch (const InOutError&) {
        return std::nullopt;
    }
}

} // namespace lexivane
