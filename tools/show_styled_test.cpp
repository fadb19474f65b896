// The built tool's show --styled, and when show styles on its own.

#include "lang/key_hash.h"
#include "testing/test_sa_bytes.h"
#include "testing/tool_test_fixture.h"

namespace lexivane::testing {
namespace {

using ShowStyledTest = ToolTest;

// The SGR sequence for a colour 0xRRGGBB on black, with underline or italic.
std::string Sgr(int r, int g, int b, std::string_view extra = "")
{
    // The leading 0 clears what came before, so each sequence sets the whole style and none leaks
    // into the next. extra brings its own semicolon: ";1" is bold, ";3" italic, ";4" underline, so
    // Sgr(255, 0, 0, ";4") ends in 48;2;0;0;0;4m.
    return "\x1b[0;38;2;" + std::to_string(r) + ";" + std::to_string(g) + ";" + std::to_string(b)
           + ";48;2;0;0;0" + std::string(extra) + "m";
}

TEST_F(ShowStyledTest, ColourKeyNameAndPlaceholder)
{
    // ~k~ with the name after it becomes one underlined "Vehicle-Enter-Exit", ~1~ an italic
    // "[Zahl]"; after each the plain red of ~r~ has to be set again, until ~b~ turns the last
    // letter blue.
    Write("a.gxt", GxtBytes({{"A", "Go ~r~now ~k~~VEHICLE_ENTER_EXIT~ ~1~ ~b~m"}}));
    const ToolRun run = Run({"show", "--styled", "a.gxt", "A"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, Sgr(192, 192, 192) + "Go " + Sgr(255, 0, 0) + "now " + Sgr(255, 0, 0, ";4")
                           + "Vehicle-Enter-Exit" + Sgr(255, 0, 0) + " " + Sgr(255, 0, 0, ";3") + "[Zahl]"
                           + Sgr(255, 0, 0) + " " + Sgr(0, 0, 255) + "m\x1b[0m\n");
}

// The same on the dark plate a tag shown as its own characters stands on.
std::string TokenSgr(int r, int g, int b, std::string_view extra = "")
{
    return "\x1b[0;38;2;" + std::to_string(r) + ";" + std::to_string(g) + ";" + std::to_string(b)
           + ";48;2;60;60;96" + std::string(extra) + "m";
}

// Each game's tags as that game draws them: its colours, Vice City's and LCS's bold, the line
// break of LCS's and San Andreas's "~n~", LCS's key references, San Andreas's brighter "~h~",
// and every tag without a style as its own characters.
TEST_F(ShowStyledTest, TableFilesShowTheirGamesTags)
{
    const std::string grey = Sgr(192, 192, 192);
    const std::string reset = "\x1b[0m";
    const std::uint32_t hash = KeyHash("FEM_OK");
    // Tags shown as characters take the style in force before they act: Vice City's first ~B~ is
    // not bold, while the second, which ends the bold, still is. At a line break the style is
    // reset before the newline and set again after it. The values for San Andreas's ~h~ fit half
    // as much again, cut at 255: 180, 25, 29 become 255, 37, 43, and the grey 192 becomes white.
    const struct {
        std::string what;
        std::string bytes;
        std::vector<std::string> options;
        std::string out;
    } cases[] = {
        {"Vice City colours and bold",
         TableFileBytes({{"MAIN", {{"A", u"~r~Hi ~B~bold~B~ ~o~x~y"}}}}).bytes,
         {"--game", "vc"},
         "MAIN\t" + Sgr(255, 150, 225) + "Hi " + TokenSgr(255, 150, 225) + "~B~" + Sgr(255, 150, 225, ";1")
             + "bold" + TokenSgr(255, 150, 225, ";1") + "~B~" + Sgr(255, 150, 225) + " " + Sgr(229, 125, 126)
             + "x" + TokenSgr(229, 125, 126) + "~y" + reset + "\n"},
        {"Vice City's ~n~ draws nothing",
         TableFileBytes({{"MAIN", {{"A", u"a~n~b"}}}}).bytes,
         {"--game", "vc"},
         "MAIN\t" + grey + "a" + TokenSgr(192, 192, 192) + "~n~" + grey + "b" + reset + "\n"},
        {"LCS line break, key reference and its own yellow",
         TableFileBytes({{"MAIN", {{"A", u"a~n~~Y~b ~k~ ~PED_SPRINT~"}}}}).bytes,
         {"--game", "lcs"},
         "MAIN\t" + grey + "a" + TokenSgr(192, 192, 192) + "~n~" + reset + "\n" + Sgr(255, 227, 79) + "b "
             + Sgr(255, 227, 79, ";4") + "Ped-Sprint" + reset + "\n"},
        {"Vice City units no map names",
         TableFileBytes({{"MAIN", {{"A", u"\u0100~g~\u0080\u00FE\u001A"}}}}).bytes,
         {"--game", "vc"},
         "MAIN\t" + grey + "\\u0100" + Sgr(255, 150, 225) + "\u00C0\\u00fe\\x1a" + reset + "\n"},
        {"San Andreas colours, brighter and subtitle",
         SaFileBytes({{"MAIN", {{hash, u"~r~a~h~b~z~c~n~d"}}}}).bytes,
         {},
         "MAIN\t" + Sgr(180, 25, 29) + "a" + Sgr(255, 37, 43) + "b" + TokenSgr(255, 37, 43) + "~z~"
             + Sgr(255, 37, 43) + "c" + TokenSgr(255, 37, 43) + "~n~" + reset + "\n" + Sgr(255, 37, 43) + "d"
             + reset + "\n"},
        {"San Andreas 8-bit unit without a character",
         SaFileBytes({{"MAIN", {{hash, u"~h~\u00FE"}}}}).bytes,
         {},
         "MAIN\t" + Sgr(255, 255, 255) + "\\u00fe" + reset + "\n"},
    };
    for (const auto& c : cases) {
        Write("t.gxt", c.bytes);
        std::vector<std::string> args = {"show", "--styled"};
        args.insert(args.end(), c.options.begin(), c.options.end());
        // Only the San Andreas cases have no options, and this decides the key to ask for: their
        // entry is stored under the hash of FEM_OK, the others' under A. A San Andreas case with
        // options would ask for A and find nothing.
        args.insert(args.end(), {"t.gxt", c.options.empty() ? "FEM_OK" : "A"});
        const ToolRun run = Run(args);
        EXPECT_EQ(run.exitCode, 0) << c.what << ": " << run.err;
        EXPECT_EQ(run.out, c.out) << c.what;
    }
}

TEST_F(ShowStyledTest, ControlBytesOfTheTextAreEscaped)
{
    // Left alone, ESC [2J would erase the screen. In Windows-1252 the byte 0x9A is š, so it is
    // shown as a letter, while 0x81 has no character there and is escaped like the control bytes,
    // the line feed among them.
    Write("a.gxt", GxtBytes({{"A", "a\x1b[2Jb\x7f\x07\n\x9a\x81"}}));
    const ToolRun run = Run({"show", "--styled", "--raw", "a.gxt", "A"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, Sgr(192, 192, 192) + "a\\x1b[2Jb\\x7f\\x07\\x0a\u0161\\x81\x1b[0m\n");
}

TEST_F(ShowStyledTest, StyledOnATerminalUnlessNoColor)
{
    Write("a.gxt", GxtBytes({{"A", "~g~x\x1b"}}));
    // std::nullopt stands for NO_COLOR not being set, so the tester's own setting does not decide
    // the result. The terminal turns the tool's \n into \r\n, which is why the line ends differ
    // from those of Run.
    const ToolRun styled =
        RunToolOnTerminal({"show", "a.gxt", "A"}, dir_.path(), {{"NO_COLOR", std::nullopt}});
    EXPECT_EQ(styled.exitCode, 0);
    EXPECT_EQ(styled.out, Sgr(0, 128, 0) + "x\\x1b\x1b[0m\r\n");

    // Without styles the ESC is still escaped while stdout is a terminal; the last run, which has
    // none, must give the byte as it is.
    const ToolRun plain = RunToolOnTerminal({"show", "a.gxt", "A"}, dir_.path(), {{"NO_COLOR", "1"}});
    EXPECT_EQ(plain.exitCode, 0);
    EXPECT_EQ(plain.out, "~g~x\\x1b\r\n");

    EXPECT_EQ(Run({"show", "a.gxt", "A"}).out, "~g~x\x1b\n");
}

TEST_F(ShowStyledTest, TableFileStyledOnATerminalUnlessNoColor)
{
    Write("t.gxt", TableFileBytes({{"MAIN", {{"A", u"~y~x"}}}}).bytes);
    const ToolRun styled =
        RunToolOnTerminal({"show", "--game", "vc", "t.gxt", "A"}, dir_.path(), {{"NO_COLOR", std::nullopt}});
    EXPECT_EQ(styled.exitCode, 0);
    // The table name and the tab stand before the first sequence, so they stay unstyled.
    EXPECT_EQ(styled.out, "MAIN\t" + Sgr(255, 227, 79) + "x\x1b[0m\r\n");
    const ToolRun plain =
        RunToolOnTerminal({"show", "--game", "vc", "t.gxt", "A"}, dir_.path(), {{"NO_COLOR", "1"}});
    EXPECT_EQ(plain.out, "MAIN\t~y~x\r\n");
}

TEST_F(ShowStyledTest, ColorOptionAndDumbTerminal)
{
    Write("a.gxt", GxtBytes({{"A", "~g~x"}}));
    const std::string styled = Sgr(0, 128, 0) + "x\x1b[0m";
    struct Case {
        std::vector<std::string> options;
        std::map<std::string, std::optional<std::string>> environment;
        bool terminal;
        std::string out;
    };
    // --color=always beats both NO_COLOR and TERM=dumb, and a bare --color styles without a
    // terminal just as it does. auto styles on a terminal of type xterm, but neither on a dumb one
    // nor without a terminal.
    const std::vector<Case> cases = {
        {{"--color=never"}, {{"NO_COLOR", std::nullopt}}, true, "~g~x\r\n"},
        {{"--color=auto"}, {{"NO_COLOR", std::nullopt}, {"TERM", "dumb"}}, true, "~g~x\r\n"},
        {{}, {{"NO_COLOR", std::nullopt}, {"TERM", "dumb"}}, true, "~g~x\r\n"},
        {{"--color=auto"}, {{"NO_COLOR", std::nullopt}, {"TERM", "xterm"}}, true, styled + "\r\n"},
        {{"--color=always"}, {{"NO_COLOR", "1"}, {"TERM", "dumb"}}, true, styled + "\r\n"},
        {{"--color"}, {}, false, styled + "\n"},
        {{"--color=always"}, {}, false, styled + "\n"},
        {{"--color=auto"}, {}, false, "~g~x\n"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = {"show"};
        args.insert(args.end(), c.options.begin(), c.options.end());
        args.insert(args.end(), {"--raw", "a.gxt", "A"});
        const ToolRun run =
            c.terminal ? RunToolOnTerminal(args, dir_.path(), c.environment) : Run(args, c.environment);
        EXPECT_EQ(run.exitCode, 0) << args[1];
        EXPECT_EQ(run.out, c.out) << (c.options.empty() ? "" : c.options[0]);
    }
    const ToolRun wrong = Run({"show", "--color=sometimes", "a.gxt", "A"});
    EXPECT_EQ(wrong.exitCode, 2);
    // rfind with position 0 asks only whether stderr starts with this line; what may follow it is
    // left open.
    EXPECT_EQ(wrong.err.rfind("lexivane-gxt: unknown --color 'sometimes'; auto, always or never\n", 0), 0u)
        << wrong.err;
}

} // namespace
} // namespace lexivane::testing
