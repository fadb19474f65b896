/*
 * Decides whether an identifier may be given to an entry, for tables keyed by name and for tables
 * keyed by hash. Both checks test the spelling first, then scan the used slots for a clash, and
 * the first fault found is returned. HashedIdentifierOf brings typed text to its kept form, the
 * form CheckHashedIdentifier expects.
 */
#include "lang/identifier_rule.h"

#include "lang/key_hash.h"

#include <algorithm>

namespace lexivane {

IdentifierFault CheckIdentifier(const EntryTable& table, std::string_view id, std::int32_t ownSlot)
{
    if (id.empty())
        return IdentifierFault::Empty;
    if (id.size() > MaxIdentifierLength)
        return IdentifierFault::TooLong;
    if (!std::all_of(id.begin(), id.end(), IsIdentifierCharacter))
        return IdentifierFault::BadCharacter;
    for (std::int32_t slot = 1; slot <= table.EntryCount; ++slot) {
        // Skipping ownSlot lets an entry keep its name; the default 0 skips nothing, as the scan
        // starts at 1.
        if (slot != ownSlot && table.Entries[static_cast<std::size_t>(slot)].ID == id)
            return IdentifierFault::Exists;
    }
    return IdentifierFault::None;
}

std::string HashedIdentifierOf(std::string_view typed)
{
    std::string id(typed);
    for (char& ch : id) {
        if (ch >= 'a' && ch <= 'z')
            ch = static_cast<char>(ch - 'a' + 'A');
    }
    // Capitalising turned 0x1a2b3c4d into 0X1A2B3C4D; the prefix gets its small x back before the
    // spelling is tested.
    if (id.size() == 10 && id.starts_with("0X"))
        id[1] = 'x';
    if (const auto hash = HashOfSpelling(id))
        return HashSpelling(*hash);
    return id;
}

HashedIdentifierCheck CheckHashedIdentifier(const EntryTable& table, std::string_view id,
                                            std::int32_t ownSlot)
{
    if (id.empty())
        return {IdentifierFault::Empty};
    // A spelled hash has ten characters and a small x, so the name rules would refuse it.
    if (!HashOfSpelling(id)) {
        if (id.size() > MaxIdentifierLength)
            return {IdentifierFault::TooLong};
        if (!std::all_of(id.begin(), id.end(), IsIdentifierCharacter))
            return {IdentifierFault::BadCharacter};
    }
    const std::uint32_t hash = HashOfIdentifier(id);
    for (std::int32_t slot = 1; slot <= table.EntryCount; ++slot) {
        const std::string& other = table.Entries[static_cast<std::size_t>(slot)].ID;
        if (slot != ownSlot && HashOfIdentifier(other) == hash)
            return other == id ? HashedIdentifierCheck{IdentifierFault::Exists}
                               : HashedIdentifierCheck{IdentifierFault::HashShared, other};
    }
    return {};
}

} // namespace lexivane
