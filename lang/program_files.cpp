/*
 * Works out where a program's own files may lie and picks the first that exists. RunningProgramDir
 * can supply the directory, ProgramFilePlaces lists candidates from it, and FirstExisting tests
 * them in order.
 */
#include "lang/program_files.h"

#include <system_error>

namespace lexivane {

std::vector<std::filesystem::path> ProgramFilePlaces(const std::filesystem::path& programDir,
                                                     const std::filesystem::path& installed,
                                                     const std::filesystem::path& built)
{
    std::vector<std::filesystem::path> places;
    if (programDir.empty())
        return places;
    // For /opt/app/bin the installed path is taken from /opt/app.
    if (programDir.filename() == "bin")
        places.push_back(programDir.parent_path() / installed);
    // With an error code passed in, a failed check counts as false instead of throwing.
    std::error_code ignored;
    if (std::filesystem::is_regular_file(programDir / "CMakeCache.txt", ignored))
        places.push_back(programDir / built);
    return places;
}

std::optional<std::filesystem::path> FirstExisting(std::span<const std::filesystem::path> places)
{
    for (const std::filesystem::path& place : places) {
        std::error_code ignored;
        if (std::filesystem::is_regular_file(place, ignored))
            return place;
    }
    return std::nullopt;
}

std::filesystem::path RunningProgramDir()
{
    std::error_code failed;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", failed);
    // An unreadable link gives an empty path, for which ProgramFilePlaces returns no places.
    return failed ? std::filesystem::path() : program.parent_path();
}

} // namespace lexivane
