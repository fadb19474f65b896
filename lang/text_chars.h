#pragma once

// The display characters (Windows-1252) of a document's texts, as the editor shows and takes
// them: GTA III's through char.txt (CharMap), the later games' through their own map.

#include "lang/entry_table.h"
#include "lang/game.h"
#include "lang/unit_char_map.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace lexivane {

class TextChars {
public:
    explicit TextChars(Game game);
    // A user's map (a fan translation's letters) in place of the game's.
    explicit TextChars(const UnitCharMap& map) : map_(map) {}

    // The entry's text in display characters; a unit the map does not name shows as its byte.
    std::string display(const TData& entry) const;
    // The byte text (a byte a unit) that stores `display`.
    std::string stored(std::string_view display) const;
    // The position of the first display character the map cannot store; npos when none.
    std::size_t firstUnstorable(std::string_view display) const;
    // Whether a unit of the entry has no display character (a unit above 255 among them): its
    // text is then kept as read, not edited.
    bool keptAsRead(const TData& entry) const;
    // Each stored byte's display character, a to z then turned into A to Z, as
    // CapitalDisplayTable gives for char.txt.
    std::array<char, 256> capitalDisplayTable() const;

private:
    std::optional<UnitCharMap> map_; // none for GTA III: char.txt's
};

} // namespace lexivane
