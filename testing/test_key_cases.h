#pragma once

// Tests only: keys and their verdict under the key rule, one table for the rule itself, for
// check on a language file, for import of the text form and for the window's naming of entries.

#include "rules/key_rule.h"

#include <array>
#include <string_view>

namespace lexivane::testing {

struct KeyCase {
    std::string_view key; // bytes
    KeyVerdict verdict;
    std::size_t offset; // of the first character the verdict is about; 0 for Fine and Empty
};

inline constexpr std::array<KeyCase, 19> KeyCases{{
    {"A", KeyVerdict::Fine, 0},
    {"AB_12_Z", KeyVerdict::Fine, 0},
    {"_", KeyVerdict::Fine, 0},
    {"0", KeyVerdict::Fine, 0},
    {"", KeyVerdict::Empty, 0},
    {"A B", KeyVerdict::Blank, 1},
    {" A", KeyVerdict::Blank, 0},
    {"A ", KeyVerdict::Blank, 1},
    {"\r", KeyVerdict::Blank, 0},
    {"AB\t", KeyVerdict::Blank, 2},
    {"\nA", KeyVerdict::Blank, 0},
    {"a b", KeyVerdict::Blank, 1},
    {"abc", KeyVerdict::LowerCase, 0},
    {"ALPHa", KeyVerdict::LowerCase, 4},
    {"A-B", KeyVerdict::OtherCharacter, 1},
    {"x-y", KeyVerdict::OtherCharacter, 1},
    {"\xC4RGER", KeyVerdict::OtherCharacter, 0},
    {"A\x01", KeyVerdict::OtherCharacter, 1},
    {"KEY.1", KeyVerdict::OtherCharacter, 3},
}};

} // namespace lexivane::testing
