// The built tool's command line, list, show (plain) and find.

#include "lexivane/version.h"
#include "testing/tool_test_fixture.h"

#include <sstream>

namespace lexivane::testing {
namespace {

using GxtToolTest = ToolTest;

// Help counts as success and goes to standard output, for the tool as a whole and for each
// command, whichever of the two ways it is asked for.
TEST_F(GxtToolTest, HelpForTheToolAndEachCommand)
{
    const ToolRun tool = Run({"--help"});
    EXPECT_EQ(tool.exitCode, 0);
    EXPECT_EQ(tool.err, "");
    // Every line fits a terminal of 80 columns.
    auto expectNarrow = [](const std::string& help) {
        std::istringstream lines(help);
        for (std::string line; std::getline(lines, line);)
            EXPECT_LE(line.size(), 80u) << line;
    };
    expectNarrow(tool.out);
    for (const std::string command :
         {"list", "show", "find", "export", "import", "check", "compare", "po", "po-import"}) {
        // The line break and two blanks pin the command to the start of its own line, and the
        // blank after it keeps `po` from being satisfied by the line of `po-import`.
        EXPECT_NE(tool.out.find("\n  " + command + " "), std::string::npos) << command;
        // `COMMAND --help` and `help COMMAND` must both lead to the command's own usage.
        for (const std::vector<std::string>& args :
             {std::vector<std::string>{command, "--help"}, {"help", command}}) {
            const ToolRun run = Run(args);
            EXPECT_EQ(run.exitCode, 0) << command;
            // rfind with position 0 can match only at the very start, so this tests a prefix.
            EXPECT_EQ(run.out.rfind("Usage: lexivane-gxt " + command + " ", 0), 0u) << run.out;
            expectNarrow(run.out);
        }
    }
    // The commands that read a file of tables take its game.
    for (const std::string command : {"export", "import", "compare", "po", "po-import"})
        EXPECT_NE(Run({command, "--help"}).out.find("--game GAME"), std::string::npos) << command;
    EXPECT_NE(Run({"show", "--help"}).out.find("--styled"), std::string::npos);
    EXPECT_NE(Run({"import", "--help"}).out.find("--sort"), std::string::npos);
    EXPECT_NE(Run({"import", "--help"}).out.find("--allow-duplicates"), std::string::npos);
    for (const std::string command : {"check", "compare"})
        EXPECT_NE(Run({command, "--help"}).out.find("--format FORMAT"), std::string::npos) << command;
    EXPECT_NE(Run({"compare", "--help"}).out.find("--only KIND"), std::string::npos);
    // An option must not be advertised by a command that does not take it; list stands for those
    // without --format.
    EXPECT_EQ(Run({"list", "--help"}).out.find("--format"), std::string::npos);
}

TEST_F(GxtToolTest, VersionOfTheToolAndEachCommand)
{
    // --version is answered before operands are counted or files opened: `list --version` lacks
    // its file, and missing.gxt does not exist, yet both succeed.
    for (const std::vector<std::string>& args :
         std::vector<std::vector<std::string>>{{"--version"},
                                               {"list", "--version"},
                                               {"show", "--version"},
                                               {"find", "--version"},
                                               {"export", "--version"},
                                               {"import", "--version"},
                                               {"check", "--version"},
                                               {"compare", "--version"},
                                               {"check", "missing.gxt", "--version"}}) {
        const ToolRun run = Run(args);
        EXPECT_EQ(run.exitCode, 0) << ::testing::PrintToString(args);
        EXPECT_EQ(run.out, std::string("lexivane-gxt ") + ProgramVersion + "\n");
        EXPECT_EQ(run.err, "");
    }
}

TEST_F(GxtToolTest, UsageErrorsExitTwo)
{
    // The file is good, so the cases that name it can fail only through their command line.
    Write("a.gxt", GxtBytes({{"A", "x"}}));
    // Covers a missing command or operand, an unknown name, an option that belongs to another
    // command (--sort with show), --raw together with --charmap, and an option without its value.
    // An unknown option wins even over a --version given before it. The last two fail in the
    // operand's text: `\q` is no escape, and the bytes C4 80 are U+0100, which does not fit in one
    // byte.
    const std::vector<std::vector<std::string>> cases = {
        {},
        {"frobnicate", "a.gxt"},
        {"help", "frobnicate"},
        {"list"},
        {"find", "a.gxt"},
        {"check", "--version", "--bogus", "a.gxt"},
        {"list", "--raw", "a.gxt"},
        {"show", "a.gxt"},
        {"show", "a.gxt", "A", "--bogus"},
        {"show", "a.gxt", "A", "--sort"},
        {"find", "a.gxt", "x", "--styled"},
        {"export", "--raw", "--charmap", "char.txt", "a.gxt"},
        {"export", "a.gxt", "--charmap"},
        {"import", "in.txt"},
        {"show", "a.gxt", "\\q"},
        {"find", "a.gxt", "\xC4\x80"},
    };
    for (const auto& args : cases) {
        const ToolRun run = Run(args);
        EXPECT_EQ(run.exitCode, 2) << ::testing::PrintToString(args);
        EXPECT_EQ(run.out, "");
        // Only the program's prefix is compared here, as the wording differs from case to case.
        EXPECT_EQ(run.err.rfind("lexivane-gxt: ", 0), 0u) << run.err;
    }
}

TEST_F(GxtToolTest, UnreadableOrRefusedInputExitsTwoWithTheCoreMessage)
{
    // One letter off the expected TKEY, with both sections empty, so the refusal must come from
    // the magic.
    Write("bad.gxt", "TKEZ" + Le32(0) + "TDAT" + Le32(0));
    const ToolRun missing = Run({"list", "missing.gxt"});
    EXPECT_EQ(missing.exitCode, 2);
    EXPECT_EQ(missing.err, "lexivane-gxt: missing.gxt: file not found\n");
    const ToolRun refused = Run({"show", "bad.gxt", "A"});
    EXPECT_EQ(refused.exitCode, 2);
    EXPECT_EQ(refused.err, "lexivane-gxt: bad.gxt: not a language file: TKEY not found\n");
    EXPECT_EQ(refused.out, "");
}

TEST_F(GxtToolTest, BrokenCharMapExitsTwo)
{
    Write("a.gxt", GxtBytes({{"A", "x"}}));
    // No option names this map: show picks up char.txt from the working directory by itself, and a
    // broken one stops the run instead of being passed over.
    Write("char.txt", "abc def\r\n");
    const ToolRun run = Run({"show", "a.gxt", "A"});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.err, "lexivane-gxt: char.txt: line 1: 'abc' is not a valid number\n");
    // The broken map is still in place, so success here shows that --raw does not read it.
    EXPECT_EQ(Run({"show", "--raw", "a.gxt", "A"}).exitCode, 0);
}

// A file name, a map's field or a text form's escape never sends its control bytes to the
// terminal.
TEST_F(GxtToolTest, MessagesQuoteControlBytes)
{
    Write("a.gxt", GxtBytes({{"A", "x"}}));
    // The literal is split after `\x1b` because the `c0` that follows would be taken as more hex
    // digits of the same escape.
    Write("reset.txt", "\x1b"
                       "c0 065\r\n");
    // A backslash followed by a real ESC byte, which the text form does not know as an escape.
    Write("in.txt", "A\tbad \\\x1b[2J\n");
    struct Case {
        std::vector<std::string> args;
        std::string err;
    };
    // The control bytes come in through a file name, a map field, a text and an option. In the
    // import case the first backslash of the message is the one from the file and the second
    // begins the spelling of ESC. 0x9B is tested too because eight-bit terminals take it for ESC
    // and `[` in one byte. Only the wrong option, a usage error, adds the line that points to the
    // help.
    const Case cases[] = {
        {{"list", "mis\x1b"
                  "c.gxt"},
         "lexivane-gxt: mis\\x1bc.gxt: file not found\n"},
        {{"show", "--charmap", "reset.txt", "a.gxt", "A"},
         "lexivane-gxt: reset.txt: line 1: '\\x1bc0' is not a valid number\n"},
        {{"import", "--raw", "in.txt", "out.gxt"},
         "lexivane-gxt: in.txt:1: text: unknown escape \"\\\\x1b\"\n"},
        {{"list", "--\x9b"
                  "2J"},
         "lexivane-gxt: unknown option '--\\x9b2J'\nTry 'lexivane-gxt list --help'.\n"},
    };
    for (const Case& c : cases) {
        const ToolRun run = Run(c.args);
        EXPECT_EQ(run.exitCode, 2) << c.err;
        EXPECT_EQ(run.err, c.err);
    }
}

TEST_F(GxtToolTest, ListsIdentifiersInFileOrderEscaped)
{
    // The order is unsorted, and ZED occurs twice, so sorting or dropping duplicates would show.
    // The empty identifier must give an empty line, and the line break and the backslash must be
    // escaped to keep one line per entry.
    Write("a.gxt", GxtBytes({{"ZED", "1"}, {"A\nB", "2"}, {"", "3"}, {"A\\", "4"}, {"ZED", "5"}}));
    const ToolRun run = Run({"list", "a.gxt"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, "ZED\nA\\nB\n\nA\\\\\nZED\n");
    EXPECT_EQ(run.err, "");
}

TEST_F(GxtToolTest, ShowsTheFirstExactMatchInDisplayCharacters)
{
    // File byte 0x9A stands for the display character 0xE4 (a with diaeresis).
    Write("char.txt", CharMapLine(228, 154));
    // Gives the same file byte to another character, 0xF6, so the output tells which of the two
    // maps was read.
    Write("other.txt", CharMapLine(246, 154));
    Write("a.gxt", GxtBytes({{"ABC", "long"},
                             {"AB", "K\x9a"
                                    "se"},
                             {"AB", "second"}}));

    // ABC stands before AB in the file, so a match on the beginning alone would print `long`; the
    // later AB must stay hidden behind the first.
    const ToolRun mapped = Run({"show", "a.gxt", "AB"});
    EXPECT_EQ(mapped.exitCode, 0);
    EXPECT_EQ(mapped.out, "K\u00E4se\n");
    // A map named on the command line replaces the char.txt of the working directory, in either
    // spelling of the option.
    EXPECT_EQ(Run({"show", "--charmap", "other.txt", "a.gxt", "AB"}).out, "K\u00F6se\n");
    EXPECT_EQ(Run({"show", "--charmap=other.txt", "a.gxt", "AB"}).out, "K\u00F6se\n");
    // 0x9A is a character of Windows-1252 itself.
    EXPECT_EQ(Run({"show", "--raw", "a.gxt", "AB"}).out, "K\u0161se\n");
    EXPECT_EQ(Run({"show", "a.gxt", "ABC"}).out, "long\n");
}

TEST_F(GxtToolTest, ShowMissingIdentifierExitsOne)
{
    // AB is only the beginning of the one identifier present, which must not count as a match.
    Write("a.gxt", GxtBytes({{"ABC", "x"}}));
    const ToolRun run = Run({"show", "a.gxt", "AB"});
    // 1 means that the file was read and the entry is not there; 2 is kept for input or usage that
    // fails.
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "lexivane-gxt: a.gxt: no entry AB\n");
}

TEST_F(GxtToolTest, ShowTakesEscapesInTheIdentifier)
{
    // The second identifier is the single byte 0xE4. It can be asked for as the character, which
    // arrives as two bytes of UTF-8, or as the escape `\xE4`.
    Write("a.gxt", GxtBytes({{"A\tB", "tab"}, {"\xe4", "umlaut"}}));
    EXPECT_EQ(Run({"show", "a.gxt", "A\\tB"}).out, "tab\n");
    EXPECT_EQ(Run({"show", "a.gxt", "\u00E4"}).out, "umlaut\n");
    EXPECT_EQ(Run({"show", "a.gxt", "\\xE4"}).out, "umlaut\n");
}

TEST_F(GxtToolTest, ShowWritesAUnitAbove255AsItsEscape)
{
    // A Cyrillic letter, a real SUB byte, a unit whose low byte is 0, a quote as its code point.
    Write("a.gxt", GxtBytesTextsReversed({{"W", u"\u0402\u001a~r~a\u0100 \u201a"}}));
    EXPECT_EQ(Run({"show", "--raw", "a.gxt", "W"}).out, "\\u0402\x1a~r~a\\u0100 \\u201a\n");
    // Styled output spells SUB as an escape. The token `~r~` is not printed but switches the
    // colour from 192,192,192 to 255,0,0; each colour sequence starts with 0, which resets the one
    // before, and a last reset ends the text.
    EXPECT_EQ(Run({"show", "--raw", "--styled", "a.gxt", "W"}).out,
              "\x1b[0;38;2;192;192;192;48;2;0;0;0m\\u0402\\x1a\x1b[0;38;2;255;0;0;48;2;0;0;0ma\\u0100 "
              "\\u201a\x1b[0m\n");
}

TEST_F(GxtToolTest, PlainShowIntoAPipeKeepsControlBytes)
{
    // ESC passes through unchanged, but 0x81 has no character in Windows-1252, so it can only be
    // written as `\x81`.
    Write("a.gxt", GxtBytes({{"A", "a\x1b[1mb\x81"}}));
    EXPECT_EQ(Run({"show", "--raw", "a.gxt", "A"}).out, "a\x1b[1mb\\x81\n");
}

TEST_F(GxtToolTest, FindFoldsOnlyAsciiLettersInDisplayCharacters)
{
    Write("char.txt", CharMapLine(228, 154));
    // THREE holds a capital 0xC4 and FOUR the mapped byte 0x9A, to show that the search works on
    // characters after the map and not on file bytes.
    Write("a.gxt", GxtBytes({{"ONE", "Hello World"},
                             {"TWO", "say hello\n"},
                             {"THREE", "H\xc4llo"},
                             {"FOUR", "K\x9ase"},
                             {"FIVE", "nothing"}}));
    const ToolRun hello = Run({"find", "a.gxt", "hELLo"});
    EXPECT_EQ(hello.exitCode, 0);
    // Each hit is one line of identifier, tab and text, which is why the line break in TWO is
    // printed as an escape.
    EXPECT_EQ(hello.out, "ONE\tHello World\nTWO\tsay hello\\n\n");

    // The small letter does not find the capital one in THREE: folding stops at ASCII. In the next
    // search the same letter matches exactly, while `H` and `LLO` are folded.
    EXPECT_EQ(Run({"find", "a.gxt", "h\u00E4llo"}).exitCode, 1);
    EXPECT_EQ(Run({"find", "a.gxt", "H\u00C4LLO"}).out, "THREE\tH\u00C4llo\n");
    EXPECT_EQ(Run({"find", "a.gxt", "\u00E4s"}).out, "FOUR\tK\u00E4se\n");
    // With --raw the byte 0x9A is U+0161, so the pattern that found FOUR through the map finds
    // nothing.
    EXPECT_EQ(Run({"find", "--raw", "a.gxt", "\u00E4s"}).exitCode, 1);
    EXPECT_EQ(Run({"find", "--raw", "a.gxt", "\u0161S"}).out, "FOUR\tK\u0161se\n");
    // The pattern takes escapes as well: `lo` alone would also hit ONE, but only TWO has a line
    // break after it.
    EXPECT_EQ(Run({"find", "a.gxt", "lo\\n"}).out, "TWO\tsay hello\\n\n");
}

TEST_F(GxtToolTest, FindWithoutHitExitsOneAndEmptyTextHitsAll)
{
    Write("a.gxt", GxtBytes({{"A", "x"}, {"B", ""}}));
    const ToolRun none = Run({"find", "a.gxt", "y"});
    EXPECT_EQ(none.exitCode, 1);
    EXPECT_EQ(none.out, "");
    // An empty pattern occurs in every text, even in the empty one of B.
    EXPECT_EQ(Run({"find", "a.gxt", ""}).out, "A\tx\nB\t\n");
    // After `--` the operand `-x` is a pattern. Exit code 1 says that it was searched for and not
    // found; taken as an option it would give 2.
    EXPECT_EQ(Run({"find", "a.gxt", "--", "-x"}).exitCode, 1);
}

TEST_F(GxtToolTest, FindLooksAtEveryPlaceInTheText)
{
    struct Case {
        const char* text;
        const char* pattern;
        bool hit;
    };
    // Several cases punish a search that skips too far after a partial match. For `ababc` in
    // `abababc`, four characters match at place 0 and the fifth fails; the hit begins at place 2,
    // inside the part already compared.
    const Case cases[] = {
        {"abc", "abc", true},   {"abcd", "cd", true}, {"abcd", "ab", true},     {"abcabc", "abd", false},
        {"abc", "abcd", false}, {"", "a", false},     {"aaab", "aab", true},    {"abababc", "ababc", true},
        {"xyzzy", "zy", true},  {"x", "x", true},     {"zzzz", "zzzzz", false}, {"abcxbc", "xbc", true},
    };
    for (const Case& c : cases) {
        Write("a.gxt", GxtBytes({{"E", c.text}}));
        EXPECT_EQ(Run({"find", "--raw", "a.gxt", c.pattern}).exitCode, c.hit ? 0 : 1)
            << c.pattern << " in " << c.text;
    }
}

TEST_F(GxtToolTest, FindSeesAUnitAbove255AsItsStandIn)
{
    // "a", the unit 0x0162, "c": the byte text is "a", SUB, "c".
    Write("a.gxt", "TKEY" + Le32(12) + Le32(0) + IdField("W") + "TDAT" + Le32(8)
                       + std::string("a\0b\x01"
                                     "c\0\0\0",
                                     8));
    // The low byte of 0x0162 is `b`, so this would hit if the unit were cut down to one byte.
    EXPECT_EQ(Run({"find", "--raw", "a.gxt", "BC"}).exitCode, 1);
    EXPECT_EQ(Run({"find", "--raw", "a.gxt", "\\x1aC"}).exitCode, 0);
}

} // namespace
} // namespace lexivane::testing
