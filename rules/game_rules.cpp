#include "rules/game_rules.h"

#include "lang/gxt_file.h"
#include "lang/identifier_rule.h"
#include "lang/table_file.h"

#include <limits>

namespace lexivane {

namespace {

// The game's message buffer holds 256 units, the ending one included.
constexpr GameLimits GtaIIILimits{GameFileLimit, 255, MaxIdentifierLength, 32, 223};

// No file size or text length is known to stop the later games' loaders. Vice City and San
// Andreas draw nothing above 0xBB; LCS's font goes on to its button glyphs at 0xE3.
constexpr std::uint64_t NoFileLimit = std::numeric_limits<std::uint64_t>::max();
constexpr std::size_t NoTextLimit = std::numeric_limits<std::size_t>::max();
constexpr GameLimits ViceCityLimits{NoFileLimit, NoTextLimit, MaxNameLength, 32, 0xBB};
constexpr GameLimits LibertyCityStoriesLimits{NoFileLimit, NoTextLimit, MaxNameLength, 32, 0xE3};
// San Andreas stores a hash of each key, not the key.
constexpr GameLimits SanAndreasLimits{NoFileLimit, NoTextLimit, NoTextLimit, 32, 0xBB};

} // namespace

const GameLimits& LimitsOf(Game game)
{
    switch (game) {
    case Game::III: return GtaIIILimits;
    case Game::VC: return ViceCityLimits;
    case Game::LCS: return LibertyCityStoriesLimits;
    case Game::SA: return SanAndreasLimits;
    }
    return GtaIIILimits;
}

bool KnowsKeyNames(Game game)
{
    // LCS's "~k~ ~NAME~" names another entry, not a controller action.
    return game == Game::III;
}

} // namespace lexivane
