#pragma once

// What the editor lets a new or renamed entry be called.

#include "lang/entry_table.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace lexivane {

// The game's key field holds eight bytes: seven characters and the zero that ends them.
inline constexpr std::size_t MaxIdentifierLength = 7;

// Capitals A to Z, digits and '_'.
bool IsIdentifierCharacter(char ch);

enum class IdentifierFault { None, Empty, TooLong, BadCharacter, Exists };

// Whether `id` may be given to an entry of `table`: by the characters it holds, and against the
// identifiers of slots 1..EntryCount other than `ownSlot` (0 for a new entry).
IdentifierFault CheckIdentifier(const EntryTable& table, std::string_view id, std::int32_t ownSlot = 0);

} // namespace lexivane
