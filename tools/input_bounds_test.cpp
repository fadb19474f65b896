// The built tool on inputs that would take memory without bound: refused by their size, with
// the memory the refusal takes measured.

#include "testing/tool_test_fixture.h"

#include <unistd.h>

namespace lexivane::testing {
namespace {

// Far below what reading such an input whole would take, and above what a run needs.
constexpr long PeakLimitKilobytes = 100 * 1000;

class InputBoundsTest : public ToolTest {};

// The message for a file refused as a language file. Refusals of a text form or a map lack the
// middle part, so the tests spell those out.
std::string Refusal(const std::string& file, const std::string& reason)
{
    return "lexivane-gxt: " + file + ": not a language file: " + reason + "\n";
}

// 16384 keys on one text of 1 MiB: 2.2 MB, and 17 GB with every text written out.
TEST_F(InputBoundsTest, SharedTextFileIsRefusedByEveryCommandInLittleMemory)
{
    Write("shared.gxt", SharedTextGxt(16384, 524288));
    Write("small.gxt", GxtBytes({{"A", "a"}}));
    // The size at which counting first passes the limit: 16 bytes of section headers, 12 for each
    // key, and 64 texts of 524288 two-byte characters with a two-byte terminator, 67305616 in all.
    // With 63 texts it would be 66257038, still allowed. A text shared by several keys is counted
    // again for each of them.
    const std::string counted = std::to_string(16 + 12 * 16384 + 64 * (2 * 524288 + 2));
    const std::string refusal =
        Refusal("shared.gxt", "file too large: " + counted + " bytes (at most 67108864)");
    // compare gets the good file first, so the refusal must name its second operand.
    const std::vector<std::vector<std::string>> commands = {
        {"list", "shared.gxt"},
        {"check", "shared.gxt"},
        {"export", "--raw", "shared.gxt", "out.txt"},
        {"show", "shared.gxt", "K0"},
        {"find", "shared.gxt", "b"},
        {"compare", "small.gxt", "shared.gxt"},
    };
    for (const auto& args : commands) {
        const ToolRun run = Run(args);
        EXPECT_EQ(run.exitCode, 2) << args[0];
        EXPECT_EQ(run.err, refusal) << args[0];
        EXPECT_EQ(run.out, "") << args[0];
        EXPECT_LT(run.peakKilobytes, PeakLimitKilobytes) << args[0];
    }
    // The refusal comes before export creates its output.
    EXPECT_FALSE(Exists("out.txt"));
}

TEST_F(InputBoundsTest, LargeAndEndlessInputsAreRefusedWithoutBeingRead)
{
    Write("sparse.gxt", "TKEY");
    // Extends the file to 5 GiB without writing the data; the added part reads as zeros. The `ll`
    // is needed because 5 << 30 does not fit in a 32-bit int.
    ASSERT_EQ(::truncate((dir_ / "sparse.gxt").c_str(), 5ll << 30), 0);
    Write("other.bin", "");
    ASSERT_EQ(::truncate((dir_ / "other.bin").c_str(), 5ll << 30), 0);
    Write("sparse.txt", "A\tx\n");
    ASSERT_EQ(::truncate((dir_ / "sparse.txt").c_str(), 5ll << 30), 0);
    struct Case {
        std::vector<std::string> args;
        std::string err;
    };
    // The magic is looked at before the size: other.bin is just as large as sparse.gxt but is
    // refused for its first bytes, and so is /dev/zero, which has no end to measure. A text form
    // has no magic, so import refuses sparse.txt by its size.
    const Case cases[] = {
        {{"list", "sparse.gxt"},
         Refusal("sparse.gxt", "file too large: 5368709120 bytes (at most 67108864)")},
        {{"check", "sparse.gxt"},
         Refusal("sparse.gxt", "file too large: 5368709120 bytes (at most 67108864)")},
        {{"list", "other.bin"}, Refusal("other.bin", "TKEY not found")},
        {{"check", "/dev/zero"}, Refusal("/dev/zero", "TKEY not found")},
        {{"export", "/dev/zero"}, Refusal("/dev/zero", "TKEY not found")},
        {{"import", "sparse.txt", "out.gxt"},
         "lexivane-gxt: sparse.txt: file too large: 5368709120 bytes (at most 67108864)\n"},
    };
    for (const Case& c : cases) {
        const ToolRun run = Run(c.args);
        EXPECT_EQ(run.exitCode, 2) << c.args[1];
        EXPECT_EQ(run.err, c.err);
        EXPECT_LT(run.peakKilobytes, PeakLimitKilobytes) << c.args[1];
    }
    EXPECT_FALSE(Exists("out.gxt"));
}

TEST_F(InputBoundsTest, EndlessInputsWithoutAMagicAreReadUpToTheLimit)
{
    // Here `-` makes import read standard input, which is fed from /dev/zero and has no size to
    // ask for beforehand.
    const ToolRun text = RunToolWithInput({"import", "-", "out.gxt"}, dir_.path(), "/dev/zero");
    EXPECT_EQ(text.exitCode, 2);
    // One byte more than the limit: enough to know that the input is too large, and the point
    // where reading stops.
    EXPECT_EQ(text.err, "lexivane-gxt: -: file too large: 67108865 bytes (at most 67108864)\n");
    EXPECT_FALSE(Exists("out.gxt"));

    Write("small.gxt", GxtBytes({{"A", "a"}}));
    // A character map is held to the same limit as a text form.
    const ToolRun map = Run({"show", "--charmap", "/dev/zero", "small.gxt", "A"});
    EXPECT_EQ(map.exitCode, 2);
    EXPECT_EQ(map.err, "lexivane-gxt: /dev/zero: file too large: 67108865 bytes (at most 67108864)\n");
}

// Each text decodes to 2,000,000 characters: the text form is 16 MB, the language file it
// would give 128 MB.
TEST_F(InputBoundsTest, ImportRefusesALanguageFileThatWouldPassTheLimit)
{
    // The text form has 32 lines and 64000150 bytes, under the limit itself, so the refusal must
    // come from the size of the result.
    std::string input;
    for (int k = 0; k < 32; ++k)
        input += "K" + std::to_string(k) + "\t" + std::string(2000000, 'a') + "\n";
    Write("in.txt", input);
    const ToolRun run = Run({"import", "--raw", "in.txt", "out.gxt"});
    EXPECT_EQ(run.exitCode, 2);
    // Two section headers of 8 bytes, then for each entry a 12-byte key record, two bytes per
    // character and a two-byte terminator: 128000464 bytes.
    EXPECT_EQ(run.err, "lexivane-gxt: in.txt: the language file would be "
                           + std::to_string(16 + 32 * (12 + 2 * 2000000 + 2))
                           + " bytes (at most 67108864)\n");
    EXPECT_FALSE(Exists("out.gxt"));

    // Half of the input ends five bytes into the line of K16. Cutting back to the last line break
    // leaves the 16 whole lines K0 to K15, whose language file takes 64000240 bytes and is
    // accepted.
    input.resize(input.size() / 2);
    input.resize(input.rfind('\n') + 1);
    Write("in.txt", input);
    EXPECT_EQ(Run({"import", "--raw", "in.txt", "out.gxt"}).exitCode, 0);
}

} // namespace
} // namespace lexivane::testing
