#pragma once

// How a game lays out a file of tables: where the table list starts, how large a key record
// and a text unit are. The reader and the writer share it.

#include "lang/game.h"

#include <cstdint>

namespace lexivane {

struct TableShape {
    std::uint64_t listAt = 0;      // "TABL": after San Andreas's version and unit size
    std::uint64_t recordSize = 12; // a key record: the text's offset and the key, or its hash
    std::uint64_t unitSize = 2;    // bytes a text unit
    bool hashed = false;           // keys stored as hashes, TDAT padded within itself

    std::uint64_t listStart() const { return listAt + 8; } // the first table record
};

inline TableShape TableShapeOf(Game game, std::uint16_t unitBits)
{
    if (game != Game::SA)
        return {};
    return {4, 8, unitBits / 8u, true};
}

} // namespace lexivane
