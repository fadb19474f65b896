#pragma once

// What in one entry of an open document could make the game misbehave, as the window lists it
// for every entry.

#include "lang/entry_table.h"
#include "rules/game_finding.h"
#include "rules/game_rules.h"

#include <string_view>
#include <vector>

namespace lexivane {

// For `entry`, whose text is `markup` in display characters: KeyLength, the key rule's
// finding, WideUnits, TextLength, then the markup's (markup_rules.h), each naming the key.
std::vector<GameFinding> FindStoredEntryFindings(Game game, const TData& entry, std::string_view markup);

} // namespace lexivane
