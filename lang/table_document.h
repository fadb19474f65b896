#pragma once

// A file of tables (Vice City, LCS, San Andreas) as the document's tables and back: entry i of a
// table is slot i+1, its key the identifier, its text kept as entry tables keep texts. San
// Andreas's identifier is the key's name where known, else its hash spelled 0xHASH; the hash
// read stays in the layout so that an unchanged table keeps its record order.

#include "lang/document.h"
#include "lang/table_file.h"

#include <cstdint>
#include <vector>

namespace lexivane {

// The file's tables, each with its layout; returns how many text units are above 255.
std::int64_t TablesOfFile(TableFile&& file, std::vector<GxtTable>& tables);

// The file the tables make for `game`. Key fields whose bytes the game never reads go back to
// the entries that still hold their key, in order; the key records keep their order as read
// while a table's keys stand as they were read.
TableFile FileOfTables(Game game, const std::vector<GxtTable>& tables, std::uint16_t unitBits = 8);

} // namespace lexivane
