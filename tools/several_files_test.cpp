// The built tool's list, find and check on several files at once.

#include "testing/tool_test_fixture.h"

namespace lexivane::testing {
namespace {

class SeveralFilesTest : public ToolTest {
protected:
    void SetUp() override
    {
        // The tests lean on these texts: a.gxt and b.gxt hold "hel" in some case and n.gxt does
        // not; only a.gxt names a key, NOPE, that check does not know; e.gxt has no entries at
        // all.
        Write("a.gxt", GxtBytes({{"A1", "hello"}, {"A2", "~k~~NOPE~"}}));
        Write("b.gxt", GxtBytes({{"B1", "say Hello"}}));
        Write("n.gxt", GxtBytes({{"N1", "nothing"}}));
        Write("e.gxt", GxtBytes({}));
    }
};

struct Case {
    std::vector<std::string> args;
    int exitCode;
    std::string out;
    std::string err;
};

const std::string MissingMessage = "lexivane-gxt: missing.gxt: file not found\n";

TEST_F(SeveralFilesTest, LinesStartWithTheFileAndTheWorstExitCodeWins)
{
    // The exit code is the highest of the files' own: find over a.gxt, n.gxt and b.gxt gives 1
    // because n.gxt has no match, and a file not found makes it 2. Lines get a file name when
    // several files are passed, not when several have output: check on b.gxt and a.gxt names a.gxt
    // in its single line. After "--" the argument "-x" is text to search for. A file passed twice
    // is reported twice.
    const Case cases[] = {
        // One file: as ever, no name before the lines.
        {{"list", "a.gxt"}, 0, "A1\nA2\n", ""},
        {{"list", "a.gxt", "b.gxt"}, 0, "a.gxt:A1\na.gxt:A2\nb.gxt:B1\n", ""},
        {{"list", "b.gxt", "e.gxt", "a.gxt"}, 0, "b.gxt:B1\na.gxt:A1\na.gxt:A2\n", ""},
        {{"list", "a.gxt", "missing.gxt", "b.gxt"}, 2, "a.gxt:A1\na.gxt:A2\nb.gxt:B1\n", MissingMessage},

        {{"find", "a.gxt", "HEL"}, 0, "A1\thello\n", ""},
        {{"find", "a.gxt", "b.gxt", "hel"}, 0, "a.gxt:A1\thello\nb.gxt:B1\tsay Hello\n", ""},
        {{"find", "a.gxt", "n.gxt", "b.gxt", "hel"}, 1, "a.gxt:A1\thello\nb.gxt:B1\tsay Hello\n", ""},
        {{"find", "n.gxt", "e.gxt", "hel"}, 1, "", ""},
        {{"find", "missing.gxt", "n.gxt", "a.gxt", "hel"}, 2, "a.gxt:A1\thello\n", MissingMessage},
        {{"find", "--raw", "a.gxt", "b.gxt", "--", "-x"}, 1, "", ""},

        {{"check", "a.gxt"}, 1, "A2: unknown key name \"NOPE\"\n", ""},
        {{"check", "b.gxt", "n.gxt"}, 0, "", ""},
        {{"check", "b.gxt", "a.gxt"}, 1, "a.gxt:A2: unknown key name \"NOPE\"\n", ""},
        {{"check", "a.gxt", "n.gxt", "a.gxt"},
         1,
         "a.gxt:A2: unknown key name \"NOPE\"\na.gxt:A2: unknown key name \"NOPE\"\n",
         ""},
        {{"check", "b.gxt", "missing.gxt", "n.gxt"}, 2, "", MissingMessage},
    };
    for (const Case& c : cases) {
        const ToolRun run = Run(c.args);
        EXPECT_EQ(run.exitCode, c.exitCode) << ::testing::PrintToString(c.args);
        EXPECT_EQ(run.out, c.out) << ::testing::PrintToString(c.args);
        EXPECT_EQ(run.err, c.err) << ::testing::PrintToString(c.args);
    }
}

TEST_F(SeveralFilesTest, ControlCharactersOfNamesAreEscapedBeforeTheLines)
{
    // Printed as they are, the first name would turn a terminal red and the second would split an
    // output line. Bytes C2 9B are U+009B, a control character beyond ASCII, and each is escaped
    // by itself; FF occurs in no valid UTF-8; C3 BC is the letter ü and stays.
    Write("red\x1b[31m.gxt", GxtBytes({{"R1", "~k~~NOPE~"}}));
    Write("two\nlines.gxt", GxtBytes({{"T1", "hello"}}));
    Write("csi\xc2\x9b.gxt", GxtBytes({{"C1", "hello"}}));
    Write("inv\xff.gxt", GxtBytes({{"I1", "hello"}}));
    Write("gr\xc3\xbcn.gxt", GxtBytes({{"G1", "hello"}}));
    const Case cases[] = {
        {{"list", "red\x1b[31m.gxt", "two\nlines.gxt"}, 0, "red\\x1b[31m.gxt:R1\ntwo\\x0alines.gxt:T1\n", ""},
        {{"find", "csi\xc2\x9b.gxt", "inv\xff.gxt", "hel"},
         0,
         "csi\\xc2\\x9b.gxt:C1\thello\ninv\\xff.gxt:I1\thello\n",
         ""},
        {{"check", "b.gxt", "red\x1b[31m.gxt"}, 1, "red\\x1b[31m.gxt:R1: unknown key name \"NOPE\"\n", ""},
        // Letters beyond ASCII are no control characters.
        {{"list", "b.gxt", "gr\xc3\xbcn.gxt"}, 0, "b.gxt:B1\ngr\xc3\xbcn.gxt:G1\n", ""},
    };
    for (const Case& c : cases) {
        const ToolRun run = Run(c.args);
        EXPECT_EQ(run.exitCode, c.exitCode) << ::testing::PrintToString(c.args);
        EXPECT_EQ(run.out, c.out) << ::testing::PrintToString(c.args);
        EXPECT_EQ(run.err, c.err) << ::testing::PrintToString(c.args);
    }
}

TEST_F(SeveralFilesTest, ARefusedFileIsNamedAndTheOthersStillRun)
{
    // The first four bytes are TKEZ where TKEY belongs, so the file is refused.
    Write("bad.gxt", "TKEZ" + Le32(0) + "TDAT" + Le32(0));
    const std::string refused = "lexivane-gxt: bad.gxt: not a language file: TKEY not found\n";
    // The refused file stands first, in the middle and last, so files before and after it are
    // covered. Its 2 outranks the 1 of b.gxt, which has no "thin", and the 1 of a.gxt's finding.
    const Case cases[] = {
        {{"list", "bad.gxt", "b.gxt"}, 2, "b.gxt:B1\n", refused},
        {{"find", "b.gxt", "bad.gxt", "n.gxt", "thin"}, 2, "n.gxt:N1\tnothing\n", refused},
        {{"check", "a.gxt", "bad.gxt"}, 2, "a.gxt:A2: unknown key name \"NOPE\"\n", refused},
    };
    for (const Case& c : cases) {
        const ToolRun run = Run(c.args);
        EXPECT_EQ(run.exitCode, c.exitCode) << ::testing::PrintToString(c.args);
        EXPECT_EQ(run.out, c.out) << ::testing::PrintToString(c.args);
        EXPECT_EQ(run.err, c.err) << ::testing::PrintToString(c.args);
    }
}

} // namespace
} // namespace lexivane::testing
