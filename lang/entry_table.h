#pragma once

// The entries of the language file opened last: the program's only store of entry data.
// Strings are 8-bit: identifiers and texts hold file characters exactly as read.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace lexivane {

// The byte that stands in a byte text for a unit above 255: SUB, a control byte that no text
// of the game holds and the game's font has no glyph for.
inline constexpr char WideUnitStandIn = '\x1A';

struct TData {
    std::string ID;
    std::string Text;
    // Every unit of the text as read, when one of them is above 255; empty otherwise. Text then
    // holds one byte a unit, WideUnitStandIn for those above 255. Whoever changes Text empties it.
    std::u16string Units;
};

inline constexpr std::int32_t MaxEntries = 16384;

// The slots, made when first used: a command-line run that never touches them does not pay
// for a megabyte of fresh memory at start-up and again at exit.
class EntryTable {
public:
    static constexpr std::size_t Slots = MaxEntries + 1;

    TData& operator[](std::size_t slot) { return storage()[slot]; }
    TData* begin() { return storage(); }
    TData* end() { return storage() + Slots; }
    static constexpr std::size_t size() { return Slots; }

private:
    TData* storage()
    {
        if (!slots_) [[unlikely]] {
            make();
        }
        return slots_.get();
    }
    void make();

    std::unique_ptr<TData[]> slots_;
};

// Slot 0 is reserved and always empty; the open file's entries stand in slots 1..EntryCount.
// List index i (from 0) is slot i+1; index -1 names slot 0.
extern EntryTable Entries;
extern std::int32_t EntryCount;

} // namespace lexivane
