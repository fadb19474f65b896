#pragma once

// Whole-file reading and safe replacing, with failures as the run time's InOutError.

#include <filesystem>
#include <string>
#include <string_view>

namespace lexivane {

// The file's bytes, read in one go.
std::string ReadWholeFile(const std::filesystem::path& path);

// Writes `bytes` to a temporary file beside `path` and renames it over `path` once the
// file is complete and closed. On failure the temporary is removed and an existing
// target stays as it was. An existing target keeps its permission bits; one the user
// may not write is refused, as creating it anew would be.
void ReplaceFileSafely(const std::filesystem::path& path, std::string_view bytes);

} // namespace lexivane
