#pragma once

// The game rules' findings in check's English words.

#include "rules/game_finding.h"
#include "rules/game_rules.h"
#include "tools/finding.h"

#include <string_view>

namespace lexivane {

// The kind a script matches and the detail. With `units` (one for each byte of the entry's
// text), a unit above 255 in a key name is named as \uhhhh.
Problem ProblemOf(Game game, const GameFinding& finding, std::u16string_view units = {});

} // namespace lexivane
