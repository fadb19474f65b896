#include "lang/char_map_places.h"

#include <system_error>

namespace lexivane {
namespace {

constexpr const char* CharMapName = "char.txt";

bool isFile(const std::filesystem::path& path)
{
    std::error_code ignored;
    return std::filesystem::is_regular_file(path, ignored);
}

// The folder of the running program; empty where the system does not tell it.
std::filesystem::path runningProgramDir()
{
    std::error_code failed;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", failed);
    return failed ? std::filesystem::path() : program.parent_path();
}

} // namespace

std::vector<std::filesystem::path> CharMapPlaces(const std::filesystem::path& workingDir,
                                                 const std::filesystem::path& programDir)
{
    std::vector<std::filesystem::path> places{workingDir / CharMapName};
    if (programDir.empty())
        return places;
    if (programDir.filename() == "bin")
        places.push_back(programDir.parent_path() / "share" / "lexivane" / CharMapName);
    if (isFile(programDir / "CMakeCache.txt"))
        places.push_back(programDir / "data" / CharMapName);
    return places;
}

std::vector<std::filesystem::path> CharMapPlaces()
{
    // The working directory's map by its plain name, as messages about it name it.
    return CharMapPlaces(std::filesystem::path(), runningProgramDir());
}

std::optional<std::filesystem::path> FirstExisting(std::span<const std::filesystem::path> places)
{
    for (const std::filesystem::path& place : places) {
        if (isFile(place))
            return place;
    }
    return std::nullopt;
}

} // namespace lexivane
