#pragma once

// Where char.txt is looked for, for the editor and lexivane-gxt alike: the working directory
// first, so a map beside the user's files wins; then the one that came with the program.

#include "lang/program_files.h"

#include <filesystem>
#include <vector>

namespace lexivane {

// The places in order: `workingDir`/char.txt; then share/lexivane/char.txt of the install
// prefix, or data/char.txt of the build tree, beside the program (ProgramFilePlaces).
std::vector<std::filesystem::path> CharMapPlaces(const std::filesystem::path& workingDir,
                                                 const std::filesystem::path& programDir);

// The places for this run: "char.txt" (in the working directory), then those beside the
// running program.
std::vector<std::filesystem::path> CharMapPlaces();

} // namespace lexivane
