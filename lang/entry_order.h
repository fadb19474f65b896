#pragma once

// Adding, renaming and removing entries while keeping the order the game relies on: it finds
// an identifier by binary search, so the table must stand in ascending byte-wise order.

#include "lang/entry_table.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace lexivane {

// Whether `a` comes before `b` byte by byte, each byte unsigned, as the game compares keys.
bool SortsBefore(std::string_view a, std::string_view b);

// The slot, 1..EntryCount+1, that an entry `id` goes to: the first whose neighbours `id` sorts
// between. In a sorted table that is its place in the order; in one that is not, it still
// stands in order with the entries beside it.
std::int32_t InsertionSlot(const EntryTable& table, std::string_view id);

// The slot RenameEntry(table, slot, id) moves the entry of `slot` to, without moving it.
std::int32_t RenamedSlot(const EntryTable& table, std::int32_t slot, std::string_view id);

// Throws std::length_error when the table holds MaxEntries already.
void RequireRoomForAnEntry(const EntryTable& table);

// Puts an entry `id` with an empty text into InsertionSlot(id), the later entries moving up one
// slot; returns its slot. Throws as RequireRoomForAnEntry.
std::int32_t InsertEntry(EntryTable& table, std::string id);

// Gives the entry of `slot` the identifier `id` and moves it, its text with it, to where `id`
// goes among the others; returns its new slot.
std::int32_t RenameEntry(EntryTable& table, std::int32_t slot, std::string id);

// Removes the entry of `slot`, the later entries moving down one slot.
void DeleteEntry(EntryTable& table, std::int32_t slot);

// Puts `entry` back into `slot`, 1..EntryCount+1, where DeleteEntry took it from, the entries
// from `slot` on moving up one; in a table that is not sorted too. Throws std::out_of_range for
// another slot and as RequireRoomForAnEntry, both before anything has changed.
void RestoreEntry(EntryTable& table, std::int32_t slot, TData entry);

bool IsSortedByteWise(const EntryTable& table);

// Sorts slots 1..EntryCount by identifier; entries of the same identifier keep their order.
// Returns, for each old slot (index 1..EntryCount), its new slot; index 0 is 0.
std::vector<std::int32_t> SortByteWise(EntryTable& table);

} // namespace lexivane
