/*
 * Checks how an entry table stores slots on demand, where its growth stops, what a move keeps, and
 * how an entry's units come from its two texts. Each test builds its own table or entries, so none
 * depends on another's state or order.
 */
#include "lang/entry_table.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <type_traits>
#include <utility>

namespace lexivane {
namespace {

TEST(EntryTable, StoresOnlyTheSlotsWritten)
{
    EntryTable table;
    EXPECT_EQ(table.Entries.stored(), 0u);
    const EntryTable& seen = table;
    // Reading a slot never written makes nothing: it is empty.
    EXPECT_TRUE(seen.Entries[MaxEntries].ID.empty());
    EXPECT_EQ(table.Entries.stored(), 0u);
    // Writing slot 3 stores slots 0 to 3, hence the count of 4.
    table.Entries[3].ID = "C";
    EXPECT_EQ(table.Entries.stored(), 4u);
    EXPECT_TRUE(table.Entries[1].ID.empty());
    EXPECT_EQ(seen.Entries[3].ID, "C");
}

TEST(EntryTable, TakesSlotsUpToMaxEntriesOnly)
{
    EntryTable table;
    table.Entries[MaxEntries].Text = "last";
    // Slots run from 0 to MaxEntries inclusive, so a full table stores one more than MaxEntries.
    EXPECT_EQ(table.Entries.stored(), static_cast<std::size_t>(MaxEntries) + 1);
    EXPECT_THROW(table.Entries[MaxEntries + 1], std::out_of_range);
    // This takes a count, not an index: MaxEntries + 2 slots would include index MaxEntries + 1.
    EXPECT_THROW(table.Entries.reserveSlots(MaxEntries + 2), std::out_of_range);
    EXPECT_EQ(table.Entries[MaxEntries].Text, "last");
}

TEST(EntryTable, MovesItsSlotsWithoutMovingTheEntries)
{
    EntryTable table;
    table.Entries[1] = TData{"A", "text", u"\u0402"};
    table.EntryCount = 1;
    // Taken before the move, to compare addresses after it.
    const TData* stored = &table.Entries[1];

    EntryTable moved = std::move(table);
    EXPECT_EQ(&moved.Entries[1], stored) << "the slots move, not their entries";
    EXPECT_EQ(moved.EntryCount, 1);
    EXPECT_EQ(moved.Entries[1].Units, u"\u0402");
    static_assert(std::is_nothrow_move_constructible_v<EntryTable>);
    static_assert(std::is_nothrow_move_assignable_v<EntryTable>);
    static_assert(!std::is_copy_constructible_v<EntryTable>);
}

TEST(EntryTable, UnitsOfAnEntryAreItsWideUnitsElseItsBytesUnsigned)
{
    // Bytes above 127 are units up to 255, never negative ones widened.
    EXPECT_EQ(UnitsOf(TData{"A", "a\xFC\x80", {}}), std::u16string(u"a\u00FC\u0080"));
    EXPECT_EQ(UnitsOf(TData{"B", "", {}}), std::u16string());
    const TData wide{"C", std::string("x") + WideUnitStandIn, u"x\u0416"};
    EXPECT_EQ(UnitsOf(wide), std::u16string(u"x\u0416"));
}

} // namespace
} // namespace lexivane
