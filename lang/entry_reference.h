#pragma once

// Liberty City Stories' "~k~ ~NAME~", with its space, draws another entry: C0NAME or C1NAME, by the player's
// controller setup. The game looks the key up as any other, in MAIN, the file's first table;
// whether it searches a mission table too is not known, so only MAIN is taken to hold them.

#include "lang/document.h"
#include "lang/game.h"
#include "lang/table_file.h"

#include <array>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace lexivane {

// Whether a key tag's name in `game` names entries of the file rather than a control action.
constexpr bool KeyTagsReferToEntries(Game game)
{
    return game == Game::LCS;
}

// The keys of the entries "~k~ ~NAME~" draws, one for each controller setup.
std::array<std::string, 2> ReferencedKeys(std::string_view name);

// Whether `key` is one a reference may draw (C0NAME, C1NAME): in those texts the game turns
// "~X~ ~T~ ~O~ ~S~" into button glyphs.
bool MayBeReferenced(std::string_view key);

// The keys of `file`'s first table that the game's search can find.
std::unordered_set<std::string> ReferableKeys(const TableFile& file);

// The entry of `key` in the first of `tables` that the game's search finds; nullptr for none.
const TData* FindReferencedEntry(const std::vector<GxtTable>& tables, std::string_view key);

} // namespace lexivane
