#pragma once

// Where char.txt is looked for, for the editor and lexivane-gxt alike: the working directory
// first, so a map beside the user's files wins; then the one that came with the program.

#include <filesystem>
#include <optional>
#include <span>
#include <vector>

namespace lexivane {

// The places in order: `workingDir`/char.txt; PREFIX/share/lexivane/char.txt when the
// program lies in PREFIX/bin; data/char.txt of the build tree when the program lies at the
// top of one (beside its CMakeCache.txt).
std::vector<std::filesystem::path> CharMapPlaces(const std::filesystem::path& workingDir,
                                                 const std::filesystem::path& programDir);

// The places for this run: "char.txt" (in the working directory), then those beside the
// running program.
std::vector<std::filesystem::path> CharMapPlaces();

// The first place that holds a file (or a link to one), if any.
std::optional<std::filesystem::path> FirstExisting(std::span<const std::filesystem::path> places);

} // namespace lexivane
