#include "tools/gxt_input.h"

#include "lang/char_map.h"
#include "lang/gxt_file.h"
#include "lang/runtime_error.h"
#include "tools/tool_io.h"

#include <filesystem>
#include <vector>

namespace lexivane {

bool LoadInputFile(const std::string& path)
{
    try {
        std::vector<std::string> ids;
        const GxtLoadResult result = LoadGxtFile(path, ids);
        if (!result.loaded) {
            ReportError(path, result.refusal);
            return false;
        }
        return true;
    } catch (const std::exception& error) {
        ReportError(path, error.what());
        return false;
    }
}

CharMapChoice SelectCharMap(const Invocation& invocation)
{
    if (invocation.raw)
        return CharMapChoice::Unmapped;
    std::filesystem::path path = "char.txt";
    if (invocation.charMap) {
        path = *invocation.charMap;
    } else {
        std::error_code ignored;
        if (!std::filesystem::exists(path, ignored))
            return CharMapChoice::Unmapped;
    }
    try {
        LoadCharMap(path);
        return CharMapChoice::Mapped;
    } catch (const std::exception& error) {
        ReportError(path.string(), error.what());
        return CharMapChoice::Failed;
    }
}

std::string_view ToDisplay(std::string_view fileText, bool mapped, std::string& buffer)
{
    if (!mapped)
        return fileText;
    buffer = MapChars(fileText, MapToDisplay);
    return buffer;
}

} // namespace lexivane
