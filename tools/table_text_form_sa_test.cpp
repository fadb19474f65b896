/*
 * Checks the tab-separated text form of San Andreas text tables against binary files built in
 * memory. The helpers form a loop: bytes are read into a table file or a view, exported as text,
 * then parsed and written back to bytes, so a test can compare either end of the trip. Export from
 * a read file and export straight from the bytes have to give the same text. Because the binary
 * stores keys as hashes, names appear in an export only after a list of known names has been
 * matched against them. Later tests take hand-written text and check how keys are read, how
 * records are ordered and which lines are refused.
 */
#include "tools/table_text_form.h"

#include "lang/key_hash.h"
#include "lang/key_names.h"
#include "testing/test_sa_bytes.h"

#include <gtest/gtest.h>

namespace lexivane {
namespace {

using testing::SaBytesEntry;
using testing::SaBytesSpec;
using testing::SaFileBytes;

// The character map follows the file's own game, so this also works for a file that was parsed
// rather than built here.
std::string Export(const TableFile& file)
{
    std::string out;
    AppendTableTextForm(out, file, UnitCharMap::BuiltIn(file.game));
    return out;
}

// Turns the kept refusals into one "line: reason" row each, for use as the message of a failed
// expectation.
std::string Reasons(const TextFormRefusals& refusals)
{
    std::string out;
    for (const TextFormRefusal& r : refusals.kept())
        out += std::to_string(r.line) + ": " + r.reason + "\n";
    return out;
}

// The text written straight from the file's bytes, hashes named from `names` when given.
std::string ExportStraight(const std::string& bytes, const KeyNames* names = nullptr)
{
    const TableFileViewRead viewed = ViewTableFile(bytes);
    EXPECT_TRUE(viewed.view) << (viewed.fault ? DescribeTableFault(*viewed.fault) : "");
    // An expectation only records the failure, and the ASSERT macros can't be used in a function
    // that returns a value. The explicit return keeps the missing view from being dereferenced.
    if (!viewed.view)
        return {};
    std::string out;
    WriteTableTextForm(*viewed.view, names, UnitCharMap::BuiltIn(Game::SA),
                       [&out](std::string_view piece) { out += piece; });
    return out;
}

TableFile ReadBytes(const std::string& bytes)
{
    TableFileRead read = ReadTableFile(bytes);
    EXPECT_TRUE(read.file) << (read.fault ? DescribeTableFault(*read.fault) : "");
    // A failed read is recorded above and then yields an empty table file, so the calling test
    // runs on and its later comparisons fail as well.
    return read.file.value_or(TableFile{});
}

// Parses the text and writes the binary file. Refused lines fail the test but don't stop it:
// whatever was parsed is still written, so a byte mismatch may follow from the refusal reported
// first.
std::string Import(const std::string& text)
{
    const TableTextFormParse parsed = ParseTableTextForm(text);
    EXPECT_TRUE(parsed.refusals.empty()) << Reasons(parsed.refusals);
    std::optional<TableFault> fault;
    std::string bytes = WriteTableFile(parsed.file, fault);
    EXPECT_FALSE(fault) << (fault ? DescribeTableFault(*fault) : "");
    return bytes;
}

// Many tables of named keys whose texts use the 8-bit map (0x80-0xB1, '^' for ¡), each TDAT
// padded by zeros to 4, one table with padding of its own, and keys stored as hashes only.
std::vector<SaBytesSpec> ShippedShape()
{
    std::vector<SaBytesSpec> tables;
    for (std::size_t t = 0; t < 30; ++t) {
        SaBytesSpec table{t == 0 ? "MAIN" : "M" + std::to_string(100 + t)};
        for (std::size_t k = 0; k < 3 + t % 5; ++k) {
            // Zero to three leading letters make the texts 8 to 11 units long, which covers every
            // remainder by four and so varies the zero padding that each table needs.
            std::u16string text(k % 4, u'x');
            // The remainder by 0x32 keeps the unit within 0x80 to 0xB1: table 0, key 0 gives 0x80,
            // which the export spells À.
            text += static_cast<char16_t>(0x80 + (t + k) % 0x32);
            text += u"^~z~~n~";
            table.entries.push_back({KeyHash(table.name + "_" + std::to_string(k)), text});
        }
        tables.push_back(table);
    }
    // The length is passed explicitly because the literal holds zero bytes; without it the string
    // would end at the first one and be empty. The export spells these six bytes as
    // tdat-padding=000000000100 on table M107.
    tables[7].dataPadding = std::string("\0\0\0\0\x01\0", 6);
    tables[0].entries.push_back({0xFFFFFFFF, u"the empty name's hash, never named"});
    return tables;
}

TEST(SanAndreasTextForm, FilesOfTheShippedShapeComeBackByteForByteWithNamesOrBareHashes)
{
    // Three names take effect: the line starting with # is a comment, so M108_0 stays a bare hash,
    // as does MAIN_1, which isn't listed.
    const KeyNames names = ParseKeyNames("MAIN_0\nMAIN_2\nM107_1\n# M108_0\n");
    for (const int bits : {8, 16}) {
        const std::string bytes = SaFileBytes(ShippedShape(), bits).bytes;
        TableFile file = ReadBytes(bytes);
        const std::string bare = Export(file);
        // Comparing inside EXPECT_TRUE makes a failure print just the unit width instead of two
        // whole binary files.
        EXPECT_TRUE(Import(bare) == bytes) << bits;
        EXPECT_EQ(ExportStraight(bytes), bare) << bits;
        // Naming changes the file in place, so the bare export has to be taken before this call.
        EXPECT_EQ(NameHashedKeys(file, names), 3u);
        const std::string named = Export(file);
        EXPECT_TRUE(Import(named) == bytes) << bits;
        EXPECT_EQ(ExportStraight(bytes, &names), named) << bits;

        const std::string header =
            bits == 8 ? "# lexivane-gxt text 2 game=sa" : "# lexivane-gxt text 2 game=sa bits=16";
        // Searching backwards from position 0 can match only at the start, so this tests a prefix.
        // For 8 bits the prefix alone would also accept a longer header, hence the separate check
        // that bits=8 is not spelled out.
        EXPECT_EQ(named.rfind(header, 0), 0u) << named.substr(0, 60);
        EXPECT_EQ(named.substr(0, named.find('\n')).find("bits=8"), std::string::npos);
        EXPECT_NE(named.find("\nMAIN_0\tÀ¡~z~~n~\n"), std::string::npos) << named.substr(0, 200);
        EXPECT_NE(named.find("\n" + HashSpelling(KeyHash("MAIN_1")) + "\t"), std::string::npos);
        EXPECT_NE(named.find("\n@table M107 tdat-padding=000000000100\n"), std::string::npos);
        EXPECT_NE(named.find("\nM107_1\t"), std::string::npos);
        // No known name has this hash, so the key stays bare even in the named export.
        EXPECT_NE(named.find("\n0xFFFFFFFF\tthe empty"), std::string::npos);
    }
}

// Entries that fill many pieces, among them named keys, bare hashes and one text whose spelling
// alone is larger than a piece, each text spelled to several times its size.
TEST(SanAndreasTextForm, NamedAndBareKeysAndLongTextsAreWholeAcrossPieces)
{
    for (const int bits : {8, 16}) {
        SaBytesSpec main{"MAIN"};
        std::string names;
        std::string expected = bits == 8 ? "# lexivane-gxt text 2 game=sa\n@table MAIN\n"
                                         : "# lexivane-gxt text 2 game=sa bits=16\n@table MAIN\n";
        for (std::size_t k = 0; k < 2000; ++k) {
            const std::string name = "KEY_" + std::to_string(k) + (k % 3 == 0 ? std::string(60, 'X') : "");
            // Most texts hold 0 to 39 tabs. Entry 1000 holds PieceSize of them, and as each tab is
            // spelled with two characters, its text alone comes to twice the size of a piece.
            const std::size_t tabs = k == 1000 ? PieceSize : k % 40;
            std::u16string text(tabs, u'\t');
            std::string spelled;
            // A tab separates key from text on a line, so tabs inside a text have to be escaped.
            for (std::size_t i = 0; i < tabs; ++i)
                spelled += "\\t";
            text += u"z\u0080";
            spelled += "z\u00C0";
            // The unit 0x4100 needs 16 bits, so it is added only to the wide file, where it is
            // written as an escape.
            if (bits == 16) {
                text += u"\u4100";
                spelled += "\\u4100";
            }
            main.entries.push_back({KeyHash(name), text});
            if (k % 3 == 0)
                names += name + "\n";
            // Every third key is in the list of names and is expected by name, the others by hash.
            // Entry 1000 leaves a remainder of 1, so the longest text sits behind a bare hash.
            expected += k % 3 == 0 ? name : HashSpelling(KeyHash(name));
            expected += '\t';
            expected += spelled;
            expected += '\n';
        }
        const std::string bytes = SaFileBytes({main}, bits).bytes;
        const KeyNames known = ParseKeyNames(names);

        const TableFileViewRead viewed = ViewTableFile(bytes);
        ASSERT_TRUE(viewed.view);
        std::vector<std::string> pieces;
        // Each piece is copied into a string because a string_view owns nothing. Keeping the
        // pieces apart lets the checks below see that none is empty and that there are more than
        // two.
        WriteTableTextForm(*viewed.view, &known, UnitCharMap::BuiltIn(Game::SA),
                           [&pieces](std::string_view piece) { pieces.emplace_back(piece); });
        std::string joined;
        for (const std::string& piece : pieces) {
            EXPECT_FALSE(piece.empty()) << bits;
            joined += piece;
        }
        EXPECT_GT(pieces.size(), 2u) << bits;
        EXPECT_TRUE(joined == expected) << bits;
        TableFile file = ReadBytes(bytes);
        // Of the indices 0 to 1999, those divisible by three run from 0 to 1998, which makes 667.
        EXPECT_EQ(NameHashedKeys(file, known), 667u) << bits;
        EXPECT_TRUE(Export(file) == expected) << bits;
        EXPECT_TRUE(Import(expected) == bytes) << bits;
    }
}

// Key records of one hash stand for the game's one key: their order is kept by an @records line
// where it is not that of their texts, whether the file's records ascend or not.
TEST(SanAndreasTextForm, RecordsOfOneHashOutOfTheirTextsOrderAreKept)
{
    const std::uint32_t low = 0x7FFFFFFF;
    const std::uint32_t high = 0x80000000; // above `low` unsigned, below it signed
    // Each case lists entries in text order, then the order of their key records as indices into
    // those entries. The numbers on an @records line count from one among the texts of that hash
    // alone: records 2, 0, 1 over three texts of hash 0 give 3 1 2. Entries of other hashes don't
    // shift the count, so records 1, 2, 0, 3 give 2 1 for 0x80000000.
    const struct {
        std::string what;
        std::vector<SaBytesEntry> entries;
        std::vector<std::size_t> records;
        std::string recordsLine; // empty: none written
    } cases[] = {
        {"distinct hashes ascending", {{high, u"h"}, {0, u"z"}, {low, u"l"}, {0xFFFFFFFF, u"f"}}, {}, ""},
        {"distinct hashes out of order", {{1, u"a"}, {2, u"b"}, {3, u"c"}}, {2, 0, 1}, ""},
        {"one hash in its texts' order", {{low, u"1"}, {low, u"2"}}, {0, 1}, ""},
        {"one hash reversed", {{low, u"1"}, {low, u"2"}}, {1, 0}, "@records 0x7FFFFFFF 2 1\n"},
        {"one hash reversed among ascending others",
         {{high, u"1"}, {0, u"z"}, {high, u"2"}, {0xFFFFFFFF, u"f"}},
         {1, 2, 0, 3},
         "@records 0x80000000 2 1\n"},
        {"one hash reversed among others out of order",
         {{high, u"1"}, {0, u"z"}, {high, u"2"}, {0xFFFFFFFF, u"f"}},
         {3, 2, 0, 1},
         "@records 0x80000000 2 1\n"},
        {"one hash at both ends of the records",
         {{0, u"1"}, {0, u"2"}, {0, u"3"}},
         {2, 0, 1},
         "@records 0x00000000 3 1 2\n"},
        {"two hashes, each reversed",
         {{0xFFFFFFFF, u"f1"}, {0, u"z1"}, {0xFFFFFFFF, u"f2"}, {0, u"z2"}},
         {3, 1, 2, 0},
         "@records 0x00000000 2 1\n@records 0xFFFFFFFF 2 1\n"},
    };
    for (const auto& c : cases) {
        SaBytesSpec main{"MAIN", c.entries, c.records};
        // The second table marks where MAIN's lines end in the export, which the comparison of the
        // @records lines relies on.
        const std::string bytes = SaFileBytes({main, SaBytesSpec{"NEXT", {{5, u"n"}}}}).bytes;
        const std::string text = Export(ReadBytes(bytes));
        EXPECT_EQ(ExportStraight(bytes), text) << c.what;
        // Records out of key order are sorted by the writer; the order within a hash is kept.
        EXPECT_EQ(Export(ReadBytes(Import(text))), text) << c.what;
        const std::size_t next = text.find("@table NEXT\n");
        ASSERT_NE(next, std::string::npos) << c.what;
        const std::size_t at = text.find("@records");
        if (c.recordsLine.empty()) {
            EXPECT_EQ(at, std::string::npos) << c.what << "\n" << text;
        } else {
            ASSERT_NE(at, std::string::npos) << c.what << "\n" << text;
            // Takes everything from the first @records line up to the next table, so an extra
            // line, a missing one or two in the wrong order would fail.
            EXPECT_EQ(text.substr(at, next - at), c.recordsLine) << c.what;
        }
    }
}

TEST(SanAndreasTextForm, ANameIsHashedAHashTakenAndAnEditedEntryLandsAtItsHash)
{
    // The keys cover a name, a bare hash, a name with its matching hash, a name with an escaped
    // space, and a name that looks like a hash. The space is escaped because a plain one separates
    // name from hash. The last name needs its hash beside it, or it would be read as a hash;
    // substr(2) drops the 0x that the literal before it already supplies.
    const std::string text = "# lexivane-gxt text 2 game=sa\n@table MAIN\n"
                             "FEM_OK\tOK\n"
                             "0x00000001\tby hash\n"
                             "CRED212 0xFB369906\tboth\n"
                             "fem\\x20ok\ta space inside\n"
                             "0x12345678 0x"
                             + HashSpelling(KeyHash("0x12345678")).substr(2) + "\ta name like a hash\n";
    const TableTextFormParse parsed = ParseTableTextForm(text);
    ASSERT_TRUE(parsed.refusals.empty()) << Reasons(parsed.refusals);
    const TableFileTable& main = parsed.file.tables.at(0);
    ASSERT_EQ(main.entries.size(), 5u);
    EXPECT_EQ(main.entries[0].key, "FEM_OK");
    EXPECT_EQ(main.entries[0].hash, 0x9F5E42ABu);
    EXPECT_EQ(main.entries[1].key, "");
    EXPECT_EQ(main.entries[1].hash, 1u);
    EXPECT_EQ(main.entries[2].hash, 0xFB369906u);
    EXPECT_EQ(main.entries[3].key, "fem ok");
    EXPECT_EQ(main.entries[4].key, "0x12345678");

    const std::string bytes = Import(text);
    const TableFile file = ReadBytes(bytes);
    // The key records as stored: by unsigned hash.
    std::vector<std::uint32_t> hashes;
    // The record order holds indices into the entries, which themselves stay in the order of the
    // text lines.
    for (const std::uint32_t e : file.tables[0].keyRecordOrder)
        hashes.push_back(*file.tables[0].entries[e].hash);
    ASSERT_EQ(hashes.size(), 5u);
    EXPECT_TRUE(std::is_sorted(hashes.begin(), hashes.end()));
    // The hashes of FEM_OK and CRED212 have their top bit set, so a signed sort would put them
    // ahead of 1.
    EXPECT_EQ(hashes[0], 1u);
    EXPECT_EQ(file.tables[0].entries[2].text, u"both");
    // The export gives back the same text, names and all, once the names are known.
    TableFile named = file;
    NameHashedKeys(named, ParseKeyNames("FEM_OK\nCRED212\nfem ok\n0x12345678\n"));
    // CRED212 comes back without the hash it was given, since the name alone yields it. The name
    // that looks like a hash keeps both parts.
    EXPECT_EQ(Export(named), "# lexivane-gxt text 2 game=sa\n@table MAIN\nFEM_OK\tOK\n0x00000001\tby hash\n"
                             "CRED212\tboth\nfem\\x20ok\ta space inside\n"
                             "0x12345678 "
                                 + HashSpelling(KeyHash("0x12345678")) + "\ta name like a hash\n");
}

// ReadHashedKey, called on the spelling alone, supplies the expected result. Both whole-text
// parsers must then agree with it, on the refusal and its reason or on the key and hash, with an
// empty text and with a filled one.
TEST(SanAndreasTextForm, EachLineReadsItsKeyAsReadHashedKeyReadsItAlone)
{
    // Bare hashes, the line's commonest key, and the spellings nearest to them.
    const std::string spellings[] = {
        "0x12345678",
        "0xabcdef12",
        "0xABCDEF1G",
        "0X12345678",
        "0x1234567",
        "0x123456789",
        "0x\\x312345678",
        "0x12345678 0x12345678",
        "0x12345678 " + HashSpelling(KeyHash("0x12345678")),
    };
    for (const std::string& spelled : spellings) {
        for (const std::string_view text : {"", "a text"}) {
            const std::string line = spelled + "\t" + std::string(text);
            const std::string input = "# lexivane-gxt text 2 game=sa\n@table MAIN\n" + line + "\n";
            TableFileEntry expected;
            const std::optional<std::string> reason = ReadHashedKey(spelled, expected);
            const TableTextFormParse parsed = ParseTableTextForm(input);
            const StoredTableTextParse stored = ParseStoredTableText(input);
            if (reason) {
                ASSERT_EQ(parsed.refusals.count(), 1u) << line;
                EXPECT_EQ(parsed.refusals.kept()[0], (TextFormRefusal{3, *reason})) << line;
                EXPECT_EQ(stored.refusals.kept(), parsed.refusals.kept()) << line;
                continue;
            }
            ASSERT_TRUE(parsed.refusals.empty()) << line << Reasons(parsed.refusals);
            ASSERT_TRUE(stored.refusals.empty()) << line << Reasons(stored.refusals);
            const TableFileEntry& entry = parsed.file.tables.at(0).entries.at(0);
            EXPECT_EQ(entry.key, expected.key) << line;
            EXPECT_EQ(entry.hash, expected.hash) << line;
            EXPECT_EQ(entry.text, std::u16string(text.begin(), text.end())) << line;
            const TableView& table = stored.view.tables.at(0);
            ASSERT_EQ(table.entries.size(), 1u) << line;
            // The stored view is asked for the hash through the entry's record, and below for the
            // text's length in units rather than the text itself.
            EXPECT_EQ(stored.view.hash(table, table.entries[0].record), *expected.hash) << line;
            EXPECT_EQ(table.entries[0].units, text.size()) << line;
        }
    }
}

// Besides keys, the cases cover text units, header options and table options. Only the first
// refusal is compared, by its line and by a part of its reason, so a case may cause further
// refusals without failing.
TEST(SanAndreasTextForm, KeysTheGameCannotFindAreRefusedByLine)
{
    const std::string head = "# lexivane-gxt text 2 game=sa\n@table MAIN\n";
    const struct {
        std::string text;
        std::size_t line;
        std::string reason;
    } cases[] = {
        {head + "A\ta\nFEM_OK 0x12345678\tb\n", 4, "the name's hash is 0x9F5E42AB, not 0x12345678"},
        {head + "K29685295\ta\nB\tb\nK32060020\tc\n", 5, "also that of \"K29685295\", line 3"},
        {head + " 0x12345678\ta\n", 3, "an empty name"},
        {head + "\\x20FOO\ta\n", 3, "starts with a space"},
        {head + "FOO 0x123\ta\n", 3, "is not NAME, 0xHASH or NAME 0xHASH"},
        {head + "A\t\\u0100\n", 3, "does not fit the file's 8-bit units"},
        {head + "0x12345678\n", 3, "no TAB between key and text"},
        {head + "0x12345678\t\\u0100\nB\tb\n", 3, "does not fit the file's 8-bit units"},
        {head + "@key-field 4100000000000000\nA\ta\n", 3, "no key fields"},
        {"# lexivane-gxt text 2 game=sa bits=12\n@table MAIN\nA\ta\n", 1, "8 or 16 bits"},
        {"# lexivane-gxt text 2 game=vc bits=16\n@table MAIN\nA\ta\n", 1, "San Andreas's"},
        {"# lexivane-gxt text 2 game=vc\n@table MAIN tdat-padding=00\nA\ta\n", 2, "San Andreas's"},
        {head + "@table B tdat-padding=0\nA\ta\n", 3, "is not hex bytes"},
    };
    for (const auto& c : cases) {
        const TableTextFormParse parsed = ParseTableTextForm(c.text);
        ASSERT_FALSE(parsed.refusals.empty()) << c.text;
        const TextFormRefusal& first = parsed.refusals.kept().front();
        EXPECT_EQ(first.line, c.line) << c.text << Reasons(parsed.refusals);
        EXPECT_NE(first.reason.find(c.reason), std::string::npos) << c.text << Reasons(parsed.refusals);
    }
    // The same name twice, and a 16-bit file's wide unit, are taken.
    EXPECT_TRUE(ParseTableTextForm(head + "A\ta\nA\tb\n").refusals.empty());
    EXPECT_TRUE(ParseTableTextForm("# lexivane-gxt text 2 game=sa bits=16\n@table MAIN\nA\t\\u0100\n")
                    .refusals.empty());
}

} // namespace
} // namespace lexivane
