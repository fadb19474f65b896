#pragma once

// The entries of one table of a language file. Strings are 8-bit: identifiers and texts hold
// file characters exactly as read.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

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

// Every unit of the entry's text: Units where it holds them, else each byte of Text as one unit.
std::u16string UnitsOf(const TData& entry);

inline constexpr std::int32_t MaxEntries = 16384;

// Slots 0..MaxEntries, stored only up to the highest one written: a document of many tables
// pays for the entries it holds, not for a full table each. A slot never written reads empty.
class EntrySlots {
public:
    static constexpr std::size_t Slots = MaxEntries + 1;

    EntrySlots() = default;
    EntrySlots(EntrySlots&&) noexcept = default;
    EntrySlots& operator=(EntrySlots&&) noexcept = default;
    // A table is moved, never copied by accident.
    EntrySlots(const EntrySlots&) = delete;
    EntrySlots& operator=(const EntrySlots&) = delete;

    // Makes the slot, and those below it, when it is not stored yet. Throws std::out_of_range
    // beyond slot MaxEntries.
    TData& operator[](std::size_t slot)
    {
        if (slot >= stored_.size()) [[unlikely]] {
            grow(slot + 1);
        }
        return stored_[slot];
    }
    const TData& operator[](std::size_t slot) const
    {
        return slot < stored_.size() ? stored_[slot] : empty();
    }

    // Makes slots 0..count-1 at once: pointers into them then stay valid while no slot above is
    // written.
    void reserveSlots(std::size_t count)
    {
        if (count > stored_.size()) {
            grow(count);
        }
    }
    // The slots stored, from slot 0.
    std::size_t stored() const { return stored_.size(); }
    TData* data() { return stored_.data(); }

private:
    void grow(std::size_t count);
    static const TData& empty();

    std::vector<TData> stored_;
};

// Slot 0 is reserved and always empty; the table's entries stand in slots 1..EntryCount, at
// most MaxEntries. List index i (from 0) is slot i+1; index -1 names slot 0.
struct EntryTable {
    EntrySlots Entries;
    std::int32_t EntryCount = 0;

    bool isFull() const { return EntryCount >= MaxEntries; }
};

} // namespace lexivane
