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
    EXPECT_EQ(run.out, Sgr(192, 192, 192) + "Go " + Sgr(255, 0, 0) + "now "
                           + Sgr(255, 0, 0, ";4") + "Vehicle-Enter-Exit" + Sgr(255, 0, 0) + " "
                           + Sgr(255, 0, 0, ";3") + "[Zahl]" + Sgr(255, 0, 0) + " "
                           + Sgr(0, 0, 255) + "m\x1b[0m\n");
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
    const ToolRun styled = RunToolOnTerminal({"show", "a.gxt", "A"}, dir_.path(), {{"NO_COLOR", std::nullopt}});
    EXPECT_EQ(styled.exitCode, 0);
    EXPECT_EQ(styled.out, Sgr(0, 128, 0) + "x\\x1b\x1b[0m\r\n");

    const ToolRun plain = RunToolOnTerminal({"show", "a.gxt", "A"}, dir_.path(), {{"NO_COLOR", "1"}});
    EXPECT_EQ(plain.exitCode, 0);
    EXPECT_EQ(plain.out, "~g~x\\x1b\r\n");

    EXPECT_EQ(Run({"show", "a.gxt", "A"}).out, "~g~x\x1b\n");
}

} // namespace
} // namespace lexivane::testing
