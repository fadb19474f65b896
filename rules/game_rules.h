#pragma once

// Which game a language file is for, and the limits its loader and font set.

#include "lang/game.h"

#include <cstddef>
#include <cstdint>

namespace lexivane {

// Where the game sets no limit, the field holds the type's largest value.
struct GameLimits {
    std::uint64_t fileSize;   // the largest file the game loads
    std::size_t textLength;   // characters of one text, without its end mark
    std::size_t keyLength;    // characters of one key, without its end mark
    unsigned char firstGlyph; // the font draws the codes firstGlyph..lastGlyph only
    unsigned char lastGlyph;
};

const GameLimits& LimitsOf(Game game);

// Whether the rules know the controller actions a key tag of `game` may name: GTA III's only.
bool KnowsKeyNames(Game game);

} // namespace lexivane
