/*
 * Checks that entries land in the right slot, and take their text and units along, when they are
 * inserted, renamed, deleted, restored or sorted. Tables are filled from lists of pairs with
 * FillEntryTable and read back with tableEntries, so a whole table is compared at once and a
 * misplaced neighbour shows up too. Slots above the count and slot 0 are looked at directly,
 * because tableEntries does not reach them. The last test covers the rule for identifiers, which
 * depends on the entries already in the table.
 */
#include "lang/entry_order.h"
#include "lang/entry_table.h"
#include "lang/identifier_rule.h"
#include "testing/test_entry_table.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace lexivane {
namespace {

using testing::FillEntryTable;
using Pairs = std::vector<std::pair<std::string, std::string>>;

// Slots 1..EntryCount as (identifier, text) pairs.
Pairs tableEntries(const EntryTable& table)
{
    Pairs entries;
    for (std::int32_t slot = 1; slot <= table.EntryCount; ++slot)
        entries.emplace_back(table.Entries[slot].ID, table.Entries[slot].Text);
    return entries;
}

// The framework makes a new fixture, and so a new table, for each test; the loops within a test
// refill the same one.
class EntryOrderTest : public ::testing::Test {
protected:
    EntryTable table;
};

TEST_F(EntryOrderTest, IdentifiersCompareByteByByteUnsigned)
{
    struct Case {
        std::string a, b;
        bool before;
    };
    const std::vector<Case> cases = {
        {"AB", "AB1", true},                      // a prefix comes first, as its field's zero byte does
        {"AB1", "AB", false},   {"9", "A", true}, // digits before capitals
        {"AZ", "A_", true},                       // '_' (0x5F) after 'Z' (0x5A)
        {"Z", "\xC4", true},                      // a byte above 127 is large, not negative
        {"\x7F", "\x80", true}, {"SAME", "SAME", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SortsBefore(c.a, c.b), c.before) << c.a << " / " << c.b;
}

TEST_F(EntryOrderTest, NewEntryGoesWhereItsNeighboursPutIt)
{
    struct Case {
        const char* name;
        Pairs table;
        std::string id;
        std::int32_t slot;
    };
    // In the sorted table D0 goes to slot 3: D is its prefix and so comes before it, and F comes
    // after. In the unsorted one C goes to slot 1, as it sorts before D and nothing stands ahead
    // of D; G finds no larger entry and goes to the end.
    const Pairs sorted = {{"B", "b"}, {"D", "d"}, {"F", "f"}};
    const Pairs unsorted = {{"D", "d"}, {"B", "b"}, {"F", "f"}};
    const std::vector<Case> cases = {
        {"empty table", {}, "A", 1},
        {"sorted, start", sorted, "A", 1},
        {"sorted, middle", sorted, "C", 2},
        {"sorted, before the last", sorted, "E", 3},
        {"sorted, end", sorted, "G", 4},
        {"sorted, a prefix of a neighbour", sorted, "D0", 3},
        {"unsorted, before a larger first", unsorted, "C", 1},
        {"unsorted, between B and F", unsorted, "E", 3},
        {"unsorted, end", unsorted, "G", 4},
    };
    for (const Case& c : cases) {
        FillEntryTable(table, c.table);
        // Asked before the insertion, so that the predicted slot and the one really used are both
        // held against the table.
        EXPECT_EQ(InsertionSlot(table, c.id), c.slot) << c.name;
        EXPECT_EQ(InsertEntry(table, c.id), c.slot) << c.name;
        Pairs expected = c.table;
        // Slots count from 1 and the list from 0, hence slot - 1. The new entry is expected with
        // an empty text.
        expected.insert(expected.begin() + (c.slot - 1), {c.id, ""});
        EXPECT_EQ(tableEntries(table), expected) << c.name;
    }
}

TEST_F(EntryOrderTest, NewEntryStartsEmptyInASlotAnEarlierFileFilled)
{
    FillEntryTable(table, {{"A", "a"}, {"B", "b"}, {"C", "old text"}});
    // Lowering the count leaves C and its text stored in slot 3, the very slot InsertEntry builds
    // the new entry in. Were it not cleared first, AA would arrive in slot 2 with "old text".
    table.EntryCount = 2;
    EXPECT_EQ(InsertEntry(table, "AA"), 2);
    EXPECT_EQ(tableEntries(table), (Pairs{{"A", "a"}, {"AA", ""}, {"B", "b"}}));
}

TEST_F(EntryOrderTest, UnitsAboveTheBytesGoWithTheirEntry)
{
    FillEntryTable(table, {{"A", "a"}, {"B", "\x1A"}, {"C", "c"}});
    table.Entries[2].Units = u"\u0402";
    // A slot above the count that an earlier file left units in.
    table.Entries[4] = TData{"OLD", "\x1A", u"\u0403"};
    // Without B the table is A C, so Z goes to slot 3 and C moves down to slot 2. The units must
    // leave slot 2 with their entry, or C would be read with the text of another.
    EXPECT_EQ(RenameEntry(table, 2, "Z"), 3);
    EXPECT_EQ(table.Entries[3].ID, "Z");
    EXPECT_EQ(table.Entries[3].Units, u"\u0402");
    EXPECT_TRUE(table.Entries[2].Units.empty());
    // ZZ goes last, into slot 4, where the leftover units stand. UnitsOf prefers Units to Text, so
    // units left there would become the text of the new entry.
    EXPECT_EQ(InsertEntry(table, "ZZ"), 4);
    EXPECT_TRUE(table.Entries[4].Units.empty());
    EXPECT_TRUE(table.Entries[4].Text.empty());
    // Z moves down from slot 3 to 2 and ZZ from 4 to 3, which leaves slot 4 to be cleared.
    DeleteEntry(table, 1);
    EXPECT_EQ(table.Entries[2].Units, u"\u0402");
    EXPECT_TRUE(table.Entries[4].Units.empty());
    FillEntryTable(table, {{"B", "\x1A"}, {"A", "a"}});
    table.Entries[1].Units = u"\u0402";
    SortByteWise(table);
    EXPECT_EQ(table.Entries[2].ID, "B");
    EXPECT_EQ(table.Entries[2].Units, u"\u0402");
    EXPECT_TRUE(table.Entries[1].Units.empty());
}

TEST_F(EntryOrderTest, FullTableTakesNoNewEntry)
{
    Pairs full;
    // Numbers from 100000 to 116383 all have six digits, so their order as numbers is also their
    // byte-wise order.
    for (std::int32_t k = 0; k < MaxEntries; ++k)
        full.emplace_back(std::string("K").append(std::to_string(100000 + k)), "");
    FillEntryTable(table, full);
    // A would go to slot 1 and push every entry up, so K100000 still standing there shows that
    // nothing moved before the throw.
    EXPECT_THROW(InsertEntry(table, "A"), std::length_error);
    EXPECT_EQ(table.EntryCount, MaxEntries);
    EXPECT_EQ(table.Entries[1].ID, "K100000");
    EXPECT_TRUE(table.Entries[0].ID.empty());
}

TEST_F(EntryOrderTest, RenamedEntryMovesWithItsText)
{
    struct Case {
        const char* name;
        std::int32_t slot;
        std::string id;
        std::int32_t newSlot;
        Pairs after;
    };
    // Each text is the small letter of the first identifier, so it shows which entry moved: G
    // renamed B stands in slot 2 with text "g". Slots are counted as the table stands afterwards,
    // so C renamed D keeps slot 2, between A and E.
    const Pairs start = {{"A", "a"}, {"C", "c"}, {"E", "e"}, {"G", "g"}};
    const std::vector<Case> cases = {
        {"first to the middle", 1, "F", 3, {{"C", "c"}, {"E", "e"}, {"F", "a"}, {"G", "g"}}},
        {"last to the middle", 4, "B", 2, {{"A", "a"}, {"B", "g"}, {"C", "c"}, {"E", "e"}}},
        {"middle to the end", 2, "Z", 4, {{"A", "a"}, {"E", "e"}, {"G", "g"}, {"Z", "c"}}},
        {"middle to the start", 3, "0", 1, {{"0", "e"}, {"A", "a"}, {"C", "c"}, {"G", "g"}}},
        {"stays in place", 2, "D", 2, {{"A", "a"}, {"D", "c"}, {"E", "e"}, {"G", "g"}}},
    };
    for (const Case& c : cases) {
        FillEntryTable(table, start);
        EXPECT_EQ(RenameEntry(table, c.slot, c.id), c.newSlot) << c.name;
        EXPECT_EQ(tableEntries(table), c.after) << c.name;
        EXPECT_TRUE(IsSortedByteWise(table)) << c.name;
    }
}

TEST_F(EntryOrderTest, DeletedEntryLeavesTheOthersInOrder)
{
    struct Case {
        std::int32_t slot;
        Pairs after;
    };
    const Pairs start = {{"A", "a"}, {"B", "b"}, {"C", "c"}};
    const std::vector<Case> cases = {
        {1, {{"B", "b"}, {"C", "c"}}},
        {2, {{"A", "a"}, {"C", "c"}}},
        {3, {{"A", "a"}, {"B", "b"}}},
    };
    for (const Case& c : cases) {
        FillEntryTable(table, start);
        DeleteEntry(table, c.slot);
        EXPECT_EQ(tableEntries(table), c.after) << c.slot;
        // What stood last is not left behind above the count.
        EXPECT_TRUE(table.Entries[3].ID.empty() && table.Entries[3].Text.empty()) << c.slot;
    }
}

TEST_F(EntryOrderTest, DeletedEntryGoesBackWhereItStood)
{
    // Not sorted: the slot an entry goes back to is where it stood, not where its name would go.
    const Pairs start = {{"C", "c"}, {"A", "a"}, {"B", "b"}};
    // Slot 2 shows the difference: without A the table is C B, where A would sort into slot 1, yet
    // it must return to slot 2. Slot 3 covers going back behind the last entry.
    for (std::int32_t slot = 1; slot <= 3; ++slot) {
        FillEntryTable(table, start);
        table.Entries[static_cast<std::size_t>(slot)].Units = u"\x0100";
        // Copied before the deletion, which empties the slot the entry ends up in.
        TData deleted = table.Entries[static_cast<std::size_t>(slot)];
        DeleteEntry(table, slot);
        RestoreEntry(table, slot, std::move(deleted));
        EXPECT_EQ(tableEntries(table), start) << slot;
        EXPECT_EQ(table.Entries[static_cast<std::size_t>(slot)].Units, u"\x0100") << slot;
    }
}

TEST_F(EntryOrderTest, EntryIsNotPutBackOutsideTheTableOrIntoAFullOne)
{
    FillEntryTable(table, {{"A", "a"}});
    // With one entry, slots 1 and 2 can take one back; 0 and -1 lie below them and 3 would leave a
    // gap.
    for (const std::int32_t slot : {0, 3, -1})
        EXPECT_THROW(RestoreEntry(table, slot, TData{"B", "b", {}}), std::out_of_range) << slot;
    EXPECT_EQ(tableEntries(table), (Pairs{{"A", "a"}}));
    // Setting the count is enough to make the table full, since the check for room reads nothing
    // else. Slot 1 is in range here, so the error can only come from that check.
    table.EntryCount = MaxEntries;
    EXPECT_THROW(RestoreEntry(table, 1, TData{"B", "b", {}}), std::length_error);
    EXPECT_EQ(table.EntryCount, MaxEntries);
    EXPECT_EQ(table.Entries[1].ID, "A");
}

TEST_F(EntryOrderTest, SlotsOutsideTheEntriesAreRefused)
{
    FillEntryTable(table, {{"A", "a"}, {"B", "b"}});
    // Slot 3 is just past the last entry. RestoreEntry would take it, but there is no entry in it
    // to delete or rename.
    for (const std::int32_t slot : {0, 3, -1}) {
        EXPECT_THROW(DeleteEntry(table, slot), std::out_of_range) << slot;
        EXPECT_THROW(RenameEntry(table, slot, "C"), std::out_of_range) << slot;
    }
    EXPECT_EQ(tableEntries(table), (Pairs{{"A", "a"}, {"B", "b"}}));
    EXPECT_TRUE(table.Entries[0].ID.empty());
}

TEST_F(EntryOrderTest, SortingKeepsEntriesOfOneIdentifierInTheirOrder)
{
    FillEntryTable(table, {{"D", "d"}, {"B", "first b"}, {"\xC4", "high"}, {"B", "second b"}, {"A", "a"}});
    EXPECT_FALSE(IsSortedByteWise(table));
    const std::vector<std::int32_t> newSlot = SortByteWise(table);
    EXPECT_EQ(tableEntries(table),
              (Pairs{{"A", "a"}, {"B", "first b"}, {"B", "second b"}, {"D", "d"}, {"\xC4", "high"}}));
    // Read by old slot: D goes from 1 to 4, the first B stays in 2, \xC4 goes from 3 to 5, the
    // second B from 4 to 3 and A from 5 to 1. Index 0 stands for the reserved slot.
    EXPECT_EQ(newSlot, (std::vector<std::int32_t>{0, 4, 2, 5, 3, 1}));
    EXPECT_TRUE(IsSortedByteWise(table));
}

TEST_F(EntryOrderTest, IdentifierRule)
{
    FillEntryTable(table, {{"ALPHA", ""}, {"BETA", ""}});
    struct Case {
        std::string id;
        std::int32_t ownSlot;
        IdentifierFault fault;
    };
    // ownSlot is the slot whose entry may keep its name, 0 for none: BETA stands in slot 2, so it
    // is taken for slot 1 but not for slot 2. Seven characters pass and eight do not. BET passes
    // because only a whole identifier counts as taken, not the start of one.
    const std::vector<Case> cases = {
        {"", 0, IdentifierFault::Empty},
        {"ABCDEFG", 0, IdentifierFault::None},
        {"AB_12_Z", 0, IdentifierFault::None},
        {"ABCDEFGH", 0, IdentifierFault::TooLong},
        {"alpha", 0, IdentifierFault::BadCharacter},
        {"ALPHa", 0, IdentifierFault::BadCharacter},
        {"A-B", 0, IdentifierFault::BadCharacter},
        {"A B", 0, IdentifierFault::BadCharacter},
        {"\xC4", 0, IdentifierFault::BadCharacter},
        {"BETA", 0, IdentifierFault::Exists},
        {"BETA", 1, IdentifierFault::Exists},
        {"BETA", 2, IdentifierFault::None}, // its own name
        {"BET", 0, IdentifierFault::None},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CheckIdentifier(table, c.id, c.ownSlot), c.fault) << c.id << " in slot " << c.ownSlot;
}

} // namespace
} // namespace lexivane
