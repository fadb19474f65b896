#pragma once

// What a table of a Vice City, LCS or San Andreas file holds besides its keys and texts: the bytes the game
// never reads and the order of its key records, so that an unchanged table is written back as
// it was read.

#include "lang/table_file.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace lexivane {

struct TableLayout {
    NameField nameField{};     // the TABL record's field as read
    NameField repeatedField{}; // the field at the table's offset (all tables but MAIN)
    // Each entry's key field as read, in the order the entries were read (their slots then).
    std::vector<NameField> keyFields{};
    // The key records' order as read, indices of those entries.
    std::vector<std::uint32_t> keyRecordOrder{};
    // The bytes after the table; none: zeros up to a multiple of 4.
    std::optional<std::string> padding{};
    // San Andreas: each entry's hash as read, in the order the entries were read.
    std::vector<std::uint32_t> keyHashes{};
    // San Andreas: the bytes within TDAT after the last text.
    std::optional<std::string> dataPadding{};
};

} // namespace lexivane
