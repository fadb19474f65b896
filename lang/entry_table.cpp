#include "lang/entry_table.h"

#include <stdexcept>
#include <string>

namespace lexivane {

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
