#include "lang/char_map_places.h"

#include "lang/program_files.h"

namespace lexivane {

std::vector<std::filesystem::path> CharMapPlaces(const std::filesystem::path& workingDir,
                                                 const std::filesystem::path& programDir)
{
    std::vector<std::filesystem::path> places{workingDir / "char.txt"};
    const std::vector<std::filesystem::path> beside =
        ProgramFilePlaces(programDir, "share/lexivane/char.txt", "data/char.txt");
    places.insert(places.end(), beside.begin(), beside.end());
    return places;
}

std::vector<std::filesystem::path> CharMapPlaces()
{
    // The working directory's map by its plain name, as messages about it name it.
    return CharMapPlaces(std::filesystem::path(), RunningProgramDir());
}

} // namespace lexivane
