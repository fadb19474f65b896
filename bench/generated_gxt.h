#pragma once

// Language files for the benchmarks, generated from a seed: the same bytes on every run.

#include "bench/seeded_draw.h"
#include "lang/entry_table.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace lexivane::bench {

struct GeneratedShape {
    int entries;
    std::size_t meanTextLength; // file characters per text, on average
};

// A merged modder's file: 16384 entries, about 5 MB.
inline constexpr GeneratedShape LargeFile{16384, 145};
// The game's own size: 2,700 entries, about 250 KB.
inline constexpr GeneratedShape GameFile{2700, 39};

// Fills `table` with entries of that shape, identifiers in sorted order as the game needs
// them. Texts are in file characters: words, colour tags, key tags, placeholders, line breaks
// and accented letters as the file bytes 128-176.
void FillEntryTable(EntryTable& table, GeneratedShape shape, std::uint32_t seed = 1);

// One text of exactly `length` file characters of the same shape.
std::string GenerateText(std::size_t length, std::uint32_t seed = 1);
std::string GenerateText(std::size_t length, Draw& draw);

// A text length around `mean`: spread evenly from a fifth of it to nine fifths.
std::size_t DrawTextLength(std::size_t mean, Draw& draw);

// The bytes of a language file of that shape.
std::string GenerateGxtBytes(GeneratedShape shape, std::uint32_t seed = 1);

} // namespace lexivane::bench
