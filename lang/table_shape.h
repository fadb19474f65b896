#pragma once

// How a game lays out a file of tables: where the table list starts, how large a key record
// and a text unit are. The reader and the writer share it.

#include "lang/game.h"
#include "lang/table_file.h"

#include <cstdint>
#include <cstring>
#include <string_view>

namespace lexivane {

struct TableShape {
    std::uint64_t listAt = 0;      // "TABL": after San Andreas's version and unit size
    std::uint64_t recordSize = 12; // a key record: the text's offset and the key, or its hash
    std::uint64_t unitSize = 2;    // bytes a text unit
    bool hashed = false;           // keys stored as hashes, TDAT padded within itself

    std::uint64_t listStart() const { return listAt + 8; } // the first table record
};

// A number as the file stores it: four bytes, the lowest first. The bytes must be there.
inline std::uint32_t U32At(std::string_view bytes, std::uint64_t at)
{
    // Spelled out byte by byte, which the compiler makes one load of.
    const auto* b = reinterpret_cast<const std::uint8_t*>(bytes.data() + at);
    return static_cast<std::uint32_t>(b[0]) | (static_cast<std::uint32_t>(b[1]) << 8)
           | (static_cast<std::uint32_t>(b[2]) << 16) | (static_cast<std::uint32_t>(b[3]) << 24);
}

// The same stored at `out`, the lowest byte first; returns the place after it.
inline char* PutU32(char* out, std::uint64_t value)
{
    for (int i = 0; i < 4; ++i)
        out[i] = static_cast<char>((value >> (8 * i)) & 0xFF);
    return out + 4;
}

// The name or key field at `at`, whose eight bytes must be there.
inline NameField FieldAt(std::string_view bytes, std::uint64_t at)
{
    NameField field;
    std::memcpy(field.data(), bytes.data() + at, field.size());
    return field;
}

inline TableShape TableShapeOf(Game game, std::uint16_t unitBits)
{
    if (game != Game::SA)
        return {};
    return {4, 8, unitBits / 8u, true};
}

} // namespace lexivane
