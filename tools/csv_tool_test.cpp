// The built tool's CSV export and import, read and written by Python's csv module as a
// spreadsheet would, and the standard input operand of the commands that read a language file.

#include "testing/test_table_bytes.h"
#include "testing/tool_test_fixture.h"

#include <cstdlib>

namespace lexivane::testing {
namespace {

// Adds a way to let Python's csv module work on the files that the tool wrote into the test's
// folder, so the CSV is judged by a reader and writer other than the tool's own.
class CsvToolTest : public ToolTest {
protected:
    // Runs a Python script in the test's folder; true when it exits 0.
    bool Python(const std::string& script)
    {
        Write("script.py", script);
        // The cd lets the script open a.csv and the like by bare name. With && a failed cd keeps
        // python3 from running and gives a non-zero status, so the test fails there.
        const std::string command = "cd '" + dir_.path().string() + "' && python3 script.py";
        return std::system(command.c_str()) == 0;
    }
};

// Each entry tries one thing that CSV or the text form must spell specially or keep exactly:
// quotes, commas, a tab, line breaks, a key starting with '#', an empty text, outer blanks. Tests
// address entries by index, so QUOTE, TAB and LINES must stay at 0, 2 and 3; in Python's rows each
// index is one higher because of the header.
const GxtEntryList Tricky = {
    {"QUOTE", "\"starts with a quote"},
    {"COMMA", "a, b and \"c\""},
    {"TAB", "tab\there"},
    {"LINES", "one\r\ntwo\nthree"},
    {"#HASH", "k\xe4se ~k~~PED_SPRINT~"},
    {"EMPTY", ""},
    {"SPACE", " padded "},
};

TEST_F(CsvToolTest, ExportThenImportGivesTheSameBytes)
{
    Write("a.gxt", GxtBytes(Tricky));
    const ToolRun run = Run({"export", "--raw", "--format", "csv", "a.gxt", "a.csv"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // The 41 bytes are the header record (10) and the first entry's whole record (31). The field
    // is quoted and the quote inside it doubled, hence three quotes at its start.
    EXPECT_EQ(Read("a.csv").substr(0, 41), "key,text\r\nQUOTE,\"\"\"starts with a quote\"\r\n");
    ASSERT_EQ(Run({"import", "--raw", "--format=csv", "a.csv", "b.gxt"}).exitCode, 0);
    EXPECT_EQ(Read("b.gxt"), Read("a.gxt"));
    // The tab text form stays the default.
    EXPECT_EQ(Run({"export", "--raw", "a.gxt"}).out.rfind("# lexivane-gxt text 1\n", 0), 0u);
}

TEST_F(CsvToolTest, PythonsCsvModuleReadsAndWritesTheSameTable)
{
    Write("a.gxt", GxtBytes(Tricky));
    ASSERT_EQ(Run({"export", "--raw", "--format", "csv", "a.gxt", "a.csv"}).exitCode, 0);
    // Read as Python reads it, and written back as a spreadsheet saves a cell a translator typed
    // a real TAB and line break into, starting with a quote.
    ASSERT_TRUE(Python(R"(
import csv
with open('a.csv', newline='', encoding='utf-8') as f:
    rows = list(csv.reader(f))
assert rows[0] == ['key', 'text'], rows[0]
assert rows[1] == ['QUOTE', '"starts with a quote'], rows[1]
assert rows[2] == ['COMMA', 'a, b and "c"'], rows[2]
assert rows[3] == ['TAB', 'tab\\there'], rows[3]
assert rows[4] == ['LINES', 'one\\r\\ntwo\\nthree'], rows[4]
assert rows[5] == ['#HASH', 'k\u00e4se ~k~~PED_SPRINT~'], rows[5]
assert rows[6] == ['EMPTY', ''], rows[6]
assert rows[7] == ['SPACE', ' padded '], rows[7]
rows[1][1] = '"Zitat" am Anfang'
rows[3][1] = 'echter\tTab'
rows[4][1] = 'eins\nzwei'
with open('b.csv', 'w', newline='', encoding='utf-8') as f:
    csv.writer(f).writerows(rows)
)"));
    const ToolRun run = Run({"import", "--raw", "--format", "csv", "b.csv", "b.gxt"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // rows[1], rows[3] and rows[4] of the script are entries 0, 2 and 3 here. The real tab and
    // line break must be stored as the bytes that \t and \n stand for, and the untouched entries
    // must come through Python's rewriting unchanged.
    GxtEntryList expected = Tricky;
    expected[0].second = "\"Zitat\" am Anfang";
    expected[2].second = "echter\tTab";
    expected[3].second = "eins\nzwei";
    EXPECT_EQ(Read("b.gxt"), GxtBytes(expected));
}

TEST_F(CsvToolTest, BadTablesAreNamedByLineAndWriteNothing)
{
    struct Case {
        std::string csv;
        std::string err;
    };
    const std::vector<Case> cases = {
        {"id,text\r\nA,x\r\n",
         "b.csv:1: the first line must be \"key,text\" (\"table,key,text\" for a file of tables)"},
        {"key,text\r\nA,x\r\nB,\"open\r\n", "b.csv:3: quoted field not closed"},
        {"key,text\r\nA,x,y\r\n", "b.csv:2: a line needs two fields, key and text (3 given)"},
        {"key,text\r\nA,\"two\nlines\"\r\nB,bad \\q\r\n", "b.csv:4: text: unknown escape \"\\q\""},
        {"key,text\r\nA,x\r\nA,y\r\n", "b.csv:3: duplicate identifier \"A\", also line 2"},
    };
    // None of the cases may create b.gxt, so its absence is checked after each one without
    // removing it in between.
    for (const Case& c : cases) {
        Write("b.csv", c.csv);
        const ToolRun run = Run({"import", "--raw", "--format", "csv", "b.csv", "b.gxt"});
        EXPECT_EQ(run.exitCode, 2) << c.err;
        EXPECT_EQ(run.err, "lexivane-gxt: " + c.err + "\n");
        EXPECT_FALSE(Exists("b.gxt")) << c.err;
    }
}

TEST_F(CsvToolTest, StandardInputNamesTheLanguageFile)
{
    // B before A is out of order on purpose: check reports it with exit code 1, while list and
    // export simply keep the file's order.
    Write("a.gxt", GxtBytes({{"B", "x"}, {"A", "y"}}));
    const ToolRun check = RunToolWithInput({"check", "-"}, dir_.path(), dir_ / "a.gxt");
    EXPECT_EQ(check.exitCode, 1);
    EXPECT_EQ(check.out, "A: key not in ascending order, after \"B\"\n");
    const ToolRun list = RunToolWithInput({"list", "-"}, dir_.path(), dir_ / "a.gxt");
    EXPECT_EQ(list.out, "B\nA\n");
    const ToolRun exported = RunToolWithInput({"export", "--raw", "-", "-"}, dir_.path(), dir_ / "a.gxt");
    EXPECT_EQ(exported.out, "# lexivane-gxt text 1\nB\tx\nA\ty\n");
    Write("not.gxt", "no language file");
    // Input that is no language file gives exit code 2 rather than 1, and the message uses "-"
    // where a file's name would stand.
    const ToolRun refused = RunToolWithInput({"check", "-"}, dir_.path(), dir_ / "not.gxt");
    EXPECT_EQ(refused.exitCode, 2);
    EXPECT_EQ(refused.err.rfind("lexivane-gxt: -: ", 0), 0u) << refused.err;
}

// Texts of every kind a spreadsheet cell takes, in MAIN and a mission table; a unit the map does
// not name, a key MAIN holds too, a table name holding ':'.
std::vector<TableBytesSpec> TrickyTables()
{
    // The CSV has the tables in this order, and the script's row numbers rely on it: rows 1 to 4
    // are MAIN, 5 and 6 BIKE, 7 is A:B.
    return {
        {"MAIN",
         {{"COMMA", u"a, b and \"c\""}, {"LINES", u"one\r\ntwo"}, {"QUOTE", u"\"starts"}, {"TAB", u"t\tab"}}},
        {"BIKE", {{"COMMA", u"second \u0410"}, {"EMPTY", u""}}},
        {"A:B", {{"K", u"k"}}}};
}

// Each TEST_P of this class runs once for every game name in the instantiation below; GetParam()
// hands the name to --game.
class TableCsvToolTest : public CsvToolTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(TableCsvToolTest, ExportThenImportGivesTheSameBytes)
{
    const std::string bytes = TableFileBytes(TrickyTables()).bytes;
    Write("t.gxt", bytes);
    const ToolRun run = Run({"export", "--game", GetParam(), "--format", "csv", "t.gxt", "t.csv"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(Read("t.csv").rfind("table,key,text\r\nMAIN,COMMA,\"a, b and \"\"c\"\"\"\r\n", 0), 0u)
        << Read("t.csv");
    const ToolRun imported = Run({"import", "--game", GetParam(), "--format", "csv", "t.csv", "back.gxt"});
    ASSERT_EQ(imported.exitCode, 0) << imported.err;
    // With --game given there is nothing to note. Without it, import says on standard error which
    // game it assumed, though it still succeeds.
    EXPECT_EQ(imported.err, "");
    // EXPECT_TRUE on the comparison keeps a mismatch from printing two whole binary files.
    EXPECT_TRUE(Read("back.gxt") == bytes);

    // Read and written back by Python's csv module, a cell given a real TAB and line break.
    ASSERT_TRUE(Python(R"(
import csv
with open('t.csv', newline='', encoding='utf-8') as f:
    rows = list(csv.reader(f))
assert rows[0] == ['table', 'key', 'text'], rows[0]
assert rows[2] == ['MAIN', 'LINES', 'one\\r\\ntwo'], rows[2]
assert rows[5] == ['BIKE', 'COMMA', 'second \\u0410'], rows[5]
assert rows[7] == ['A\\x3AB', 'K', 'k'], rows[7]
rows[4][2] = 'echter\tTab'
rows[2][2] = 'eins\nzwei'
with open('b.csv', 'w', newline='', encoding='utf-8') as f:
    csv.writer(f).writerows(rows)
)"));
    ASSERT_EQ(Run({"import", "--game", GetParam(), "--format", "csv", "b.csv", "b.gxt"}).exitCode, 0);
    // rows[2] and rows[4] in the script are MAIN's LINES and TAB, entries 1 and 3 of the first
    // table.
    std::vector<TableBytesSpec> expected = TrickyTables();
    expected[0].entries[1].text = u"eins\nzwei";
    expected[0].entries[3].text = u"echter\tTab";
    EXPECT_TRUE(Read("b.gxt") == TableFileBytes(expected).bytes);
}

INSTANTIATE_TEST_SUITE_P(Games, TableCsvToolTest, ::testing::Values("vc", "lcs"));

TEST_F(CsvToolTest, ATableCsvGathersEachTablesRecordsAndNamesBadOnes)
{
    // A spreadsheet sorted by key: MAIN's records apart, MAIN still first.
    Write("s.csv", "table,key,text\r\nMAIN,A,a\r\nM1,B,b\r\nMAIN,C,c\r\n");
    // No --game here, so the run succeeds with a note. A and C must end up together in MAIN
    // although M1's record stands between them.
    const ToolRun run = Run({"import", "--format", "csv", "s.csv", "s.gxt"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err, "lexivane-gxt: s.csv: note: read for Vice City, which a CSV table does not tell; "
                       "--game lcs or --game sa chooses\n");
    EXPECT_TRUE(Read("s.gxt")
                == TableFileBytes({{"MAIN", {{"A", u"a"}, {"C", u"c"}}}, {"M1", {{"B", u"b"}}}}).bytes);

    Write("bad.csv",
          "table,key,text\r\nMAIN,A,a\r\nMAIN,B\r\nMAIN,TOOLONGK,x\r\nLONGNAME,A,x\r\nMAIN,C,\"bad \\q\"\r\n"
          "MAIN,D,\"\u20AC\"\r\n");
    const ToolRun bad = Run({"import", "--game", "vc", "--format", "csv", "bad.csv", "bad.gxt"});
    EXPECT_EQ(bad.exitCode, 2);
    EXPECT_EQ(bad.err, "lexivane-gxt: bad.csv:3: a line needs three fields, table, key and text (2 given)\n"
                       "lexivane-gxt: bad.csv:4: key longer than 7 bytes (8)\n"
                       "lexivane-gxt: bad.csv:5: table name longer than 7 bytes (8)\n"
                       "lexivane-gxt: bad.csv:6: text: unknown escape \"\\q\"\n"
                       "lexivane-gxt: bad.csv:7: text: \"\u20AC\" has no unit in the character map; "
                       "write \\uHHHH for a unit as it is\n");
    EXPECT_FALSE(Exists("bad.gxt"));
}

TEST_F(CsvToolTest, ExportWarnsOfWhatOnlyTheTextFormKeeps)
{
    // The length 8 must be given: built from the literal alone, the string would end at the zero
    // byte and hold just KEY.
    TableBytesSpec hidden{"MAIN", {{std::string("KEY\0junk", 8), u"x"}}};
    Write("h.gxt", TableFileBytes({hidden}).bytes);
    const ToolRun run = Run({"export", "--game", "vc", "--format", "csv", "h.gxt"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, "table,key,text\r\nMAIN,KEY,x\r\n");
    EXPECT_NE(run.err.find("h.gxt: warning: the file holds bytes the game never reads"), std::string::npos)
        << run.err;
    // The same file without --format csv must not warn, which ties the warning to the CSV format
    // and not to the file.
    EXPECT_EQ(Run({"export", "--game", "vc", "h.gxt"}).err, "");
}

} // namespace
} // namespace lexivane::testing
