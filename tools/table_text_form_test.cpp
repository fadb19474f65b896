/*
 * Checks the text form in both directions against table files built in memory. Bytes are read into
 * a document and exported, the same bytes are also written to text straight from a view, and the
 * two texts have to agree; importing the text then has to give the first bytes again, save where
 * the writer sorts the records. Other tests pin the exact lines for given units, keys and record
 * orders, and the line and reason of refused texts. The helpers report a failed step themselves
 * and go on, so one fault can show up in several messages.
 */
#include "tools/table_text_form.h"

#include "testing/test_table_bytes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

namespace lexivane {
namespace {

using testing::NumberedTable;
using testing::TableBytesSpec;
using testing::TableFileBytes;

// Without a map the one built in for file.game is used, so changing that field alone changes how
// the units are spelled.
std::string Export(const TableFile& file, const UnitCharMap* map = nullptr)
{
    std::string out;
    AppendTableTextForm(out, file, map ? *map : UnitCharMap::BuiltIn(file.game));
    return out;
}

// The text written straight from the file's bytes, for the game given (none: the one the file tells).
std::string ExportStraight(const std::string& bytes, std::optional<Game> game = std::nullopt,
                           const UnitCharMap* map = nullptr)
{
    const TableFileViewRead viewed = ViewTableFile(bytes, game);
    EXPECT_TRUE(viewed.view) << (viewed.fault ? DescribeTableFault(*viewed.fault) : "");
    // EXPECT does not stop the function, so a failed read has to leave here before the view is
    // used.
    if (!viewed.view)
        return {};
    std::string out;
    WriteTableTextForm(*viewed.view, nullptr, map ? *map : UnitCharMap::BuiltIn(viewed.view->game),
                       [&out](std::string_view piece) { out += piece; });
    return out;
}

TableFile ReadBytes(const std::string& bytes)
{
    TableFileRead read = ReadTableFile(bytes);
    EXPECT_TRUE(read.file) << (read.fault ? DescribeTableFault(*read.fault) : "");
    // ASSERT cannot stand in a function that returns a value, so a failed read is reported above
    // and an empty file handed back.
    return read.file.value_or(TableFile{});
}

// Lists the refusals kept, without their count, as it serves the failure messages alone.
std::string Reasons(const TextFormRefusals& refusals)
{
    std::string out;
    for (const TextFormRefusal& r : refusals.kept())
        out += std::to_string(r.line) + ": " + r.reason + "\n";
    return out;
}

// Equal bytes, or where they first differ: a file's bytes are too many to print.
::testing::AssertionResult SameBytes(const std::string& got, const std::string& expected)
{
    if (got == expected)
        return ::testing::AssertionSuccess();
    // Both ends are given because the sizes may differ: the search stops at the shorter string, so
    // "ab" against "abc" differs first at 2.
    const auto at =
        std::mismatch(got.begin(), got.end(), expected.begin(), expected.end()).first - got.begin();
    return ::testing::AssertionFailure()
           << got.size() << " bytes, expected " << expected.size() << "; the first difference at " << at;
}

// Takes text to file bytes and expects both steps to succeed. Neither check stops it, so after a
// refusal the bytes come from whatever was parsed, with the reasons already reported.
std::string Import(const std::string& text, const UnitCharMap* map = nullptr)
{
    const TableTextFormParse parsed = ParseTableTextForm(text, map);
    EXPECT_TRUE(parsed.refusals.empty()) << Reasons(parsed.refusals) << text;
    std::optional<TableFault> fault;
    std::string bytes = WriteTableFile(parsed.file, fault);
    EXPECT_FALSE(fault) << (fault ? DescribeTableFault(*fault) : "");
    return bytes;
}

// MAIN comes first, then M101, M102 and on. Starting at 101 keeps the numbers at three digits for
// the counts used here, up to M219 for 120 tables, so the names ascend as text too. A count of 0
// still gives MAIN.
std::vector<TableBytesSpec> Tables(std::size_t count)
{
    std::vector<TableBytesSpec> tables{NumberedTable("MAIN", 3)};
    for (std::size_t t = 1; t < count; ++t)
        tables.push_back(NumberedTable("M" + std::to_string(100 + t), 2));
    return tables;
}

TEST(TableTextForm, ASmallFileReadsAsItsTables)
{
    // The texts stand as B, A while the records {1, 0} name A first, so the records ascend by key.
    // The export follows the texts' order and needs no @records line, as no key occurs twice.
    TableBytesSpec main{"MAIN", {{"B", u"^Hola! \u0080 \u0410"}, {"A", u"tab\there"}}};
    main.records = {1, 0};
    // A key that begins with # or @ would read back as a comment or a directive line, so its first
    // character is expected as an escape.
    TableBytesSpec mission{"BIKE1", {{"#C", u"x"}, {"@D", u"y"}}};
    const TableFile file = ReadBytes(TableFileBytes({main, mission}).bytes);
    ASSERT_EQ(file.game, Game::VC);
    EXPECT_EQ(Export(file), "# lexivane-gxt text 2 game=vc\n"
                            "@table MAIN\n"
                            "B\t\u00A1Hola! \u00C0 \\u0410\n"
                            "A\ttab\\there\n"
                            "@table BIKE1\n"
                            "\\x23C\tx\n"
                            "\\x40D\ty\n");
}

TEST(TableTextForm, FilesOfTheShippedShapesComeBackByteForByte)
{
    std::vector<TableBytesSpec> padded = Tables(79);
    padded[5].entries[0].text = u"odd";
    std::vector<TableBytesSpec> unpadded = Tables(5);
    for (TableBytesSpec& table : unpadded)
        table.padding = "";
    unpadded[1].entries[0].text = u"ab";
    std::vector<TableBytesSpec> varied = Tables(4);
    // The length is passed because a plain literal would end at its first zero and leave the
    // padding empty.
    varied[1].padding = std::string("\0\0\0\0", 4);
    // On the last table the padding is what ends the file, so these six bytes stand after all the
    // tables.
    varied[3].padding = std::string("tail\0\xFF", 6);
    std::vector<TableBytesSpec> unsortedNames = Tables(6);
    // MAIN keeps its place at the front; M101 and M105 trade theirs.
    std::swap(unsortedNames[1], unsortedNames[5]);
    for (TableBytesSpec& table : unsortedNames)
        table.entries[0].text = u"LCS \u00A9 \u00CF \u00E0 \u00DE"; // ©-like signs, ¡, a button, ¿
    std::vector<TableBytesSpec> many = Tables(120);
    TableBytesSpec duplicates{"MAIN",
                              {{"DUP", u"first"}, {"AAA", u"x"}, {"DUP", u"second"}, {"DUP", u"third"}}};
    // Each number is the entry a record points at: AAA, then "third", "first" and "second". DUP's
    // own entries are 0, 2 and 3, so the text has to say "@records DUP 3 1 2" to bring this order
    // back.
    duplicates.records = {1, 3, 0, 2};
    // Keys sorted by the writer alone, between tables whose record orders the text gives.
    TableBytesSpec textsUnsorted{"M1", {{"ZZZ", u"z"}, {"AAA", u"a"}, {"MMM", u"m"}}};
    // Entries 1, 2 and 0 are AAA, MMM and ZZZ, the order that sorting by key gives anyway.
    textsUnsorted.records = {1, 2, 0};
    TableBytesSpec duplicatesAgain = duplicates;
    duplicatesAgain.name = "M2";
    // The name reads as MM and the first key as KEY; what follows their zero can come back only
    // through the record=, repeat= and @key-field hex. The key here fills its eight bytes, and the
    // repeated name hides other bytes than the first one does.
    TableBytesSpec hidden{std::string("MM\0Zq", 5), {{std::string("KEY\0junk", 8), u"k"}, {"KEZ", u"z"}}};
    hidden.repeated = std::string("MM\0other", 8);
    TableBytesSpec spaced{"A B", {{"K K", u"\u00B0 \u0410\xFFFF \u0001 \u007F"}}};

    const struct {
        std::string what;
        std::vector<TableBytesSpec> tables;
    } cases[] = {
        {"79 tables padded to 4", padded},
        {"no padding", unpadded},
        {"varied padding and trailing bytes", varied},
        {"unsorted table names", unsortedNames},
        {"120 tables", many},
        {"duplicate keys in another record order", {duplicates, NumberedTable("M1", 1)}},
        {"texts out of their keys' order beside given record orders",
         {duplicates, textsUnsorted, duplicatesAgain}},
        {"hidden bytes after the names' zero", {NumberedTable("MAIN", 2), hidden}},
        {"spaces in names, units outside the map", {NumberedTable("MAIN", 1), spaced}},
    };
    for (const auto& c : cases) {
        const std::string bytes = TableFileBytes(c.tables).bytes;
        const TableFile file = ReadBytes(bytes);
        const std::string text = Export(file);
        EXPECT_TRUE(SameBytes(Import(text), bytes)) << c.what << "\n" << text.substr(0, 2000);
        EXPECT_EQ(ExportStraight(bytes), text) << c.what;
        // Both games' maps bring the units back.
        TableFile other = file;
        // The tables stay as they were read and the game alone changes, so the spelling differs
        // but the units, and with them the bytes, must not.
        other.game = file.game == Game::VC ? Game::LCS : Game::VC;
        // Files with more tables than the Vice City limit are left out of this second pass.
        if (file.tables.size() <= TableLimit(Game::VC)) {
            const std::string otherText = Export(other);
            EXPECT_TRUE(SameBytes(Import(otherText), bytes)) << c.what << " as the other game";
            // The game is passed on, since from the bytes alone the file would be viewed as its
            // own game.
            EXPECT_EQ(ExportStraight(bytes, other.game), otherText) << c.what << " as the other game";
        }
    }
}

// A duplicate key's records are kept by an @records line where their order is not that of their
// texts, whether the file's records ascend by key (as unsigned bytes) or not.
TEST(TableTextForm, RecordsOfOneKeyOutOfTheirTextsOrderAreKept)
{
    // The byte 0xC9 is 201 unsigned but -55 signed, while D is 68, so comparing keys as signed
    // characters would take an ascending file for an unsorted one.
    const std::string accented = "\xC9X"; // above "DUP" as unsigned bytes, below it as signed
    const struct {
        std::string what;
        std::vector<testing::TableBytesEntry> entries;
        // Numbers of entries in record order. In the last case {1, 2, 0} gives ZZZ, then DUP's
        // second text and its first: the keys are out of order as well, but the line expected
        // speaks of DUP alone.
        std::vector<std::size_t> records;
        std::string recordsLine; // empty: none written
    } cases[] = {
        {"distinct keys ascending", {{"AAA", u"a"}, {"DUP", u"d"}, {accented, u"e"}}, {}, ""},
        {"distinct keys out of order", {{"AAA", u"a"}, {"DUP", u"d"}, {accented, u"e"}}, {2, 0, 1}, ""},
        {"one key in its texts' order", {{"DUP", u"1"}, {"DUP", u"2"}}, {}, ""},
        {"one key reversed", {{"DUP", u"1"}, {"DUP", u"2"}}, {1, 0}, "@records DUP 2 1\n"},
        {"one key reversed among ascending others",
         {{accented, u"1"}, {"AAA", u"a"}, {accented, u"2"}},
         {1, 2, 0},
         "@records \xC3\x89X 2 1\n"}, // É in UTF-8
        {"one key reversed among others out of order",
         {{"DUP", u"1"}, {"ZZZ", u"z"}, {"DUP", u"2"}},
         {1, 2, 0},
         "@records DUP 2 1\n"},
    };
    for (const auto& c : cases) {
        TableBytesSpec main{"MAIN", c.entries, c.records};
        // NEXT marks where MAIN's lines end, so that what is found between can be compared whole.
        const std::string bytes = TableFileBytes({main, NumberedTable("NEXT", 1)}).bytes;
        const std::string text = Export(ReadBytes(bytes));
        EXPECT_EQ(ExportStraight(bytes), text) << c.what;
        // Records out of key order are sorted by the writer; the order within a key is kept.
        EXPECT_EQ(Export(ReadBytes(Import(text))), text) << c.what;
        const std::size_t next = text.find("@table NEXT\n");
        ASSERT_NE(next, std::string::npos) << c.what;
        const std::size_t at = text.find("@records");
        if (c.recordsLine.empty()) {
            EXPECT_EQ(at, std::string::npos) << c.what << "\n" << text;
        } else {
            ASSERT_NE(at, std::string::npos) << c.what << "\n" << text;
            // Cutting from the first @records to the next table shows that the line is the only
            // one and stands last in its table.
            EXPECT_EQ(text.substr(at, next - at), c.recordsLine) << c.what;
        }
    }
}

TEST(TableTextForm, TheGameAndWhatTheFileHidesAreInTheText)
{
    TableBytesSpec duplicates{"MAIN", {{"DUP", u"first"}, {"DUP", u"second"}}};
    duplicates.records = {1, 0};
    // The five bytes of the key are filled with zeros to eight, which gives 4B4559006A000000; the
    // name becomes 4D4D005A00000000 in the same way. No other repeated name is set here, so
    // repeat= shows the same bytes as record=.
    TableBytesSpec hidden{std::string("MM\0Z", 4), {{std::string("KEY\0j", 5), u"k"}}};
    std::vector<TableBytesSpec> tables{duplicates, hidden};
    // Set on the copy within the vector. The header gives one padding for each table, here - for
    // the first and the byte 01 for the second.
    tables[1].padding = "\x01";
    const std::string text = Export(ReadBytes(TableFileBytes(tables).bytes));
    EXPECT_EQ(text, "# lexivane-gxt text 2 game=lcs padding=-,01\n"
                    "@table MAIN\n"
                    "DUP\tfirst\n"
                    "DUP\tsecond\n"
                    "@records DUP 2 1\n"
                    "@table MM record=4D4D005A00000000 repeat=4D4D005A00000000\n"
                    "@key-field 4B4559006A000000\n"
                    "KEY\tk\n");
}

TEST(TableTextForm, AnEditedTextLandsAtItsKeyAlone)
{
    const std::string bytes = TableFileBytes(Tables(4)).bytes;
    const TableFile file = ReadBytes(bytes);
    std::string text = Export(file);
    const std::string line = "K001\tK001 text\n";
    // The key K001 stands in every table: the edit is made in the third.
    std::size_t at = text.find("@table M102");
    // Searching on from the table's line skips the same key in MAIN and M101. If the table is not
    // found, this search starts at npos and fails too, so the one check below covers both.
    at = text.find(line, at);
    ASSERT_NE(at, std::string::npos);
    text.replace(at, line.size(), "K001\tedited \u00FC\n");
    const TableFile edited = ReadBytes(Import(text));
    ASSERT_EQ(edited.tables.size(), file.tables.size());
    for (std::size_t t = 0; t < file.tables.size(); ++t) {
        ASSERT_EQ(edited.tables[t].entries.size(), file.tables[t].entries.size());
        for (std::size_t e = 0; e < file.tables[t].entries.size(); ++e) {
            // M102 is the third table and K001 its second entry. The comparison has to be false
            // there and true everywhere else, which catches both a lost edit and one that spreads.
            const bool isEdited = t == 2 && e == 1;
            EXPECT_EQ(edited.tables[t].entries[e].text == file.tables[t].entries[e].text, !isEdited)
                << t << " " << e;
        }
    }
    EXPECT_EQ(edited.tables[2].entries[1].text, u"edited \u00AC"); // ü at 0xAC in Vice City
}

TEST(TableTextForm, AUserMapReplacesTheGames)
{
    // Each pair is a character and then its unit; the pairs not set stay zero. A unit without a
    // pair, such as 0xA9 here, reads as the character of the same number.
    CharMapTable pairs{};
    pairs[0] = {0xC0, 0x80}; // À at 0x80, as in the games
    pairs[1] = {0xE0, 0x81}; // à at 0x81, a fan font's own letter
    const UnitCharMap map = UnitCharMap::FromPairs(pairs);
    const std::string bytes = TableFileBytes({{"MAIN", {{"A", u"\u0080\u0081\u00A9"}}}}).bytes;
    const TableFile file = ReadBytes(bytes);
    const std::string text = Export(file, &map);
    EXPECT_NE(text.find("A\t\u00C0\u00E0\u00A9\n"), std::string::npos) << text;
    // The text names its game but not the map it was spelled with, so the import has to be given
    // the same one.
    EXPECT_TRUE(SameBytes(Import(text, &map), bytes));
    EXPECT_EQ(ExportStraight(bytes, std::nullopt, &map), text);
}

TEST(TableTextForm, AMapThatRenamesPlainUnitsSpellsThemAsItNamesThem)
{
    CharMapTable pairs{};
    pairs[0] = {'B', 'A'};  // the unit of "A" drawn as "B": "B"'s own unit then has no character
    pairs[1] = {'\\', 'Z'}; // a backslash drawn at the unit of "Z", escaped as the text form escapes it
    const UnitCharMap map = UnitCharMap::FromPairs(pairs);
    const std::string bytes = TableFileBytes({{"MAIN", {{"K", u"ABZ az\u00E9\t\u0410"}}}}).bytes;
    const std::string text = Export(ReadBytes(bytes), &map);
    // Unit A is spelled "B", so unit B has to be an escape: written as "B" it would come back as
    // unit A. Unit Z is spelled as a backslash, doubled because a single one opens an escape.
    EXPECT_NE(text.find("K\tB\\u0042\\\\ az\u00E9\\t\\u0410\n"), std::string::npos) << text;
    EXPECT_EQ(ExportStraight(bytes, std::nullopt, &map), text);
    EXPECT_TRUE(SameBytes(Import(text, &map), bytes));
}

// Units of two bytes are spelled by their whole value: a unit whose low byte alone would be a
// plain character, or whose high byte is the only one set, is an escape.
TEST(TableTextForm, EachUnitIsSpelledByItsWholeValue)
{
    const struct {
        std::u16string text;
        std::string spelled;
    } cases[] = {
        {u"A\u4141", "A\\u4141"},
        {u"\u0100", "\\u0100"},
        {u"\u4100z", "\\u4100z"},
        {u"plain text, then \u0141", "plain text, then \\u0141"},
        {u"\uFFFF\u0080\uFF80", "\\uffff\u00C0\\uff80"},
        {u"\t\\\u007F", "\\t\\\\\\x7f"},
    };
    for (const auto& c : cases) {
        const std::string bytes = TableFileBytes({{"MAIN", {{"K", c.text}}}}).bytes;
        const std::string expected = "# lexivane-gxt text 2 game=vc\n@table MAIN\nK\t" + c.spelled + "\n";
        EXPECT_EQ(Export(ReadBytes(bytes)), expected);
        EXPECT_EQ(ExportStraight(bytes), expected);
        EXPECT_TRUE(SameBytes(Import(expected), bytes)) << c.spelled;
    }
}

// The text is handed on in pieces: entries that fill many, one text whose spelling alone is
// larger than a piece among them, each spelled to several times its size.
TEST(TableTextForm, TextsSpelledToManyTimesTheirSizeAreWholeAcrossPieces)
{
    TableBytesSpec table{"MAIN"};
    std::string expected = "# lexivane-gxt text 2 game=vc\n@table MAIN\n";
    for (std::size_t k = 0; k < 3000; ++k) {
        // From K1000 to K3999 the keys have one length and ascend, and none occurs twice, so no
        // @records line is expected.
        const std::string key = "K" + std::to_string(1000 + k);
        std::u16string text;
        std::string spelled;
        if (k == 1500) {
            // Each unit is spelled with six characters, so a quarter of PieceSize in units makes
            // one and a half pieces of text.
            text.assign(PieceSize / 4, u'\u0410');
            for (std::size_t i = 0; i < text.size(); ++i)
                spelled += "\\u0410";
        } else {
            text.assign(k % 50, u'\t');
            spelled.reserve(2 * text.size());
            for (std::size_t i = 0; i < text.size(); ++i)
                spelled += "\\t";
            // These three units add nine bytes: six for the escape, one for x and two for À in
            // UTF-8. With 49 tabs before them, 52 units become 98 + 9 = 107 bytes.
            text += u"\u0410x\u0080";
            spelled += "\\u0410x\u00C0";
        }
        table.entries.push_back({key, text});
        expected += key;
        expected += '\t';
        expected += spelled;
        expected += '\n';
    }
    const std::string bytes = TableFileBytes({table}).bytes;

    const TableFileViewRead viewed = ViewTableFile(bytes);
    ASSERT_TRUE(viewed.view);
    // The pieces are kept apart, not joined as they come, so that their number can be checked and
    // an empty one noticed.
    std::vector<std::string> pieces;
    WriteTableTextForm(*viewed.view, nullptr, UnitCharMap::BuiltIn(Game::VC),
                       [&pieces](std::string_view piece) { pieces.emplace_back(piece); });
    std::string joined;
    for (const std::string& piece : pieces) {
        EXPECT_FALSE(piece.empty());
        joined += piece;
    }
    // Without several pieces no text would cross from one to the next, and the comparison below
    // would prove nothing about the joins.
    EXPECT_GT(pieces.size(), 2u);
    EXPECT_TRUE(SameBytes(joined, expected));
    EXPECT_TRUE(SameBytes(Export(ReadBytes(bytes)), expected));
    EXPECT_TRUE(SameBytes(Import(expected), bytes));
}

TEST(TableTextForm, WhatCannotBeReadIsRefusedByLine)
{
    const std::string head = "# lexivane-gxt text 2 game=vc\n@table MAIN\n";
    const struct {
        std::string text;
        std::size_t line;
        std::string reason;
    } cases[] = {
        {"# lexivane-gxt text 1\nA\ta\n", 1, "not text form 2"},
        {"", 1, "empty input"},
        {"# lexivane-gxt text 2 game=iii\n", 1, "game \"iii\""},
        {"# lexivane-gxt text 2\n", 1, "names no game"},
        {"# lexivane-gxt text 2 game=vc colour=red\n", 1, "unknown header field"},
        {"# lexivane-gxt text 2 game=vc padding=-,-\n@table MAIN\nA\ta\n", 1, "padding for 2 tables"},
        {"# lexivane-gxt text 2 game=vc padding=0\n@table MAIN\nA\ta\n", 1, "neither - nor hex"},
        {"# lexivane-gxt text 2 game=vc\nA\ta\n", 2, "before the first @table"},
        {head + "ABCDEFGH\ta\n", 3, "key longer than 7"},
        {head + "A\t\\u12\n", 3, "four hex digits"},
        {head + "A\t\\u0000\n", 3, "byte 0"},
        {head + "A\t^\n", 3, "\"^\" has no unit"},
        {head + "A\t\u00E3\n", 3, "\"\u00E3\" has no unit"},
        // The first character without a unit is named, whether written as it is or decoded; a
        // field that does not decode is named for that wherever it fails.
        {head + "A\tx^y\u00E3\n", 3, "\"^\" has no unit"},
        {head + "A\t\u00E3 ^\n", 3, "\"\u00E3\" has no unit"},
        {head + "A\t^\\q\n", 3, "unknown escape \"\\q\""},
        {head + "A\ta\rb\n", 3, "raw carriage return"},
        {head + "A a\n", 3, "no TAB"},
        {head + "@key-field 41000000\nA\ta\n", 3, "16 hex digits"},
        {head + "@key-field 4200000000000000\nA\ta\n", 3, "does not read as the next entry's key"},
        {head + "A\ta\nA\tb\n@records A 1 1\n", 5, "does not number the key's 2 entries"},
        {head + "A\ta\n@records A 1\n", 4, "does not number the key's 1 entries"},
        {head + "@records A x\n", 3, "not a number"},
        {head + "@tabel X\n", 3, "unknown line"},
        {"# lexivane-gxt text 2 game=vc\n@table MAIN1234\nA\ta\n", 2, "table name longer than 7"},
        {"# lexivane-gxt text 2 game=vc\n@table MM record=4D00000000000000\nA\ta\n", 2,
         "does not read as the table's name"},
    };
    std::string tables = "# lexivane-gxt text 2 game=lcs\n";
    for (std::size_t t = 0; t <= TableTextFormMaxTables; ++t)
        tables += "@table T" + std::to_string(t) + "\nA\ta\n";
    std::string entries = head;
    for (std::size_t e = 0; e <= TableTextFormMaxEntries; ++e)
        entries += "\t\n";
    const std::vector<std::tuple<std::string, std::size_t, std::string>> limits{
        {tables, 2 + 2 * TableTextFormMaxTables, "more than 200 tables"},
        {entries, 3 + TableTextFormMaxEntries, "more than 1048576 entries"},
    };
    for (const auto& [text, line, reason] : limits) {
        const TableTextFormParse parsed = ParseTableTextForm(text);
        // Going over a limit has to be told once, with no further refusal for the lines after it.
        // The check also guards front() below, and the input is left out of the messages because
        // of its size.
        ASSERT_EQ(parsed.refusals.count(), 1u);
        EXPECT_EQ(parsed.refusals.kept().front().line, line);
        EXPECT_NE(parsed.refusals.kept().front().reason.find(reason), std::string::npos);
    }
    for (const auto& c : cases) {
        const TableTextFormParse parsed = ParseTableTextForm(c.text);
        ASSERT_FALSE(parsed.refusals.empty()) << c.text;
        // A case may be refused for more than one reason; the first one kept is what is compared.
        // The ASSERT before it matters, as front() of an empty list is undefined.
        const TextFormRefusal& first = parsed.refusals.kept().front();
        EXPECT_EQ(first.line, c.line) << c.text << Reasons(parsed.refusals);
        EXPECT_NE(first.reason.find(c.reason), std::string::npos) << c.text << Reasons(parsed.refusals);
    }
}

} // namespace
} // namespace lexivane
