/*
 * Widens entry texts to 16-bit units and backs the slot storage that grows on demand.
 */
#include "lang/entry_table.h"

#include <stdexcept>
#include <string>

namespace lexivane {

std::u16string UnitsOf(const TData& entry)
{
    if (!entry.Units.empty())
        return entry.Units;
    std::u16string units(entry.Text.size(), u'\0');
    // Without the cast, byte 0xC4 would become unit 0xFFC4 where char is signed, not 0x00C4.
    for (std::size_t i = 0; i < entry.Text.size(); ++i)
        units[i] = static_cast<unsigned char>(entry.Text[i]);
    return units;
}

void EntrySlots::grow(std::size_t count)
{
    if (count > Slots)
        throw std::out_of_range("no slot " + std::to_string(count - 1) + " in an entry table");
    stored_.resize(count);
}

const TData& EntrySlots::empty()
{
    static const TData none;
    return none;
}

} // namespace lexivane
