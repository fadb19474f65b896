/*
 * Builds small key-and-text files byte by byte and checks what ParseGxt makes of them: entries, a
 * refusal returned in the result, or an InOutError thrown when a read goes outside the bytes. For
 * a key size S the layout is "TKEY" at 0, S at 4, 12-byte records from 8, "TDAT" at 8 + S, its
 * size field at 12 + S and text from 16 + S. A record holds a text offset, counted from 16 + S,
 * and an 8-byte identifier field. Texts are 16-bit units, low byte first, closed by a unit 0.
 */
#include "lang/entry_table.h"
#include "lang/gxt_file.h"
#include "lang/runtime_error.h"
#include "testing/test_file_error.h"
#include "testing/test_gxt_bytes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

namespace lexivane {
namespace {

using testing::GxtBytes;
using testing::IdField;
using testing::Le32;
using testing::UnitBytes;
using testing::Units;

// Expected refusal in its described form: the marker looked for, then the byte position where it
// had to stand.
const std::string kTkeyMissing = "NotALanguageFile TKEY@0";

// A file with hand-made key records: (offset, identifier field) each, and raw text data.
std::string KeyedFile(std::int64_t keySize, const std::string& records, const std::string& data)
{
    // The key size is written as given and not derived from the records, so a test can make the
    // two disagree. The TDAT size is always 0, which means that texts read back from these files
    // are found by offset and not limited by that field.
    return "TKEY" + Le32(keySize) + records + "TDAT" + Le32(0) + data;
}

TEST(ParseGxt, ReadsTheTwoEntryExample)
{
    // In the text data, a and b are followed by a unit 0 at offset 4 and another at offset 6. B's
    // offset points straight at an ending unit, so its text is empty.
    const std::string bytes = std::string("TKEY") + Le32(24) + Le32(0) + IdField("A") + Le32(6) + IdField("B")
                              + "TDAT" + Le32(6) + std::string("a\0b\0\0\0\0\0", 8);
    ASSERT_EQ(bytes.size(), 48u);
    const ParsedGxt parsed = ParseGxt(bytes);
    EXPECT_FALSE(parsed.refusal);
    ASSERT_EQ(parsed.entries.size(), 2u);
    EXPECT_EQ(parsed.entries[0].ID, "A");
    EXPECT_EQ(parsed.entries[0].Text, "ab");
    EXPECT_EQ(parsed.entries[1].ID, "B");
    EXPECT_EQ(parsed.entries[1].Text, "");
}

TEST(ParseGxt, EmptyTableHasNoEntries)
{
    const ParsedGxt parsed = ParseGxt(std::string("TKEY") + Le32(0) + "TDAT" + Le32(0));
    EXPECT_FALSE(parsed.refusal);
    EXPECT_TRUE(parsed.entries.empty());
}

TEST(ParseGxt, KeySizeBelowOneRecordGivesNoEntries)
{
    // Sizes 0 to 11 hold no whole 12-byte record, yet TDAT must still be found after the stray
    // bytes, at 8 + 11 = 19 for the largest.
    for (int size = 0; size < 12; ++size) {
        const std::string bytes = KeyedFile(size, std::string(static_cast<std::size_t>(size), 'x'), "");
        const ParsedGxt parsed = ParseGxt(bytes);
        EXPECT_FALSE(parsed.refusal) << size;
        EXPECT_TRUE(parsed.entries.empty()) << size;
    }
}

TEST(ParseGxt, KeySizeThirtyGivesTwoEntriesAndTdatAt38)
{
    // 30 / 12 gives 2 records. The 6 junk bytes left over make no entry but still count towards
    // the TDAT position, 8 + 30 = 38. "x" and its ending unit take 4 bytes, hence the second
    // offset.
    const std::string records = Le32(0) + IdField("ONE") + Le32(4) + IdField("TWO") + "junk!!";
    const std::string bytes = KeyedFile(30, records, Units("x") + Units("yz"));
    ASSERT_EQ(bytes.substr(38, 4), "TDAT");
    const ParsedGxt parsed = ParseGxt(bytes);
    ASSERT_EQ(parsed.entries.size(), 2u);
    EXPECT_EQ(parsed.entries[0].ID, "ONE");
    EXPECT_EQ(parsed.entries[0].Text, "x");
    EXPECT_EQ(parsed.entries[1].ID, "TWO");
    EXPECT_EQ(parsed.entries[1].Text, "yz");
}

TEST(ParseGxt, IdentifierEndsAtTheFirstZeroByteOfItsField)
{
    // The game compares identifiers as C strings: what follows the first 0 byte is never seen.
    struct Case {
        std::string field;
        std::string id;
        bool hidden;
    };
    // A hidden byte is a nonzero one after the first 0, such as C or Z here. Zero padding does not
    // count, and a field without a 0 gives all 8 characters.
    const Case cases[] = {
        {std::string("AB\0C\0\0\0\0", 8), "AB", true},   {std::string("\0\0\0\0\0\0\0Z", 8), "", true},
        {std::string("ABCDEFG\0", 8), "ABCDEFG", false}, {std::string("12345678", 8), "12345678", false},
        {std::string("A\0\0\0\0\0\0\0", 8), "A", false}, {std::string(8, '\0'), "", false},
    };
    for (const Case& c : cases) {
        const ParsedGxt parsed = ParseGxt(KeyedFile(12, Le32(0) + c.field, Units("")));
        ASSERT_EQ(parsed.entries.size(), 1u) << c.id;
        EXPECT_EQ(parsed.entries[0].ID, c.id);
        EXPECT_EQ(parsed.entries[0].idHasHiddenBytes, c.hidden) << c.id;
    }
}

TEST(ParseGxt, TextEndsAtTheUnitZeroAndKeepsUnitsAbove255)
{
    struct Case {
        const char* name;
        std::u16string units; // the text, ended in the file by the unit 0
        std::string text;     // its byte text
    };
    // Each unit above 255 becomes this one byte, so Text has one byte per unit. The real value of
    // such a unit is found only in entry.units.
    const std::string sub(1, WideUnitStandIn);
    // Unit 0x0100 is stored as the bytes 00 01, so a low byte of 0 must not be taken for the end
    // of the text.
    const Case cases[] = {
        {"bytes only", u"ab\u00ff\u0001", "ab\xff\x01"},
        {"low byte 0", u"a\u0100b", "a" + sub + "b"},
        {"ideographic space", u"\u3000\u3000x", sub + sub + "x"},
        {"Cyrillic and quote", u"\u0402\u201a", sub + sub},
        {"highest unit", u"\uffffz", sub + "z"},
        {"CR bytes", u"\r\n\u0410\r", "\r\n" + sub + "\r"},
    };
    for (const Case& c : cases) {
        // Another text after the first: each ends at its own unit 0.
        const std::string data = UnitBytes(c.units) + std::string(2, '\0') + Units("next");
        // The second offset steps over the first text and its 2-byte end: 3 units give 2 * 3 + 2 =
        // 8.
        const std::string records =
            Le32(0) + IdField("T") + Le32(2 * static_cast<std::int64_t>(c.units.size()) + 2) + IdField("U");
        const ParsedGxt parsed = ParseGxt(KeyedFile(24, records, data));
        ASSERT_EQ(parsed.entries.size(), 2u) << c.name;
        const ParsedEntry& entry = parsed.entries[0];
        EXPECT_EQ(entry.Text, c.text) << c.name;
        // units is filled only if the text has a unit above 255. "bytes only" goes up to 0x00FF,
        // which still fits a byte, so it expects a count of 0 and empty units.
        const auto wide = std::count_if(c.units.begin(), c.units.end(), [](char16_t u) { return u > 0xFF; });
        EXPECT_EQ(entry.wideUnits, wide) << c.name;
        EXPECT_EQ(entry.units, wide > 0 ? c.units : u"") << c.name;
        EXPECT_EQ(parsed.entries[1].Text, "next") << c.name;
        EXPECT_EQ(parsed.entries[1].wideUnits, 0) << c.name;
    }
}

TEST(ParseGxt, TextWithoutItsWholeEndingUnitIsAReadPastTheEnd)
{
    // Only the unit 0 ends a text, and it must be there whole.
    for (const std::string& data :
         {std::string("a\0\0\x01", 4), std::string("a\0\0", 3), std::string("a\0", 2)}) {
        // The first text goes on with the unit 0x0100 after a, the second has one 0 byte of its
        // ending unit, and the third has none of it.
        try {
            ParseGxt(KeyedFile(12, Le32(0) + IdField("T"), data));
            ADD_FAILURE() << data.size();
        } catch (const InOutError& error) {
            EXPECT_EQ(error.code(), ReadPastEndCode) << data.size();
        }
    }
}

TEST(ParseGxt, TextEndsAtItsOwnUnitZeroWhateverItsLengthAndPlace)
{
    // Units whose bytes put two 0 bytes side by side: only a whole unit 0 ends a text.
    for (const std::size_t length : {0, 1, 63, 64, 65, 127, 128, 129, 300}) {
        std::u16string units;
        // The units are stored as 00 01 01 00 and then 00 01 again, so bytes 3 and 4 are both 0
        // but belong to different units. A search for two 0 bytes at any position would stop
        // there.
        for (std::size_t i = 0; i < length; ++i)
            units += i % 2 == 0 ? u'\u0100' : u'\u0001';
        // A pad of 1 starts the text of the one-record file at 28 + 1 = 29. Unit boundaries must
        // therefore be counted from the start of the text, not of the file.
        for (const std::int64_t pad : {0, 1}) {
            const std::string text = std::string(static_cast<std::size_t>(pad), 'p') + UnitBytes(units);
            const std::string ended = text + std::string(2, '\0');
            // The text last in the file, then followed by another.
            const ParsedGxt last = ParseGxt(KeyedFile(12, Le32(pad) + IdField("T"), ended));
            ASSERT_EQ(last.entries.size(), 1u) << length << ' ' << pad;
            EXPECT_EQ(last.entries[0].Text.size(), length) << length << ' ' << pad;
            // Every text here that is not empty begins with 0x0100, so its units are kept. Length
            // 0 has no such unit and expects none.
            EXPECT_EQ(last.entries[0].units, units) << length << ' ' << pad;
            const std::string records =
                Le32(pad) + IdField("T") + Le32(static_cast<std::int64_t>(ended.size())) + IdField("U");
            const ParsedGxt followed = ParseGxt(KeyedFile(24, records, ended + Units("next")));
            ASSERT_EQ(followed.entries.size(), 2u) << length << ' ' << pad;
            EXPECT_EQ(followed.entries[0].units, units) << length << ' ' << pad;
            EXPECT_EQ(followed.entries[1].Text, "next") << length << ' ' << pad;
            // Without its ending unit the same text must throw at each length, length 0 included,
            // instead of returning what was read so far.
            try {
                ParseGxt(KeyedFile(12, Le32(pad) + IdField("T"), text));
                ADD_FAILURE() << length << ' ' << pad;
            } catch (const InOutError& error) {
                EXPECT_EQ(error.code(), ReadPastEndCode) << length << ' ' << pad;
            }
        }
    }
}

TEST(ParseGxt, AcceptsSharedOverlappingAndUnorderedOffsets)
{
    const std::string data = Units("hello"); // h e l l o at offsets 0, 2, 4, 6, 8
    // LATE starts 4 bytes, or two units, into the text and so reads "llo". Entries stay in record
    // order: they are not sorted by offset, and two keys on the same text each get a full copy.
    const std::string records =
        Le32(4) + IdField("LATE") + Le32(0) + IdField("ALL") + Le32(0) + IdField("SAME");
    const ParsedGxt parsed = ParseGxt(KeyedFile(36, records, data));
    ASSERT_EQ(parsed.entries.size(), 3u);
    EXPECT_EQ(parsed.entries[0].Text, "llo");
    EXPECT_EQ(parsed.entries[1].Text, "hello");
    EXPECT_EQ(parsed.entries[2].Text, "hello");
}

TEST(ParseGxt, KnowsTheTdatSizeAndTheTextBytesTheKeysNeed)
{
    struct Case {
        std::string name;
        std::string bytes;
        std::optional<std::int32_t> dataSize;
        std::int64_t dataNeeded;
    };
    // dataNeeded is where the furthest text ends, its ending unit included, counted from the start
    // of the text data: 4 + 2 * 2 + 2 = 10 when the first key's text is last. dataSize is the
    // stored field, unchecked against that need, and is empty if the file stops right after TDAT.
    // In the header case the text ends at 16 + 12 - 12 + 2 = 18, before the text data at 28, and
    // the need stays 0 instead of going negative.
    const Case cases[] = {
        {"empty table", "TKEY" + Le32(0) + "TDAT" + Le32(0), 0, 0},
        {"no size field", "TKEY" + Le32(0) + "TDAT", std::nullopt, 0},
        {"as written", GxtBytes({{"A", "ab"}, {"B", "c"}}), 10, 10},
        // The furthest text sets the need, not the last key's.
        {"first key's text last",
         KeyedFile(24, Le32(4) + IdField("A") + Le32(0) + IdField("B"), Units("c") + Units("ab")), 0, 10},
        {"keys on one text", KeyedFile(24, Le32(0) + IdField("A") + Le32(0) + IdField("B"), Units("abc")), 0,
         8},
        {"bytes after the last text", KeyedFile(12, Le32(0) + IdField("A"), Units("a") + "zz"), 0, 4},
        {"text within the header", KeyedFile(12, Le32(-12) + IdField("A"), ""), 0, 0},
    };
    for (const Case& c : cases) {
        const ParsedGxt parsed = ParseGxt(c.bytes);
        ASSERT_FALSE(parsed.refusal) << c.name;
        EXPECT_EQ(parsed.dataSize, c.dataSize) << c.name;
        EXPECT_EQ(parsed.dataNeeded, c.dataNeeded) << c.name;
    }
}

TEST(ParseGxt, TextOffsetMayPointBackIntoTheHeader)
{
    // 16 + S + O = 0: the text starts at "TKEY" itself and runs to the key size's zero byte.
    const std::string bytes = KeyedFile(12, Le32(-28) + IdField("BACK"), Units(""));
    const ParsedGxt parsed = ParseGxt(bytes);
    ASSERT_EQ(parsed.entries.size(), 1u);
    // "TK" and "EY" are units above 255.
    EXPECT_EQ(parsed.entries[0].Text, "\x1a\x1a\x0c");
    // With the low byte first, T (0x54) and K (0x4b) make 0x4b54. The key size 12 is stored as 0c
    // 00 00 00, which reads as the unit 0x000c and then the unit 0 that ends the text.
    EXPECT_EQ(parsed.entries[0].units, u"\u4b54\u5945\u000c");
}

TEST(ParseGxt, RoundTripsWhatTheWriterLaysOut)
{
    // LONGNAME has 8 characters, which fill the identifier field and leave no room for a 0 byte,
    // and it must come back uncut.
    const testing::GxtEntryList list = {{"GREET", "Hallo ~r~Welt"}, {"EMPTY", ""}, {"LONGNAME", "x"}};
    const ParsedGxt parsed = ParseGxt(GxtBytes(list));
    ASSERT_EQ(parsed.entries.size(), list.size());
    for (std::size_t i = 0; i < list.size(); ++i) {
        EXPECT_EQ(parsed.entries[i].ID, list[i].first);
        EXPECT_EQ(parsed.entries[i].Text, list[i].second);
    }
}

// An input that is turned down through the returned result and not by an exception. The refusal is
// compared as the text that testing::Described makes of it.
struct RefusalCase {
    const char* name;
    std::string bytes;
    std::string refusal;
};

// GoogleTest finds this function by argument-dependent lookup when it prints a parameter. Without
// it, the struct would be shown as a dump of its bytes.
void PrintTo(const RefusalCase& c, std::ostream* os)
{
    *os << c.name;
}

// The leading :: picks GoogleTest's namespace, as plain testing in this file names the one with
// the project's own helpers.
class ParseGxtRefusal : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(ParseGxtRefusal, IsReportedWithItsMessage)
{
    const ParsedGxt parsed = ParseGxt(GetParam().bytes);
    // This has to be an ASSERT, because the next check dereferences the refusal.
    ASSERT_TRUE(parsed.refusal);
    EXPECT_EQ(testing::Described(*parsed.refusal), GetParam().refusal);
    EXPECT_TRUE(parsed.entries.empty());
}

// TDAT is looked for at 8 + S, which gives 8 + 12 = 20, 8 - 1 = 7 and 8 - 8 = 0. A negative size
// is thus refused for its missing marker as long as that position is not below 0. The record count
// is S / 12 rounded down, so 0x7FFFFFFF gives 178956970. Case names become part of the test names,
// so they must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    BadMagic, ParseGxtRefusal,
    ::testing::Values(
        RefusalCase{"LowerCaseTkey", "tkey" + Le32(0) + "TDAT" + Le32(0), kTkeyMissing},
        RefusalCase{"OtherFile", std::string("PK\x03\x04") + Le32(0) + "TDAT" + Le32(0), kTkeyMissing},
        RefusalCase{"TdatMisplaced", "TKEY" + Le32(12) + "TDAT" + Le32(0) + std::string(12, '\0'),
                    "NotALanguageFile TDAT@20"},
        RefusalCase{"TdatWrong", "TKEY" + Le32(0) + "TDAX" + Le32(0), "NotALanguageFile TDAT@8"},
        RefusalCase{"KeySizeMinusOne", "TKEY" + Le32(-1) + "TDAT" + Le32(0), "NotALanguageFile TDAT@7"},
        RefusalCase{"KeySizeMinusEight", "TKEY" + Le32(-8) + "TDAT" + Le32(0), "NotALanguageFile TDAT@0"},
        // Refused as soon as the size is read: nothing after it needs to be there.
        RefusalCase{"TooManyRecords", "TKEY" + Le32(12 * 16385), "TooManyEntries 16385/16384"},
        RefusalCase{"FarTooManyRecords", "TKEY" + Le32(0x7FFFFFFF), "TooManyEntries 178956970/16384"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ParseGxt, TakesExactlyTheMaximumNumberOfRecords)
{
    // One record more is refused, as TooManyRecords shows. The different last entry proves that
    // the final record is read, and the repeated identifier that duplicates are kept as separate
    // entries.
    testing::GxtEntryList list(16384, {"ID", "t"});
    list.back() = {"LAST", "end"};
    const ParsedGxt parsed = ParseGxt(GxtBytes(list));
    EXPECT_FALSE(parsed.refusal);
    ASSERT_EQ(parsed.entries.size(), 16384u);
    EXPECT_EQ(parsed.entries.back().ID, "LAST");
    EXPECT_EQ(parsed.entries.back().Text, "end");
}

// Two keys on one text: written out, 16 + 2 * 12 + 2 * (2 * units + 2) bytes.
TEST(ParseGxt, TableWrittenOutAtMostSixtyFourMiBIsRead)
{
    // Solves the size formula for the units: (67108864 - 40) / 4 - 1 = 16777205, with 40 for the
    // 16 fixed bytes and two records. Put back, 40 + 2 * (2 * 16777205 + 2) is 67108864 exactly.
    // The shared text counts once for each key.
    constexpr std::size_t fits = (67108864 - 40) / 4 - 1;
    const ParsedGxt atTheLimit = ParseGxt(testing::SharedTextGxt(2, fits));
    EXPECT_FALSE(atTheLimit.refusal);
    ASSERT_EQ(atTheLimit.entries.size(), 2u);
    EXPECT_EQ(atTheLimit.entries[1].Text.size(), fits);

    // One more unit adds 2 bytes for each of the two keys, so the total rises by 4 to 67108868.
    const ParsedGxt past = ParseGxt(testing::SharedTextGxt(2, fits + 1));
    ASSERT_TRUE(past.refusal);
    EXPECT_EQ(testing::Described(*past.refusal), "TooLarge 67108868/67108864");
    EXPECT_TRUE(past.entries.empty());
}

TEST(ParseGxt, KeySizeWithRemainderJustBelowTheLimitIsNotRefused)
{
    // 16384 records and 11 bytes more: within the limit, so the short file fails only on reading.
    try {
        ParseGxt("TKEY" + Le32(12 * 16384 + 11));
        FAIL() << "expected a read past the end";
    } catch (const InOutError& e) {
        EXPECT_EQ(e.code(), 100);
    }
}

// An input on which ParseGxt must throw. The code and the kind's name are checked together: 100
// goes with ReadPastEnd and 131 with NegativeSeek.
struct ReadErrorCase {
    const char* name;
    std::string bytes;
    int code;
    std::string message;
};

void PrintTo(const ReadErrorCase& c, std::ostream* os)
{
    *os << c.name;
}

const std::string kPastEnd = "ReadPastEnd";

class ParseGxtReadError : public ::testing::TestWithParam<ReadErrorCase> {};

TEST_P(ParseGxtReadError, ThrowsTheRunTimesError)
{
    try {
        ParseGxt(GetParam().bytes);
        FAIL() << "no error";
    } catch (const InOutError& e) {
        EXPECT_EQ(e.code(), GetParam().code);
        EXPECT_EQ(testing::KindName(e.kind()), GetParam().message);
    }
}

// With one record the text data starts at 28. "a" and its end fill bytes 28 to 31, so offset 4
// points at 32, just past the last byte, and offset 100 at 128. The largest offset must also count
// as past the end: 28 + 0x7FFFFFFF does not fit in 32 bits, and a wrapped sum would look like a
// negative position.
INSTANTIATE_TEST_SUITE_P(
    Truncated, ParseGxtReadError,
    ::testing::Values(
        ReadErrorCase{"EmptyFile", "", 100, kPastEnd}, ReadErrorCase{"ThreeBytes", "TKE", 100, kPastEnd},
        ReadErrorCase{"NoKeySize", std::string("TKEY\0\0", 6), 100, kPastEnd},
        ReadErrorCase{"KeyBlockCut", "TKEY" + Le32(24) + std::string(20, '\0'), 100, kPastEnd},
        ReadErrorCase{"TdatCut", "TKEY" + Le32(0) + "TDA", 100, kPastEnd},
        ReadErrorCase{"TextWithoutEnd", KeyedFile(12, Le32(0) + IdField("A"), std::string("a\0b\0", 4)), 100,
                      kPastEnd},
        ReadErrorCase{"EndingUnitCut", KeyedFile(12, Le32(0) + IdField("A"), std::string("a\0\0", 3)), 100,
                      kPastEnd},
        ReadErrorCase{"OddByteAtEnd", KeyedFile(12, Le32(0) + IdField("A"), std::string("a\0b", 3)), 100,
                      kPastEnd},
        ReadErrorCase{"OffsetPastEnd", KeyedFile(12, Le32(100) + IdField("A"), Units("a")), 100, kPastEnd},
        ReadErrorCase{"OffsetAtEnd", KeyedFile(12, Le32(4) + IdField("A"), Units("a")), 100, kPastEnd},
        ReadErrorCase{"LargestOffset", KeyedFile(12, Le32(0x7FFFFFFF) + IdField("A"), Units("")), 100,
                      kPastEnd}),
    [](const auto& info) { return std::string(info.param.name); });

// These positions fall before the first byte: 8 - 9 = -1 for TDAT and 28 - 29 = -1 for a text. One
// step less, a size of -8 or an offset of -28, reaches position 0 and can be read.
INSTANTIATE_TEST_SUITE_P(
    NegativePosition, ParseGxtReadError,
    ::testing::Values(
        ReadErrorCase{"KeySizeMinusNine", "TKEY" + Le32(-9) + "TDAT" + Le32(0), 131, "NegativeSeek"},
        ReadErrorCase{"SmallestKeySize", "TKEY" + Le32(INT32_MIN) + "TDAT" + Le32(0), 131, "NegativeSeek"},
        ReadErrorCase{"OffsetBeforeStart", KeyedFile(12, Le32(-29) + IdField("A"), Units("")), 131,
                      "NegativeSeek"},
        ReadErrorCase{"SmallestOffset", KeyedFile(12, Le32(INT32_MIN) + IdField("A"), Units("")), 131,
                      "NegativeSeek"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ParseGxt, AReadErrorNamesThePositionAskedFor)
{
    struct Case {
        const char* name;
        std::string bytes;
        std::int64_t offset;
    };
    // For a marker the error names the place where it was looked for: 8 - 9 = -1, or 8 + 196619 =
    // 196627. For a text that never ends it names the start of the text, 16 + 12 = 28, and not the
    // end of the file at 32.
    const Case cases[] = {
        {"TDAT after a key block of -9 bytes", "TKEY" + Le32(-9) + "TDAT" + Le32(0), -1},
        {"TDAT past the end", "TKEY" + Le32(12 * 16384 + 11), 8 + 12 * 16384 + 11},
        {"a text without its ending unit", KeyedFile(12, Le32(0) + IdField("A"), std::string("a\0b\0", 4)),
         28},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            ParseGxt(c.bytes);
            ADD_FAILURE() << "no error";
        } catch (const InOutError& e) {
            EXPECT_EQ(e.error().offset, c.offset);
        }
    }
}

TEST(ParseGxt, ErrorInALaterRecordStopsTheWholeParse)
{
    // GOOD can be read, but BAD points to 40 + 1000 = 1040 in a file of 50 bytes. The exception
    // leaves the caller with no result, so the entry before it is lost too.
    const std::string records = Le32(0) + IdField("GOOD") + Le32(1000) + IdField("BAD");
    EXPECT_THROW(ParseGxt(KeyedFile(24, records, Units("fine"))), InOutError);
}

} // namespace
} // namespace lexivane
