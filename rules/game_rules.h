#pragma once

// Which game a language file is for, and the limits its loader and font set.

#include "lang/game.h"

#include <cstddef>
#include <cstdint>

namespace lexivane {

struct GameLimits {
    std::uint64_t fileSize;   // the largest file the game loads
    std::size_t textLength;   // characters of one text, without its end mark
    std::size_t keyLength;    // characters of one key, without its end mark
    unsigned char firstGlyph; // the font draws the codes firstGlyph..lastGlyph only
    unsigned char lastGlyph;
};

const GameLimits& LimitsOf(Game game);

} // namespace lexivane
