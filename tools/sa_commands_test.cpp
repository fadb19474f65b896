// The built tool on San Andreas files, end to end: hashed keys, names from a list, 8-bit texts.

#include "lang/key_hash.h"
#include "testing/test_sa_bytes.h"
#include "testing/tool_test_fixture.h"
#include "tools/table_compare.h"

#include <map>

namespace lexivane::testing {
namespace {

using SaCommandsTest = ToolTest;

// The hashes the tool must give for the names FEM_OK and CRED212; HashPrintsTheGamesHashOfEachName
// pins both, and other tests build files on them. FemOk is the smaller number, so its record
// belongs before Cred212's in a sorted table.
constexpr std::uint32_t FemOk = 0x9F5E42AB;
constexpr std::uint32_t Cred212 = 0xFB369906;

// MAIN holds FEM_OK, CRED212 and a key no list names; BIKE1 holds FEM_OK too.
std::string MenuFile()
{
    // Unit 0x80 and the caret are spelled as other characters for San Andreas: the tests expect
    // "OK À ¡" back. The last key has the smallest hash, yet the listings below expect it last, so
    // the order given here is visible in the output.
    SaBytesSpec main{"MAIN", {{FemOk, u"OK \u0080 ^"}, {Cred212, u"credits"}, {0x12345678, u"~e~ unknown"}}};
    return SaFileBytes({main, {"BIKE1", {{FemOk, u"bike ok"}}}}).bytes;
}

constexpr std::string_view Names = "# the menu's\nFEM_OK\n\nCRED212\nNOT_IN_FILE\n";

TEST_F(SaCommandsTest, KeysAreShownByNameFromTheListElseByHash)
{
    Write("sa.gxt", MenuFile());
    Write("names.txt", std::string(Names));
    const ToolRun bare = Run({"list", "sa.gxt"});
    EXPECT_EQ(bare.exitCode, 0);
    EXPECT_EQ(bare.err, "");
    EXPECT_EQ(bare.out, "MAIN\t0x9F5E42AB\nMAIN\t0xFB369906\nMAIN\t0x12345678\nBIKE1\t0x9F5E42AB\n");
    EXPECT_EQ(Run({"list", "--names", "names.txt", "sa.gxt"}).out,
              "MAIN\tFEM_OK\nMAIN\tCRED212\nMAIN\t0x12345678\nBIKE1\tFEM_OK\n");
    // The search ignores case: "ok" meets "OK À ¡" in MAIN and "bike ok" in BIKE1, but neither
    // "credits" nor "~e~ unknown". The list is given with an equals sign here and as two arguments
    // above; both spellings must work.
    const ToolRun found = Run({"find", "--names=names.txt", "sa.gxt", "ok"});
    EXPECT_EQ(found.out, "MAIN\tFEM_OK\tOK \u00C0 \u00A1\nBIKE1\tFEM_OK\tbike ok\n");

    // Two names of one hash: the first names it, and the user is told.
    Write("clash.txt", "K29685295\nFEM_OK\nK32060020\n");
    // A clash is only a note, so the exit code stays 0. No entry has the hash 0x447DA509, and
    // CRED212 is not in this list, so its entry stays a bare hash.
    const ToolRun clash = Run({"list", "--names", "clash.txt", "sa.gxt"});
    EXPECT_EQ(clash.exitCode, 0);
    EXPECT_EQ(clash.err,
              "lexivane-gxt: clash.txt: note: \"K32060020\" has the hash 0x447DA509 of \"K29685295\", "
              "which names it; the game finds only one\n");
    EXPECT_EQ(clash.out, "MAIN\tFEM_OK\nMAIN\t0xFB369906\nMAIN\t0x12345678\nBIKE1\tFEM_OK\n");

    const ToolRun missing = Run({"list", "--names", "none.txt", "sa.gxt"});
    EXPECT_EQ(missing.exitCode, 2);
    EXPECT_NE(missing.err.find("none.txt"), std::string::npos) << missing.err;
}

TEST_F(SaCommandsTest, ShowFindsAKeyByHashingItsName)
{
    Write("sa.gxt", MenuFile());
    // No list is passed, so a name can be found only through its hash, and the hash ignores case:
    // "fem_ok" finds FEM_OK. That key stands in both tables; without --table the first one, MAIN,
    // answers. CRED213 has no entry and gives 1 with nothing on stdout.
    const struct {
        std::vector<std::string> args;
        int exitCode;
        std::string out;
    } cases[] = {
        {{"show", "sa.gxt", "FEM_OK"}, 0, "MAIN\tOK \u00C0 \u00A1\n"},
        {{"show", "sa.gxt", "fem_ok"}, 0, "MAIN\tOK \u00C0 \u00A1\n"},
        {{"show", "--table", "BIKE1", "sa.gxt", "FEM_OK"}, 0, "BIKE1\tbike ok\n"},
        {{"show", "sa.gxt", "0xFB369906"}, 0, "MAIN\tcredits\n"},
        {{"show", "--game", "sa", "sa.gxt", "0x12345678"}, 0, "MAIN\t~e~ unknown\n"},
        {{"show", "sa.gxt", "CRED213"}, 1, ""},
    };
    for (const auto& c : cases) {
        const ToolRun run = Run(c.args);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.args.back() << run.err;
        EXPECT_EQ(run.out, c.out) << c.args.back();
    }
}

TEST_F(SaCommandsTest, HashPrintsTheGamesHashOfEachName)
{
    const ToolRun run = Run({"hash", "FEM_OK", "CRED212", "fem_ok"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, "FEM_OK\t0x9F5E42AB\nCRED212\t0xFB369906\nfem_ok\t0x9F5E42AB\n");
    for (const std::string name : {"", " FEM_OK"}) {
        const ToolRun refused = Run({"hash", name});
        EXPECT_EQ(refused.exitCode, 2) << name;
        EXPECT_EQ(refused.out, "") << name;
    }
}

TEST_F(SaCommandsTest, ExportAndImportGiveBackTheSameBytesWithNamesOrWithout)
{
    std::vector<SaBytesSpec> tables;
    // Twelve tables, MAIN and M1 to M11, with two, three or four entries in turn. Text k is k
    // times x, then the unit 0x97 + t, then a caret, so lengths and units vary: M3 holds M30 with
    // 0x9A and a caret, and M31 with the same after one x.
    for (std::size_t t = 0; t < 12; ++t) {
        SaBytesSpec table{t == 0 ? "MAIN" : "M" + std::to_string(t)};
        for (std::size_t k = 0; k < 2 + t % 3; ++k)
            table.entries.push_back({KeyHash(table.name + std::to_string(k)),
                                     std::u16string(k, u'x') + static_cast<char16_t>(0x97 + t) + u"^"});
        tables.push_back(table);
    }
    // The length 4 is needed: made from the literal alone, the string would end at the first zero
    // byte and be empty. The export must write these bytes as tdat-padding=00000000 for the import
    // to restore them.
    tables[3].dataPadding = std::string("\0\0\0\0", 4);
    const std::string bytes = SaFileBytes(tables).bytes;
    Write("sa.gxt", bytes);
    Write("names.txt", "MAIN0\nM31\n");
    for (const std::vector<std::string>& options : {std::vector<std::string>{}, {"--names", "names.txt"}}) {
        std::vector<std::string> args{"export"};
        args.insert(args.end(), options.begin(), options.end());
        args.insert(args.end(), {"sa.gxt", "sa.txt"});
        const ToolRun exported = Run(args);
        ASSERT_EQ(exported.exitCode, 0) << exported.err;
        const std::string text = Read("sa.txt");
        EXPECT_EQ(text.rfind("# lexivane-gxt text 2 game=sa ", 0), 0u) << text;
        EXPECT_NE(text.find("\n@table M3 tdat-padding=00000000\n"), std::string::npos) << text;
        EXPECT_EQ(text.find("\nMAIN0\t") != std::string::npos, !options.empty()) << text;
        // The import gets neither --game nor the list: the header line states the game, and names
        // are hashed again.
        const ToolRun imported = Run({"import", "sa.txt", "back.gxt"});
        ASSERT_EQ(imported.exitCode, 0) << imported.err;
        // Compared inside EXPECT_TRUE, so a failure does not print two binary files.
        EXPECT_TRUE(Read("back.gxt") == bytes);
    }
}

TEST_F(SaCommandsTest, CsvOfSixteenBitTextsWarnsThatItsImportIsEightBit)
{
    SaBytesSpec main{"MAIN", {{FemOk, u"ok"}}};
    // One table stored twice, differing only in the width of its units. Only the 16-bit file may
    // draw the warning, because a CSV import makes an 8-bit file.
    Write("wide.gxt", SaFileBytes({main}, 16).bytes);
    Write("narrow.gxt", SaFileBytes({main}, 8).bytes);
    const ToolRun wide = Run({"export", "--format", "csv", "wide.gxt", "wide.csv"});
    ASSERT_EQ(wide.exitCode, 0) << wide.err;
    EXPECT_NE(wide.err.find("16-bit units, which CSV does not record"), std::string::npos) << wide.err;
    const ToolRun narrow = Run({"export", "--format", "csv", "narrow.gxt", "narrow.csv"});
    ASSERT_EQ(narrow.exitCode, 0) << narrow.err;
    EXPECT_EQ(narrow.err.find("CSV does not record"), std::string::npos) << narrow.err;
}

TEST_F(SaCommandsTest, AnEditedOrAddedEntryIsFoundAtItsHash)
{
    Write("sa.gxt", MenuFile());
    ASSERT_EQ(Run({"export", "sa.gxt", "sa.txt"}).exitCode, 0);
    std::string text = Read("sa.txt");
    const std::size_t at = text.find("0xFB369906\tcredits\n");
    ASSERT_NE(at, std::string::npos) << text;
    // The 19 characters replaced are the whole line: 10 of the hash, a tab, 7 of "credits" and the
    // line end. The new line gives name and hash together, which must agree; NEW_KEY gives a name
    // alone and leaves the hash to the import.
    text.replace(at, 19, "CRED212 0xFB369906\tthe credits\nNEW_KEY\tnew\n");
    Write("sa.txt", text);
    const ToolRun imported = Run({"import", "sa.txt", "new.gxt"});
    ASSERT_EQ(imported.exitCode, 0) << imported.err;
    EXPECT_EQ(Run({"show", "new.gxt", "CRED212"}).out, "MAIN\tthe credits\n");
    EXPECT_EQ(Run({"show", "new.gxt", "new_key"}).out, "MAIN\tnew\n");
    EXPECT_EQ(Run({"show", "new.gxt", "FEM_OK"}).out, "MAIN\tOK \u00C0 \u00A1\n");
}

TEST_F(SaCommandsTest, ImportRefusesKeysTheGameCannotFindNamingTheLine)
{
    const std::string head = "# lexivane-gxt text 2 game=sa\n@table MAIN\n";
    const struct {
        std::string text;
        std::string err;
    } cases[] = {
        {head + "A\ta\nFEM_OK 0x12345678\tb\n",
         "lexivane-gxt: in.txt:4: key: the name's hash is 0x9F5E42AB, not 0x12345678\n"},
        {head + "K29685295\ta\nK32060020\tb\n",
         "lexivane-gxt: in.txt:4: key: its hash 0x447DA509 is also that of \"K29685295\", line 3; the game "
         "finds only one\n"},
        {head + "A\ta\n@table EMPTY\n", "lexivane-gxt: in.txt: table \"EMPTY\": a table without keys, on "
                                        "which the game never finishes loading\n"},
    };
    for (const auto& c : cases) {
        Write("in.txt", c.text);
        const ToolRun run = Run({"import", "in.txt", "out.gxt"});
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_EQ(run.err, c.err);
        // A refused import leaves no output file. The cases share the name out.gxt, so a file
        // written by one would fail the later ones too.
        EXPECT_FALSE(Exists("out.gxt"));
    }
}

TEST_F(SaCommandsTest, CheckNamesTheKeysByTheList)
{
    SaBytesSpec main{"MAIN", {{FemOk, u"~e~"}, {Cred212, u"fine ~z~"}}};
    // Puts the record of CRED212 before that of FEM_OK. As 0xFB369906 is greater than 0x9F5E42AB,
    // the second record breaks the ascending order and check names FEM_OK. The ~z~ in the other
    // text is a known tag and draws no finding.
    main.records = {1, 0};
    Write("sa.gxt", SaFileBytes({main}).bytes);
    Write("names.txt", std::string(Names));
    const ToolRun run = Run({"check", "--names", "names.txt", "sa.gxt"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out,
              "MAIN\tFEM_OK: key not in ascending order, after \"CRED212\"; the game's search may miss it\n"
              "MAIN\tFEM_OK: tag \"~e\" at character 1 is not one the game knows; it draws nothing\n");
}

// The game loads both records of one hash and finds one: reported, and kept through the text form.
TEST_F(SaCommandsTest, RecordsOfOneHashAreReportedAndKept)
{
    // FEM_OK is given first though 0x10 is smaller, and check reports no key out of order:
    // SaFileBytes sorts the records unless told otherwise. The two equal hashes give one finding,
    // not two.
    const std::string bytes = SaFileBytes({{"MAIN", {{FemOk, u"one"}, {0x10, u"a"}, {0x10, u"b"}}}}).bytes;
    Write("sa.gxt", bytes);
    const ToolRun check = Run({"check", "sa.gxt"});
    EXPECT_EQ(check.exitCode, 1);
    EXPECT_EQ(check.out,
              "MAIN\t0x00000010: the hash 0x00000010 is also that of \"0x00000010\"; the game finds "
              "only one of them\n");
    ASSERT_EQ(Run({"export", "sa.gxt", "sa.txt"}).exitCode, 0);
    // Import refuses two different names of one hash, as an earlier test shows, but it must take
    // the pair that export wrote and restore every byte.
    const ToolRun import = Run({"import", "sa.txt", "again.gxt"});
    EXPECT_EQ(import.exitCode, 0) << import.err;
    EXPECT_EQ(Read("again.gxt"), bytes);
}

TEST(SaCompareTest, AFileWithNamesAndOneWithoutMatchByHash)
{
    const UnitCharMap map = UnitCharMap::BuiltIn(Game::SA);
    TableFile named{Game::SA,
                    {{"MAIN", {}, {}, {{"FEM_OK", {}, u"OK", FemOk}, {"CRED212", {}, u"credits", Cred212}}}}};
    // The same two hashes with empty names and in the opposite order, so neither name nor position
    // can match the entries.
    TableFile bare{Game::SA, {{"MAIN", {}, {}, {{"", {}, u"Abspann", Cred212}, {"", {}, u"OK", FemOk}}}}};
    std::map<std::string, std::string> kinds; // identifier: kind
    for (const FileFinding& found : CompareTableFiles({"a", named, map}, {"b", bare, map}))
        kinds[found.finding.identifier.value_or("")] = std::string(found.finding.kind);
    EXPECT_EQ(kinds, (std::map<std::string, std::string>{{"CRED212", std::string(TextChanged)},
                                                         {"FEM_OK", std::string(SameText)}}));
    // The name is shown from whichever side knows it.
    kinds.clear();
    // kinds is emptied before this round, else results left from the first would hide one that
    // this round fails to give.
    for (const FileFinding& found : CompareTableFiles({"b", bare, map}, {"a", named, map}))
        kinds[found.finding.identifier.value_or("")] = std::string(found.finding.kind);
    EXPECT_EQ(kinds, (std::map<std::string, std::string>{{"CRED212", std::string(TextChanged)},
                                                         {"FEM_OK", std::string(SameText)}}));
}

TEST_F(SaCommandsTest, CompareFindsByHashAndNamesWhatItKnows)
{
    Write("sa.gxt", MenuFile());
    Write("names.txt", std::string(Names));
    const ToolRun clean = Run({"compare", "--names", "names.txt", "--only", "changed", "sa.gxt", "sa.gxt"});
    EXPECT_EQ(clean.exitCode, 0) << clean.out << clean.err;
    EXPECT_EQ(clean.out, "");

    // Against sa.gxt, CRED212 has another text, 0x12345678 is gone and 0x0BADF00D is new, while
    // FEM_OK is the same in both tables, so each filter below has something to print.
    SaBytesSpec main{"MAIN", {{FemOk, u"OK \u0080 ^"}, {Cred212, u"Abspann"}, {0x0BADF00D, u"new"}}};
    Write("de.gxt", SaFileBytes({main, {"BIKE1", {{FemOk, u"bike ok"}}}}).bytes);
    const struct {
        std::string kind;
        std::string out;
    } cases[] = {
        {"changed", "MAIN\tCRED212: text \"credits\" in sa.gxt, \"Abspann\" in de.gxt\n"},
        {"only-in-a", "MAIN\t0x12345678: only in sa.gxt\n"},
        {"only-in-b", "MAIN\t0x0BADF00D: only in de.gxt\n"},
        {"same-text",
         "MAIN\tFEM_OK: same text in sa.gxt and de.gxt\nBIKE1\tFEM_OK: same text in sa.gxt and de.gxt\n"},
    };
    for (const auto& c : cases) {
        const ToolRun run = Run({"compare", "--names", "names.txt", "--only", c.kind, "sa.gxt", "de.gxt"});
        EXPECT_EQ(run.exitCode, 1) << c.kind;
        EXPECT_EQ(run.err, "");
        EXPECT_EQ(run.out, c.out);
    }
    EXPECT_EQ(Run({"compare", "--only", "changed", "sa.gxt", "de.gxt"}).out,
              "MAIN\t0xFB369906: text \"credits\" in sa.gxt, \"Abspann\" in de.gxt\n");
}

TEST_F(SaCommandsTest, CsvKeysAreSpelledAsTheTextFormSpellsThem)
{
    Write("sa.gxt", MenuFile());
    Write("names.txt", std::string(Names));
    for (const bool withNames : {false, true}) {
        std::vector<std::string> exportArgs = {"export", "--format", "csv", "sa.gxt", "sa.csv"};
        // Inserted right after the command, so that input and output stay the last two arguments;
        // the second export below replaces them by that position.
        if (withNames)
            exportArgs.insert(exportArgs.begin() + 1, {"--names", "names.txt"});
        const ToolRun exported = Run(exportArgs);
        ASSERT_EQ(exported.exitCode, 0) << exported.err;
        EXPECT_EQ(exported.err, "");
        const std::string csv = Read("sa.csv");
        // Takes the header and the first entry: the first line end is at 14, the search for the
        // next one starts at 16, and the text is cut there.
        EXPECT_EQ(csv.substr(0, csv.find("\r\n", csv.find("\r\n") + 2)),
                  withNames ? "table,key,text\r\nMAIN,FEM_OK,OK \u00C0 \u00A1"
                            : "table,key,text\r\nMAIN,0x9F5E42AB,OK \u00C0 \u00A1");
        const ToolRun imported = Run({"import", "--game", "sa", "--format", "csv", "sa.csv", "back.gxt"});
        ASSERT_EQ(imported.exitCode, 0) << imported.err;
        EXPECT_EQ(Read("back.gxt"), MenuFile()) << withNames;
        exportArgs[exportArgs.size() - 2] = "back.gxt";
        exportArgs.back() = "again.csv";
        ASSERT_EQ(Run(exportArgs).exitCode, 0);
        EXPECT_EQ(Read("again.csv"), csv);
    }
    // A name and a hash given together must agree; a new key by name lands at its hash.
    Write("bad.csv", "table,key,text\r\nMAIN,FEM_OK 0x12345678,x\r\n");
    const ToolRun bad = Run({"import", "--game", "sa", "--format", "csv", "bad.csv", "bad.gxt"});
    EXPECT_EQ(bad.exitCode, 2);
    EXPECT_NE(bad.err.find("bad.csv:2: key: the name's hash is 0x9F5E42AB, not 0x12345678"),
              std::string::npos)
        << bad.err;
    EXPECT_FALSE(Exists("bad.gxt"));
    // CRED212 comes first though its hash is greater. The expected file is built from the same
    // order, so the import must lay the entries out as SaFileBytes does for it.
    Write("new.csv", "table,key,text\r\nMAIN,CRED212,c\r\nMAIN,FEM_OK 0x9F5E42AB,o\r\n");
    ASSERT_EQ(Run({"import", "--game", "sa", "--format", "csv", "new.csv", "new.gxt"}).exitCode, 0);
    EXPECT_EQ(Read("new.gxt"), SaFileBytes({{"MAIN", {{Cred212, u"c"}, {FemOk, u"o"}}}}).bytes);
}

} // namespace
} // namespace lexivane::testing
