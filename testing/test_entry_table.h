#pragma once

// Tests only: entry tables in a known state, and what they hold.

#include "lang/entry_table.h"

#include <string>
#include <utility>
#include <vector>

namespace lexivane::testing {

// Empties every slot of `table` and sets its EntryCount 0.
inline void ClearEntryTable(EntryTable& table)
{
    table = EntryTable{};
}

// Fills slots 1.. of `table` with (identifier, text) pairs and sets EntryCount to their number.
inline void FillEntryTable(EntryTable& table, const std::vector<std::pair<std::string, std::string>>& entries)
{
    ClearEntryTable(table);
    std::size_t slot = 1;
    for (const auto& [id, text] : entries) {
        table.Entries[slot++] = TData{id, text, {}};
    }
    table.EntryCount = static_cast<std::int32_t>(entries.size());
}

// The identifiers of slots 1..EntryCount, in slot order.
inline std::vector<std::string> TableIds(const EntryTable& table)
{
    std::vector<std::string> ids;
    for (std::int32_t slot = 1; slot <= table.EntryCount; ++slot) {
        ids.push_back(table.Entries[static_cast<std::size_t>(slot)].ID);
    }
    return ids;
}

} // namespace lexivane::testing
