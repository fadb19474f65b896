/*
 * Keeps an entry table in key order by rotating entries through slot EntryCount. A new or restored
 * entry is built behind the last one and rotated down to its slot; a deleted one is rotated up
 * there, cleared and dropped from the count; a rename does both rotations around the change of ID.
 * Slots and room are checked before entries move, so a call refused for either leaves the table as
 * it was.
 */
#include "lang/entry_order.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>
#include <utility>

namespace lexivane {
namespace {

const std::string& idAt(const EntryTable& table, std::int32_t slot)
{
    return table.Entries[static_cast<std::size_t>(slot)].ID;
}

void requireEntrySlot(const EntryTable& table, std::int32_t slot)
{
    if (slot < 1 || slot > table.EntryCount)
        throw std::out_of_range("no entry in slot " + std::to_string(slot));
}

// Slots 0..EntryCount made, so that pointers into them hold while entries move.
TData* slotsMade(EntryTable& table)
{
    // EntryCount may stand above what is stored, and growing can move the storage, so the pointer
    // is taken only afterwards.
    table.Entries.reserveSlots(static_cast<std::size_t>(table.EntryCount) + 1);
    return table.Entries.data();
}

// Moves the entry of `slot` behind the last one, into slot EntryCount.
void moveToEnd(EntryTable& table, std::int32_t slot)
{
    TData* slots = slotsMade(table);
    // A B C D with slot 2 becomes A C D B; moveFromEnd with slot 2 turns it back.
    std::rotate(slots + slot, slots + slot + 1, slots + table.EntryCount + 1);
}

// Moves the entry of slot EntryCount into `slot`, the ones from `slot` on moving up.
void moveFromEnd(EntryTable& table, std::int32_t slot)
{
    TData* slots = slotsMade(table);
    std::rotate(slots + slot, slots + table.EntryCount, slots + table.EntryCount + 1);
}

// InsertionSlot over the table as it would stand without the entry of `skipped` (0: none).
std::int32_t insertionSlotWithout(const EntryTable& table, std::string_view id, std::int32_t skipped)
{
    std::int32_t slot = 0;
    const std::string* previous = nullptr;
    for (std::int32_t k = 1; k <= table.EntryCount; ++k) {
        if (k == skipped)
            continue;
        ++slot;
        const std::string& current = idAt(table, k);
        // With D B F and id E, slots 1 and 2 fail because E is not before D or B; slot 3 fits,
        // between B and F.
        const bool afterPrevious = previous == nullptr || SortsBefore(*previous, id);
        if (afterPrevious && SortsBefore(id, current))
            return slot;
        previous = &current;
    }
    return slot + 1;
}

} // namespace

bool SortsBefore(std::string_view a, std::string_view b)
{
    // char_traits<char> compares as unsigned char.
    return a < b;
}

std::int32_t InsertionSlot(const EntryTable& table, std::string_view id)
{
    return insertionSlotWithout(table, id, 0);
}

std::int32_t RenamedSlot(const EntryTable& table, std::int32_t slot, std::string_view id)
{
    requireEntrySlot(table, slot);
    return insertionSlotWithout(table, id, slot);
}

void RequireRoomForAnEntry(const EntryTable& table)
{
    if (table.isFull())
        throw std::length_error("the entry table is full");
}

std::int32_t InsertEntry(EntryTable& table, std::string id)
{
    RequireRoomForAnEntry(table);
    // Searched before the count goes up; otherwise the slot for the new entry would be compared as
    // an entry itself.
    const std::int32_t slot = InsertionSlot(table, id);
    ++table.EntryCount;
    TData& added = table.Entries[static_cast<std::size_t>(table.EntryCount)];
    added = TData{};
    added.ID = std::move(id);
    moveFromEnd(table, slot);
    return slot;
}

std::int32_t RenameEntry(EntryTable& table, std::int32_t slot, std::string id)
{
    // The target is counted without the renamed entry, which is how the others stand after
    // moveToEnd. Renaming slot 1 of A C E G to F gives target 3: C E G A, then C E F G.
    const std::int32_t target = RenamedSlot(table, slot, id);
    moveToEnd(table, slot);
    table.Entries[static_cast<std::size_t>(table.EntryCount)].ID = std::move(id);
    moveFromEnd(table, target);
    return target;
}

void DeleteEntry(EntryTable& table, std::int32_t slot)
{
    requireEntrySlot(table, slot);
    moveToEnd(table, slot);
    table.Entries[static_cast<std::size_t>(table.EntryCount)] = TData{};
    --table.EntryCount;
}

void RestoreEntry(EntryTable& table, std::int32_t slot, TData entry)
{
    // EntryCount + 1 is allowed: it is where a deleted last entry stood, and the rotation then
    // moves nothing.
    if (slot < 1 || slot > table.EntryCount + 1)
        throw std::out_of_range("no slot " + std::to_string(slot) + " to put an entry back into");
    RequireRoomForAnEntry(table);
    ++table.EntryCount;
    table.Entries[static_cast<std::size_t>(table.EntryCount)] = std::move(entry);
    moveFromEnd(table, slot);
}

bool IsSortedByteWise(const EntryTable& table)
{
    for (std::int32_t slot = 2; slot <= table.EntryCount; ++slot) {
        if (SortsBefore(idAt(table, slot), idAt(table, slot - 1)))
            return false;
    }
    return true;
}

std::vector<std::int32_t> SortByteWise(EntryTable& table)
{
    TData* slots = slotsMade(table);
    std::vector<std::int32_t> order(static_cast<std::size_t>(table.EntryCount));
    std::iota(order.begin(), order.end(), 1);
    std::stable_sort(order.begin(), order.end(), [slots](std::int32_t a, std::int32_t b) {
        return SortsBefore(slots[a].ID, slots[b].ID);
    });
    // Entries pass through a second vector, since placing them directly would overwrite ones not
    // yet moved.
    std::vector<TData> sorted;
    sorted.reserve(order.size());
    // The inverse of order: C A B gives order 2 3 1 and newSlot 0 3 1 2.
    std::vector<std::int32_t> newSlot(order.size() + 1, 0);
    for (std::size_t k = 0; k < order.size(); ++k) {
        sorted.push_back(std::move(slots[order[k]]));
        newSlot[static_cast<std::size_t>(order[k])] = static_cast<std::int32_t>(k + 1);
    }
    std::move(sorted.begin(), sorted.end(), slots + 1);
    return newSlot;
}

} // namespace lexivane
