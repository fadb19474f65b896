#pragma once

// The commands on a file of tables (Vice City, LCS, San Andreas), once it is read: each line
// names the table beside the key (San Andreas's by name, or 0xHASH while it has none).

#include "lang/table_file.h"
#include "lang/unit_char_map.h"
#include "tools/gxt_input.h"
#include "tools/invocation.h"

#include <optional>
#include <string>
#include <string_view>

namespace lexivane {

// The map of the file's game, or the user's (--charmap), or every byte as itself (--raw).
// Reports why and returns none when the user's cannot be read.
std::optional<UnitCharMap> SelectUnitCharMap(const Invocation& invocation, Game game);

// TABLE<TAB>KEY lines, in the file's order.
void ListTableFile(const TableFile& file, std::string& out);

// The entry's TABLE<TAB>text: in `table` only when given, else MAIN first, then every table.
// San Andreas's key is found by its hash: `key` is a name, hashed, or 0xHASH.
int ShowInTableFile(const std::string& path, const TableFile& file, const Invocation& invocation,
                    std::string_view key);

// TABLE<TAB>KEY<TAB>text for each text holding `folded` (already folded to capitals).
int FindInTableFile(const TableFile& file, const UnitCharMap& map, std::string_view folded, std::string& out);

// The file of tables `input` holds as text form 2, written from its bytes, or as a CSV table
// (--format csv), written from its document.
int ExportTableFile(const std::string& path, const InputFile& input, const Invocation& invocation);

// Form 2 text to a table file.
int ImportTableText(const std::string& source, std::string_view text, const Invocation& invocation);

// A CSV table with a table column to a table file of the game given (Vice City by default).
int ImportTableCsv(const std::string& source, std::string_view csv, const Invocation& invocation);

// The findings of CheckTableFile, each with its table and key.
int CheckTableFileFindings(const std::string& path, const TableFile& file, std::string& out,
                           const Invocation& invocation);

} // namespace lexivane
