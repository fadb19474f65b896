#include "lang/entry_table.h"

namespace lexivane {

std::array<TData, MaxEntries + 1> Entries;
std::int32_t EntryCount = 0;

} // namespace lexivane
