#pragma once

// A file of tables (Vice City, LCS) as a CSV table for spreadsheets: the record
// "table,key,text" first, then one record an entry, every table's in the file's order, all
// three fields in text form 2's notation.

#include "lang/table_file.h"
#include "lang/unit_char_map.h"
#include "tools/table_text_form.h"

#include <string>
#include <string_view>

namespace lexivane {

inline constexpr std::string_view TableCsvHeader = "table,key,text";

// Whether the CSV's first record names the columns of a file of tables.
bool IsTableCsv(std::string_view csv);

// The whole table. What only the text form keeps (HoldsUnreadBytes) is not in it.
void AppendTableCsv(std::string& out, const TableFile& file, const UnitCharMap& map);

// A file of `game` from a CSV table, texts through `map`. The records of one table make it
// wherever they stand, in their order; the tables come in the order they are first named.
// Every record that does not read is refused, by the line it starts on.
TableTextFormParse ReadTableCsv(std::string_view csv, Game game, const UnitCharMap& map);

} // namespace lexivane
