#include "rules/game_rules.h"

#include "lang/gxt_file.h"
#include "lang/identifier_rule.h"

namespace lexivane {

namespace {

// The game's message buffer holds 256 units, the ending one included.
constexpr GameLimits GtaIIILimits{GameFileLimit, 255, MaxIdentifierLength, 32, 223};

} // namespace

const GameLimits& LimitsOf(Game)
{
    return GtaIIILimits;
}

} // namespace lexivane
