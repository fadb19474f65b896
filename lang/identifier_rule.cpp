#include "lang/identifier_rule.h"

#include <algorithm>

namespace lexivane {

bool IsIdentifierCharacter(char ch)
{
    return (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') || ch == '_';
}

IdentifierFault CheckIdentifier(const EntryTable& table, std::string_view id, std::int32_t ownSlot)
{
    if (id.empty())
        return IdentifierFault::Empty;
    if (id.size() > MaxIdentifierLength)
        return IdentifierFault::TooLong;
    if (!std::all_of(id.begin(), id.end(), IsIdentifierCharacter))
        return IdentifierFault::BadCharacter;
    for (std::int32_t slot = 1; slot <= table.EntryCount; ++slot) {
        if (slot != ownSlot && table.Entries[static_cast<std::size_t>(slot)].ID == id)
            return IdentifierFault::Exists;
    }
    return IdentifierFault::None;
}

} // namespace lexivane
