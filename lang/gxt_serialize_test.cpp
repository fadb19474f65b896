/*
 * Checks the byte layout of saved tables: a fixture's table is filled, serialized to a string and
 * compared with bytes spelled by hand, with the GxtBytes helper, or with what a reader model
 * extracts. Some tests first pass a crafted file through ParseGxt and refill the table from its
 * entries, so loading and saving are checked together. In the expected numbers the key block
 * starts at byte 8 with 12 bytes a key, and the TDAT tag follows it directly.
 */
#include "lang/entry_table.h"
#include "lang/gxt_file.h"
#include "testing/test_entry_table.h"
#include "testing/test_gxt_bytes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace lexivane {
namespace {

using testing::FillEntryTable;
using testing::Le32;

class SerializeGxtTest : public ::testing::Test {
protected:
    // The test framework builds a new fixture for each test, so no test sees another's entries;
    // slots filled within one test stay until that test changes them.
    EntryTable table;
};

TEST_F(SerializeGxtTest, TwoEntryTableIsTheFortyEightByteFile)
{
    FillEntryTable(table, {{"A", "ab"}, {"B", ""}});
    // The first offset is 0 because slot 0 is empty. "ab" takes two units and an ending unit, 6
    // bytes, so B starts at 6; B's lone ending unit brings the TDAT size to 8. In all 16 + 24 + 8
    // = 48 bytes.
    const std::string expected = std::string("TKEY") + Le32(24) + Le32(0) + std::string("A\0\0\0\0\0\0\0", 8)
                                 + Le32(6) + std::string("B\0\0\0\0\0\0\0", 8) + "TDAT" + Le32(8)
                                 + std::string("\x61\0\x62\0\0\0\0\0", 8);
    ASSERT_EQ(expected.size(), 48u);
    EXPECT_EQ(SerializeGxt(table), expected);
    EXPECT_EQ(SerializedGxtSize(table), 48u);
}

TEST_F(SerializeGxtTest, EveryTextLengthWritesEachByteAsALowByte)
{
    // Texts of every length up to nine, with high and zero-adjacent bytes.
    std::vector<std::pair<std::string, std::string>> entries;
    std::string expectedData;
    for (int length = 0; length <= 9; ++length) {
        std::string text;
        for (int i = 0; i < length; ++i) {
            // Even positions count down from 0xFF and odd ones up from 0x02, so a text of nine
            // starts FF 02 FD 04 and no byte is 0, which would look like an ending unit.
            text += static_cast<char>(i % 2 == 0 ? 0xFF - i : 0x01 + i);
        }
        entries.push_back({std::string("T").append(std::to_string(length)), text});
        for (char c : text) {
            expectedData += c;
            expectedData += '\0';
        }
        expectedData += std::string(2, '\0');
    }
    FillEntryTable(table, entries);
    const std::string bytes = SerializeGxt(table);
    // Asserted before the subtraction below, which would wrap round if the file were shorter than
    // its expected data. The ten texts hold 45 characters, so the data is 90 + 20 = 110 bytes and
    // the file 246.
    ASSERT_EQ(bytes.size(), 16 + 12 * entries.size() + expectedData.size());
    EXPECT_EQ(bytes.substr(bytes.size() - expectedData.size()), expectedData);
}

TEST_F(SerializeGxtTest, EmptyTableIsSixteenBytes)
{
    // With no entries both the key and the text loops are skipped, leaving just the two 8-byte
    // headers.
    testing::ClearEntryTable(table);
    const std::string expected = std::string("TKEY") + Le32(0) + "TDAT" + Le32(0);
    EXPECT_EQ(SerializeGxt(table), expected);
    EXPECT_EQ(SerializedGxtSize(table), 16u);
}

TEST_F(SerializeGxtTest, LoadedKeySizeThirtyIsSavedAsTwentyFour)
{
    // 30 / 12 gives two whole records; the six x bytes fill the rest of the declared key block, so
    // the TDAT tag is found at 8 + 30 = 38. Both keys point at the same text.
    const std::string records = Le32(0) + testing::IdField("P") + Le32(0) + testing::IdField("Q") + "xxxxxx";
    const ParsedGxt parsed = ParseGxt("TKEY" + Le32(30) + records + "TDAT" + Le32(0) + testing::Units("s"));
    ASSERT_EQ(parsed.entries.size(), 2u);
    FillEntryTable(table, {{parsed.entries[0].ID, parsed.entries[0].Text},
                           {parsed.entries[1].ID, parsed.entries[1].Text}});
    const std::string saved = SerializeGxt(table);
    EXPECT_EQ(saved.substr(4, 4), Le32(24));
    // The key size is rebuilt from the entry count, so the leftover bytes are gone and the tag
    // moves to 8 + 24 = 32.
    EXPECT_EQ(saved.substr(32, 4), "TDAT");
}

TEST_F(SerializeGxtTest, IdentifierFieldIsSavedWithoutTheBytesTheGameNeverSees)
{
    // The C stands after the field's first 0 byte, so it is no part of the identifier that is
    // loaded.
    const ParsedGxt parsed = ParseGxt("TKEY" + Le32(12) + Le32(0) + std::string("AB\0C\0\0\0\0", 8) + "TDAT"
                                      + Le32(0) + testing::Units(""));
    ASSERT_EQ(parsed.entries.size(), 1u);
    FillEntryTable(table, {{parsed.entries[0].ID, ""}});
    // The first key's identifier field starts at 12, after the 8-byte header and the 4-byte
    // offset.
    EXPECT_EQ(SerializeGxt(table).substr(12, 8), std::string("AB\0\0\0\0\0\0", 8));
}

TEST_F(SerializeGxtTest, KeptUnitsAreSavedAndAChangedTextIsSavedAsItsBytes)
{
    FillEntryTable(table, {{"W", "a\x1a"}, {"N", "n"}, {"C", "changed"}});
    // Entries are filled from slot 1, so this is W. Units that are not empty take precedence over
    // Text, for the length as well as the bytes.
    table.Entries[1].Units = u"a\u0402";
    const std::string saved = SerializeGxt(table);
    EXPECT_EQ(saved.size(), SerializedGxtSize(table));
    EXPECT_EQ(testing::ReadGxtUnits(saved),
              (testing::GxtUnitList{{"W", u"a\u0402"}, {"N", u"n"}, {"C", u"changed"}}));
    // Without wide units the bytes are those of before.
    table.Entries[1].Units.clear();
    table.Entries[1].Text = "ab";
    EXPECT_EQ(SerializeGxt(table), testing::GxtBytes({{"W", "ab"}, {"N", "n"}, {"C", "changed"}}));
}

TEST_F(SerializeGxtTest, SharedTextsAreEachWrittenInFull)
{
    FillEntryTable(table, {{"ONE", "same"}, {"TWO", "same"}});
    const std::string saved = SerializeGxt(table);
    EXPECT_EQ(saved.substr(8, 4), Le32(0));
    // The second key's offset field is at 8 + 12 = 20. It holds 10, the four units and ending unit
    // of the first "same", where a shared text would have repeated 0.
    EXPECT_EQ(saved.substr(20, 4), Le32(10));
    EXPECT_EQ(saved.substr(32, 4), "TDAT");
    EXPECT_EQ(saved.substr(36, 4), Le32(20));
    EXPECT_EQ(saved.substr(40), testing::Units("same") + testing::Units("same"));
}

// What the game takes from a file: it copies exactly the TDAT size's bytes after the field,
// finds each text through its key's offset within them and ends it at the unit 0, and compares
// identifiers as C strings. A text that runs past the copied bytes fails the test.
testing::GxtEntryList ReadAsTheGameDoes(const std::string& file)
{
    // The fields as unsigned sizes and offsets.
    const auto int32At = [&file](std::size_t at) {
        // A negative field turns into a very large offset, which the bounds check below reports
        // instead of indexing before the data.
        return static_cast<std::uint32_t>(testing::Le32At(file, at));
    };
    const std::size_t keySize = int32At(4);
    const std::size_t dataSize = int32At(12 + keySize);
    // substr shortens a range that passes the file's end, so a TDAT size that is too large shows
    // as a length mismatch.
    const std::string data = file.substr(16 + keySize, dataSize);
    EXPECT_EQ(data.size(), dataSize) << "TDAT size past the end of the file";
    testing::GxtEntryList entries;
    for (std::size_t key = 8; key < 8 + keySize; key += 12) {
        const std::string field = file.substr(key + 4, 8);
        std::string text;
        for (std::size_t at = int32At(key);; at += 2) {
            // Both bytes of a unit must lie within the copied data before either is read; this
            // also stops the loop when the data is empty.
            if (at + 1 >= data.size()) {
                ADD_FAILURE() << "text of " << field.c_str() << " runs past the TDAT size";
                break;
            }
            if (data[at] == 0 && data[at + 1] == 0)
                break;
            text += data[at];
        }
        // c_str() cuts the identifier at its first 0 byte; one that fills all eight bytes, such as
        // EIGHTCHR, ends at the string's own terminator.
        entries.emplace_back(field.c_str(), text);
    }
    return entries;
}

TEST_F(SerializeGxtTest, TheGameReadsEveryIdentifierAndTextAsSaved)
{
    const testing::GxtEntryList tables[] = {
        {{"A", "ab"}, {"B", ""}},
        {{"ONLY", "x"}},
        {{"EMPTY", ""}},
        {{"T1", "first"}, {"EIGHTCHR", "8"}, {"LAST", std::string(255, '\xdf')}},
        {{"A", ""}, {"B", ""}, {"C", ""}},
    };
    for (const testing::GxtEntryList& list : tables) {
        FillEntryTable(table, list);
        const std::string saved = SerializeGxt(table);
        const std::size_t dataAt = 16 + 12 * list.size();
        // The TDAT size counts every byte that follows it, the last ending unit included.
        EXPECT_EQ(saved.substr(dataAt - 4, 4), Le32(static_cast<std::int64_t>(saved.size() - dataAt)))
            << list.back().first;
        EXPECT_EQ(ReadAsTheGameDoes(saved), list);
    }
}

TEST_F(SerializeGxtTest, FileWithTheOlderTdatSizeLoadsAndIsWrittenBackCorrect)
{
    // Earlier versions stored the TDAT size 2 short, without the last ending unit.
    const testing::GxtEntryList list = {{"A", "ab"}, {"B", "c"}};
    std::string older = testing::GxtBytes(list);
    // The texts take 6 + 4 = 10 bytes. Just the size field at 36 is overwritten, so the last
    // ending unit is still in the file.
    older.replace(36, 4, Le32(8));
    const ParsedGxt parsed = ParseGxt(older);
    ASSERT_FALSE(parsed.refusal);
    ASSERT_EQ(parsed.entries.size(), 2u);
    FillEntryTable(table, {{parsed.entries[0].ID, parsed.entries[0].Text},
                           {parsed.entries[1].ID, parsed.entries[1].Text}});
    const std::string saved = SerializeGxt(table);
    EXPECT_EQ(saved.substr(36, 4), Le32(10));
    EXPECT_EQ(saved, testing::GxtBytes(list));
    EXPECT_EQ(ReadAsTheGameDoes(saved), list);
}

TEST_F(SerializeGxtTest, MatchesTheWriterLayoutAndReadsBack)
{
    // Covers an identifier without a terminating 0, an empty text between others and a byte above
    // 127.
    const testing::GxtEntryList list = {{"T1", "first"}, {"EIGHTCHR", ""}, {"X", "~r~red \xe4"}, {"Z", "zz"}};
    FillEntryTable(table, list);
    const std::string saved = SerializeGxt(table);
    EXPECT_EQ(saved, testing::GxtBytes(list));
    EXPECT_EQ(SerializedGxtSize(table), saved.size());
    const ParsedGxt parsed = ParseGxt(saved);
    ASSERT_EQ(parsed.entries.size(), list.size());
    for (std::size_t i = 0; i < list.size(); ++i) {
        EXPECT_EQ(parsed.entries[i].ID, list[i].first);
        EXPECT_EQ(parsed.entries[i].Text, list[i].second);
    }
}

TEST_F(SerializeGxtTest, OnlySlotsUpToEntryCountAreWritten)
{
    FillEntryTable(table, {{"KEEP", "k"}, {"STALE", "old"}});
    // STALE stays in slot 2, past the count, and must not reach the file.
    table.EntryCount = 1;
    EXPECT_EQ(SerializeGxt(table), testing::GxtBytes({{"KEEP", "k"}}));
    EXPECT_EQ(table.Entries[2].ID, "STALE");
}

TEST_F(SerializeGxtTest, LeavesTheTableUnchanged)
{
    FillEntryTable(table, {{"A", "x"}, {"B", "y"}});
    SerializeGxt(table);
    EXPECT_EQ(table.EntryCount, 2);
    // Slot 0 has to stay empty: its length is counted in the first offset, so text there would
    // shift every key's offset.
    EXPECT_EQ(table.Entries[0].ID, "");
    EXPECT_EQ(table.Entries[0].Text, "");
    EXPECT_EQ(table.Entries[1].Text, "x");
    EXPECT_EQ(table.Entries[2].Text, "y");
}

} // namespace
} // namespace lexivane
