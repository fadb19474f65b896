// The built tool's show --styled, and when show styles on its own.

#include "testing/tool_test_fixture.h"

namespace lexivane::testing {
namespace {

using ShowStyledTest = ToolTest;

// The SGR sequence for a colour 0xRRGGBB on black, with underline or italic.
std::string Sgr(int r, int g, int b, std::string_view extra = "")
{
    return "\x1b[0;38;2;" + std::to_string(r) + ";" + std::to_string(g) + ";" + std::to_string(b)
           + ";48;2;0;0;0" + std::string(extra) + "m";
}

TEST_F(ShowStyledTest, ColourKeyNameAndPlaceholder)
{
    Write("a.gxt", GxtBytes({{"A", "Go ~r~now ~k~~VEHICLE_ENTER_EXIT~ ~1~ ~b~m"}}));
    const ToolRun run = Run({"show", "--styled", "a.gxt", "A"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, Sgr(192, 192, 192) + "Go " + Sgr(255, 0, 0) + "now " + Sgr(255, 0, 0, ";4")
                           + "Vehicle-Enter-Exit" + Sgr(255, 0, 0) + " " + Sgr(255, 0, 0, ";3") + "[Zahl]"
                           + Sgr(255, 0, 0) + " " + Sgr(0, 0, 255) + "m\x1b[0m\n");
}

TEST_F(ShowStyledTest, ControlBytesOfTheTextAreEscaped)
{
    Write("a.gxt", GxtBytes({{"A", "a\x1b[2Jb\x7f\x07\n\x9a\x81"}}));
    const ToolRun run = Run({"show", "--styled", "--raw", "a.gxt", "A"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, Sgr(192, 192, 192) + "a\\x1b[2Jb\\x7f\\x07\\x0a\u0161\\x81\x1b[0m\n");
}

TEST_F(ShowStyledTest, StyledOnATerminalUnlessNoColor)
{
    Write("a.gxt", GxtBytes({{"A", "~g~x\x1b"}}));
    const ToolRun styled =
        RunToolOnTerminal({"show", "a.gxt", "A"}, dir_.path(), {{"NO_COLOR", std::nullopt}});
    EXPECT_EQ(styled.exitCode, 0);
    EXPECT_EQ(styled.out, Sgr(0, 128, 0) + "x\\x1b\x1b[0m\r\n");

    const ToolRun plain = RunToolOnTerminal({"show", "a.gxt", "A"}, dir_.path(), {{"NO_COLOR", "1"}});
    EXPECT_EQ(plain.exitCode, 0);
    EXPECT_EQ(plain.out, "~g~x\\x1b\r\n");

    EXPECT_EQ(Run({"show", "a.gxt", "A"}).out, "~g~x\x1b\n");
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
    EXPECT_EQ(wrong.err.rfind("lexivane-gxt: unknown --color 'sometimes'; auto, always or never\n", 0), 0u)
        << wrong.err;
}

} // namespace
} // namespace lexivane::testing
