/*
 * Drives ReplaceFileSafely and IsSameFile against real files in temporary folders, and checks what
 * a save leaves behind as well as what it writes. A table of layouts (plain file, hard links,
 * symbolic links) feeds the parameterised tests, which record the folder before a save and compare
 * it afterwards, so that a leftover temporary or a link turned into a file shows up. Failures are
 * caught as InOutError and compared as one text of code, kind and path. Cases that depend on
 * privileges or on the file system's abilities run in a child process, whose result comes back as
 * a string for the parent to check.
 */
#include "lang/replace_file.h"

#include "lang/runtime_error.h"
#include "testing/test_child_process.h"
#include "testing/test_device_node.h"
#include "testing/test_file_error.h"
#include "testing/test_file_size_limit.h"
#include "testing/test_temp_dir.h"
#include "testing/test_without_unnamed_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace lexivane {
namespace {

namespace fs = std::filesystem;
using testing::FolderContents;
using testing::ReadBytes;
using testing::TempDir;
using testing::WriteBytes;

// Looks at the name itself and not at what a link leads to, so that a link replaced by a regular
// file is noticed. A failed lstat marks the test as failed, but the caller still gets a zeroed
// struct and goes on.
struct stat Lstat(const fs::path& path)
{
    struct stat info {};
    EXPECT_EQ(::lstat(path.c_str(), &info), 0) << path;
    return info;
}

// The error a save ends with, or nothing when it ends well.
std::optional<InOutError> SaveError(const fs::path& path, std::string_view bytes)
{
    try {
        // Only InOutError is turned into a value; another exception type leaves this function and
        // fails the calling test.
        ReplaceFileSafely(path, bytes);
        return std::nullopt;
    } catch (const InOutError& error) {
        return error;
    }
}

// An error as the tests compare it: code, kind and path.
std::string Described(const std::optional<InOutError>& error)
{
    return error ? testing::Described(*error) : "saved";
}

// The empty piece in the middle must neither end the output nor count as a failed write.
TEST(ReplaceFileSafelyTest, PiecesAreWrittenInOrder)
{
    TempDir dir;
    ReplaceFileSafely(dir / "out", [](const ByteSink& sink) {
        sink("first ");
        sink("");
        sink("second");
    });
    EXPECT_EQ(ReadBytes(dir / "out"), "first second");
}

// How a target is laid out before a save: the name saved to, and the names whose content the
// save must change (or, when it fails, keep).
struct Layout {
    const char* name;
    // A plain function pointer: the lambdas in the table convert to it only while they capture
    // nothing, so whatever a layout needs has to come through `dir`.
    void (*make)(const TempDir& dir);
    const char* savedTo;
    std::vector<const char*> showingTheContent;
};

// GoogleTest finds this by its name and argument type, and shows the layout's name in messages
// instead of the raw bytes of the struct.
void PrintTo(const Layout& layout, std::ostream* os)
{
    *os << layout.name;
}

// The layouts take different ways through Replace. "HardLinks" has st_nlink 2 and is written in
// place; the others have one name and are replaced by a rename, the two link layouts after
// LinkedFile has resolved them. The names become part of the test names, so each must be unique
// and made of letters, digits or underscores.
const Layout Layouts[] = {
    {"Regular", [](const TempDir& dir) { WriteBytes(dir / "file", "old"); }, "file", {"file"}},
    {"HardLinks",
     [](const TempDir& dir) {
         WriteBytes(dir / "file", "old");
         fs::create_hard_link(dir / "file", dir / "other");
     },
     "other",
     {"file", "other"}},
    {"RelativeLink",
     [](const TempDir& dir) {
         WriteBytes(dir / "file", "old");
         fs::create_symlink("file", dir / "link");
     },
     "link",
     {"file", "link"}},
    {"ChainOfLinks",
     [](const TempDir& dir) {
         WriteBytes(dir / "file", "old");
         // The chain mixes both forms of target: `second` leads to `first` by a relative one, and
         // `first` leads to `file` by a full path.
         fs::create_symlink(dir / "file", dir / "first");
         fs::create_symlink("first", dir / "second");
     },
     "second",
     {"file", "first", "second"}},
};

class SavedLayout : public ::testing::TestWithParam<Layout> {};

// Takes the type, link count and, for links, inode of every name before the save, then compares
// them one by one afterwards.
TEST_P(SavedLayout, EveryNameShowsTheNewContentAndLinksStayLinks)
{
    TempDir dir;
    GetParam().make(dir);
    const std::vector<std::string> before = FolderContents(dir.path());
    std::vector<struct stat> kinds;
    for (const std::string& name : before)
        kinds.push_back(Lstat(dir / name));

    ReplaceFileSafely(dir / GetParam().savedTo, "new content");

    for (const char* name : GetParam().showingTheContent)
        EXPECT_EQ(ReadBytes(dir / name), "new content") << name;
    // Must be an ASSERT: the loop below pairs before[i] with kinds[i] and looks each name up
    // again, which makes sense only while the set of names is unchanged.
    ASSERT_EQ(FolderContents(dir.path()), before);
    for (std::size_t i = 0; i < before.size(); ++i) {
        SCOPED_TRACE(before[i]);
        const struct stat now = Lstat(dir / before[i]);
        EXPECT_EQ(now.st_mode & S_IFMT, kinds[i].st_mode & S_IFMT);
        EXPECT_EQ(now.st_nlink, kinds[i].st_nlink);
        if (S_ISLNK(now.st_mode)) {
            // Inodes are compared for links alone. A regular file replaced by a rename rightly
            // gets a new one, while a link has to be the very same link.
            EXPECT_EQ(now.st_ino, kinds[i].st_ino);
        }
    }
}

// The producer fails after handing over some bytes. For one-name files those bytes are in the
// temporary, which is never renamed; for hard links Built runs before OverwriteInPlace, so the
// exception comes before the target is touched.
TEST_P(SavedLayout, AFailureWhileProducingKeepsEveryNameAsItWas)
{
    TempDir dir;
    GetParam().make(dir);
    const std::vector<std::string> before = FolderContents(dir.path());
    EXPECT_THROW(ReplaceFileSafely(dir / GetParam().savedTo,
                                   [](const ByteSink& sink) {
                                       sink("half");
                                       throw MakeInOutError(DiskFullCode);
                                   }),
                 InOutError);
    for (const char* name : GetParam().showingTheContent)
        EXPECT_EQ(ReadBytes(dir / name), "old") << name;
    EXPECT_EQ(FolderContents(dir.path()), before);
}

// Covers every TEST_P of SavedLayout, including the one defined below this line; GoogleTest joins
// tests and parameters only when the program starts.
INSTANTIATE_TEST_SUITE_P(Layouts, SavedLayout, ::testing::ValuesIn(Layouts),
                         [](const auto& info) { return std::string(info.param.name); });

// Here the producer ends well and the writing fails: 100000 bytes do not fit under a limit of
// 4096. For hard links there is no temporary to throw away, so keeping "old" depends on the
// in-place way giving up before it harms the content.
TEST_P(SavedLayout, ADiskThatTakesTooLittleKeepsEveryNameAsItWas)
{
    TempDir dir;
    GetParam().make(dir);
    const std::vector<std::string> before = FolderContents(dir.path());
    {
        const testing::FileSizeLimit limit(4096);
        const auto error = SaveError(dir / GetParam().savedTo, std::string(100000, 'n'));
        ASSERT_TRUE(error);
        // The error names the path the caller gave, not the file a link resolves to, because
        // NamingThePath wraps the whole save with the original path.
        EXPECT_EQ(error->path(), (dir / GetParam().savedTo).string());
    }
    for (const char* name : GetParam().showingTheContent)
        EXPECT_TRUE(ReadBytes(dir / name) == "old") << name;
    EXPECT_EQ(FolderContents(dir.path()), before);
}

// The target of the link is relative to `links`, not to the working directory. The temporary
// belongs in `files`, next to the real file, so neither folder may gain a name and the link's text
// must stay as written.
TEST(ReplaceFileSafelyTest, ALinkIntoAnotherFolderIsSavedBesideTheFileItPointsTo)
{
    TempDir dir;
    fs::create_directory(dir / "files");
    fs::create_directory(dir / "links");
    WriteBytes(dir / "files" / "real.gxt", "old");
    fs::create_symlink("../files/real.gxt", dir / "links" / "link.gxt");
    ReplaceFileSafely(dir / "links" / "link.gxt", "new");
    EXPECT_EQ(fs::read_symlink(dir / "links" / "link.gxt"), "../files/real.gxt");
    EXPECT_EQ(ReadBytes(dir / "files" / "real.gxt"), "new");
    EXPECT_EQ(FolderContents(dir / "files"), std::vector<std::string>{"real.gxt"});
    EXPECT_EQ(FolderContents(dir / "links"), std::vector<std::string>{"link.gxt"});
}

TEST(ReplaceFileSafelyTest, AFifoGetsTheBytesAsTheyComeAndStaysAFifo)
{
    TempDir dir;
    ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0600), 0);
    fs::create_symlink("pipe", dir / "link");
    for (const char* target : {"pipe", "link"}) {
        SCOPED_TRACE(target);
        std::string received;
        // The reader has to run beside the save: opening a FIFO for writing waits for a reader,
        // and ReadBytes gets its end of file only when the save closes its descriptor. `received`
        // may be looked at only after the join.
        std::thread reader([&] { received = ReadBytes(dir / "pipe"); });
        ReplaceFileSafely(dir / target, [](const ByteSink& sink) {
            sink("streamed ");
            sink("text");
        });
        reader.join();
        EXPECT_EQ(received, "streamed text");
        EXPECT_TRUE(S_ISFIFO(Lstat(dir / "pipe").st_mode));
        EXPECT_TRUE(fs::is_symlink(dir / "link"));
        EXPECT_EQ(FolderContents(dir.path()), (std::vector<std::string>{"link", "pipe"}));
    }
}

TEST(ReplaceFileSafelyTest, AFifoWhoseReaderGoesAwayIsAnErrorNotTheEndOfTheProgram)
{
    TempDir dir;
    const fs::path pipe = dir / "pipe";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    // The reader takes the first byte and leaves.
    std::thread reader([&] {
        const int fd = ::open(pipe.c_str(), O_RDONLY);
        char first = 0;
        EXPECT_EQ(::read(fd, &first, 1), 1);
        ::close(fd);
    });
    // 1 << 20 is 1048576 bytes, far more than a pipe holds by default on Linux (65536), so the
    // save is still writing when the reader closes. The write then fails with EPIPE, and the
    // SIGPIPE that goes with it must not end the process.
    const auto error = SaveError(pipe, std::string(1 << 20, 'x'));
    reader.join();
    ASSERT_TRUE(error);
    EXPECT_EQ(error->systemError(), EPIPE);
    EXPECT_EQ(error->path(), pipe.string());
    EXPECT_TRUE(S_ISFIFO(Lstat(pipe).st_mode));
}

// Writing to the "null" device succeeds, while the "full" device answers each write with ENOSPC,
// which maps to code 112 and DiskFull. Device numbers are checked too, since a node could stay a
// character device and yet be another one.
TEST(ReplaceFileSafelyTest, DeviceNodesAreWrittenAndStayDevices)
{
    TempDir dir;
    struct Case {
        const char* name;
        unsigned minor;
        std::string outcome;
    };
    const Case cases[] = {
        {"null", 3, "saved"},
        {"full", 7, "112 DiskFull | PATH"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path node = testing::DeviceNode(dir.path(), c.name, c.minor);
        std::string expected = c.outcome;
        // The node's path is known only at run time, so PATH in the expected text is swapped for
        // it; "saved" has no such mark and stays as it is.
        if (const auto at = expected.find("PATH"); at != std::string::npos)
            expected.replace(at, 4, node.string());
        EXPECT_EQ(Described(SaveError(node, std::string(100000, 'x'))), expected);
        const struct stat after = Lstat(node);
        EXPECT_TRUE(S_ISCHR(after.st_mode));
        EXPECT_EQ(after.st_rdev, makedev(1, c.minor));
    }
    EXPECT_LE(FolderContents(dir.path()).size(), 2u);
}

TEST(ReplaceFileSafelyTest, RefusalsNameThePathAndThePlainReasonAndCreateNothing)
{
    TempDir dir;
    fs::create_directory(dir / "folder.gxt");
    WriteBytes(dir / "plain", "kept");
    fs::create_symlink("missing.gxt", dir / "dangling.gxt");
    fs::create_symlink("loop-b", dir / "loop-a");
    fs::create_symlink("loop-a", dir / "loop-b");
    fs::create_symlink("self", dir / "self");
    const std::vector<std::string> before = FolderContents(dir.path());
    struct Case {
        std::string target;
        std::string outcome; // without the path, which is always the target
    };
    // Five of these fail at the first open: EISDIR gives 5, ENOTDIR 3, ELOOP 1921, and ENOENT on a
    // name that is itself a link gives 2 with DanglingLink. Only "no/such.gxt" gets as far as
    // WriteNewFile, where the missing folder has to be told apart from a missing file.
    const Case cases[] = {
        {"folder.gxt", "5 IsFolder"},
        {"no/such.gxt", "2 FolderMissing"},
        {"plain/inner.gxt", "3 FolderMissing"},
        {"dangling.gxt", "2 DanglingLink"},
        {"loop-a", "1921 LinkLoop"},
        {"self", "1921 LinkLoop"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        const std::string expected = c.outcome + " | " + (dir / c.target).string();
        EXPECT_EQ(Described(SaveError(dir / c.target, "new")), expected);
    }
    EXPECT_EQ(FolderContents(dir.path()), before);
    EXPECT_EQ(ReadBytes(dir / "plain"), "kept");
    EXPECT_EQ(fs::read_symlink(dir / "dangling.gxt"), "missing.gxt");
    EXPECT_TRUE(fs::is_empty(dir / "folder.gxt"));
}

// Two saves of a new file at once: the later finds the name taken and says so, and the
// other's file stays as it made it.
TEST(ReplaceFileSafelyTest, ANewFileCreatedMeanwhileByAnotherProgramIsKept)
{
    TempDir dir;
    const fs::path path = dir / "new.gxt";
    std::optional<InOutError> error;
    try {
        // The producer runs after the open has found no file, so writing `path` from inside it
        // puts the other program's file exactly between that check and the final naming. That last
        // step must not overwrite: it fails with EEXIST, which becomes code 80.
        ReplaceFileSafely(path, [&path](const ByteSink& sink) {
            sink("mine");
            WriteBytes(path, "theirs");
        });
    } catch (const InOutError& e) {
        error = e;
    }
    EXPECT_EQ(Described(error), "80 Exists | " + path.string());
    EXPECT_EQ(ReadBytes(path), "theirs");
    EXPECT_EQ(FolderContents(dir.path()), std::vector<std::string>{"new.gxt"});
}

// /proc makes no file beside its own: it cannot be replaced, which is not a missing file.
TEST(ReplaceFileSafelyTest, AFileOfAFolderThatTakesNoNewFileCannotBeReplaced)
{
    const std::string before = ReadBytes("/proc/version");
    const std::optional<InOutError> asRoot = SaveError("/proc/version", "new");
    const std::string unprivileged =
        testing::InUnprivilegedChild([] { return Described(SaveError("/proc/version", "new")); });
    // Root may open it for writing; anyone else is refused at the opening.
    if (::geteuid() == 0) {
        // Both outcomes carry code 5, and only the kind tells them apart. Root passes the open and
        // fails at the temporary with ENOENT, reported as CannotReplace; others get EACCES from
        // the open itself, reported as NoAccess.
        EXPECT_EQ(Described(asRoot), "5 CannotReplace | /proc/version");
    }
    EXPECT_EQ(unprivileged, "5 NoAccess | /proc/version");
    EXPECT_EQ(ReadBytes("/proc/version"), before);
}

TEST(ReplaceFileSafelyTest, ModeOwnerAndGroupAreKept)
{
    TempDir dir;
    // Root may give the file to anyone; another user keeps its own owner and group.
    const bool root = ::geteuid() == 0;
    // Owner and group differ for root, so that mixing the two up would be noticed.
    const uid_t owner = root ? 1234 : ::geteuid();
    const gid_t group = root ? 1235 : ::getegid();
    // Every mode leaves the owner the right to write, which a user other than root needs for the
    // save to open the file. The last three carry setuid, setgid or both.
    for (const mode_t mode : {0600, 0640, 0604, 04751, 02755, 06711}) {
        SCOPED_TRACE(mode);
        const fs::path path = dir / "file";
        WriteBytes(path, "old");
        // The owner is set before the mode because on Linux chown clears the setuid and setgid
        // bits of an executable file, even for root.
        ASSERT_EQ(::chown(path.c_str(), owner, group), 0);
        ASSERT_EQ(::chmod(path.c_str(), mode), 0);
        const ino_t oldInode = Lstat(path).st_ino;
        ReplaceFileSafely(path, "new");
        const struct stat after = Lstat(path);
        EXPECT_NE(after.st_ino, oldInode); // a new file, renamed over the old one
        EXPECT_EQ(after.st_mode & 07777, mode);
        EXPECT_EQ(after.st_uid, owner);
        EXPECT_EQ(after.st_gid, group);
        EXPECT_EQ(ReadBytes(path), "new");
    }
}

TEST(ReplaceFileSafelyTest, WhereTheOwnerCannotBeKeptSetuidAndSetgidAreDropped)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can make a file of another user for the saver to write";
    TempDir dir;
    // The unprivileged child needs to create and rename files here. In a folder that took no new
    // file the save would go in place and keep the old owner, and this case would not be reached.
    fs::permissions(dir.path(), fs::perms::all);
    const fs::path path = dir / "shared";
    WriteBytes(path, "old");
    ASSERT_EQ(::chown(path.c_str(), 1234, 1234), 0);
    ASSERT_EQ(::chmod(path.c_str(), 06777), 0);
    EXPECT_EQ(testing::InUnprivilegedChild([&] { return Described(SaveError(path, "new")); }), "saved");
    const struct stat after = Lstat(path);
    EXPECT_EQ(after.st_uid, testing::NobodyId);
    // 06777 loses only its two top bits and becomes 0777. Had setuid stayed, the program would run
    // with the rights of its new owner instead of the old one's.
    EXPECT_EQ(after.st_mode & 07777, 0777u);
    EXPECT_EQ(ReadBytes(path), "new");
    EXPECT_EQ(FolderContents(dir.path()), std::vector<std::string>{"shared"});
}

TEST(ReplaceFileSafelyTest, TheLongestNamesAreSavedAndReplaced)
{
    TempDir dir;
    // 255 bytes is the longest name common Linux file systems take, so a temporary named by adding
    // to the target's own name would not fit. The first save of each length makes a new file, the
    // second replaces it.
    for (const std::size_t length : {std::size_t{248}, std::size_t{255}}) {
        SCOPED_TRACE(length);
        const std::string name(length, 'n');
        ReplaceFileSafely(dir / name, "first");
        ReplaceFileSafely(dir / name, "second");
        EXPECT_EQ(ReadBytes(dir / name), "second");
        EXPECT_EQ(FolderContents(dir.path()), std::vector<std::string>{name});
        fs::remove(dir / name);
    }
}

// The folder changes its name while the producer is running, when the temporary already exists.
// Finishing by the old path would fail, as `before` is gone; the save has to finish through the
// folder it holds open, and so lands in `after`.
TEST(ReplaceFileSafelyTest, AFolderRenamedMidSaveKeepsTheFileAndNoTemporary)
{
    for (const bool existing : {true, false}) {
        SCOPED_TRACE(existing ? "existing file" : "new file");
        TempDir dir;
        fs::create_directory(dir / "before");
        if (existing)
            WriteBytes(dir / "before" / "out", "old");
        ReplaceFileSafely(dir / "before" / "out", [&dir](const ByteSink& sink) {
            sink("written ");
            fs::rename(dir / "before", dir / "after");
            sink("on");
        });
        EXPECT_EQ(FolderContents(dir.path()), std::vector<std::string>{"after"});
        EXPECT_EQ(FolderContents(dir / "after"), std::vector<std::string>{"out"});
        EXPECT_EQ(ReadBytes(dir / "after" / "out"), "written on");
    }
}

TEST(ReplaceFileSafelyTest, ASaveRemovesTheCopiesKilledSavesLeftAndNothingElse)
{
    TempDir dir;
    WriteBytes(dir / "target.gxt", "old");
    // A killed save's copy; one a living save holds; names that only look alike.
    const char* left = ".lexivane-k1lled00";
    const char* held = ".lexivane-l1ving00";
    // Each name misses the pattern of `left` in one way: capital letters, nine characters with a
    // dot instead of eight, too few characters, a lock held on it, or no leading dot.
    const std::vector<std::string> kept = {".lexivane-ABCDEFGH", ".lexivane-notes.txt", ".lexivane-short",
                                           held, "lexivane-k1lled00"};
    WriteBytes(dir / left, "copy");
    for (const std::string& name : kept)
        WriteBytes(dir / name, "keep");
    const int holder = ::open((dir / held).c_str(), O_RDONLY);
    ASSERT_GE(holder, 0);
    // A flock lock belongs to the open file description, so it stands against another opening even
    // within this process. It has to be held until the save is over, hence the close after it.
    ASSERT_EQ(::flock(holder, LOCK_EX), 0);

    ReplaceFileSafely(dir / "target.gxt", "new");
    ::close(holder);

    std::vector<std::string> expected = kept;
    expected.push_back("target.gxt");
    // FolderContents is compared position by position, so the expected names are put in order
    // first.
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(FolderContents(dir.path()), expected);
    for (const std::string& name : kept)
        EXPECT_EQ(ReadBytes(dir / name), "keep") << name;
}

// Where the file system has no unnamed files, the temporary has a short hidden name from the
// start: it is removed when the save fails, renamed when it succeeds.
TEST(ReplaceFileSafelyTest, WithoutUnnamedFilesTheHiddenTemporaryNeverStays)
{
    TempDir dir;
    WriteBytes(dir / "existing", "old");
    ASSERT_EQ(::chmod((dir / "existing").c_str(), 0640), 0);
    // The child only reports, and the parent does the checking, because an expectation that failed
    // in the child would not be counted here. A temporary left behind would appear in the report
    // as one more name=content pair.
    const std::string report = testing::InChildProcess(
        [&dir] {
            std::string seen;
            ReplaceFileSafely(dir / "existing", "replaced");
            ReplaceFileSafely(dir / "fresh", "new");
            try {
                ReplaceFileSafely(dir / "existing", [](const ByteSink& sink) {
                    sink("half");
                    throw MakeInOutError(DiskFullCode);
                });
            } catch (const InOutError&) {
                seen += "refused;";
            }
            for (const std::string& name : FolderContents(dir.path()))
                seen += name + "=" + ReadBytes(dir / name) + ";";
            return seen;
        },
        testing::WithoutUnnamedFiles);
    EXPECT_EQ(report, "refused;existing=replaced;fresh=new;");
    EXPECT_EQ(Lstat(dir / "existing").st_mode & 07777, 0640u);
}

// `a` and `b` hold equal bytes, so only identity, meaning device and inode, can tell them apart.
// Equal path texts are not enough either: `missing` against itself is false, since stat fails on
// it.
TEST(IsSameFileTest, TellsOneFileUnderAnyNameFromTwoFiles)
{
    TempDir dir;
    fs::create_directory(dir / "sub");
    WriteBytes(dir / "a", "same bytes");
    WriteBytes(dir / "b", "same bytes");
    fs::create_hard_link(dir / "a", dir / "hard");
    fs::create_symlink("a", dir / "soft");
    struct Case {
        fs::path first;
        fs::path second;
        bool same;
    };
    const Case cases[] = {
        {dir / "a", dir / "a", true},
        {dir / "a", dir / "sub" / ".." / "a", true},
        {dir / "a", dir / "hard", true},
        {dir / "soft", dir / "a", true},
        {dir / "a", dir / "b", false},
        {dir / "a", dir / "missing", false},
        {dir / "missing", dir / "missing", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.first.string() + " / " + c.second.string());
        EXPECT_EQ(IsSameFile(c.first, c.second), c.same);
    }
}

} // namespace
} // namespace lexivane
