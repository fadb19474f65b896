#pragma once

// What the editor lets a new or renamed entry be called.

#include "lang/entry_table.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace lexivane {

// The game's key field holds eight bytes: seven characters and the zero that ends them.
inline constexpr std::size_t MaxIdentifierLength = 7;

// Capitals A to Z, digits and '_'. Inline: every key's characters are read through it.
inline bool IsIdentifierCharacter(char ch)
{
    return (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') || ch == '_';
}

enum class IdentifierFault { None, Empty, TooLong, BadCharacter, Exists, HashShared };

// Whether `id` may be given to an entry of `table`: by the characters it holds, and against the
// identifiers of slots 1..EntryCount other than `ownSlot` (0 for a new entry).
IdentifierFault CheckIdentifier(const EntryTable& table, std::string_view id, std::int32_t ownSlot = 0);

// San Andreas stores a key's hash: an identifier is a name by the rules above or a hash spelled
// 0xHASH.
inline constexpr std::size_t MaxHashedIdentifierLength = 10;

// What is typed as it is kept: a hash spelled in either case as HashSpelling does, a name in
// capitals, which the game hashes it as.
std::string HashedIdentifierOf(std::string_view typed);

struct HashedIdentifierCheck {
    IdentifierFault fault = IdentifierFault::None;
    std::string other{}; // HashShared: the identifier of the entry holding the hash already
};

// Whether `id` may be given to an entry of `table` of hashed keys: as CheckIdentifier, except
// that another entry of the same hash refuses it, Exists where it is spelled the same.
HashedIdentifierCheck CheckHashedIdentifier(const EntryTable& table, std::string_view id,
                                            std::int32_t ownSlot = 0);

} // namespace lexivane
