// The built tool's export and import, and the round trip between them.

#include "testing/tool_test_fixture.h"

#include <algorithm>
#include <random>
#include <utility>

namespace lexivane::testing {
namespace {

using ExportImportTest = ToolTest;

TEST_F(ExportImportTest, ExportsTheTextFormInTableOrder)
{
    Write("char.txt", CharMapLine(228, 154));
    // The second entry gathers what needs an escape: a key starting with '#', which would read as
    // a comment, a tab, a backslash, line breaks, control bytes and \x90, which Windows-1252
    // leaves undefined. Its last byte \xe4 is not in the map and shows as itself. The third entry
    // is empty in both parts and becomes a lone tab.
    Write("a.gxt", GxtBytes({{"ZED", "K\x9ase"}, {"#ID", "a\tb\\c\r\n\x01\x7f\x90\xe4"}, {"", ""}}));
    const std::string mapped = "# lexivane-gxt text 1\n"
                               "ZED\tK\u00E4se\n"
                               "\\x23ID\ta\\tb\\\\c\\r\\n\\x01\\x7f\\x90\u00E4\n"
                               "\t\n";
    const ToolRun run = Run({"export", "a.gxt"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, mapped);
    EXPECT_NE(Run({"export", "--raw", "a.gxt"}).out.find("\nZED\tK\u0161se\n"), std::string::npos);

    const ToolRun toFile = Run({"export", "a.gxt", "out.txt"});
    EXPECT_EQ(toFile.exitCode, 0);
    EXPECT_EQ(toFile.out, "");
    EXPECT_EQ(Read("out.txt"), mapped);
    EXPECT_EQ(FileCount(), 3u); // a.gxt, char.txt, out.txt: no temporary left
}

TEST_F(ExportImportTest, ExportThatCannotWriteLeavesNoFile)
{
    Write("a.gxt", GxtBytes({{"A", "x"}}));
    const ToolRun run = Run({"export", "a.gxt", "nodir/out.txt"});
    EXPECT_EQ(run.exitCode, 2);
    // The path at fault is the output, so the message must begin with that name and not with
    // a.gxt.
    EXPECT_EQ(run.err.rfind("lexivane-gxt: nodir/out.txt: ", 0), 0u) << run.err;
    // Only a.gxt may remain, so neither a partial output nor a temporary file was left.
    EXPECT_EQ(FileCount(), 1u);
}

TEST_F(ExportImportTest, ImportsAsTheEditorSaves)
{
    Write("char.txt", CharMapLine(228, 154));
    // Mixes CRLF and LF line ends, an empty line, a remark, escapes beside a typed letter, and a
    // last line with an empty text and no line end.
    Write("in.txt", "# lexivane-gxt text 1\r\n"
                    "\r\n"
                    "ZED\tK\u00E4se\r\n"
                    "# a remark\n"
                    "\\x23I\\xe4\t\\x41\\t\u00E4\n"
                    "_\t");
    const ToolRun run = Run({"import", "in.txt", "out.gxt"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, "");
    // Texts are mapped to file characters, identifiers never.
    EXPECT_EQ(Read("out.gxt"), GxtBytes({{"ZED", "K\x9ase"}, {"#I\xe4", "A\t\x9a"}, {"_", ""}}));
    ASSERT_EQ(Run({"import", "--raw", "in.txt", "raw.gxt"}).exitCode, 0);
    EXPECT_EQ(Read("raw.gxt"), GxtBytes({{"ZED", "K\xe4se"}, {"#I\xe4", "A\t\xe4"}, {"_", ""}}));
}

TEST_F(ExportImportTest, SortOrdersByIdentifierBytesStably)
{
    Write("in.txt", "b\t1\nB\t2\n\u00E4\t3\nA\t4\nB\t5\nZ\t6\n");
    ASSERT_EQ(Run({"import", "--sort", "--allow-duplicates", "in.txt", "out.gxt"}).exitCode, 0);
    // The two B entries keep their input order, 2 before 5. The key \xe4 comes last, which holds
    // only when bytes are compared as unsigned; as a signed char it would be negative and come
    // first.
    EXPECT_EQ(Read("out.gxt"),
              GxtBytes({{"A", "4"}, {"B", "2"}, {"B", "5"}, {"Z", "6"}, {"b", "1"}, {"\xe4", "3"}}));
    ASSERT_EQ(Run({"import", "--allow-duplicates", "in.txt", "unsorted.gxt"}).exitCode, 0);
    EXPECT_EQ(Read("unsorted.gxt"),
              GxtBytes({{"b", "1"}, {"B", "2"}, {"\xe4", "3"}, {"A", "4"}, {"B", "5"}, {"Z", "6"}}));
}

TEST_F(ExportImportTest, EachRefusalNamesTheLineAndWritesNothing)
{
    std::string tooMany = "# many\n";
    for (int i = 0; i < 16385; ++i)
        tooMany.append("K").append(std::to_string(i)).append("\tt\n");
    struct Case {
        std::string input;
        std::string message;
    };
    const Case cases[] = {
        {"# c\nA\tx\nno tab\n", "3: no TAB between identifier and text"},
        {"A\tbad \\q\n", "1: text: unknown escape \"\\q\""},
        {"A\tx\n\nB\t\u20AD\n", "3: text: character U+20AD is not in Windows-1252"},
        {"ABCDEFGHI\tx\n", "1: identifier longer than 8 bytes (9)"},
        {"A\tx\\x00y\n", "1: text: byte 0 (\\x00) is not allowed"},
        {tooMany, "16386: more than 16384 entries"},
        {"A\tx\rB\ty\r", "1: raw carriage return; write \\r"},
        {"A\tx\nB\ty\nA\tz\n", "3: duplicate identifier \"A\", also line 1"},
    };
    for (const Case& c : cases) {
        Write("in.txt", c.input);
        const ToolRun run = Run({"import", "--raw", "in.txt", "out.gxt"});
        EXPECT_EQ(run.exitCode, 2) << c.message;
        EXPECT_EQ(run.err, "lexivane-gxt: in.txt:" + c.message + "\n");
        EXPECT_FALSE(Exists("out.gxt")) << c.message;
    }
    // in.txt still holds the duplicate A of the last case, so this import is refused too, and a
    // file already at the output path must keep its contents. The count of 2 covers in.txt and
    // out.gxt, leaving no room for a temporary file.
    Write("out.gxt", "old");
    EXPECT_EQ(Run({"import", "in.txt", "out.gxt"}).exitCode, 2);
    EXPECT_EQ(Read("out.gxt"), "old");
    EXPECT_EQ(FileCount(), 2u);
}

TEST_F(ExportImportTest, DuplicatesInASortedFileEachNameTheFirstLine)
{
    Write("in.txt", "A\tx\nB\ty\nB\tz\nB\tw\nC\tv\nC\tu\n");
    const ToolRun run = Run({"import", "--raw", "in.txt", "out.gxt"});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.err, "lexivane-gxt: in.txt:3: duplicate identifier \"B\", also line 2\n"
                       "lexivane-gxt: in.txt:4: duplicate identifier \"B\", also line 2\n"
                       "lexivane-gxt: in.txt:6: duplicate identifier \"C\", also line 5\n");
    EXPECT_FALSE(Exists("out.gxt"));
}

TEST_F(ExportImportTest, EveryBadLineIsReportedBeforeRefusing)
{
    Write("in.txt", "# lexivane-gxt text 1\n"
                    "A\tfine\n"
                    "no tab\n"
                    "B\t\\q\n"
                    "\\x23\tfine\n"
                    "B\tagain\n"
                    "C\tx\ry\n"
                    "A\tthird\n"
                    "#\tcomment, not an entry\n"
                    "\\x23\ttwice\n");
    Write("out.gxt", "old");
    const ToolRun run = Run({"import", "--raw", "in.txt", "out.gxt"});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.out, "");
    // B on line 4 is bad, so line 6 is the first good B and no duplicate.
    EXPECT_EQ(run.err, "lexivane-gxt: in.txt:3: no TAB between identifier and text\n"
                       "lexivane-gxt: in.txt:4: text: unknown escape \"\\q\"\n"
                       "lexivane-gxt: in.txt:7: raw carriage return; write \\r\n"
                       "lexivane-gxt: in.txt:8: duplicate identifier \"A\", also line 2\n"
                       "lexivane-gxt: in.txt:10: duplicate identifier \"#\", also line 5\n");
    EXPECT_EQ(Read("out.gxt"), "old");

    // With duplicates allowed, only the other bad lines remain.
    const ToolRun allowed = Run({"import", "--allow-duplicates", "--raw", "in.txt", "out.gxt"});
    // Allowing duplicates does not let the other bad lines pass, so the import is still refused
    // and out.gxt stays as it was.
    EXPECT_EQ(allowed.exitCode, 2);
    EXPECT_EQ(allowed.err.find("duplicate"), std::string::npos) << allowed.err;
    EXPECT_NE(allowed.err.find("in.txt:7: "), std::string::npos) << allowed.err;
    EXPECT_EQ(Read("out.gxt"), "old");
}

TEST_F(ExportImportTest, TwentyBadLinesAreNamedThenCounted)
{
    struct Case {
        int bad;
        std::string last;
    };
    const Case cases[] = {
        {20, "lexivane-gxt: in.txt:40: no TAB between identifier and text\n"},
        {21, "lexivane-gxt: in.txt: and 1 more\n"},
        {57, "lexivane-gxt: in.txt: and 37 more\n"},
    };
    for (const Case& c : cases) {
        std::string input;
        for (int i = 0; i < c.bad; ++i)
            input += "K" + std::to_string(i) + "\tgood\nbad\n";
        Write("in.txt", input);
        const ToolRun run = Run({"import", "in.txt", "out.gxt"});
        EXPECT_EQ(run.exitCode, 2) << c.bad;
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), c.bad > 20 ? 21 : c.bad);
        EXPECT_EQ(run.err.rfind("lexivane-gxt: in.txt:2: no TAB", 0), 0u) << run.err;
        // Must come before the substr below: with a shorter err the unsigned difference would wrap
        // around and substr would throw.
        ASSERT_GE(run.err.size(), c.last.size());
        EXPECT_EQ(run.err.substr(run.err.size() - c.last.size()), c.last) << c.bad;
        EXPECT_FALSE(Exists("out.gxt"));
    }
}

TEST_F(ExportImportTest, AllowedDuplicatesAreWrittenInOrder)
{
    Write("in.txt", "A\t1\nB\t2\nA\t3\n");
    const ToolRun run = Run({"import", "--allow-duplicates", "in.txt", "out.gxt"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // The second A is neither merged with the first nor moved beside it.
    EXPECT_EQ(Read("out.gxt"), GxtBytes({{"A", "1"}, {"B", "2"}, {"A", "3"}}));
}

TEST_F(ExportImportTest, ExactlyMaxEntriesImport)
{
    std::string input;
    // The counter gives 16384 different keys, so no duplicate can be the cause of a refusal, and
    // each text is empty.
    for (int i = 0; i < 16384; ++i)
        input += std::to_string(i) + "\t\n";
    Write("in.txt", input);
    ASSERT_EQ(Run({"import", "in.txt", "out.gxt"}).exitCode, 0);
    // After the four letters of the block name come four bytes with the size of the key block, 12
    // for each entry.
    EXPECT_EQ(Read("out.gxt").substr(4, 4), Le32(16384 * 12));
}

TEST_F(ExportImportTest, UnreadableTextFileExitsTwo)
{
    const ToolRun run = Run({"import", "missing.txt", "out.gxt"});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.err, "lexivane-gxt: missing.txt: file not found\n");
    EXPECT_FALSE(Exists("out.gxt"));
}

// Gives from minLength to maxLength bytes, both included. Byte 0 is left out because it ends a
// text in the file and import refuses it.
std::string RandomBytes(std::mt19937& rng, std::size_t minLength, std::size_t maxLength)
{
    std::uniform_int_distribution<std::size_t> length(minLength, maxLength);
    // Drawn as int and cast afterwards, since the standard does not allow a character type for
    // this distribution.
    std::uniform_int_distribution<int> byte(1, 255);
    std::string s(length(rng), '\0');
    for (char& c : s)
        c = static_cast<char>(byte(rng));
    return s;
}

// Any bytes but the blanks, one at least: import refuses the other keys.
std::string RandomKey(std::mt19937& rng)
{
    std::string key = RandomBytes(rng, 1, 8);
    for (char& c : key) {
        // A blank is replaced rather than dropped, so the key keeps its length of 1 to 8 bytes and
        // can never become empty. 8 is the longest key import takes.
        if (std::string_view(" \t\n\v\f\r").find(c) != std::string_view::npos)
            c = '_';
    }
    return key;
}

// A seed gives the same entries on every run with one standard library, so a failure can be
// repeated. Another library may draw other values, because the standard fixes the generator's
// numbers but not those of the distributions.
GxtEntryList RandomEntries(unsigned seed)
{
    std::mt19937 rng(seed);
    GxtEntryList entries;
    for (int i = 0; i < 300; ++i) {
        // Drawn in a statement of its own so that the key comes before the text. As two arguments
        // of one call, the order of the draws would be left to the compiler.
        std::string key = RandomKey(rng);
        entries.emplace_back(std::move(key), RandomBytes(rng, 0, 200));
    }
    return entries;
}

// Texts of the shapes the game's own files have, in key order; the file holds them in reverse.
const GxtUnitList WideShapes = {
    {"CR", u"a\r\nb\r"},
    {"JAP", u"\u3000\u0100x\u30a2\u0200"},
    {"MIXED", u"K\u009ase \u201e\u0410\u201c ~r~\u0401"},
    {"PLAIN", u"K\u009ase"},
    {"RUS", u"\u201a\u0402abc\u0451"},
};

TEST_F(ExportImportTest, WideTextsSurviveExportAndImportUnitForUnit)
{
    Write("char.txt", CharMapLine(228, 154));
    // With the texts lying in reverse, an export that took them by position instead of through
    // their keys would pair them wrongly.
    Write("a.gxt", GxtBytesTextsReversed(WideShapes));
    struct Case {
        std::vector<std::string> options;
        std::string mixedLine;
    };
    const Case cases[] = {
        {{}, "MIXED\tK\u00E4se \\u201e\\u0410\\u201c ~r~\\u0401\n"},
        {{"--raw"}, "MIXED\tK\u0161se \\u201e\\u0410\\u201c ~r~\\u0401\n"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> exportArgs = {"export"};
        exportArgs.insert(exportArgs.end(), c.options.begin(), c.options.end());
        exportArgs.insert(exportArgs.end(), {"a.gxt", "a.txt"});
        ASSERT_EQ(Run(exportArgs).exitCode, 0);
        const std::string text = Read("a.txt");
        EXPECT_NE(text.find(c.mixedLine), std::string::npos) << text;
        EXPECT_NE(text.find("\nJAP\t\\u3000\\u0100x\\u30a2\\u0200\n"), std::string::npos) << text;

        std::vector<std::string> importArgs = {"import"};
        importArgs.insert(importArgs.end(), c.options.begin(), c.options.end());
        importArgs.insert(importArgs.end(), {"a.txt", "b.gxt"});
        const ToolRun back = Run(importArgs);
        ASSERT_EQ(back.exitCode, 0) << back.err;
        // Compares the units under each key and not the files' bytes, so it does not matter where
        // the import places the texts.
        EXPECT_EQ(ReadGxtUnits(Read("b.gxt")), WideShapes);
    }
}

TEST_F(ExportImportTest, AWideEntryEditedInTheTextFormIsWrittenWithItsNewUnits)
{
    Write("char.txt", CharMapLine(228, 154));
    Write("a.gxt", GxtBytesTextsReversed(WideShapes));
    ASSERT_EQ(Run({"export", "a.gxt", "a.txt"}).exitCode, 0);
    std::string text = Read("a.txt");
    // The whole line is matched so that a change in the exported spelling stops the test here,
    // before replace is given a position that was not found.
    const std::string old = "RUS\t\\u201a\\u0402abc\\u0451\n";
    ASSERT_NE(text.find(old), std::string::npos) << text;
    text.replace(text.find(old), old.size(), "RUS\t\\u0403\u00E4 \\U0404\n");
    Write("a.txt", text);
    EXPECT_EQ(Run({"import", "a.txt", "b.gxt"}).err, "lexivane-gxt: a.txt:6: text: unknown escape \"\\U\"\n");
    // Swaps the six characters of the bad escape for the valid one and leaves the rest of the edit
    // alone.
    text.replace(text.find("\\U0404"), 6, "\\u0404");
    Write("a.txt", text);
    ASSERT_EQ(Run({"import", "a.txt", "b.gxt"}).exitCode, 0);
    GxtUnitList expected = WideShapes;
    expected[4].second = u"\u0403\u009a \u0404";
    EXPECT_EQ(ReadGxtUnits(Read("b.gxt")), expected);
}

TEST_F(ExportImportTest, RawRoundTripGivesTheSameFileBack)
{
    // The seeds are fixed, and each is printed when its file does not come back the same.
    for (unsigned seed : {3u, 99u, 4711u}) {
        const std::string original = GxtBytes(RandomEntries(seed));
        Write("a.gxt", original);
        ASSERT_EQ(Run({"export", "--raw", "a.gxt", "a.txt"}).exitCode, 0);
        // Random identifiers may repeat.
        const ToolRun back = Run({"import", "--raw", "--allow-duplicates", "a.txt", "b.gxt"});
        ASSERT_EQ(back.exitCode, 0) << back.err;
        // Whole files are compared, so the import must also lay out its blocks just as GxtBytes
        // does.
        EXPECT_EQ(Read("b.gxt"), original) << seed;
    }
}

// The map swaps 228 with 129 and 65 with 66, so no two file bytes show alike and each has exactly
// one way back. That is what lets every byte value survive without --raw.
TEST_F(ExportImportTest, MappedRoundTripWhereTheMapPairsCodesOneToOne)
{
    // Two codes trade places, one is an undefined Windows-1252 code.
    Write("char.txt",
          CharMapLine(228, 129) + CharMapLine(129, 228) + CharMapLine(65, 66) + CharMapLine(66, 65));
    const std::string original = GxtBytes(RandomEntries(12));
    Write("a.gxt", original);
    ASSERT_EQ(Run({"export", "a.gxt", "a.txt"}).exitCode, 0);
    ASSERT_EQ(Run({"import", "--allow-duplicates", "a.txt", "b.gxt"}).exitCode, 0);
    EXPECT_EQ(Read("b.gxt"), original);
    // The mapped text must differ from the raw one; otherwise the map was not applied and the
    // equal files above would prove nothing about it.
    EXPECT_NE(Read("a.txt"), Run({"export", "--raw", "a.gxt"}).out);
}

// A map that cannot carry a character both ways refuses the line rather than store another.
TEST_F(ExportImportTest, ImportRefusesEveryLineTheMapWouldChange)
{
    struct Case {
        const char* name;
        std::string map;
        std::string text;   // as in the text form
        std::string reason; // after "in.txt:2: text: "
    };
    // With the pair 65, 66 the letter A is stored as byte 66 and that byte shows as A. B is not in
    // the map and is stored as 66 too, so it would read back as A. The Euro sign is byte 128 in
    // Windows-1252, which the third map shows as 192. The last case expects the escape \x42 to be
    // refused just like a typed B.
    const Case cases[] = {
        {"ShowsAsAnother", CharMapLine(65, 66), "aB",
         "\"B\" cannot be stored through the character map: it reads back as \"A\""},
        {"StoredAsByteZero", CharMapLine(65, 0), "xA",
         "\"A\" cannot be stored through the character map: it maps to byte 0, which ends a text"},
        {"EuroOnTheFontMap", CharMapLine(192, 128), "5 \u20AC",
         "\"\u20AC\" cannot be stored through the character map: it reads back as \"\u00C0\""},
        {"ReadsBackAsAControlByte", CharMapLine(1, 65), "A",
         "\"A\" cannot be stored through the character map: it reads back as \"\\x01\""},
        {"EscapedByte", CharMapLine(65, 66), "\\x42",
         "\"B\" cannot be stored through the character map: it reads back as \"A\""},
    };
    for (const Case& c : cases) {
        Write("char.txt", c.map);
        // The text "ok" uses letters that none of the maps touch. The keys contain A and B but are
        // not mapped, so only the texts can fail. ALSO holds the bad text twice and must still
        // give one message for its line.
        Write("in.txt", "GOOD\tok\nBAD\t" + c.text + "\nALSO\t" + c.text + c.text + "\n");
        Write("out.gxt", "old");
        const ToolRun run = Run({"import", "in.txt", "out.gxt"});
        EXPECT_EQ(run.exitCode, 2) << c.name;
        EXPECT_EQ(run.err, "lexivane-gxt: in.txt:2: text: " + c.reason + "\n"
                               + "lexivane-gxt: in.txt:3: text: " + c.reason + "\n")
            << c.name;
        EXPECT_EQ(Read("out.gxt"), "old") << c.name;
        // The same lines are accepted with --raw, which shows that the map is the only reason for
        // the refusals.
        const ToolRun raw = Run({"import", "--raw", "in.txt", "out.gxt"});
        EXPECT_EQ(raw.exitCode, 0) << c.name << raw.err;
    }
}

TEST_F(ExportImportTest, ExportWarnsOnceOfBytesTheMapDoesNotBringBack)
{
    // File byte 192 shows as A grave, as 128 does, and is stored as 128.
    Write("char.txt", CharMapLine(192, 128));
    // In FINE byte \x80 shows as A grave and is stored as \x80 again. Byte \xc0 shows as the same
    // letter and would come back as \x80, so the two entries that hold it count as lost. The
    // newline in the key LOST checks that the warning spells control characters as escapes.
    Write("a.gxt", GxtBytes({{"FINE", "\x80x"}, {"LOST\n", "a\xc0"}, {"ALSO", "\xc0\xc0"}}));
    const std::string warning =
        "lexivane-gxt: a.gxt: warning: entry \"LOST\\n\" holds file byte \\xc0, which the "
        "character map does not bring back on import (2 of 3 entries); "
        "--raw gives an exact copy\n";
    const ToolRun toStdout = Run({"export", "a.gxt"});
    // The loss is only a warning: the command succeeds and writes all three entries.
    EXPECT_EQ(toStdout.exitCode, 0);
    EXPECT_EQ(toStdout.err, warning);
    EXPECT_NE(toStdout.out.find("ALSO\t\u00C0\u00C0\n"), std::string::npos);
    const ToolRun toFile = Run({"export", "a.gxt", "a.txt"});
    EXPECT_EQ(toFile.exitCode, 0);
    EXPECT_EQ(toFile.err, warning);
    // Writing to a file must give the same text as standard output, with the warning kept out of
    // both.
    EXPECT_EQ(Read("a.txt"), toStdout.out);
    EXPECT_EQ(Run({"export", "--raw", "a.gxt"}).err, "");

    // The map is unchanged, but no entry holds \xc0, so there is nothing to warn of although \x80
    // is mapped.
    Write("b.gxt", GxtBytes({{"FINE", "\x80x"}, {"ASCII", "plain"}}));
    EXPECT_EQ(Run({"export", "b.gxt"}).err, "");
}

// Through the map the game's font needs: the same texts come back, or export said they would not.
TEST_F(ExportImportTest, ShippedMapRoundTripNeverChangesATextSilently)
{
    Write("char.txt", ReadBytes(LEXIVANE_SHIPPED_CHAR_TXT));
    // Below the first letter's own code (inverted question mark), every byte comes back.
    std::string comingBack;
    // Collects the bytes 1 to 0xBE, each once.
    for (int b = 1; b < 0xBF; ++b)
        comingBack += static_cast<char>(b);
    // The flag tells whether export has to warn. The bytes of the first file are all below 0xBF.
    // The second has \xbf, \xc0 and \xfc, and the third draws its texts from the whole range up to
    // 255.
    const std::pair<std::string, bool> files[] = {
        {GxtBytes({{"ALL", comingBack}, {"RU", "\x80\x81\x82 \xb0"}}), false},
        {GxtBytes({{"FINE", "abc"}, {"RU", "\xbf\xc0\xfc"}}), true},
        {GxtBytes(RandomEntries(5)), true},
    };
    for (const auto& [original, warned] : files) {
        Write("a.gxt", original);
        const ToolRun out = Run({"export", "a.gxt", "a.txt"});
        ASSERT_EQ(out.exitCode, 0);
        EXPECT_EQ(!out.err.empty(), warned) << out.err;
        const ToolRun back = Run({"import", "a.txt", "b.gxt"});
        // The export's own warning decides what is expected of the import: silence promises the
        // same file byte for byte.
        if (out.err.empty()) {
            ASSERT_EQ(back.exitCode, 0) << back.err;
            EXPECT_EQ(Read("b.gxt"), original);
        } else {
            // After a warning the import may be refused or may give another file, but the original
            // coming back would make the warning false. b.gxt can still be the one from the round
            // before, so it is read only when this import succeeded; a refusal counts as an empty
            // string, which differs from the original.
            EXPECT_NE(back.exitCode == 0 ? Read("b.gxt") : "", original);
        }
    }
}

} // namespace
} // namespace lexivane::testing
