#pragma once

// Where the files that come with the program lie, found from the program's own folder, so
// that an installed program and one in its build tree both find theirs wherever they run.

#include <filesystem>
#include <optional>
#include <span>
#include <vector>

namespace lexivane {

// PREFIX/`installed` when the program lies in PREFIX/bin; `built` under the build tree when
// the program lies at its top (beside its CMakeCache.txt). None for an empty `programDir`.
std::vector<std::filesystem::path> ProgramFilePlaces(const std::filesystem::path& programDir,
                                                     const std::filesystem::path& installed,
                                                     const std::filesystem::path& built);

// The first place that holds a file (or a link to one), if any.
std::optional<std::filesystem::path> FirstExisting(std::span<const std::filesystem::path> places);

// The folder of the running program; empty where the system does not tell it.
std::filesystem::path RunningProgramDir();

} // namespace lexivane
