#include "lang/entry_order.h"

#include "lang/entry_table.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>

namespace lexivane {
namespace {

TData* slotAt(std::int32_t slot)
{
    return Entries.begin() + slot;
}

void requireEntrySlot(std::int32_t slot)
{
    if (slot < 1 || slot > EntryCount)
        throw std::out_of_range("no entry in slot " + std::to_string(slot));
}

// Moves the entry of `slot` behind the last one, into slot EntryCount.
void moveToEnd(std::int32_t slot)
{
    std::rotate(slotAt(slot), slotAt(slot + 1), slotAt(EntryCount + 1));
}

// Moves the entry of slot EntryCount into `slot`, the ones from `slot` on moving up.
void moveFromEnd(std::int32_t slot)
{
    std::rotate(slotAt(slot), slotAt(EntryCount), slotAt(EntryCount + 1));
}

} // namespace

bool SortsBefore(std::string_view a, std::string_view b)
{
    // char_traits<char> compares as unsigned char.
    return a < b;
}

std::int32_t InsertionSlot(std::string_view id)
{
    for (std::int32_t slot = 1; slot <= EntryCount; ++slot) {
        const bool afterPrevious = slot == 1 || SortsBefore(slotAt(slot - 1)->ID, id);
        if (afterPrevious && SortsBefore(id, slotAt(slot)->ID))
            return slot;
    }
    return EntryCount + 1;
}

std::int32_t InsertEntry(std::string id)
{
    if (EntryCount >= MaxEntries)
        throw std::length_error("the entry table is full");
    const std::int32_t slot = InsertionSlot(id);
    ++EntryCount;
    *slotAt(EntryCount) = TData{};
    slotAt(EntryCount)->ID = std::move(id);
    moveFromEnd(slot);
    return slot;
}

std::int32_t RenameEntry(std::int32_t slot, std::string id)
{
    requireEntrySlot(slot);
    moveToEnd(slot);
    --EntryCount;
    const std::int32_t target = InsertionSlot(id);
    ++EntryCount;
    slotAt(EntryCount)->ID = std::move(id);
    moveFromEnd(target);
    return target;
}

void DeleteEntry(std::int32_t slot)
{
    requireEntrySlot(slot);
    moveToEnd(slot);
    *slotAt(EntryCount) = TData{};
    --EntryCount;
}

bool IsSortedByteWise()
{
    return std::is_sorted(slotAt(1), slotAt(EntryCount + 1), [](const TData& a, const TData& b) {
        return SortsBefore(a.ID, b.ID);
    });
}

std::vector<std::int32_t> SortByteWise()
{
    std::vector<std::int32_t> order(static_cast<std::size_t>(EntryCount));
    std::iota(order.begin(), order.end(), 1);
    std::stable_sort(order.begin(), order.end(), [](std::int32_t a, std::int32_t b) {
        return SortsBefore(slotAt(a)->ID, slotAt(b)->ID);
    });
    std::vector<TData> sorted;
    sorted.reserve(order.size());
    std::vector<std::int32_t> newSlot(order.size() + 1, 0);
    for (std::size_t k = 0; k < order.size(); ++k) {
        sorted.push_back(std::move(*slotAt(order[k])));
        newSlot[static_cast<std::size_t>(order[k])] = static_cast<std::int32_t>(k + 1);
    }
    std::move(sorted.begin(), sorted.end(), slotAt(1));
    return newSlot;
}

} // namespace lexivane
