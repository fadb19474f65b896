#pragma once

// Which character a game draws for a text unit: each game's own map, built in, or a user's map
// file in char.txt's format in its place. Display characters are Windows-1252 bytes.

#include "lang/char_map.h"
#include "lang/table_file.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>

namespace lexivane {

// A unit is named when it and its display character map to each other; the others (every unit
// above 255 among them) have no character and are kept as they are.
class UnitCharMap {
public:
    // The game's own map: ASCII, then the game's letters above 0x7F.
    static UnitCharMap BuiltIn(Game game);
    // Pairs read from char.txt, over every byte standing for itself, later pairs winning:
    // the meaning char.txt has for GTA III's files.
    static UnitCharMap FromPairs(const CharMapTable& pairs);

    std::optional<unsigned char> display(char16_t unit) const;
    std::optional<char16_t> unit(unsigned char display) const;

private:
    UnitCharMap();
    void set(unsigned char display, char16_t unit);

    static constexpr std::int16_t None = -1;
    std::array<std::int16_t, 256> displayOfUnit_;  // by unit (units above 255 have none)
    std::array<std::int16_t, 256> unitOfDisplay_;
};

// A user's map file (char.txt's format). Throws InOutError when it cannot be read and
// ConvertError for a line that does not convert.
UnitCharMap LoadUnitCharMap(const std::filesystem::path& path);

} // namespace lexivane
