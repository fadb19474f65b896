#pragma once

// The one rule for a key's characters: what the window lets an entry be called, what check
// reports and what import refuses or warns about.

#include "rules/game_finding.h"

#include <optional>
#include <string_view>

namespace lexivane {

// The game's scripts ask for keys in capitals, digits and '_' (IsIdentifierCharacter).
enum class KeyVerdict { Fine, Empty, Blank, LowerCase, OtherCharacter };

// The first fault of `key` by its characters, in the order of KeyVerdict.
KeyVerdict JudgeKey(std::string_view key);

// A key no one could type or see as it is: import refuses it, the others it warns about.
bool KeyIsRefused(KeyVerdict verdict);

// The finding for a key whose verdict is not Fine (EmptyKey, KeyBlank, KeyLowerCase or
// KeyCharacter, with the offset of the first character concerned); none for a fine key.
std::optional<GameFinding> FindKeyFinding(std::string_view key);

} // namespace lexivane
