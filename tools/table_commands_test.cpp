// The built tool on files of tables (Vice City, LCS), end to end.

#include "testing/test_table_bytes.h"
#include "testing/tool_test_fixture.h"

namespace lexivane::testing {
namespace {

using TableCommandsTest = ToolTest;

// MAIN with its keys out of order, then BIKE and BIKE1: BIKE is loaded for BIKE1 too, and
// B1's text has tags VC lacks.
std::string MissionFile()
{
    // ZED stands before ABC so that check has a key out of order to report. The Vice City map
    // shows the units ^ and 0x80 as U+00A1 and U+00C0, so a text printed without the map fails the
    // tests.
    TableBytesSpec main{"MAIN", {{"ZED", u"Hello ~r~world"}, {"ABC", u"^Hola! \u0080"}}};
    // ABC is also a key of MAIN, so a command that mixes up tables gives the wrong text. In B1's
    // text the tag ~Y~ starts at character 6 and the lone ~ stands at 10, the positions check has
    // to name.
    return TableFileBytes({main, {"BIKE", {{"B1", u"ride ~Y~ ~"}}}, {"BIKE1", {{"ABC", u"second"}}}}).bytes;
}

// Goes to the error stream when m.gxt is read without --game, so a test that compares the whole
// stream either passes --game or expects this note first.
constexpr std::string_view GuessNote =
    "lexivane-gxt: m.gxt: note: read as a Vice City file, which the file alone does not tell; "
    "--game vc or --game lcs chooses\n";

TEST_F(TableCommandsTest, ListShowAndFindNameTheTable)
{
    Write("m.gxt", MissionFile());
    const ToolRun list = Run({"list", "m.gxt"});
    EXPECT_EQ(list.exitCode, 0);
    EXPECT_EQ(list.out, "MAIN\tZED\nMAIN\tABC\nBIKE\tB1\nBIKE1\tABC\n");
    EXPECT_EQ(list.err, GuessNote);
    EXPECT_EQ(Run({"list", "--game", "vc", "m.gxt"}).err, "");

    // MAIN first, then every table.
    EXPECT_EQ(Run({"show", "m.gxt", "ABC"}).out, "MAIN\t\u00A1Hola! \u00C0\n");
    EXPECT_EQ(Run({"show", "--table", "BIKE1", "m.gxt", "ABC"}).out, "BIKE1\tsecond\n");
    // MAIN lacks B1, so the search has to go on to BIKE. The unknown tag and the open ~ are
    // printed as they stand.
    EXPECT_EQ(Run({"show", "m.gxt", "B1"}).out, "BIKE\tride ~Y~ ~\n");
    // BIKE holds B1, but --table allows no fallback: the entry counts as missing and the exit code
    // is 1, not the 2 of refused input.
    const ToolRun missing = Run({"show", "--game", "vc", "--table", "MAIN", "m.gxt", "B1"});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_EQ(missing.err, "lexivane-gxt: m.gxt: no entry B1 in table MAIN\n");

    const ToolRun found = Run({"find", "--game", "vc", "m.gxt", "hola"});
    EXPECT_EQ(found.exitCode, 0);
    EXPECT_EQ(found.out, "MAIN\tABC\t\u00A1Hola! \u00C0\n");
    EXPECT_EQ(Run({"find", "--game", "vc", "m.gxt", "nowhere"}).exitCode, 1);
}

TEST_F(TableCommandsTest, ExportAndImportGiveBackTheSameBytes)
{
    // Taken as entry indexes, 1, 2, 0 stores AAA first, then DUP's second text before its first.
    // Sorting by key alone cannot give that order back, so the text form has to carry it, as
    // "@records DUP 2 1".
    TableBytesSpec duplicates{"MAIN", {{"DUP", u"first"}, {"AAA", u"x"}, {"DUP", u"second"}}};
    duplicates.records = {1, 2, 0};
    // The lengths 5 and 8 are given because a plain literal would end at its first zero byte, and
    // the bytes behind that zero must survive the round trip too. The unit 0x0410 is above 255, so
    // the text form writes it as an escape.
    TableBytesSpec hidden{std::string("MM\0Zq", 5), {{std::string("KEY\0junk", 8), u"\u0410\u00E0"}}};
    hidden.padding = "";
    const std::string bytes = TableFileBytes({duplicates, NumberedTable("M1", 3), hidden}).bytes;
    Write("lcs.gxt", bytes);
    const ToolRun exported = Run({"export", "lcs.gxt", "lcs.txt"});
    EXPECT_EQ(exported.exitCode, 0) << exported.err;
    EXPECT_EQ(Read("lcs.txt").rfind("# lexivane-gxt text 2 game=lcs", 0), 0u) << Read("lcs.txt");
    // No --game is given here: the import has to take the game from the text's first line.
    const ToolRun imported = Run({"import", "lcs.txt", "back.gxt"});
    EXPECT_EQ(imported.exitCode, 0) << imported.err;
    EXPECT_TRUE(Read("back.gxt") == bytes);

    // Chosen as Vice City, the text says so and still comes back.
    ASSERT_EQ(Run({"export", "--game", "vc", "lcs.gxt", "vc.txt"}).exitCode, 0);
    EXPECT_EQ(Read("vc.txt").rfind("# lexivane-gxt text 2 game=vc", 0), 0u);
    ASSERT_EQ(Run({"import", "vc.txt", "vc.gxt"}).exitCode, 0);
    EXPECT_TRUE(Read("vc.gxt") == bytes);
}

TEST_F(TableCommandsTest, AnEditedTextIsImportedAtItsKeyAlone)
{
    Write("m.gxt", MissionFile());
    ASSERT_EQ(Run({"export", "--game", "vc", "m.gxt", "m.txt"}).exitCode, 0);
    std::string text = Read("m.txt");
    // MAIN has an ABC too, so the search includes the text to hit BIKE1's line.
    const std::size_t at = text.find("ABC\tsecond");
    ASSERT_NE(at, std::string::npos);
    // The 10 characters are ABC, the tab and the six letters of the old text. The new text is
    // longer, so the import has to lay out BIKE1's texts anew.
    text.replace(at, 10, "ABC\tzweite \u00FC");
    Write("m.txt", text);
    ASSERT_EQ(Run({"import", "m.txt", "m2.gxt"}).exitCode, 0);
    EXPECT_EQ(Run({"show", "--game", "vc", "m2.gxt", "ABC"}).out, "MAIN\t\u00A1Hola! \u00C0\n");
    EXPECT_EQ(Run({"show", "--game", "vc", "--table", "BIKE1", "m2.gxt", "ABC"}).out,
              "BIKE1\tzweite \u00FC\n");
    EXPECT_EQ(Run({"list", "--game", "vc", "m2.gxt"}).out, Run({"list", "--game", "vc", "m.gxt"}).out);
}

TEST_F(TableCommandsTest, ImportRefusesWhatTheGameCannotLoad)
{
    const struct {
        std::string text;
        std::string err;
    } cases[] = {
        {"# lexivane-gxt text 2 game=vc\n@table MAIN\nA\ta\n@table EMPTY\n",
         "lexivane-gxt: in.txt: table \"EMPTY\": a table without keys, on which the game never finishes "
         "loading\n"},
        {"# lexivane-gxt text 2 game=vc\n@table MAIN\nA\t^\n",
         "lexivane-gxt: in.txt:3: text: \"^\" has no unit in the character map; write \\uHHHH for a unit as "
         "it is\n"},
    };
    for (const auto& c : cases) {
        Write("in.txt", c.text);
        const ToolRun run = Run({"import", "in.txt", "out.gxt"});
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_EQ(run.err, c.err);
        // A refused import must leave no output. The cases share the name out.gxt, so a file left
        // by one would also fail the next.
        EXPECT_FALSE(Exists("out.gxt"));
    }
}

TEST_F(TableCommandsTest, CheckReportsEachFindingWithTableAndKey)
{
    Write("m.gxt", MissionFile());
    const ToolRun run = Run({"check", "--game", "vc", "m.gxt"});
    EXPECT_EQ(run.exitCode, 1);
    // The findings are compared as one string, so their order counts: the table's own finding
    // first, then the entries' in file order.
    EXPECT_EQ(run.out,
              "BIKE: the name starts the later table \"BIKE1\"'s, which loads this table instead\n"
              "MAIN\tABC: key not in ascending order, after \"ZED\"; the game's search may miss it\n"
              "BIKE\tB1: tag \"~Y\" at character 6 is not one the game knows; it draws nothing\n"
              "BIKE\tB1: the \"~\" at character 10 is never closed; the game reads on past the text\n");
    // LCS knows ~Y~.
    const ToolRun json = Run({"check", "--game", "lcs", "--format", "json", "m.gxt"});
    EXPECT_EQ(json.out.find("unknown-tag"), std::string::npos) << json.out;
    EXPECT_NE(json.out.find("{\"file\":\"m.gxt\",\"identifier\":\"B1\",\"kind\":\"open-tilde\","),
              std::string::npos);
    EXPECT_NE(json.out.find("\"table\":\"BIKE\"}"), std::string::npos) << json.out;
}

TEST_F(TableCommandsTest, CheckTellsOfLibertyCityReferencesToEntriesMainLacks)
{
    // MAIN holds C0RUN but not C1RUN; BIKE's own C0DUCK and C1DUCK are not looked up.
    TableBytesSpec main{"MAIN", {{"C0RUN", u"cross"}, {"R", u"Hold ~k~ ~RUN~"}}};
    // BIKE's own two entries are bait: a lookup in the table of the reference would find them and
    // report nothing.
    TableBytesSpec bike{"BIKE", {{"B1", u"~k~ ~DUCK~"}, {"C0DUCK", u"o"}, {"C1DUCK", u"o"}}};
    Write("lcs.gxt", TableFileBytes({main, bike}).bytes);
    const ToolRun run = Run({"check", "--game", "lcs", "lcs.gxt"});
    EXPECT_EQ(run.exitCode, 1);
    const std::string tail =
        " for one controller setup, which MAIN does not hold; the game finds no text for it\n";
    // One reference stands for two entries, its name behind C0 and behind C1. The position is that
    // of the name's first letter: in "Hold ~k~ ~RUN~" the ~ is character 10 and the R is 11.
    EXPECT_NE(run.out.find("MAIN\tR: the reference at character 11 draws the entry \"C1RUN\"" + tail),
              std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find("BIKE\tB1: the reference at character 6 draws the entry \"C0DUCK\"" + tail),
              std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find("BIKE\tB1: the reference at character 6 draws the entry \"C1DUCK\"" + tail),
              std::string::npos)
        << run.out;
    EXPECT_EQ(run.out.find("C0RUN"), std::string::npos) << run.out;
    const ToolRun json = Run({"check", "--game", "lcs", "--format", "json", "lcs.gxt"});
    EXPECT_NE(json.out.find("{\"file\":\"lcs.gxt\",\"identifier\":\"R\",\"kind\":\"missing-entry\","),
              std::string::npos)
        << json.out;
    // Vice City's key names are control actions, which name no entry.
    EXPECT_EQ(Run({"check", "--game", "vc", "lcs.gxt"}).out.find("draws the entry"), std::string::npos);
}

TEST_F(TableCommandsTest, OtherFilesAndGamesAreRefusedByName)
{
    Write("m.gxt", MissionFile());
    Write("sa.gxt", std::string("\x04\x00\x08\x00TABL", 8) + Le32(0));
    Write("iii.gxt", GxtBytes({{"A", "a"}}));
    // The refusals come from different steps: a file with nothing to list, two kinds of file in
    // one compare, a known game whose layout is not the file's, and a game name not accepted here.
    // The compare runs without --game, so the note comes before its error.
    const struct {
        std::vector<std::string> args;
        std::string err;
    } cases[] = {
        {{"list", "sa.gxt"}, "lexivane-gxt: sa.gxt: the file has no table\n"},
        {{"compare", "iii.gxt", "m.gxt"},
         std::string(GuessNote)
             + "lexivane-gxt: m.gxt: a file of tables, which iii.gxt is not; compare takes two files of one "
               "kind\n"},
        {{"list", "--game", "sa", "m.gxt"},
         "lexivane-gxt: m.gxt: San Andreas has no language files of this layout\n"},
        {{"list", "--game", "iii", "m.gxt"},
         "lexivane-gxt: unknown game 'iii'; vc, lcs or sa\nTry 'lexivane-gxt list --help'.\n"},
    };
    for (const auto& c : cases) {
        const ToolRun run = Run(c.args);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_EQ(run.err, c.err);
    }
}

TEST_F(TableCommandsTest, AUserMapReplacesTheGamesOwn)
{
    Write("m.gxt", TableFileBytes({{"MAIN", {{"RU", u"\u0080\u00B2"}}}}).bytes);
    Write("ru.txt", CharMapLine(0xC0, 0x80) + CharMapLine(0xE0, 0xB2));
    // The game's map names 0x80 but not 0xB2, which show therefore prints as an escape; the user's
    // map names both.
    EXPECT_EQ(Run({"show", "--game", "vc", "m.gxt", "RU"}).out, "MAIN\t\u00C0\\u00b2\n");
    EXPECT_EQ(Run({"show", "--game", "vc", "--charmap", "ru.txt", "m.gxt", "RU"}).out,
              "MAIN\t\u00C0\u00E0\n");
}

TEST_F(TableCommandsTest, CompareGoesTableByTable)
{
    // MAIN in both, BIKE only in the original, CAR only in the translation; MAIN holds a key
    // of each kind of finding, and the key B1 BIKE holds in the translation's MAIN is no match.
    Write("a.gxt", TableFileBytes({{"MAIN",
                                    {{"CASH", u"~1~ dollars"},
                                     {"KEYS", u"~k~~PED_SPRINT~"},
                                     {"ONLYA", u"x"},
                                     {"SAME", u"OK"},
                                     {"WORD", u"Hello \u0410"}}},
                                   {"BIKE", {{"B1", u"ride"}}}})
                       .bytes);
    // The extra B1 moves CASH from first place to second, so entries have to be matched by key and
    // not by position.
    Write("b.gxt", TableFileBytes({{"MAIN",
                                    {{"B1", u"fahr"},
                                     {"CASH", u"Dollar"},
                                     {"KEYS", u"~k~~PED_JUMPING~"},
                                     {"SAME", u"OK"},
                                     {"WORD", u"Hallo \u0410"}}},
                                   {"CAR", {{"C1", u"Auto"}}}})
                       .bytes);
    const ToolRun run = Run({"compare", "--game", "vc", "a.gxt", "b.gxt"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, "");
    // WORD differs in plain words only, as a translation does, and is not reported. B1 follows the
    // findings on the first file's keys, and CAR comes last, since tables only the second file
    // holds are collected at the end.
    EXPECT_EQ(run.out, "MAIN\tCASH: placeholders ~1~ in a.gxt, none in b.gxt\n"
                       "MAIN\tKEYS: key names PED_SPRINT in a.gxt, PED_JUMPING in b.gxt\n"
                       "MAIN\tONLYA: only in a.gxt\n"
                       "MAIN\tSAME: same text in a.gxt and b.gxt\n"
                       "MAIN\tB1: only in b.gxt\n"
                       "BIKE: table only in a.gxt\n"
                       "CAR: table only in b.gxt\n");
    const ToolRun changed = Run({"compare", "--game", "vc", "--only", "changed", "a.gxt", "b.gxt"});
    // With --only changed, SAME and whatever one file lacks drop out, and WORD appears. U+0410 is
    // not in the map, so it is quoted as an escape.
    EXPECT_EQ(changed.out, "MAIN\tCASH: text \"~1~ dollars\" in a.gxt, \"Dollar\" in b.gxt\n"
                           "MAIN\tKEYS: text \"~k~~PED_SPRINT~\" in a.gxt, \"~k~~PED_JUMPING~\" in b.gxt\n"
                           "MAIN\tWORD: text \"Hello \\u0410\" in a.gxt, \"Hallo \\u0410\" in b.gxt\n");
    // A file compared with itself has nothing to tell but its texts left as they are.
    const ToolRun same = Run({"compare", "--game", "vc", "--only", "changed", "a.gxt", "a.gxt"});
    EXPECT_EQ(same.exitCode, 0);
    EXPECT_EQ(same.out, "");
}

} // namespace
} // namespace lexivane::testing
