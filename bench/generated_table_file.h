#pragma once

// Files of many tables for the benchmarks, generated from a seed: the same bytes on every run.

#include "lang/table_file.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace lexivane::bench {

struct GeneratedTablesShape {
    Game game;         // Vice City or LCS: keys and 16-bit texts; San Andreas: hashes and 8-bit texts
    int missionTables; // after MAIN
    int mainKeys;
    int fewestMissionKeys; // each mission table's keys are drawn evenly from these bounds
    int mostMissionKeys;
    std::size_t meanTextLength; // units per text, on average
};

// Vice City's own size: MAIN and 78 mission tables, about 4,600 keys, about 0.5 MB.
inline constexpr GeneratedTablesShape ViceCityFile{Game::VC, 78, 1500, 10, 70, 48};
// San Andreas's own size: MAIN and 126 mission tables, 16,588 keys, about 0.7 MB.
inline constexpr GeneratedTablesShape SanAndreasFile{Game::SA, 126, 5500, 88, 88, 34};

// A file of that shape: mission tables in name order after MAIN, keys of at most 7 characters
// (San Andreas stores their hashes), texts of the generated shape as units of the game's
// letters, stored in another order than their keys as the shipped files store them; no padding
// given, so the writer pads to 4 between tables.
TableFile GenerateTableFile(GeneratedTablesShape shape, std::uint32_t seed = 1);

// Its bytes, as the table writer stores them.
std::string GenerateTableFileBytes(GeneratedTablesShape shape, std::uint32_t seed = 1);

} // namespace lexivane::bench
