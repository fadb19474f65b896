#pragma once

// Tests only: puts the program-wide entry table into a known state.

#include "lang/entry_table.h"

#include <string>
#include <utility>
#include <vector>

namespace lexivane::testing {

// Empties every slot and sets EntryCount 0.
inline void ClearEntryTable()
{
    for (TData& slot : Entries) {
        slot = TData{};
    }
    EntryCount = 0;
}

// Fills slots 1.. with (identifier, text) pairs and sets EntryCount to their number.
inline void FillEntryTable(const std::vector<std::pair<std::string, std::string>>& entries)
{
    ClearEntryTable();
    std::size_t slot = 1;
    for (const auto& [id, text] : entries) {
        Entries[slot++] = TData{id, text, {}};
    }
    EntryCount = static_cast<std::int32_t>(entries.size());
}

} // namespace lexivane::testing
