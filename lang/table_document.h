#pragma once

// A file of tables (Vice City, LCS) as the document's tables and back: entry i of a table is
// slot i+1, its key the identifier, its 16-bit text kept as entry tables keep texts.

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
TableFile FileOfTables(Game game, const std::vector<GxtTable>& tables);

} // namespace lexivane
