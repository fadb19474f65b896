#pragma once

// The character map read from char.txt: pairs of a display character (Windows-1252) and
// the file byte that stands for it in a language file.

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace lexivane {

inline constexpr std::uint8_t MapToFile = 0;    // compare column 0 (display), yield column 1
inline constexpr std::uint8_t MapToDisplay = 1; // compare column 1 (file), yield column 0
inline constexpr int CharMapPairs = 127;

using CharMapTable = std::array<std::array<std::uint8_t, 2>, CharMapPairs>;

// Pair k: [0] the display character, [1] the file byte. All zero until loaded.
extern CharMapTable CharMap;

// What LoadCharMap read in part only. `line` counts from 1.
struct CharMapWarning {
    enum class Kind {
        NotAByte,    // `value` is outside 0 to 255; its lowest 8 bits are used
        LineIgnored, // `line` and the ones after it lie beyond the pairs there are
    };
    Kind kind;
    int line;
    std::int32_t value;
};

// Reads the lines of a char.txt image into `pairs`, one pair a line, as LoadCharMap does, with
// its warnings. Throws ConvertError (with the line) for a line whose field does not convert;
// the pairs before stay set.
std::vector<CharMapWarning> ReadCharMapPairs(std::string_view bytes, CharMapTable& pairs);

// Reads `path` (char.txt in the working directory by default) into CharMap, which it
// empties first; lines after the 127th are ignored, the first of them named in a warning.
// Throws InOutError when the file cannot be read and ConvertError (with the line) for a
// line whose field does not convert; the pairs of the lines before stay loaded.
std::vector<CharMapWarning> LoadCharMap(const std::filesystem::path& path = "char.txt");

// Converts every byte through the map; the result has the length of `text`.
std::string MapChars(std::string_view text, std::uint8_t direction);

// As MapChars, into `out`: a caller mapping many texts in turn reuses its room.
void MapCharsInto(std::string_view text, std::uint8_t direction, std::string& out);

// Whether a display character can be stored: mapped to the file and back it gives itself, and
// its file byte is not 0, which would end the text there.
bool DisplayCharStorable(char display);

// The position of the first display character of `text` that cannot be stored; npos when
// every one can.
std::size_t FirstUnstorable(std::string_view text);

// The position of the first file byte of `text` that does not come back when it is shown and
// stored again (two file bytes that show as one display character); npos when every one does.
std::size_t FirstNotComingBack(std::string_view text);

// Each file byte's display character, the letters a to z then turned into A to Z: a text
// search folds through it in one step, without a mapped copy of each text.
std::array<char, 256> CapitalDisplayTable();

} // namespace lexivane
