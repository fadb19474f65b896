/*
 * Builds the keys a reference can draw and looks them up in the first table. Keys longer than
 * MaxNameLength are left out of the set and never found, even when the table holds them.
 */
#include "lang/entry_reference.h"

#include <algorithm>

namespace lexivane {

namespace {

// A longer key has no 0 byte within its field: the search never matches it.
bool Findable(std::string_view key)
{
    return key.size() <= MaxNameLength;
}

} // namespace

namespace {

constexpr std::array<std::string_view, 2> ReferencePrefixes{"C0", "C1"};

} // namespace

// FOO gives C0FOO and C1FOO. The length is not checked here; FindReferencedEntry turns down a key
// that came out too long.
std::array<std::string, 2> ReferencedKeys(std::string_view name)
{
    std::array<std::string, 2> keys;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        keys[i] = ReferencePrefixes[i];
        keys[i] += name;
    }
    return keys;
}

bool MayBeReferenced(std::string_view key)
{
    return std::ranges::any_of(ReferencePrefixes, [key](std::string_view prefix) { return key.starts_with(prefix); });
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
    // A scan from slot 1 also works in an unsorted table and returns the first of equal keys. The
    // pointer leads into the table, so it must not be kept across changes to it.
    for (std::int32_t slot = 1; slot <= main.EntryCount; ++slot) {
        const TData& entry = main.Entries[static_cast<std::size_t>(slot)];
        if (entry.ID == key)
            return &entry;
    }
    return nullptr;
}

} // namespace lexivane
