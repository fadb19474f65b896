/*
 * Holds the stored parse of a table text to the results of the document parse. A shared list of
 * texts goes through both, once without a map and once with an empty one; refusals are compared
 * first, and where there are none both results are written as file bytes and those compared. The
 * later tests move a parse about before comparing it, and look straight at the bytes, offsets and
 * record order that a view holds.
 */
#include "tools/table_text_form.h"

#include "lang/key_hash.h"

#include <gtest/gtest.h>

#include <vector>

namespace lexivane {
namespace {

// The count leads so that two parses which keep the same refusals but count them differently still
// compare unequal.
std::string Reasons(const TextFormRefusals& refusals)
{
    std::string out = std::to_string(refusals.count()) + " refused\n";
    for (const TextFormRefusal& r : refusals.kept())
        out += std::to_string(r.line) + ": " + r.reason + "\n";
    return out;
}

struct Written {
    std::string bytes;
    std::string fault; // described; empty when written
};

Written Write(const TableFile& file)
{
    std::optional<TableFault> fault;
    Written written{WriteTableFile(file, fault), {}};
    if (fault)
        written.fault = DescribeTableFault(*fault);
    return written;
}

// The stored parse against the document's: the same refusals, else the same file written.
void ExpectSameAsDocument(const StoredTableTextParse& stored, const std::string& text, const UnitCharMap* map)
{
    const TableTextFormParse document = ParseTableTextForm(text, map);
    // ASSERT leaves this function alone, so a mismatch ends the check of one text and the caller's
    // loop goes on to the next. Once the reasons are equal, the document's list tells for both
    // whether there is a file to write.
    ASSERT_EQ(Reasons(stored.refusals), Reasons(document.refusals)) << text;
    if (!document.refusals.empty())
        return;
    const Written expected = Write(document.file);
    const Written got = Write(TableFileOfView(stored.view));
    EXPECT_EQ(got.fault, expected.fault) << text;
    EXPECT_EQ(got.bytes, expected.bytes) << text;
}

std::string HashOf(std::string_view name)
{
    return HashSpelling(KeyHash(name));
}

const std::string Vc = "# lexivane-gxt text 2 game=vc\n";
const std::string Lcs = "# lexivane-gxt text 2 game=lcs\n";
const std::string Sa = "# lexivane-gxt text 2 game=sa\n";
const std::string Sa16 = "# lexivane-gxt text 2 game=sa bits=16\n";

const std::vector<std::string>& Inputs()
{
    // The numbers after @records count the entries of that key alone, from 1 in text order: in the
    // second input A has the texts 1, 2 and 3 with B among them, and "3 1 2" puts the record of
    // text 3 first.
    static const std::vector<std::string> inputs = {
        // taken
        Vc + "@table MAIN\nZED\tlast\nAB\t\\u0101wide \xC3\xA9\\n\nA\t\n@table MIS\nK\tk\n",
        Lcs + "@table MAIN\nA\t1\nB\tb\nA\t2\nA\t3\n@records A 3 1 2\n",
        Vc
            + "@table MAIN record=4D41494E00414243\n@key-field 4B00FFFFFFFFFFFF\nK\tx\nL\ty\n"
              "@table T2 repeat=5432000000000001\nM\tm\n",
        "# lexivane-gxt text 2 game=vc padding=-,0102\n@table MAIN\nA\ta\n@table B\nB\tb\n",
        "\xEF\xBB\xBF# lexivane-gxt text 2 game=vc\r\n@table MAIN\r\n# a comment\r\n\r\nA\ta\r\n",
        Sa + "@table MAIN\nHELLO\thi\n0x12345678\tbare\nHELLO\tagain\n\\x20A " + HashOf(" A") + "\tx\n",
        Sa + "@table MAIN tdat-padding=010203\nA\ta\n@table MIS tdat-padding=\nB\tbb\n",
        Sa16 + "@table MAIN\nA\t\\u0100\\u00FF\nB\tb\n",
        Sa + "@table MAIN\nA\t1\n" + HashOf("A") + "\t2\nB\tb\n@records " + HashOf("A") + " 2 1\n",
        Sa + "@table MAIN\nA\t1\nA\t2\n@records A 2 1\n@table B\nC\tc\n",
        Sa16
            + "@table MAIN\n0x00000002\t\\u0100\\u00FF\n0xabcdef12\t\n0x00000001\tb\n@table "
              "B\n0x00000003\tc\n",
        Sa + "@table MAIN\n0x00000002\tb\n0x00000001\ta\n@records 0x00000001 2 1\n0x00000001\tc\n",
        // refused
        "",
        "not a header\n",
        Vc + "A\tbefore the table\n@table MAIN\nA\ta\n",
        Vc + "@table MAIN\nLONGERKEY\ta\nB\t\\q\nC\tno tab\nD\n",
        Vc + "@table MAIN\nA\t1\nA\t2\n@records A 1 1\n",
        Vc + "@table MAIN\n@key-field 4100000000000000\nB\tb\n",
        Sa + "@table MAIN\nA\t\\u0100\nB\tb\n",
        Sa + "@table MAIN\n0x00000001\t\\u0100\n0x00000002\tb\n0x00000003\n",
        Sa + "@table MAIN\nK29685295\ta\nB\tb\nK32060020\tc\n",
        Sa + "@table MAIN\n\\x20FOO\ta\n\\x00A\tb\nA 0x00000000\tc\n 0x12345678\td\n",
        "# lexivane-gxt text 2 game=vc padding=-\n@table MAIN\nA\ta\n@table B\nB\tb\n",
        Vc + "@table MAIN\nA\t1\n@table\nA\t2\nA\t3\n@records A 2 1 3\nB\tb\n",
        Vc + "@table MAIN\nA\tbare\rreturn\n",
        Vc + "@table MAIN\nA\tlast line, its return without a line feed\r",
        "# lexivane-gxt text 2\n@table MAIN\nA\t\\q\n",
        // taken, and refused by the writer
        Vc + "@table MAIN\n@table B\nB\tb\n",
        Sa + "@table MAIN\nA\ta\n@table B\n",
    };
    return inputs;
}

TEST(StoredTableText, ReadsAsTheDocumentDoes)
{
    for (const std::string& text : Inputs())
        ExpectSameAsDocument(ParseStoredTableText(text), text, nullptr);
}

TEST(StoredTableText, ReadsThroughAGivenMap)
{
    const UnitCharMap raw = UnitCharMap::FromPairs({});
    for (const std::string& text : Inputs())
        ExpectSameAsDocument(ParseStoredTableText(text, &raw), text, &raw);
}

TEST(StoredTableText, StillReadsWhenMoved)
{
    // Many tables of short names, whose bytes stand within the strings holding them.
    const std::string hashed = Sa + "@table MAIN tdat-padding=01\nA\ta\n";
    std::string padded = "# lexivane-gxt text 2 game=vc padding=";
    std::string tables;
    for (int t = 0; t < 40; ++t) {
        // One padding for each table, as two hex digits with a comma before all but the first:
        // 00,01 and so on to 09, then 00 again for table 10.
        padded += (t > 0 ? ",0" : "0") + std::to_string(t % 10);
        tables +=
            "@table T" + std::to_string(t) + "\nK" + std::to_string(t) + "\ttext " + std::to_string(t) + "\n";
    }
    padded += '\n';
    padded += tables;
    for (const std::string& input : {hashed, padded}) {
        std::vector<StoredTableTextParse> moved;
        moved.push_back(ParseStoredTableText(input));
        for (int i = 0; i < 8; ++i)
            moved.push_back(ParseStoredTableText(input)); // the first moved as the vector grows
        // The parse ends up in a new place and its old holders are destroyed before it is
        // compared, so a view still pointing into one of them would read strings that are gone.
        StoredTableTextParse last = std::move(moved.front());
        moved.clear();
        ExpectSameAsDocument(last, input, nullptr);
    }
}

TEST(StoredTableText, StoresTheFileBytes)
{
    // Records in key order after @records; each text with its ending unit, low byte first.
    const StoredTableTextParse parsed =
        ParseStoredTableText(Lcs + "@table MAIN\nB\t\\u0102\nA\tx\nA\ty\n@records A 2 1\n");
    ASSERT_TRUE(parsed.refusals.empty()) << Reasons(parsed.refusals);
    const TableView& table = parsed.view.tables.at(0);
    // The length is given since the literal holds zeros. Each unit takes two bytes: 0x0102 as 02
    // 01 and its ending 00 00, then x and y with theirs, which puts the three texts at offsets 0,
    // 4 and 8.
    EXPECT_EQ(table.data, std::string_view("\x02\x01\0\0x\0\0\0y\0\0\0", 12));
    ASSERT_EQ(table.entries.size(), 3u);
    EXPECT_EQ(table.entries[1].offset, 4u);
    // The ending unit is stored but not counted.
    EXPECT_EQ(table.entries[1].units, 1u);
    const std::vector<std::uint32_t> written = WrittenRecordOrder(parsed.view, table);
    // The numbers are entries in text order, B, x and y being 0, 1 and 2. A sorts before B, and
    // "@records A 2 1" puts A's second text first, hence 2, 1, 0.
    EXPECT_EQ(written, (std::vector<std::uint32_t>{2, 1, 0}));
    EXPECT_EQ(parsed.view.key(table, table.entries[2].record), "A");
}

TEST(StoredTableText, EndsEachTextWithOneUnitOfItsSize)
{
    struct Case {
        std::string text;
        std::string_view data;
    };
    // An empty text still takes its ending unit: with one-byte units "ab", nothing and "c" make 3
    // + 1 + 2 = 6 bytes; with two-byte units "ab" and nothing make 6 + 2 = 8.
    const std::vector<Case> cases = {
        {Sa + "@table MAIN\nA\tab\nB\t\nC\tc\n", std::string_view("ab\0\0c\0", 6)},
        {Sa16 + "@table MAIN\nA\tab\nB\t\n", std::string_view("a\0b\0\0\0\0\0", 8)},
    };
    for (const Case& c : cases) {
        const StoredTableTextParse parsed = ParseStoredTableText(c.text);
        ASSERT_TRUE(parsed.refusals.empty()) << Reasons(parsed.refusals);
        EXPECT_EQ(parsed.view.tables.at(0).data, c.data) << c.text;
    }
}

} // namespace
} // namespace lexivane
