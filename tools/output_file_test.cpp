// Where export and import write: standard output, devices, pipes and links as they are, and
// never the command's own input.

#include "testing/test_device_node.h"
#include "testing/tool_test_fixture.h"

#include <cstdlib>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <thread>

namespace lexivane::testing {
namespace {

namespace fs = std::filesystem;

// The text form of the two entries SetUp writes, used both as what export must give and as what
// import reads.
const std::string Text = "# lexivane-gxt text 1\nA\teins\nB\tzwei\n";

class OutputTest : public ToolTest {
protected:
    // Each test starts with a.gxt alone, so the file counts below are this one plus what the test
    // itself makes.
    void SetUp() override { Write("a.gxt", GxtBytes({{"A", "eins"}, {"B", "zwei"}})); }
    fs::path path(const std::string& name) const { return dir_ / name; }
};

TEST_F(OutputTest, ExportToStandardOutputInEveryForm)
{
    // No target, "-" and the device's name must all reach standard output. A count of 1 afterwards
    // shows that no file called "-" and no temporary file was left.
    for (const std::vector<std::string>& args : {std::vector<std::string>{"export", "--raw", "a.gxt"},
                                                 {"export", "--raw", "a.gxt", "-"},
                                                 {"export", "--raw", "a.gxt", "/dev/stdout"}}) {
        SCOPED_TRACE(args.back());
        const ToolRun run = Run(args);
        EXPECT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(run.out, Text);
        EXPECT_EQ(FileCount(), 1u);
    }
}

// The shell appends standard output to the file; the tool must not replace the file.
TEST_F(OutputTest, ExportToStandardOutputByNameAppendsWhereTheShellAppends)
{
    Write("log.txt", "kept\n");
    // Run through a real shell, since >> has to open log.txt for appending before the tool starts.
    const std::string command = "cd '" + dir_.path().string()
                                + "' && '" LEXIVANE_GXT_PATH "' export --raw a.gxt /dev/stdout >> log.txt";
    ASSERT_EQ(std::system(command.c_str()), 0);
    EXPECT_EQ(Read("log.txt"), "kept\n" + Text);
    EXPECT_EQ(FileCount(), 2u);
}

TEST_F(OutputTest, ExportIntoAFifoStreamsTheTextAndLeavesTheFifo)
{
    ASSERT_EQ(::mkfifo(path("pipe").c_str(), 0600), 0);
    fs::create_symlink("pipe", path("link"));
    for (const char* target : {"pipe", "link"}) {
        SCOPED_TRACE(target);
        std::string received;
        // Opening a FIFO for writing waits until a reader opens it, so the reader needs its own
        // thread; without it the tool would hang. The read ends when the tool closes its end.
        std::thread reader([&] { received = ReadBytes(path("pipe")); });
        const ToolRun run = Run({"export", "--raw", "a.gxt", target});
        // Joined before `received` is looked at, as the thread writes to it.
        reader.join();
        EXPECT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(received, Text);
        struct stat info {};
        // lstat does not follow links, so a regular file put in the place of the pipe would show
        // here.
        ASSERT_EQ(::lstat(path("pipe").c_str(), &info), 0);
        EXPECT_TRUE(S_ISFIFO(info.st_mode));
        EXPECT_TRUE(fs::is_symlink(path("link")));
        // The three are a.gxt, pipe and link.
        EXPECT_EQ(FileCount(), 3u);
    }
}

TEST_F(OutputTest, DevicesAreWrittenAndStayDevices)
{
    struct Case {
        const char* name;
        unsigned minor;
        int exitCode;
        std::string err; // after "lexivane-gxt: NODE: "
    };
    // On Linux both devices have major number 1. The null device accepts every write, while the
    // full device fails each with "no space left", which must come out as exit code 2 and a
    // message naming the node.
    const Case cases[] = {
        {"null", 3, 0, ""},
        {"full", 7, 2, "I/O error 112 (disk full)\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path node = DeviceNode(dir_.path(), c.name, c.minor);
        for (const char* command : {"export", "import"}) {
            // Needed only as import's input, and written before the run that reads it.
            if (std::string(command) == "import")
                Write("in.txt", Text);
            const ToolRun run = std::string(command) == "export"
                                    ? Run({"export", "--raw", "a.gxt", node.string()})
                                    : Run({"import", "--raw", "in.txt", node.string()});
            EXPECT_EQ(run.exitCode, c.exitCode) << command;
            EXPECT_EQ(run.err, c.err.empty() ? "" : "lexivane-gxt: " + node.string() + ": " + c.err)
                << command;
            struct stat info {};
            // Saving by replacement would leave a regular file under the node's name; type and
            // device number together show that the node is still the same device.
            ASSERT_EQ(::lstat(node.c_str(), &info), 0);
            EXPECT_TRUE(S_ISCHR(info.st_mode));
            EXPECT_EQ(info.st_rdev, makedev(1, c.minor));
        }
    }
}

TEST_F(OutputTest, AnOutputThatIsTheInputIsRefusedNamingBoth)
{
    Write("t.txt", Text);
    // The hard link shares a.gxt's inode and the symbolic link resolves to it, so comparing the
    // operands as text would miss both.
    fs::create_hard_link(path("a.gxt"), path("other.gxt"));
    fs::create_symlink("a.gxt", path("link.gxt"));
    const std::string gxt = Read("a.gxt");
    struct Case {
        std::vector<std::string> args;
        bool fromStandardInput;
        std::string err;
    };
    // The message repeats the operands as they were typed. In the last case "-" stands for t.txt,
    // which is opened as standard input, so the tool has to look behind the dash to see the clash.
    const Case cases[] = {
        {{"export", "a.gxt", "a.gxt"}, false, "a.gxt: is the same file as the input a.gxt"},
        {{"export", "a.gxt", "./a.gxt"}, false, "./a.gxt: is the same file as the input a.gxt"},
        {{"export", "a.gxt", "other.gxt"}, false, "other.gxt: is the same file as the input a.gxt"},
        {{"export", "link.gxt", "a.gxt"}, false, "a.gxt: is the same file as the input link.gxt"},
        {{"import", "t.txt", "t.txt"}, false, "t.txt: is the same file as the input t.txt"},
        {{"import", "-", "t.txt"}, true, "t.txt: is the same file as the input -"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.err);
        const ToolRun run =
            c.fromStandardInput ? RunToolWithInput(c.args, dir_.path(), path("t.txt")) : Run(c.args);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_EQ(run.err, "lexivane-gxt: " + c.err + "; nothing written\n");
        // Compared inside EXPECT_TRUE, so a failure does not print the binary contents.
        EXPECT_TRUE(Read("a.gxt") == gxt);
        EXPECT_EQ(Read("t.txt"), Text);
        // The four are a.gxt, t.txt and the two links; a leftover temporary file would make five.
        EXPECT_EQ(FileCount(), 4u);
    }
}

TEST_F(OutputTest, ImportReadsStandardInputForADash)
{
    Write("t.txt", Text);
    // The same text goes in once through standard input and once by name, and both results must be
    // equal byte for byte.
    const ToolRun run =
        RunToolWithInput({"import", "--raw", "-", "from-input.gxt"}, dir_.path(), path("t.txt"));
    EXPECT_EQ(run.exitCode, 0) << run.err;
    ASSERT_EQ(Run({"import", "--raw", "t.txt", "from-file.gxt"}).exitCode, 0);
    EXPECT_TRUE(Read("from-input.gxt") == Read("from-file.gxt"));
    // Equal files could both be wrong, so the text is also read back out.
    EXPECT_EQ(Run({"export", "--raw", "from-input.gxt"}).out, Text);
}

TEST_F(OutputTest, AnOutputThatCannotBeWrittenNamesThePlainReason)
{
    fs::create_directory(path("folder"));
    // The link's target is never created, which makes the link itself exist while its file does
    // not.
    fs::create_symlink("nowhere", path("dangling"));
    struct Case {
        std::string target;
        std::string err;
    };
    const Case cases[] = {
        {"nodir/out.txt", "file not found (folder does not exist)"},
        {"folder", "access denied (is a folder)"},
        {"dangling", "file not found (link to nothing)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        const ToolRun run = Run({"export", "a.gxt", c.target});
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_EQ(run.err, "lexivane-gxt: " + c.target + ": " + c.err + "\n");
        // The three are a.gxt, folder and dangling: a failed export creates neither the missing
        // folder nor a partial file.
        EXPECT_EQ(FileCount(), 3u);
    }
}

} // namespace
} // namespace lexivane::testing
