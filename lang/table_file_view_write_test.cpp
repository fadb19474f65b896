/*
 * Tests that the writer gives the same bytes, or the same fault, for a view of table texts as for
 * the document made of that view. Views come from a file's bytes read by ViewTableFile, from
 * buffers laid out by BuiltView, or from tables put together inside a test. Besides comparing the
 * two ways of writing, the tests check fixed results, as the comparison alone would pass if both
 * were wrong alike. A view owns no text or key bytes, so the strings under it must live until the
 * writing is done.
 */
#include "lang/table_file.h"
#include "lang/table_file_view.h"
#include "lang/whole_file.h"
#include "testing/test_sa_bytes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>

namespace lexivane {
namespace {

using testing::Field8;
using testing::Le32;
using testing::NumberedTable;
using testing::PutLe32;
using testing::SaBytesSpec;
using testing::SaFileBytes;
using testing::TableBytesSpec;
using testing::TableFileBytes;
using testing::UnitBytes;

// Takes a document or a view, each with its own overload of the writer. That writer looks for no
// faults itself, so FindWriteFault has to be asked first.
template <typename File>
std::string Written(const File& file)
{
    std::string bytes;
    WriteCheckedTableFileTo(file, [&bytes](std::string_view piece) { bytes += piece; });
    return bytes;
}

// The view is checked as the document made of it, and, where it holds no fault, written as it.
void ExpectAsItsDocument(const TableFileView& view, const std::string& what)
{
    // The document is made even of a view that will be refused, so that both ways must name the
    // same fault.
    const TableFile document = TableFileOfView(view);
    const std::optional<TableFault> fault = FindWriteFault(view);
    EXPECT_EQ(fault, FindWriteFault(document)) << what;
    if (!fault) {
        // Compared inside EXPECT_TRUE, so that a mismatch does not print two whole files.
        EXPECT_TRUE(Written(view) == Written(document)) << what;
    }
}

TEST(WriteTableFileView, AViewOfAFilesBytesIsWrittenAsItsDocument)
{
    TableBytesSpec duplicates{"MAIN", {{"DUP", u"first text"}, {"AAA", u"x"}, {"DUP", u"second text"}}};
    // The records hold entry 1 (AAA), then entries 2 and 0 (both DUP). They are sorted by key
    // already, so a stable sort gives these bytes back, while one that put equal keys in text
    // order would not.
    duplicates.records = {1, 2, 0}; // the duplicates' records in the reverse of their texts' order
    // The lengths are given because each literal holds a 0 that would end it early. The bytes
    // after that 0 are no part of the name or key, yet must come back, and they differ between the
    // table's two name fields.
    TableBytesSpec hidden{std::string("MM\0Zq", 5), {{std::string("KEY\0junk", 8), u"k"}, {"KEZ", u"z"}}};
    hidden.repeated = std::string("MM\0other", 8);
    TableBytesSpec wide{"W", {{"B", u"\u0410\u0411 \u00E0\u00FF"}, {"A", u"\xFFFF"}, {"C", u""}}};
    wide.records = {1, 0, 2};
    // Empty, not absent: the table ends at byte 102 of the file, where an absent padding would
    // have the writer add two zeros.
    wide.padding = "";
    TableBytesSpec trailing = NumberedTable("T1", 3);
    trailing.padding = "trailing bytes";
    TableBytesSpec unsorted{"MAIN", {{"C", u"c"}, {"B", u"b"}, {"A", u"a"}}};
    // Stored as C, A, B, which the writer sorts to A, B, C, so the bytes written differ from those
    // read.
    unsorted.records = {0, 2, 1};
    // Sorted by unsigned bytes: past 0x7F after the rest, a key after its prefixes.
    TableBytesSpec highBytes{"MAIN",
                             {{"\xFF", u"f"},
                              {"AB", u"b"},
                              {"A\x80", u"8"},
                              {"A", u"a"},
                              {"\x80", u"x"},
                              {"A\x7F\xFF\xFF\xFF\xFF\xFF", u"7"},
                              {"A\x80\x01", u"1"}}};

    SaBytesSpec saMain{"MAIN", {{0x30, u"three"}, {0x10, u"one\u00FF"}, {0x20, u""}, {0x10, u"one again"}}};
    // The text and its 0 take 3 bytes, for which the writer would add one zero of its own; the
    // three given bytes must be kept in its place.
    SaBytesSpec saPadded{"M1", {{0x05, u"ab"}}, {}, std::string("xyz", 3)};
    // The record of hash 0x40 stands before that of 0x08, so the writer has to swap them.
    SaBytesSpec saUnsorted{"M2", {{0x40, u"b"}, {0x08, u"a"}}, {0, 1}};
    SaBytesSpec saWide{"MAIN", {{0x11, u"\u0100\uFFFF"}, {0x01, u"z"}}};
    // The padding here is one whole 16-bit unit. The writer keeps a table's own data padding only
    // where it is a whole number of units.
    SaBytesSpec saWidePadded{"M1", {{0x05, u"ab"}}, {}, std::string("\1\2", 2)};

    // A record pointing into another's text: the tail is stored again on its own when written.
    std::string shared = TableFileBytes({NumberedTable("MAIN", 2)}).bytes;
    // TABL's header, its one table record and TKEY's header come first, so the first key record is
    // at byte 28. Each key record takes 12 bytes, starting with its text's offset, which puts the
    // second one's offset at byte 40.
    const std::size_t firstRecord = 8 + 12 + 8;
    PutLe32(shared, firstRecord + 12, 4); // K001 reads K000's text from its third unit

    const struct {
        std::string what;
        std::string bytes;
        // None leaves the choice of the game to ViewTableFile.
        std::optional<Game> game;
        bool asRead; // written back as the bytes stand
    } cases[] = {
        {"Vice City: duplicates, hidden field bytes, padding to 4",
         TableFileBytes({duplicates, hidden}).bytes, std::nullopt, true},
        {"Vice City: no padding, trailing bytes, 16-bit units", TableFileBytes({wide, trailing}).bytes,
         std::nullopt, true},
        {"LCS: duplicate keys", TableFileBytes({duplicates, NumberedTable("M1", 1)}).bytes, Game::LCS, true},
        {"unsorted key records", TableFileBytes({unsorted}).bytes, std::nullopt, false},
        {"keys of bytes past 0x7F and prefixes of others", TableFileBytes({highBytes}).bytes, std::nullopt,
         false},
        {"a text shared from its third unit", shared, std::nullopt, false},
        {"San Andreas: one hash twice, data padding of its own", SaFileBytes({saMain, saPadded}).bytes,
         std::nullopt, true},
        {"San Andreas: unsorted hashes", SaFileBytes({saMain, saUnsorted}).bytes, std::nullopt, false},
        {"San Andreas, 16 bits a unit", SaFileBytes({saWide, saWidePadded}, 16).bytes, std::nullopt, true},
    };
    for (const auto& c : cases) {
        // The view points into c.bytes, which the array of cases keeps alive for the whole loop.
        const TableFileViewRead read = ViewTableFile(c.bytes, c.game);
        ASSERT_TRUE(read.view) << c.what << ": " << DescribeTableFault(*read.fault);
        const TableFileView& view = *read.view;
        ExpectAsItsDocument(view, c.what);
        EXPECT_FALSE(FindWriteFault(view)) << c.what;
        // Checked both ways: a case marked false must also differ from its input, which shows that
        // the writer did sort its records or store its shared text apart.
        EXPECT_EQ(Written(view) == c.bytes, c.asRead) << c.what;
    }
}

// A view over a caller's buffers, as the text form's parser makes: per table the key records
// in the entries' order and each text with its ending 0 units, one after another.
struct BuiltEntry {
    std::string key;  // the record's key field (8 bytes), or San Andreas's hash (4)
    std::string text; // the stored units, without the ending 0
};

struct BuiltTable {
    std::string name;
    std::vector<BuiltEntry> entries;
};

// Owns the names, key records and texts its view points into, so the view, and any copy of it, is
// good only while this object lives.
class BuiltView {
public:
    BuiltView(Game game, std::uint16_t unitBits, std::vector<BuiltTable> tables) : tables_(std::move(tables))
    {
        // Only San Andreas's unit size follows unitBits; 12 bits come to 1 byte here, which is
        // enough to lay out a view that is to be refused.
        const std::size_t unitSize = game == Game::SA ? unitBits / 8u : 2;
        keys_.resize(tables_.size());
        data_.resize(tables_.size());
        view_.game = game;
        view_.unitBits = unitBits;
        for (std::size_t t = 0; t < tables_.size(); ++t) {
            for (const BuiltEntry& entry : tables_[t].entries) {
                // The record is added before its text, so that the data's size is still the text's
                // offset. With texts of one 2-byte unit each, the offsets run 0, 4, 8.
                keys_[t] += Le32(static_cast<std::int64_t>(data_[t].size())) + entry.key;
                data_[t] += entry.text + std::string(unitSize, '\0');
            }
        }
        // A second loop, because appending to a string can move its bytes: views are taken only
        // once every buffer has its final size.
        for (std::size_t t = 0; t < tables_.size(); ++t) {
            TableView table;
            table.name = tables_[t].name;
            // The field holds 8 bytes whatever the name's length, while table.name above keeps the
            // whole name, so a name too long or holding a 0 still reaches the check.
            std::memcpy(table.nameField.data(), Field8(tables_[t].name).data(), 8);
            table.repeatedField = table.nameField;
            table.keys = keys_[t];
            table.data = data_[t];
            std::uint32_t offset = 0;
            for (const BuiltEntry& entry : tables_[t].entries) {
                const auto units = static_cast<std::uint32_t>(entry.text.size() / unitSize);
                // The entries' size before the push is the new entry's own number, so entry e has
                // key record e, as the first loop laid them out.
                table.entries.push_back({offset, units, static_cast<std::uint32_t>(table.entries.size())});
                offset += static_cast<std::uint32_t>(entry.text.size() + unitSize);
            }
            view_.tables.push_back(std::move(table));
        }
    }
    // A copy's view would still point into the strings of the object it was copied from.
    BuiltView(const BuiltView&) = delete;
    BuiltView& operator=(const BuiltView&) = delete;

    const TableFileView& view() const { return view_; }

private:
    // view_ points into these three, so they must not change after the constructor.
    std::vector<BuiltTable> tables_;
    std::vector<std::string> keys_;
    std::vector<std::string> data_;
    TableFileView view_;
};

TEST(WriteTableFileView, AViewACallerBuiltIsCheckedAsItsDocument)
{
    const auto key = [](std::string_view name) { return Field8(std::string(name)); };
    const auto units = [](std::u16string_view text) { return UnitBytes(std::u16string(text)); };
    const std::vector<BuiltTable> two{{"MAIN", {{key("A"), units(u"a")}}},
                                      {"BIKE", {{key("B"), units(u"b")}}}};
    // Each table is sound and has a name of its own, so that their number is the only fault to
    // find.
    const auto many = [&](std::size_t count) {
        std::vector<BuiltTable> tables;
        for (std::size_t t = 0; t < count; ++t)
            tables.push_back({"T" + std::to_string(t), {{key("A"), units(u"a")}}});
        return tables;
    };
    // The length 4 keeps the c after the 0; without it the literal would end at b. The fault is
    // then at unit 2.
    const std::string zeroInside = units(std::u16string(u"ab\0c", 4));
    // Texts of 1 to 4 units whose ending 0s number more than 255, then one holding a 0.
    const auto manyThenZero = [](std::size_t unitSize) {
        std::vector<BuiltEntry> entries;
        for (std::uint32_t e = 0; e < 300; ++e)
            entries.push_back({Le32(e + 1), std::string(unitSize * (1 + e % 4), 'a')});
        // The unit after the b is 0, so the fault is at unit 1 for either unit size. With it the
        // table holds 302 zero units for 301 texts, more than an 8-bit count can hold, so the
        // view's count must be summed over shorter runs.
        entries.push_back({Le32(0x999), std::string(unitSize, 'b') + std::string(unitSize, '\0') + "cc"});
        return std::vector<BuiltTable>{{"MAIN", entries}};
    };
    // Where a view's texts lie as written, the check compares the count of 0 units with the count
    // of texts. So the cases put 0 units inside texts, and also use units such as 0x0100, whose
    // low byte is 0 though the unit is not.
    const struct {
        std::string what;
        Game game;
        std::uint16_t unitBits;
        std::vector<BuiltTable> tables;
        // The whole fault expected, or none. Its last two numbers are the value found and the
        // limit, as in 91 tables where 90 are allowed; for a 0 unit they are its place in the text
        // and the unit itself.
        std::optional<TableFault> fault;
    } cases[] = {
        {"two tables", Game::VC, 8, two, std::nullopt},
        {"a 0 unit inside a text",
         Game::VC,
         8,
         {{"MAIN", {{key("A"), units(u"a")}, {key("Z"), zeroInside}}}},
         TableFault{TableFaultKind::TextHoldsZero, "MAIN", "Z", 0, 2, 0}},
        {"a 0 unit inside an 8-bit San Andreas text",
         Game::SA,
         8,
         {{"MAIN", {{Le32(0x1234), std::string("\xFF\x80\0a", 4)}}}},
         TableFault{TableFaultKind::TextHoldsZero, "MAIN", "0x00001234", 0, 2, 0}},
        {"a 0 unit inside a 16-bit San Andreas text after a wide one",
         Game::SA,
         16,
         {{"MAIN", {{Le32(7), units(u"\uFFFF\u0100")}, {Le32(8), units(std::u16string(u"\u0100\0", 2))}}}},
         TableFault{TableFaultKind::TextHoldsZero, "MAIN", "0x00000008", 0, 1, 0}},
        {"8-bit San Andreas units past 0x7F", Game::SA, 8, {{"MAIN", {{Le32(1), "\x80\xFF"}}}}, std::nullopt},
        {"a 0 unit in an 8-bit San Andreas text after 300 others", Game::SA, 8, manyThenZero(1),
         TableFault{TableFaultKind::TextHoldsZero, "MAIN", "0x00000999", 0, 1, 0}},
        {"a 0 unit in a 16-bit San Andreas text after 300 others", Game::SA, 16, manyThenZero(2),
         TableFault{TableFaultKind::TextHoldsZero, "MAIN", "0x00000999", 0, 1, 0}},
        {"a 0 unit inside the last of three 8-bit San Andreas texts",
         Game::SA,
         8,
         {{"MAIN", {{Le32(3), "ab"}, {Le32(1), "c"}, {Le32(2), std::string("de\0f", 4)}}}},
         TableFault{TableFaultKind::TextHoldsZero, "MAIN", "0x00000002", 0, 2, 0}},
        {"16-bit San Andreas units whose low bytes are 0",
         Game::SA,
         16,
         {{"MAIN", {{Le32(1), units(u"\u0100\u0200")}, {Le32(2), units(u"\u0300")}}}},
         std::nullopt},
        {"a key field of 8 bytes without a 0 after a text of units whose low bytes are 0",
         Game::VC,
         8,
         {{"MAIN", {{key("A"), units(u"\u0100")}, {"ABCDEFGH", units(u"x")}}}},
         TableFault{TableFaultKind::KeyTooLong, "MAIN", "ABCDEFGH", 0, 8, 7}},
        {"an empty table",
         Game::VC,
         8,
         {two[0], {"EMPTY", {}}},
         TableFault{TableFaultKind::EmptyTable, "EMPTY"}},
        {"no tables", Game::LCS, 8, {}, TableFault{TableFaultKind::NoTables}},
        {"91 Vice City tables", Game::VC, 8, many(91),
         TableFault{TableFaultKind::TooManyTables, "", "", 0, 91, 90}},
        {"201 San Andreas tables", Game::SA, 16, many(201),
         TableFault{TableFaultKind::TooManyTables, "", "", 0, 201, 200}},
        {"a key field of 8 bytes without a 0",
         Game::VC,
         8,
         {{"MAIN", {{"ABCDEFGH", units(u"x")}}}},
         TableFault{TableFaultKind::KeyTooLong, "MAIN", "ABCDEFGH", 0, 8, 7}},
        {"a key field with bytes after its 0",
         Game::LCS,
         8,
         {{"MAIN", {{std::string("K\0junk!!", 8), units(u"k")}}}},
         std::nullopt},
        {"a table name of 8 characters",
         Game::VC,
         8,
         {two[0], {"BIKE1234", {{key("B"), units(u"b")}}}},
         TableFault{TableFaultKind::NameTooLong, "BIKE1234", "", 0, 8, 7}},
        {"a table name holding a 0",
         Game::SA,
         8,
         {{std::string("MA\0N", 4), {{Le32(1), "x"}}}},
         TableFault{TableFaultKind::NameHoldsZero, std::string("MA\0N", 4), "", 0, 2, 0}},
        {"a GTA III view", Game::III, 8, two,
         TableFault{TableFaultKind::NotTableGame, "", "", 0, static_cast<std::uint64_t>(Game::III), 0}},
        {"12 bits a unit", Game::SA, 12, two, TableFault{TableFaultKind::UnitBits, "", "", 0, 12}},
    };
    for (const auto& c : cases) {
        const BuiltView built(c.game, c.unitBits, c.tables);
        // Held against a fixed fault first, since the next check shows only that view and document
        // agree.
        EXPECT_EQ(FindWriteFault(built.view()), c.fault) << c.what;
        ExpectAsItsDocument(built.view(), c.what);
    }
}

TEST(WriteTableFileView, StoredTextsAreCopiedWhereverTheViewHoldsThem)
{
    using Entries = std::vector<TableEntryView>;
    // A table's texts are copied in one go only if each entry starts where the last one ended and
    // each text is followed by its own 0 unit inside TDAT. The first and last cases meet this;
    // each of the others breaks one part of it, and must still be written with every ending 0 in
    // place.
    const struct {
        std::string what;
        std::uint16_t unitBits;
        std::string data; // TDAT as the view holds it
        Entries entries;  // the first of record 0 (hash 0x10), the second of record 1 (hash 0x20)
        std::string texts;
    } cases[] = {
        {"texts as written", 8, std::string("a\0b\0", 4), {{0, 1, 0}, {2, 1, 1}}, std::string("a\0b\0", 4)},
        {"after bytes no text uses, in another order",
         8,
         std::string("junkb\0a\0", 8),
         {{6, 1, 0}, {4, 1, 1}},
         std::string("a\0b\0", 4)},
        {"a text ending before its 0",
         8,
         std::string("abc\0", 4),
         {{0, 1, 0}, {2, 1, 1}},
         std::string("a\0c\0", 4)},
        {"the last 0 past TDAT's end",
         8,
         std::string("a\0b", 3),
         {{0, 1, 0}, {2, 1, 1}},
         std::string("a\0b\0", 4)},
        {"16 bits: a unit of one 0 byte after a text",
         16,
         std::string("a\0\0\x01"
                     "b\0\0\0",
                     8),
         {{0, 1, 0}, {4, 1, 1}},
         std::string("a\0\0\0b\0\0\0", 8)},
        {"16 bits: texts as written",
         16,
         std::string("a\0\0\0b\0\0\0", 8),
         {{0, 1, 0}, {4, 1, 1}},
         std::string("a\0\0\0b\0\0\0", 8)},
    };
    // Both records give the offset 0, though the second text is elsewhere: the writer must take
    // offsets from the entries and not from these bytes.
    const std::string keys = Le32(0) + Le32(0x10) + Le32(0) + Le32(0x20);
    for (const auto& c : cases) {
        TableFileView view;
        view.game = Game::SA;
        view.unitBits = c.unitBits;
        TableView table;
        table.name = "MAIN";
        table.keys = keys;
        table.data = c.data;
        table.entries = c.entries;
        view.tables.push_back(table);

        // Both texts take the same number of bytes, so the second starts halfway: at 2 of 4 bytes,
        // or at 4 of 8.
        const auto second = static_cast<std::int64_t>(c.texts.size() / 2);
        // The table starts at byte 24, after 4 bytes of version and unit bits, TABL's 8-byte
        // header and one 12-byte record. The texts take 4 or 8 bytes, so no padding follows them.
        const std::string expected = std::string("\x04\x00", 2) + static_cast<char>(c.unitBits)
                                     + std::string(1, '\0') + "TABL" + Le32(12) + Field8("MAIN") + Le32(24)
                                     + "TKEY" + Le32(16) + Le32(0) + Le32(0x10) + Le32(second) + Le32(0x20)
                                     + "TDAT" + Le32(static_cast<std::int64_t>(c.texts.size())) + c.texts;
        ASSERT_FALSE(FindWriteFault(view)) << c.what;
        EXPECT_EQ(Written(view), expected) << c.what;
        ExpectAsItsDocument(view, c.what);
    }
}

TEST(WriteTableFileView, TextsOfAPieceOrMoreAsWrittenAreHandedOnWhereTheyStand)
{
    // Tables whose TDAT fills more than a piece: the first as written, the second the same
    // texts with the entries in the reverse of their bytes' order, the third small.
    std::vector<BuiltEntry> entries;
    // Each text takes 40 units and an ending 0, 82 bytes in all. Going on while 82 * e is at most
    // PieceSize makes the total pass it: for a size of 164, three texts give 246 bytes.
    for (std::size_t e = 0; 82 * e <= PieceSize; ++e)
        entries.push_back({Field8("K" + std::to_string(e)), UnitBytes(std::u16string(40, u'a' + e % 26))});
    const BuiltView built(
        Game::VC, 8, {{"MAIN", entries}, {"BACK", entries}, {"SMALL", {{Field8("S"), UnitBytes(u"s")}}}});
    // A copy of the view, whose entries can be reordered while its keys and data still point into
    // the buffers of `built`.
    TableFileView view = built.view();
    // Each entry keeps its offset and record, so keys and texts still belong together. The first
    // entry now starts past offset 0, though, so the texts no longer count as written and must be
    // copied one by one.
    std::reverse(view.tables[1].entries.begin(), view.tables[1].entries.end());
    const std::string_view asWritten = view.tables[0].data;
    const std::string_view reversed = view.tables[1].data;
    ASSERT_GT(asWritten.size(), PieceSize);

    // Only the address and size of these pieces are looked at later; their bytes are gathered
    // while the sink is being called.
    std::vector<std::string_view> pieces;
    std::string bytes;
    WriteCheckedTableFileTo(view, [&pieces, &bytes](std::string_view piece) {
        pieces.push_back(piece);
        bytes += piece;
    });
    const std::optional<TableFault> fault = FindWriteFault(view);
    ASSERT_FALSE(fault) << DescribeTableFault(*fault);
    EXPECT_TRUE(bytes == Written(TableFileOfView(view)));
    // Tells whether a piece starts inside the given bytes. The pointers may belong to different
    // buffers, for which std::less gives a sure order and a plain < does not.
    const auto within = [](std::string_view piece, std::string_view bytes) {
        const std::less<> before;
        return !before(piece.data(), bytes.data()) && before(piece.data(), bytes.data() + bytes.size());
    };
    // Exactly one piece is the first table's whole data at its own address, so it was neither
    // copied nor split.
    EXPECT_EQ(std::count_if(pieces.begin(), pieces.end(),
                            [&](std::string_view piece) {
                                return piece.data() == asWritten.data() && piece.size() == asWritten.size();
                            }),
              1);
    // The reordered texts have to go through the writer's buffer, so no piece may start in their
    // source.
    EXPECT_TRUE(std::none_of(pieces.begin(), pieces.end(),
                             [&](std::string_view piece) { return within(piece, reversed); }));
}

TEST(WriteTableFileView, AViewOfMoreBytesThanTheGameLoadsIsRefusedAsItsDocumentIs)
{
    // Nine keys of one text of 4 Mi units: over 64 MiB once each is stored on its own.
    constexpr std::uint32_t units = 4 * 1024 * 1024;
    // Starts as zeros, which serve as each unit's high byte and as the ending 0 unit; the loop
    // below sets the low bytes only.
    std::string text(2 * units + 2, '\0');
    for (std::size_t u = 0; u < units; ++u)
        text[2 * u] = 'a';
    std::string keys;
    TableFileView view;
    TableView table;
    table.name = "MAIN";
    for (std::uint32_t k = 0; k < 9; ++k) {
        // Every record and entry points at offset 0, so the view needs about 8 MiB while the file
        // written from it would hold the text nine times.
        keys += Le32(0) + Field8("K" + std::to_string(k));
        table.entries.push_back({0, units, k});
    }
    table.keys = keys;
    table.data = text;
    view.tables.push_back(table);

    // TABL and its record, TKEY, TDAT, then zeros to a multiple of 4.
    const std::uint64_t end = 8 + 12 + 8 + 9 * 12 + 8 + 9 * text.size();
    // The outer % 4 makes an end already on a multiple of 4 add nothing instead of 4. Here the end
    // is 75497634, which leaves 2 over, so two zeros bring the size to 75497636.
    const std::uint64_t size = end + (4 - end % 4) % 4;
    // The fault gives the size with its padding, and names the table at which the running size
    // passed the limit.
    EXPECT_EQ(FindWriteFault(view),
              (TableFault{TableFaultKind::TooLarge, "MAIN", "", 0, size, MaxInputSize}));
    ExpectAsItsDocument(view, "over the size the game loads");
}

} // namespace
} // namespace lexivane
