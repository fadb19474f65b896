#include "tools/gxt_input.h"

#include "lang/char_map.h"
#include "lang/char_map_places.h"
#include "lang/runtime_error.h"
#include "tools/error_words.h"
#include "tools/tool_io.h"

#include <filesystem>

namespace lexivane {

bool ViewInputFile(const std::string& path, InputFile& input)
{
    try {
        input.image.emplace(path, GxtMagic);
        input.view = ViewGxtImage(*input.image);
        if (input.view.refusal) {
            ReportRefusal(path, *input.view.refusal);
            return false;
        }
        return true;
    } catch (const std::exception& error) {
        ReportFailure(path, error);
        return false;
    }
}

std::string_view FileText(const GxtEntryView& entry, std::string& buffer, std::u16string& units)
{
    DecodeKeptText(entry, buffer, units);
    return buffer;
}

CharMapChoice SelectCharMap(const Invocation& invocation)
{
    if (invocation.raw)
        return CharMapChoice::Unmapped;
    std::filesystem::path path;
    if (invocation.charMap) {
        path = *invocation.charMap;
    } else if (const auto found = FirstExisting(CharMapPlaces())) {
        path = *found;
    } else {
        return CharMapChoice::Unmapped;
    }
    try {
        const ToolLanguage language = MessageLanguage();
        for (const CharMapWarning& warning : LoadCharMap(path))
            ReportError(path.string(), CharMapWarningWords(warning, language));
        return CharMapChoice::Mapped;
    } catch (const std::exception& error) {
        ReportFailure(path.string(), error);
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
