/*
 * Runs loading and saving of language files against real files in a temporary folder. The load
 * tests cover what reaches the table, what is refused or thrown, and that a failure leaves no
 * entries counted. The save tests cover regular files, links, pipes, folders and missing
 * permissions, and check that a failed save leaves the old content and no stray files. Cases that
 * depend on permissions or peak memory run in a child process, which hands its result back as a
 * string.
 */
#include "lang/entry_table.h"
#include "lang/gxt_file.h"
#include "lang/runtime_error.h"
#include "testing/test_child_process.h"
#include "testing/test_entry_table.h"
#include "testing/test_file_error.h"
#include "testing/test_file_size_limit.h"
#include "testing/test_gxt_bytes.h"
#include "testing/test_temp_dir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace lexivane {
namespace {

using testing::GxtBytes;
using testing::Le32;
using testing::ReadBytes;
using testing::WriteBytes;
namespace fs = std::filesystem;

// Gives each test an empty table and a folder of its own.
class GxtFileTest : public ::testing::Test {
protected:
    EntryTable table;
    testing::TempDir dir;
};

TEST_F(GxtFileTest, LoadFillsSlotsInFileOrderAndListsTheIdentifiers)
{
    const auto path = dir / "german.gxt";
    WriteBytes(path, GxtBytes({{"FIRST", "eins"}, {"SECOND", "zwei"}, {"THIRD", ""}}));
    const GxtLoadResult result = LoadGxtFile(path, table);
    EXPECT_TRUE(result.loaded);
    EXPECT_EQ(result.wideUnits, 0);
    EXPECT_EQ(testing::TableIds(table), (std::vector<std::string>{"FIRST", "SECOND", "THIRD"}));
    ASSERT_EQ(table.EntryCount, 3);
    EXPECT_EQ(table.Entries[1].ID, "FIRST");
    EXPECT_EQ(table.Entries[1].Text, "eins");
    EXPECT_EQ(table.Entries[3].ID, "THIRD");
    // Slot 0 belongs to no entry: loading starts at slot 1 and leaves it empty.
    EXPECT_EQ(table.Entries[0].ID, "");
    EXPECT_EQ(table.Entries[0].Text, "");
}

// Texts of the shapes the game's own files have: units above 255 (Windows-1252 punctuation and
// Cyrillic as code points, ideographs), units whose low byte is 0, CR bytes.
const testing::GxtUnitList WideShapes = {
    {"RUS", u"\u201a\u0402abc\u0451"},
    {"JAP", u"\u3000\u0100x\u30a2\u0200"},
    {"CR", u"a\r\nb"},
    {"PLAIN", u"plain \u00e4"},
    {"EMPTY", u""},
    {"LOWZERO", u"\u0100\u0100"},
};

TEST_F(GxtFileTest, WideTextsSurviveOpenAndSaveUnitForUnit)
{
    const auto path = dir / "wide.gxt";
    WriteBytes(path, testing::GxtBytesTextsReversed(WideShapes));
    const GxtLoadResult result = LoadGxtFile(path, table);
    ASSERT_TRUE(result.loaded);
    // Three in RUS, four in JAP and two in LOWZERO; the ä in PLAIN is 0xE4 and fits a byte.
    EXPECT_EQ(result.wideUnits, 9);
    ASSERT_EQ(table.EntryCount, 6);
    // The byte text stands in for each unit above 255; only entries with such units keep units.
    const std::string sub(1, WideUnitStandIn);
    EXPECT_EQ(table.Entries[1].Text, sub + sub + "abc" + sub);
    EXPECT_EQ(table.Entries[1].Units, WideShapes[0].second);
    EXPECT_EQ(table.Entries[2].Text, sub + sub + "x" + sub + sub);
    // The CR and LF must both come through: no line ending is converted.
    EXPECT_EQ(table.Entries[3].Text, "a\r\nb");
    EXPECT_EQ(table.Entries[3].Units, u"");
    EXPECT_EQ(table.Entries[4].Text, "plain \xe4");
    EXPECT_EQ(table.Entries[4].Units, u"");

    const auto saved = dir / "saved.gxt";
    SaveGxtFile(saved, table);
    // Compared as identifiers and units, so the check does not rest on where the texts lie in the
    // file.
    EXPECT_EQ(testing::ReadGxtUnits(ReadBytes(saved)), WideShapes);
}

TEST_F(GxtFileTest, EntriesOfTheNextFileKeepNoUnitsOfTheLastOne)
{
    const auto wide = dir / "wide.gxt";
    const auto narrow = dir / "narrow.gxt";
    WriteBytes(wide, testing::GxtBytesTextsReversed(WideShapes));
    WriteBytes(narrow, GxtBytes({{"A", "ab"}, {"B", "cd"}}));
    // Fills slots 1 and 2 with units, which the narrow file then has to clear. UnitsOf prefers an
    // entry's units to its byte text, so leftovers would hide the new text.
    LoadGxtFile(wide, table);
    LoadGxtFile(narrow, table);
    EXPECT_EQ(table.Entries[1].Units, u"");
    EXPECT_EQ(table.Entries[2].Units, u"");
    EXPECT_EQ(SerializeGxt(table), GxtBytes({{"A", "ab"}, {"B", "cd"}}));
}

TEST_F(GxtFileTest, SmallerFileLeavesOlderSlotsAboveTheCount)
{
    const auto big = dir / "big.gxt";
    const auto small = dir / "small.gxt";
    WriteBytes(big, GxtBytes({{"A", "1"}, {"B", "2"}, {"C", "3"}}));
    WriteBytes(small, GxtBytes({{"N", "new"}}));
    LoadGxtFile(big, table);
    LoadGxtFile(small, table);
    EXPECT_EQ(table.EntryCount, 1);
    EXPECT_EQ(testing::TableIds(table), std::vector<std::string>{"N"});
    EXPECT_EQ(table.Entries[1].Text, "new");
    // Slot 3 still holds the big file's entry; EntryCount alone says which slots are in use.
    EXPECT_EQ(table.Entries[3].Text, "3");
}

TEST_F(GxtFileTest, LoadOfAReadOnlyFileWorks)
{
    const auto path = dir / "locked.gxt";
    WriteBytes(path, GxtBytes({{"RO", "fine"}}));
    fs::permissions(path, fs::perms::owner_read);
    EXPECT_TRUE(LoadGxtFile(path, table).loaded);
    EXPECT_EQ(table.Entries[1].Text, "fine");
}

// A file that cannot be loaded, and how that must show: as a refusal returned in the result, or as
// an InOutError with a code.
struct FailedLoadCase {
    const char* name;
    std::string bytes;
    bool writeFile;      // false: the file does not exist
    std::string refusal; // empty: an InOutError with `code`
    int code;
};

// GoogleTest finds this overload by its name and argument type, and prints the case's name in
// messages instead of its raw bytes.
void PrintTo(const FailedLoadCase& c, std::ostream* os)
{
    *os << c.name;
}

class FailedLoad : public ::testing::TestWithParam<FailedLoadCase> {
protected:
    EntryTable table;
    testing::TempDir dir;
};

TEST_P(FailedLoad, LeavesNoEntries)
{
    const auto before = dir / "before.gxt";
    WriteBytes(before, GxtBytes({{"OLD1", "a"}, {"OLD2", "b"}}));
    LoadGxtFile(before, table);
    // The table has to hold something first, or the count of 0 at the end would prove nothing.
    ASSERT_EQ(table.EntryCount, 2);

    const auto path = dir / "broken.gxt";
    if (GetParam().writeFile) {
        WriteBytes(path, GetParam().bytes);
    }
    // Unreadable data and a missing file throw; a file that was read but is not acceptable comes
    // back as a refusal.
    if (GetParam().refusal.empty()) {
        try {
            LoadGxtFile(path, table);
            FAIL() << "no error";
        } catch (const InOutError& e) {
            EXPECT_EQ(e.code(), GetParam().code);
        }
    } else {
        const GxtLoadResult result = LoadGxtFile(path, table);
        EXPECT_FALSE(result.loaded);
        EXPECT_EQ(testing::Described(result.refusal), GetParam().refusal);
        EXPECT_EQ(result.refusal.path, path.string());
    }
    // Holds on both routes, thrown and refused.
    EXPECT_EQ(table.EntryCount, 0);
}

// With an empty key block, the second tag stands at 8, after the 4 bytes of "TKEY" and the 4 of
// its size. A key record takes 12 bytes, so a size of 12 * 20000 announces 20000 records, above
// the 16384 allowed, though none follow. In ReadErrorMidway the size of 24 covers two records, and
// the second one's offset of 999 points past the end. The size of -100 leads to a position before
// the start of the file.
INSTANTIATE_TEST_SUITE_P(
    Cases, FailedLoad,
    ::testing::Values(
        FailedLoadCase{"WrongTkey", "XKEY" + Le32(0) + "TDAT" + Le32(0), true, "NotALanguageFile TKEY@0", 0},
        FailedLoadCase{"WrongTdat", "TKEY" + Le32(0) + "XDAT" + Le32(0), true, "NotALanguageFile TDAT@8", 0},
        FailedLoadCase{"TooMany", "TKEY" + Le32(12 * 20000), true, "TooManyEntries 20000/16384", 0},
        // The second record's text lies past the end: the first was read already.
        FailedLoadCase{"ReadErrorMidway",
                       "TKEY" + Le32(24) + Le32(0) + testing::IdField("OK") + Le32(999)
                           + testing::IdField("NO") + "TDAT" + Le32(0) + testing::Units("x"),
                       true, "", 100},
        FailedLoadCase{"NegativeSeek", "TKEY" + Le32(-100) + "TDAT" + Le32(0), true, "", 131},
        FailedLoadCase{"Truncated", "TK", true, "", 100}, FailedLoadCase{"MissingFile", "", false, "", 2}),
    [](const auto& info) { return std::string(info.param.name); });

// Refused by the size: the file as it stands, or the table written out with every shared text in
// full. Either is refused before any entry is touched.
TEST_F(GxtFileTest, LoadRefusesWhatIsTooLargeWithoutReadingIt)
{
    // The highest number of entries a file may have, so the count itself is not what gets these
    // files refused.
    constexpr std::int64_t keys = 16384;
    // 524288 units of two bytes each and the ending unit: 1,048,578 bytes.
    constexpr std::uint64_t oneText = 2 * 524288 + 2;
    // The count stops at the first copy past the limit: the 64th.
    const std::uint64_t counted = 16 + 12 * keys + 64 * oneText;
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> write;
        std::string refusal;
    };
    const Case cases[] = {
        {"sparse 5 GiB language file",
         [](const fs::path& path) {
             WriteBytes(path, "TKEY");
             // Extends the file with a hole: its size becomes 5,368,709,120 bytes, while a file
             // system that supports sparse files stores hardly any of them.
             ASSERT_EQ(::truncate(path.c_str(), 5ll << 30), 0);
         },
         "TooLarge 5368709120/67108864"},
        {"sparse 5 GiB of something else",
         [](const fs::path& path) {
             WriteBytes(path, "");
             // The hole reads as zero bytes, so the first four are not "TKEY". The refusal names
             // that rather than the size.
             ASSERT_EQ(::truncate(path.c_str(), 5ll << 30), 0);
         },
         "NotALanguageFile TKEY@0"},
        {"16384 keys on one text of 1 MiB",
         [](const fs::path& path) { WriteBytes(path, testing::SharedTextGxt(keys, 524288)); },
         "TooLarge " + std::to_string(counted) + "/67108864"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Loaded anew in each round, so that the count is 1 before the refusal has to bring it to
        // 0.
        WriteBytes(dir / "before.gxt", GxtBytes({{"OLD", "a"}}));
        ASSERT_TRUE(LoadGxtFile(dir / "before.gxt", table).loaded);
        c.write(dir / "large.gxt");
        const GxtLoadResult result = LoadGxtFile(dir / "large.gxt", table);
        EXPECT_FALSE(result.loaded);
        EXPECT_EQ(testing::Described(result.refusal), c.refusal);
        EXPECT_EQ(table.EntryCount, 0);
    }
}

// A figure of /proc/self/status, in KiB.
long StatusKilobytes(const std::string& field)
{
    // This file exists on Linux only; elsewhere the result is -1.
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        // The colon belongs to the match, so that a field whose name merely begins the same is not
        // taken.
        if (line.rfind(field + ":", 0) == 0) {
            // The number starts after the colon. std::stol skips the blanks before it and stops at
            // the unit, so "VmRSS:   5120 kB" gives 5120.
            return std::stol(line.substr(field.size() + 1));
        }
    }
    return -1;
}

// In a child, whose peak starts at what it holds: how much the refusal adds at most.
TEST_F(GxtFileTest, RefusingTheSharedTextFileTakesLittleMemory)
{
    // The key records and the one shared text come to little more than 1 MB, but written out in
    // full the texts would take about 17 GB.
    WriteBytes(dir / "shared.gxt", testing::SharedTextGxt(16384, 524288));
    const std::string report = testing::InChildProcess([this] {
        // VmRSS is the memory held now, VmHWM the highest it has been. Their difference after the
        // refusal bounds what the load added.
        const long before = StatusKilobytes("VmRSS");
        const bool refused = !LoadGxtFile(dir / "shared.gxt", table).loaded;
        // The child works on its own copy of the table, so only this string gets back to the test.
        return std::to_string(refused ? StatusKilobytes("VmHWM") - before : -1);
    });
    // Tells the failures apart: -2 stays when the report is no number, and -1 means the file was
    // loaded.
    long added = -2;
    EXPECT_NO_THROW(added = std::stol(report)) << report;
    EXPECT_GE(added, 0) << "not refused";
    // In KiB, so about 100 MB: far below the full texts, with room for the file and its view.
    EXPECT_LT(added, 100 * 1000);
}

TEST_F(GxtFileTest, SharedTextsBelowTheLimitLoadEachInFull)
{
    // Written out, 16384 copies of 2,002 bytes: about 33 MB.
    WriteBytes(dir / "shared.gxt", testing::SharedTextGxt(16384, 1000));
    ASSERT_TRUE(LoadGxtFile(dir / "shared.gxt", table).loaded);
    // Exactly the highest count allowed, which must still load.
    ASSERT_EQ(table.EntryCount, 16384);
    EXPECT_EQ(table.Entries[16384].Text, std::string(1000, 'a'));
    // Each entry's text is counted separately, though the source file held it once: 16 + 196,608 +
    // 32,800,768 bytes.
    EXPECT_EQ(SerializedGxtSize(table), 16 + 12 * 16384 + 16384 * 2002u);
}

TEST_F(GxtFileTest, MissingFileGivesTheRunTimesCode)
{
    try {
        LoadGxtFile(dir / "nothing.gxt", table);
        FAIL() << "no error";
    } catch (const InOutError& e) {
        EXPECT_EQ(e.code(), 2);
        EXPECT_EQ(e.kind(), FileErrorKind::NotFound);
        // The error must name the file as the caller did, for the message shown to the user.
        EXPECT_EQ(e.path(), (dir / "nothing.gxt").string());
    }
}

TEST_F(GxtFileTest, FolderAsFileIsAccessDenied)
{
    try {
        LoadGxtFile(dir.path(), table);
        FAIL() << "no error";
    } catch (const InOutError& e) {
        // The code is the same as for a missing permission; only the kind tells that the path is a
        // folder. Linux lets a folder be opened for reading, so a successful open does not rule
        // this case out.
        EXPECT_EQ(e.code(), 5);
        EXPECT_EQ(e.kind(), FileErrorKind::IsFolder);
    }
}

TEST_F(GxtFileTest, LoadSaveLoadGivesTheSameTable)
{
    std::string allBytes;
    // Starts at 1, because a 0 unit ends a text. The counter is an int so that it can reach 256
    // and end the loop.
    for (int c = 1; c < 256; ++c) {
        allBytes += static_cast<char>(c);
    }
    // "LONGEST8" fills all 8 bytes of the identifier field and leaves no room for a 0 byte after
    // it; "E" covers an empty text.
    const testing::GxtEntryList list = {
        {"ALL", allBytes}, {"E", ""}, {"LONGEST8", "~k~~PED_SPRINT~"}, {"R", "r"}};
    const auto source = dir / "source.gxt";
    const auto copy = dir / "copy.gxt";
    WriteBytes(source, GxtBytes(list));

    ASSERT_TRUE(LoadGxtFile(source, table).loaded);
    const std::vector<std::string> ids = testing::TableIds(table);
    SaveGxtFile(copy, table);
    // Saving an unchanged table gives back the source byte for byte.
    EXPECT_EQ(ReadBytes(copy), ReadBytes(source));

    // Cleared so that entries left from the first load cannot make the second one look right.
    testing::ClearEntryTable(table);
    ASSERT_TRUE(LoadGxtFile(copy, table).loaded);
    EXPECT_EQ(testing::TableIds(table), ids);
    ASSERT_EQ(table.EntryCount, static_cast<std::int32_t>(list.size()));
    for (std::size_t k = 1; k <= list.size(); ++k) {
        EXPECT_EQ(table.Entries[k].ID, list[k - 1].first);
        EXPECT_EQ(table.Entries[k].Text, list[k - 1].second);
    }
}

TEST_F(GxtFileTest, SaveReplacesAnExistingFileAndKeepsItsPermissions)
{
    const auto path = dir / "keep.gxt";
    // Longer than the new content, so that leftover old bytes would show.
    WriteBytes(path, std::string(1000, 'o'));
    // Read and write for the owner and read for the group: a set that a newly created file does
    // not usually get.
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    testing::FillEntryTable(table, {{"NEW", "text"}});
    SaveGxtFile(path, table);
    EXPECT_EQ(ReadBytes(path), GxtBytes({{"NEW", "text"}}));
    EXPECT_EQ(fs::status(path).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    // Nothing but the target may remain, in particular no temporary file.
    EXPECT_EQ(testing::FolderContents(dir.path()), std::vector<std::string>{"keep.gxt"});
}

TEST_F(GxtFileTest, NewFileGetsTheUsualPermissions)
{
    // The mask can only be read by setting it, so it is set to 0 and put back at once.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    const auto path = dir / "fresh.gxt";
    SaveGxtFile(path, table);
    struct stat info {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    // The mode any program's new file gets: with a mask of 022, 0666 becomes 0644.
    EXPECT_EQ(info.st_mode & 0777, 0666 & ~mask);
    // An empty table still gives both tags and both size fields, four bytes each.
    EXPECT_EQ(ReadBytes(path).size(), 16u);
}

TEST_F(GxtFileTest, SaveThroughASymbolicLinkReplacesTheFileItPointsTo)
{
    const auto real = dir / "real.gxt";
    const auto link = dir / "link.gxt";
    WriteBytes(real, "old");
    fs::create_symlink(real, link);
    testing::FillEntryTable(table, {{"L", "linked"}});
    SaveGxtFile(link, table);
    // The link itself must survive; replacing the path as given would put a regular file in its
    // place.
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(ReadBytes(real), GxtBytes({{"L", "linked"}}));
}

// The editor cannot wait for a reader: its window would hang.
TEST_F(GxtFileTest, SaveIntoAPipeStreamsToItsReaderAndRefusesWhenThereIsNone)
{
    const auto pipe = dir / "pipe.gxt";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    testing::FillEntryTable(table, {{"P", "piped"}});
    try {
        // No one has the pipe open for reading yet, so a plain blocking open for writing would
        // wait here.
        SaveGxtFile(pipe, table);
        FAIL() << "no error";
    } catch (const InOutError& e) {
        EXPECT_EQ(e.code(), PipeNotConnectedCode);
        EXPECT_EQ(e.path(), pipe.string());
        EXPECT_EQ(e.kind(), FileErrorKind::NoReader);
    }

    // A reader that is there takes the whole file.
    const int reader = ::open(pipe.c_str(), O_RDONLY | O_NONBLOCK);
    // With O_NONBLOCK the reading end opens at once, although there is no writer yet.
    ASSERT_GE(reader, 0);
    // The same thread writes first and reads afterwards. That works because the 40 bytes fit into
    // the pipe's buffer: 16 of frame, 12 for one key and 12 for the text.
    SaveGxtFile(pipe, table);
    std::string received(4096, '\0');
    const ssize_t got = ::read(reader, received.data(), received.size());
    ::close(reader);
    ASSERT_GT(got, 0);
    received.resize(static_cast<std::size_t>(got));
    EXPECT_EQ(received, GxtBytes({{"P", "piped"}}));
    struct stat info {};
    // Still a pipe: the save wrote into it and did not put a regular file in its place.
    ASSERT_EQ(::lstat(pipe.c_str(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
    EXPECT_EQ(testing::FolderContents(dir.path()), std::vector<std::string>{"pipe.gxt"});
}

TEST_F(GxtFileTest, SaveOntoAFolderFailsAndLeavesNoTemporary)
{
    const auto target = dir / "folder.gxt";
    fs::create_directory(target);
    // A file inside shows afterwards that the folder was neither emptied nor swapped for another.
    WriteBytes(target / "inside", "x");
    testing::FillEntryTable(table, {{"A", "a"}});
    try {
        SaveGxtFile(target, table);
        FAIL() << "no error";
    } catch (const InOutError& e) {
        EXPECT_EQ(e.code(), 5);
    }
    EXPECT_TRUE(fs::is_directory(target));
    EXPECT_EQ(ReadBytes(target / "inside"), "x");
    EXPECT_EQ(testing::FolderContents(dir.path()), std::vector<std::string>{"folder.gxt"});
}

TEST_F(GxtFileTest, SaveIntoAMissingFolderFails)
{
    try {
        SaveGxtFile(dir / "no" / "such.gxt", table);
        FAIL() << "no error";
    } catch (const InOutError& e) {
        EXPECT_EQ(e.code(), 2);
        EXPECT_EQ(e.path(), (dir / "no" / "such.gxt").string());
        // The kind tells a missing folder on the way from a missing file, though both have code 2.
        EXPECT_EQ(e.kind(), FileErrorKind::FolderMissing);
    }
    EXPECT_TRUE(testing::FolderContents(dir.path()).empty());
}

TEST_F(GxtFileTest, SaveThatFailsWhileWritingLeavesTheTargetExactlyAsItWas)
{
    const auto path = dir / "only-copy.gxt";
    const std::string original = GxtBytes({{"PRECIOUS", "do not lose me"}});
    WriteBytes(path, original);
    // As units this text takes 200,002 bytes, far above the limit of 4096 set below.
    testing::FillEntryTable(table, {{"BIG", std::string(100000, 'b')}});
    {
        // Lives only in this inner scope, so the limit covers the save and not the checks after
        // it.
        testing::FileSizeLimit limit(4096);
        EXPECT_THROW(SaveGxtFile(path, table), InOutError);
    }
    // The failure comes after writing has begun, yet the old content must be complete.
    EXPECT_EQ(ReadBytes(path), original);
    EXPECT_EQ(testing::FolderContents(dir.path()), std::vector<std::string>{"only-copy.gxt"});
}

// Saves `path` in a child without privileges: "saved", or the error's code and message.
std::string UnprivilegedSave(const fs::path& path, const EntryTable& table)
{
    // Permission bits do not hold back a superuser, so in a test run as root the save would
    // succeed where it must fail.
    return testing::InUnprivilegedChild([&path, &table] {
        try {
            SaveGxtFile(path, table);
            return std::string("saved");
        } catch (const InOutError& e) {
            return testing::Described(e);
        }
    });
}

TEST_F(GxtFileTest, ReadOnlyTargetIsNotReplaced)
{
    // Whether or not its folder takes new files.
    for (const fs::perms folder : {fs::perms::all, fs::perms::owner_read | fs::perms::owner_exec
                                                       | fs::perms::others_read | fs::perms::others_exec}) {
        SCOPED_TRACE(static_cast<int>(folder));
        const auto path = dir / "readonly.gxt";
        WriteBytes(path, "original");
        fs::permissions(path, fs::perms::owner_read | fs::perms::others_read);
        // Changed only after the file is in place, because the second set of permissions takes no
        // new files.
        fs::permissions(dir.path(), folder);
        testing::FillEntryTable(table, {{"NEW", "text"}});
        // The file's own permission decides. Even a folder that would allow a replacement must not
        // be used to get round it.
        EXPECT_EQ(UnprivilegedSave(path, table), "5 NoAccess | " + path.string());
        // Gives the owner full access again, so that the folder can be listed and the file
        // removed.
        fs::permissions(dir.path(), fs::perms::owner_all);
        EXPECT_EQ(ReadBytes(path), "original");
        EXPECT_EQ(testing::FolderContents(dir.path()), std::vector<std::string>{"readonly.gxt"});
        // The next round writes the same name anew, and the file left here is read-only.
        fs::remove(path);
    }
}

TEST_F(GxtFileTest, SaveInAReadOnlyFolderWritesTheWritableFileInPlace)
{
    const auto path = dir / "target.gxt";
    WriteBytes(path, std::string(5000, 'o'));
    // The bits for others are set too, since the child may run as another user.
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_read
                              | fs::perms::others_write);
    struct stat before {};
    // Notes the inode: writing in place keeps it, while a new file moved over the old one would
    // have another.
    ASSERT_EQ(::stat(path.c_str(), &before), 0);
    // Without write permission on the folder, no temporary file can be made beside the target and
    // renamed over it.
    fs::permissions(dir.path(), fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_read
                                    | fs::perms::others_exec);
    testing::FillEntryTable(table, {{"NEW", "text"}});
    EXPECT_EQ(UnprivilegedSave(path, table), "saved");
    fs::permissions(dir.path(), fs::perms::owner_all);
    // Shorter than the old content: what is left of that is cut off.
    EXPECT_EQ(ReadBytes(path), GxtBytes({{"NEW", "text"}}));
    struct stat after {};
    ASSERT_EQ(::stat(path.c_str(), &after), 0);
    // The same inode proves that the save took the in-place route.
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_mode, before.st_mode);
    EXPECT_EQ(testing::FolderContents(dir.path()), std::vector<std::string>{"target.gxt"});
}

TEST_F(GxtFileTest, NewFileInAReadOnlyFolderIsAccessDenied)
{
    fs::permissions(dir.path(), fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_read
                                    | fs::perms::others_exec);
    // There is no old file to write into and the folder takes no new one, so neither route is
    // open.
    EXPECT_EQ(UnprivilegedSave(dir / "new.gxt", table), "5 NoAccess | " + (dir / "new.gxt").string());
    fs::permissions(dir.path(), fs::perms::owner_all);
    // The refused save must not leave an empty or partial file under the new name.
    EXPECT_TRUE(testing::FolderContents(dir.path()).empty());
}

} // namespace
} // namespace lexivane
