#include "lang/entry_reference.h"

namespace lexivane {

namespace {

// A longer key has no 0 byte within its field: the search never matches it.
bool Findable(std::string_view key)
{
    return key.size() <= MaxNameLength;
}

} // namespace

std::array<std::string, 2> ReferencedKeys(std::string_view name)
{
    std::array<std::string, 2> keys{"C0", "C1"};
    for (std::string& key : keys)
        key += name;
    return keys;
}

std::unordered_set<std::string> ReferableKeys(const TableFile& file)
{
    std::unordered_set<std::string> keys;
    if (file.tables.empty())
        return keys;
    for (const TableFileEntry& entry : file.tables.front().entries) {
        if (Findable(entry.key))
            keys.insert(entry.key);
    }
    return keys;
}

const TData* FindReferencedEntry(const std::vector<GxtTable>& tables, std::string_view key)
{
    if (tables.empty() || !Findable(key))
        return nullptr;
    const EntryTable& main = tables.front().entries;
    for (std::int32_t slot = 1; slot <= main.EntryCount; ++slot) {
        const TData& entry = main.Entries[static_cast<std::size_t>(slot)];
        if (entry.ID == key)
            return &entry;
    }
    return nullptr;
}

} // namespace lexivane
