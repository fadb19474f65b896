#pragma once

// The entries of the language file opened last: the program's only store of entry data.
// Strings are 8-bit: identifiers and texts hold file characters exactly as read.

#include <array>
#include <cstdint>
#include <string>

namespace lexivane {

struct TData {
    std::string ID;
    std::string Text;
};

inline constexpr std::int32_t MaxEntries = 16384;

// Slot 0 is reserved and always empty; the open file's entries stand in slots 1..EntryCount.
// List index i (from 0) is slot i+1; index -1 names slot 0.
extern std::array<TData, MaxEntries + 1> Entries;
extern std::int32_t EntryCount;

} // namespace lexivane
