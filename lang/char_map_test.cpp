/*
 * Checks the character map from the lines of its file to the conversion of texts. The fixture
 * writes bytes to a temporary char.txt and loads them into the global CharMap, which the tests
 * then compare slot by slot or use through the conversion functions. As that map outlives a single
 * test, the fixture empties it after each one. Expected conversions come from literals or from a
 * plain scan of the pairs, which the table lookup has to match byte for byte.
 */
#include "lang/char_map.h"
#include "lang/runtime_error.h"
#include "testing/test_temp_dir.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace lexivane {
namespace {

using Pair = std::array<std::uint8_t, 2>;
using PairList = std::vector<Pair>;

// A new fixture object, and with it a new temporary folder, is made for each test; only CharMap is
// shared between them.
class CharMapFile : public ::testing::Test {
protected:
    // Without this, pairs of one test would still convert texts in the next. The lookup tables
    // need no reset: they are rebuilt once their copy of the map differs from CharMap.
    void TearDown() override { CharMap = {}; }

    // Loads `bytes` as char.txt; returns the conversion error's field in quotes, if any.
    std::optional<std::string> load(const std::string& bytes)
    {
        const auto path = dir / "char.txt";
        testing::WriteBytes(path, bytes);
        // Only ConvertError is turned into a result; an InOutError passes through and fails the
        // test. Warnings are dropped here, so tests about them call LoadCharMap themselves.
        try {
            LoadCharMap(path);
        } catch (const ConvertError& e) {
            // The quotes keep an empty field apart from success: it gives '' here, while no error
            // becomes an empty string in LoadTheRightPairs.
            return "'" + e.field() + "'";
        }
        return std::nullopt;
    }

    // Goes through all 127 slots, not just the expected ones: the slots after the list must be {0,
    // 0}, so a pair left from an earlier load or stored before an error is noticed.
    static void expectPairs(const PairList& expected)
    {
        for (std::size_t k = 0; k < CharMap.size(); ++k) {
            const Pair want = k < expected.size() ? expected[k] : Pair{0, 0};
            EXPECT_EQ(CharMap[k], want) << "pair " << k;
        }
    }

    testing::TempDir dir;
};

// With an error, `pairs` holds what must still be in the map: the pairs of the lines before the
// failing one.
struct LineCase {
    const char* name;
    std::string bytes;
    PairList pairs;
    std::string error; // empty: loads without error
};

// GoogleTest finds this by argument-dependent lookup and names the case in its messages instead of
// dumping the struct's bytes.
void PrintTo(const LineCase& c, std::ostream* os)
{
    *os << c.name;
}

class CharMapLines : public CharMapFile, public ::testing::WithParamInterface<LineCase> {};

TEST_P(CharMapLines, LoadTheRightPairs)
{
    const auto error = load(GetParam().bytes);
    EXPECT_EQ(error.value_or(""), GetParam().error);
    expectPairs(GetParam().pairs);
}

// Quotes the field just as load() does, so Invalid("") is '' and differs from the empty `error` of
// a row that loads.
std::string Invalid(const std::string& field)
{
    return "'" + field + "'";
}

// Fields are cut by position: up to three characters from column 0 and from column 4. So "065x066"
// loads, "252 17" gives 17, and "065 " has an empty second field, which fails. Text after column 6
// is not looked at, which is why lines parted by LF alone give just the first pair. Values keep
// their low 8 bits: 300 becomes 300 - 256 = 44, and -12 becomes 256 - 12 = 244.
INSTANTIATE_TEST_SUITE_P(
    Rules, CharMapLines,
    ::testing::Values(
        LineCase{"EmptyFile", "", {}, ""},
        LineCase{
            "Example", "252 172 u umlaut\r\n 39 096\r\n220 173\r\n", {{252, 172}, {39, 96}, {220, 173}}, ""},
        LineCase{"LastLineWithoutBreak", "065 066\r\n067 068", {{65, 66}, {67, 68}}, ""},
        LineCase{"LoneCarriageReturns", "065 066\r067 068\r", {{65, 66}, {67, 68}}, ""},
        LineCase{"LineFeedsAloneMakeOneLine", "065 066\n067 068\n069 070\n", {{65, 66}}, ""},
        LineCase{"LineFeedAfterCrLfStartsTheNextLine", "065 066\r\n\n67 068", {{65, 66}}, Invalid("\n67")},
        LineCase{"EmptyLineAtTheEnd", "065 066\r\n067 068\r\n\r\n", {{65, 66}, {67, 68}}, Invalid("")},
        LineCase{"BlankLine", "065 066\r\n       \r\n", {{65, 66}}, Invalid("   ")},
        LineCase{"OnlyALineBreak", "\r\n", {}, Invalid("")},
        LineCase{"ShortSecondField", "252 17", {{252, 17}}, ""},
        LineCase{"OneDigitSecondField", "065 0", {{65, 0}}, ""},
        LineCase{"LineOfFourCharacters", "065 ", {}, Invalid("")},
        LineCase{"LineOfThreeCharacters", "065", {}, Invalid("")},
        LineCase{"TrailingBlankInFirstField", "65  066", {}, Invalid("65 ")},
        LineCase{"TrailingBlankInSecondField", "065 66 ", {}, Invalid("66 ")},
        LineCase{"SeparatorIsNeverRead", "065x066", {{65, 66}}, ""},
        LineCase{"LowEightBits", "300 -12", {{44, 244}}, ""},
        LineCase{"Hexadecimal", "$41 x42\r\n0x4 X1F", {{0x41, 0x42}, {4, 0x1F}}, ""},
        LineCase{"Signs", "+65 -01", {{65, 255}}, ""},
        LineCase{"LetterInField", "065 066\r\nabc 067\r\n068 069", {{65, 66}}, Invalid("abc")},
        LineCase{"SecondFieldFailsFirstIsNotStored", "065 066\r\n067 6x8\r\n", {{65, 66}}, Invalid("6x8")},
        LineCase{"CtrlZEndsTheFile",
                 "065 066\r\n067 068\x1a"
                 "bad line\r\nxyz",
                 {{65, 66}, {67, 68}},
                 ""},
        LineCase{"CtrlZAtLineStart", "065 066\r\n\x1a", {{65, 66}}, ""},
        LineCase{"CtrlZInsideAField",
                 "065 06\x1a"
                 "7",
                 {{65, 6}},
                 ""},
        LineCase{"LaterLinesWinInTheirSlot", "065 066\r\n065 067", {{65, 66}, {65, 67}}, ""},
        LineCase{"FieldOfEightBitBytes", "\xe4\xf6\xfc 066", {}, Invalid("\xe4\xf6\xfc")}),
    [](const auto& info) { return std::string(info.param.name); });

// The pairs run from {1, 255} to {127, 129}, different in every slot, so a shift by one line would
// show.
TEST_F(CharMapFile, LinesAfterThe127thAreIgnored)
{
    std::string bytes;
    PairList expected;
    for (int k = 0; k < 127; ++k) {
        char line[32];
        // Padding to three digits puts the second number at column 4, where the reader looks for
        // it.
        std::snprintf(line, sizeof line, "%03d %03d\r\n", k + 1, 255 - k);
        bytes += line;
        expected.push_back({static_cast<std::uint8_t>(k + 1), static_cast<std::uint8_t>(255 - k)});
    }
    // The second of these lines would throw ConvertError if it were parsed; reading has stopped at
    // the full map by then.
    bytes += "999 999\r\nnot a number\r\n\r\n";
    EXPECT_EQ(load(bytes), std::nullopt);
    expectPairs(expected);
}

// Each warning as "line kind value".
std::vector<std::string> Warnings(const std::vector<CharMapWarning>& warnings)
{
    std::vector<std::string> lines;
    for (const CharMapWarning& w : warnings)
        lines.push_back(std::to_string(w.line)
                        + (w.kind == CharMapWarning::Kind::NotAByte ? " byte " : " ignored ")
                        + std::to_string(w.value));
    return lines;
}

// Covers both kinds of warning and the limits where they start: 255 and 127 lines give none, 256
// and a 128th line do.
TEST_F(CharMapFile, WarnsOfWhatItReadsInPartOnly)
{
    std::string full;
    for (int k = 0; k < 127; ++k)
        full += "065 066\r\n";
    struct Case {
        const char* name;
        std::string bytes;
        std::vector<std::string> warnings;
    };
    // An empty 128th line still counts, because its line break is unread input. After Ctrl-Z there
    // is none, as the reader cuts the text there first. In "-01 $FF" only the first field warns,
    // $FF being 255.
    const Case cases[] = {
        {"all fits", full, {}},
        {"a 128th line", full + "067 068", {"128 ignored 0"}},
        {"an empty 128th line", full + "\r\n", {"128 ignored 0"}},
        {"after Ctrl-Z nothing counts",
         full
             + "\x1a"
               "067 068",
         {}},
        {"values past a byte",
         "300 066\r\n065 256\r\n-01 $FF\r\n",
         {"1 byte 300", "2 byte 256", "3 byte -1"}},
        {"the highest byte", "255 000", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing::WriteBytes(dir / "char.txt", c.bytes);
        EXPECT_EQ(Warnings(LoadCharMap(dir / "char.txt")), c.warnings);
    }
    // The pair keeps the lowest 8 bits, as it always did.
    testing::WriteBytes(dir / "char.txt", "300 066");
    LoadCharMap(dir / "char.txt");
    expectPairs({{44, 66}});
}

TEST_F(CharMapFile, AFieldThatDoesNotConvertNamesItsLine)
{
    testing::WriteBytes(dir / "char.txt", "065 066\r\n067 068\r\n06x 070\r\n");
    try {
        LoadCharMap(dir / "char.txt");
        FAIL() << "loaded";
    } catch (const ConvertError& e) {
        EXPECT_EQ(e.field(), "06x");
        EXPECT_EQ(e.line(), 3);
    }
    // Pairs go into CharMap as their lines are read, so the two before the error are kept.
    expectPairs({{65, 66}, {67, 68}});
}

// The first load fills three slots and the second only one; slots 1 and 2 must be zero again.
TEST_F(CharMapFile, LoadingAgainStartsFromAnEmptyMap)
{
    load("065 066\r\n067 068\r\n069 070");
    load("071 072");
    expectPairs({{71, 72}});
}

// LoadCharMap empties the map before it opens the file, so the pair loaded first is gone even
// though the second load throws.
TEST_F(CharMapFile, MissingFileIsFileNotFoundAndLeavesNoPairs)
{
    load("065 066");
    try {
        LoadCharMap(dir / "absent.txt");
        FAIL() << "no error";
    } catch (const InOutError& e) {
        EXPECT_EQ(e.code(), 2);
        EXPECT_EQ(e.kind(), FileErrorKind::NotFound);
        EXPECT_EQ(e.path(), (dir / "absent.txt").string());
    }
    expectPairs({});
    EXPECT_EQ(MapChars("AB", MapToFile), "AB");
}

// The conversion as the pairs describe it: every pair scanned, the last match wins.
std::string ScanPairs(std::string_view text, std::uint8_t direction)
{
    // The copy takes the results while `text` stays the side compared, so a byte already converted
    // is not converted again.
    std::string result(text);
    for (std::size_t i = 0; i < text.size(); ++i) {
        for (const auto& pair : CharMap) {
            // `direction` is the column to compare and 1 - direction the one to yield: 0 looks up
            // the display character and gives the file byte, 1 the reverse. There is no break
            // after a match, so a later pair overwrites an earlier one.
            if (pair[direction] == static_cast<std::uint8_t>(text[i])) {
                result[i] = static_cast<char>(pair[1 - direction]);
            }
        }
    }
    return result;
}

// The byte values in rising order, so position and value agree; strings collected from it come out
// in that order too. The counter is an int because an 8-bit one would never reach 256.
std::string AllBytes()
{
    std::string all;
    for (int c = 0; c < 256; ++c) {
        all += static_cast<char>(c);
    }
    return all;
}

class MapCharsTest : public CharMapFile {};

TEST_F(MapCharsTest, WithoutAMapLeavesEveryByte)
{
    // An empty map is 127 pairs {0, 0}, which send byte 0 to itself like the identity does.
    CharMap = {};
    EXPECT_EQ(MapChars(AllBytes(), MapToDisplay), AllBytes());
    EXPECT_EQ(MapChars(AllBytes(), MapToFile), AllBytes());
    EXPECT_EQ(MapChars("", MapToDisplay), "");
}

TEST_F(MapCharsTest, ConvertsBothWaysAndCopiesUnmappedBytes)
{
    ASSERT_EQ(load("252 172\r\n220 173"), std::nullopt);
    // The literals are split because a hex escape takes all hex digits that follow: "\xacb" would
    // be a single escape.
    EXPECT_EQ(MapChars("a\xac"
                       "b\xad",
                       MapToDisplay),
              "a\xfc"
              "b\xdc");
    EXPECT_EQ(MapChars("a\xfc"
                       "b\xdc",
                       MapToFile),
              "a\xac"
              "b\xad");
    EXPECT_EQ(MapChars("", MapToFile), "");
}

TEST_F(MapCharsTest, LaterLineDecidesAndConversionsDoNotChain)
{
    // Two display characters for file byte 150; then A->B and B->C towards the file.
    ASSERT_EQ(load("100 150\r\n101 150\r\n065 066\r\n066 067"), std::nullopt);
    // Byte 150 is first given 100 and then 101, so it shows as 'e'; both characters still store as
    // 150.
    EXPECT_EQ(MapChars("\x96", MapToDisplay), "e");
    EXPECT_EQ(MapChars("de", MapToFile), "\x96\x96");
    // A gives B, and that B is not looked up again; chaining would make this "CC".
    EXPECT_EQ(MapChars("AB", MapToFile), "BC");
}

// The 125 slots left at {0, 0} come after the loaded pairs and win for byte 0 both ways. So "000
// 065" has no effect towards the file and "066 000" none towards the display, but their other
// halves hold: file byte A shows as byte 0 and B as itself.
TEST_F(MapCharsTest, UnloadedPairsKeepByteZeroWhenTheFileIsShort)
{
    ASSERT_EQ(load("000 065\r\n066 000"), std::nullopt);
    EXPECT_EQ(MapChars(std::string("\0", 1), MapToFile), std::string("\0", 1));
    EXPECT_EQ(MapChars(std::string("\0", 1), MapToDisplay), std::string("\0", 1));
    EXPECT_EQ(MapChars("AB", MapToDisplay), std::string("\0B", 2));
}

TEST_F(MapCharsTest, FullFileCanMapByteZero)
{
    std::string bytes = "000 065\r\n";
    // The filler lines take up the remaining 126 slots; a single {0, 0} left there would map byte
    // 0 back to itself.
    for (int k = 1; k < 127; ++k) {
        bytes += "200 201\r\n";
    }
    ASSERT_EQ(load(bytes), std::nullopt);
    EXPECT_EQ(MapChars(std::string("\0", 1), MapToFile), "A");
}

TEST_F(MapCharsTest, MatchesThePairScanForEveryByte)
{
    // Mixes the awkward cases: A to B to C as a chain, B listed twice with different file bytes,
    // 128 and 255 swapped, byte 0 in a pair, file byte 10 claimed twice, and fields padded with
    // blanks.
    ASSERT_EQ(load("065 066\r\n066 067\r\n200 065\r\n000 010\r\n255 128\r\n128 255\r\n066 128\r\n 10  10"),
              std::nullopt);
    for (const std::uint8_t direction : {MapToDisplay, MapToFile}) {
        EXPECT_EQ(MapChars(AllBytes(), direction), ScanPairs(AllBytes(), direction)) << int(direction);
    }
}

TEST_F(MapCharsTest, IntoAReusedStringGivesWhatMapCharsGives)
{
    ASSERT_EQ(load("252 172\r\n220 173"), std::nullopt);
    // Shorter and longer texts in turn: nothing of an earlier text is left over.
    std::string out = "left over";
    for (const std::string_view text : {"a\xac", "", "b\xad b\xad b\xad", "\xac"}) {
        for (const std::uint8_t direction : {MapToDisplay, MapToFile}) {
            MapCharsInto(text, direction, out);
            EXPECT_EQ(out, MapChars(text, direction)) << text << ' ' << int(direction);
        }
    }
}

TEST_F(MapCharsTest, NoticesAMapSetDirectly)
{
    // This call builds the tables for the empty map; without it the next lines could not show that
    // outdated tables are replaced.
    EXPECT_EQ(MapChars("A", MapToFile), "A");
    CharMap[0] = {65, 90};
    EXPECT_EQ(MapChars("A", MapToFile), "Z");
    EXPECT_EQ(MapChars("Z", MapToDisplay), "A");
}

TEST_F(MapCharsTest, CapitalDisplayTableMapsThenTurnsOnlyAToZIntoCapitals)
{
    // File byte 150 shows as 'e', 172 as a u-umlaut, 'q' as '{'; every other byte as itself.
    ASSERT_EQ(load("101 150\r\n252 172\r\n123 113"), std::nullopt);
    const std::array<char, 256> table = CapitalDisplayTable();
    std::string folded;
    for (const char c : AllBytes()) {
        folded += table[static_cast<std::uint8_t>(c)];
    }
    // The order matters: 'q' shows as '{', which has no capital here. Folding first would turn it
    // into 'Q' and miss the pair.
    std::string expected = MapChars(AllBytes(), MapToDisplay);
    for (char& c : expected) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
    EXPECT_EQ(folded, expected);
    EXPECT_EQ(table[150], 'E');
    EXPECT_EQ(table['q'], '{');
    // Only a to z are folded, so the u-umlaut 0xFC stays and does not become 0xDC.
    EXPECT_EQ(table[172], '\xfc');
    EXPECT_EQ(table['Z'], 'Z');
}

// Both lists must be in rising byte order, since the test collects them by going through
// AllBytes() and compares whole strings.
struct StorableCase {
    const char* name;
    std::string map;           // char.txt
    std::string unstorable;    // every display character that cannot be stored
    std::string notComingBack; // every file byte that does not come back
};

void PrintTo(const StorableCase& c, std::ostream* os)
{
    *os << c.name;
}

class StorableRule : public CharMapFile, public ::testing::WithParamInterface<StorableCase> {};

// Every byte tested alone and within a text, so that the text's first one is found too.
TEST_P(StorableRule, NamesExactlyTheCharactersThatDoNotComeBack)
{
    ASSERT_EQ(load(GetParam().map), std::nullopt);
    std::string unstorable;
    std::string notComingBack;
    for (const char c : AllBytes()) {
        if (!DisplayCharStorable(c)) {
            unstorable += c;
        }
        // For a text of one byte the answer is either position 0 or npos, so 0 means that this
        // byte is lost.
        if (FirstNotComingBack(std::string(1, c)) == 0) {
            notComingBack += c;
        }
    }
    EXPECT_EQ(unstorable, GetParam().unstorable);
    EXPECT_EQ(notComingBack, GetParam().notComingBack);

    // Within a text the first such byte is found, behind one that is fine.
    const std::string& bad = GetParam().unstorable;
    // The last listed byte is put before the full list, so a search by lowest value instead of
    // position would fail. The list must not be empty, or substr would throw; byte 0 is in every
    // row. No row's map may affect x, y or z.
    EXPECT_EQ(FirstUnstorable("x" + bad.substr(bad.size() - 1) + bad), 1u);
    EXPECT_EQ(FirstUnstorable("xyz"), std::string_view::npos);
    const std::string& lost = GetParam().notComingBack;
    EXPECT_EQ(FirstNotComingBack("x" + lost.substr(lost.size() - 1) + lost), 1u);
    EXPECT_EQ(FirstNotComingBack("xyz"), std::string_view::npos);
}

// Byte 0 is in both lists of each row because these short maps leave {0, 0} slots, and a character
// stored as 0 counts as unstorable. The strings holding it are given a length, since a plain
// literal would end there.
INSTANTIATE_TEST_SUITE_P(
    Maps, StorableRule,
    ::testing::Values(
        // Byte 0 would end the text.
        StorableCase{"NoMap", "", std::string(1, '\0'), std::string(1, '\0')},
        // B is stored as itself, which shows as A; file byte A shows as A, which is stored as B.
        StorableCase{"OnePair", "065 066", std::string("\0B", 2), std::string("\0A", 2)},
        // A is stored as byte 0; so file byte A, shown as itself, would be stored as 0.
        StorableCase{"MapToByteZero", "065 000", std::string("\0A", 2), std::string("\0A", 2)},
        // Two file bytes show as 'e': 'd' is stored as the byte that shows as 'e'.
        StorableCase{"TwoFileBytesOneCharacter", "100 150\r\n101 150", std::string("\0d\x96", 3),
                     std::string("\0de", 3)},
        // The euro sign is stored as 128, which shows as A grave; so does file byte 192.
        StorableCase{"FontLetter", "192 128", std::string("\0\x80", 2), std::string("\0\xc0", 2)}),
    [](const auto& info) { return std::string(info.param.name); });

// With all slots taken, byte 0 is stored as 65 and 65 shows as byte 0, so it passes both parts of
// the rule: a file byte other than 0, and the way back.
TEST_F(CharMapFile, AFullMapCanStoreByteZeroAsDisplayCharacter)
{
    std::string bytes = "000 065\r\n";
    for (int k = 1; k < 127; ++k) {
        bytes += "200 201\r\n";
    }
    ASSERT_EQ(load(bytes), std::nullopt);
    EXPECT_TRUE(DisplayCharStorable('\0'));
    EXPECT_FALSE(DisplayCharStorable('A')); // stored as A, which shows as byte 0
    // Position 1 holds byte 0, which is storable under this map, so the search goes on to the A at
    // 3.
    EXPECT_EQ(FirstUnstorable(std::string("a\0zA", 4)), 3u);
    EXPECT_EQ(FirstNotComingBack("abc"), std::string_view::npos);
    EXPECT_EQ(FirstUnstorable(""), std::string_view::npos);
}

} // namespace
} // namespace lexivane
