#pragma once

// Which character a game draws for a text unit: each game's own map, built in, or a user's map
// file in char.txt's format in its place. Display characters are Windows-1252 bytes.

#include "lang/char_map.h"
#include "lang/table_file.h"

#include <array>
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
    // The pairs as given, later ones winning; a unit is named once both sides agree.
    struct Pairs;
    explicit UnitCharMap(const Pairs& pairs);

    // Resolved once, as every unit of every text passes through one of them: 0 stands for none.
    std::array<unsigned char, 256> displayOfUnit_{}; // by unit (units above 255 have none)
    std::array<char16_t, 256> unitOfDisplay_{};
};

inline std::optional<unsigned char> UnitCharMap::display(char16_t unit) const
{
    if (unit > 0xFF || displayOfUnit_[unit] == 0)
        return std::nullopt;
    return displayOfUnit_[unit];
}

inline std::optional<char16_t> UnitCharMap::unit(unsigned char display) const
{
    if (unitOfDisplay_[display] == 0)
        return std::nullopt;
    return unitOfDisplay_[display];
}

// A user's map file (char.txt's format). Throws InOutError when it cannot be read and
// ConvertError for a line that does not convert.
UnitCharMap LoadUnitCharMap(const std::filesystem::path& path);

} // namespace lexivane
