#pragma once

// How a translators' format names an entry: its key in the text form's notation, and in a file
// of tables TABLE:KEY. The one place that says it.

#include "lang/table_file.h"

#include <optional>
#include <string>
#include <string_view>

namespace lexivane {

// The entry's name in a PO message context or a CSV key column.
std::string MessageContext(std::string_view key);

// The key a message context names, in `key`; the reason when it names none.
std::optional<std::string> KeyOfContext(std::string_view context, std::string& key);

// An entry of a file of tables: TABLE:KEY, a ':' in the table's name written \x3A.
std::string MessageContext(std::string_view table, std::string_view key);

// San Andreas's entry: TABLE:KEY with the key as form 2 spells it (NAME, 0xHASH or NAME 0xHASH).
std::string HashedMessageContext(std::string_view table, const TableFileEntry& entry);

// The table and key (name and hash) a San Andreas TABLE:KEY names; the reason when it names none.
std::optional<std::string> TableHashedKeyOfContext(std::string_view context, std::string& table,
                                                   TableFileEntry& entry);

// The table and key TABLE:KEY names; the reason when it names none.
std::optional<std::string> TableKeyOfContext(std::string_view context, std::string& table, std::string& key);

// A table's name as MessageContext spells it, for a CSV table column.
std::string TableContext(std::string_view table);

// The table a table column names; the reason when it names none.
std::optional<std::string> TableOfContext(std::string_view context, std::string& table);

// A key of a file of tables as a CSV key column spells it; the reason when it names none.
std::optional<std::string> TableKeyOfField(std::string_view field, std::string& key);

} // namespace lexivane
