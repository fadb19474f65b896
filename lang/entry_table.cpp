#include "lang/entry_table.h"

namespace lexivane {

void EntryTable::make()
{
    slots_ = std::make_unique<TData[]>(Slots);
}

constinit EntryTable Entries;
std::int32_t EntryCount = 0;

} // namespace lexivane
