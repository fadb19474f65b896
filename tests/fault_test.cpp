// Damaged files and destinations that refuse a save: an error with the run time's message,
// never a crash, and the user's existing file exactly as it was.

#include "lang/entry_table.h"
#include "lang/gxt_file.h"
#include "lang/replace_file.h"
#include "lang/runtime_error.h"
#include "testing/test_child_process.h"
#include "testing/test_entry_table.h"
#include "testing/test_gxt_bytes.h"
#include "testing/test_temp_dir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <sched.h>
#include <string>
#include <string_view>
#include <sys/mount.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace lexivane {
namespace {

namespace fs = std::filesystem;
using testing::FolderContents;
using testing::IdField;
using testing::Le32;
using testing::ReadBytes;
using testing::Units;
using testing::WriteBytes;

TEST(CutFile, LoadsOnlyWhenEveryByteItReadsIsThereAndOtherwiseFailsWithTheRunTimesMessage)
{
    // Key size 30: two records and six ignored bytes. The texts lie in the other order, with
    // a gap between them and four spare bytes behind the last: a cut into the spare bytes
    // still loads.
    const std::string records = Le32(8) + IdField("LAST") + Le32(0) + IdField("FIRST") + "ignore";
    const std::string texts = Units("xy") + "\x07\x07" + Units("tail") + "rest";
    const std::string file = "TKEY" + Le32(30) + records + "TDAT" + Le32(0) + texts;
    const std::size_t lastByteRead = 8 + 30 + 8 + 18;
    ASSERT_EQ(file.size(), lastByteRead + 4);

    testing::TempDir dir;
    const fs::path path = dir / "cut.gxt";
    EntryTable table;
    for (std::size_t length = 0; length <= file.size(); ++length) {
        SCOPED_TRACE("cut after " + std::to_string(length) + " bytes");
        testing::FillEntryTable(table, {{"OLD", "previous file"}});
        WriteBytes(path, file.substr(0, length));
        if (length < lastByteRead) {
            try {
                LoadGxtFile(path, table);
                ADD_FAILURE() << "loaded";
            } catch (const InOutError& e) {
                EXPECT_EQ(e.code(), ReadPastEndCode);
                EXPECT_EQ(e.kind(), FileErrorKind::ReadPastEnd);
            }
            EXPECT_EQ(table.EntryCount, 0);
        } else {
            EXPECT_TRUE(LoadGxtFile(path, table).loaded);
            EXPECT_EQ(testing::TableIds(table), (std::vector<std::string>{"LAST", "FIRST"}));
            ASSERT_EQ(table.EntryCount, 2);
            EXPECT_EQ(table.Entries[1].Text, "tail");
            EXPECT_EQ(table.Entries[2].Text, "xy");
        }
    }
}

class RefusedSave : public ::testing::Test {
protected:
    void SetUp() override { testing::FillEntryTable(table, {{"NEW", "would replace the file"}}); }
    EntryTable table;
    testing::TempDir dir;
};

// Permission bits do not stop root, the proc file system does: its folders take no new file
// and its files no bytes written in place.
TEST_F(RefusedSave, OntoAFileInAFolderThatTakesNoNewFilesLeavesItAsItWas)
{
    const fs::path target = "/proc/version";
    if (!fs::exists(target))
        GTEST_SKIP() << "no proc file system";
    const std::string before = ReadBytes(target);
    EXPECT_THROW(SaveGxtFile(target, table), InOutError);
    EXPECT_EQ(ReadBytes(target), before);
}

TEST_F(RefusedSave, ThroughAFileUsedAsAFolderLeavesThatFileAsItWas)
{
    const fs::path file = dir / "plain.gxt";
    WriteBytes(file, "the user's file");
    EXPECT_THROW(SaveGxtFile(file / "inner.gxt", table), InOutError);
    EXPECT_EQ(ReadBytes(file), "the user's file");
    EXPECT_EQ(FolderContents(dir.path()), std::vector<std::string>{"plain.gxt"});
}

// A disk that fills up mid-save: a small tmpfs, mounted in a private mount namespace of a
// child so that nothing outside sees it. Only root may mount one.
TEST(FullDisk, LeavesEveryNameOfTheFileAsItWasAndNothingElse)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can mount the small disk";
    testing::TempDir dir;
    const fs::path disk = dir / "disk";
    fs::create_directory(disk);
    const std::string outcome = testing::InChildProcess(
        [&disk] {
            std::string report;
            for (const bool hardLinked : {false, true}) {
                WriteBytes(disk / "file.gxt", "the old file");
                if (hardLinked)
                    fs::create_hard_link(disk / "file.gxt", disk / "other.gxt");
                try {
                    ReplaceFileSafely(disk / "file.gxt", std::string(1 << 20, 'n'));
                    report += "saved;";
                } catch (const InOutError& error) {
                    report +=
                        std::string(error.kind() == FileErrorKind::DiskFull ? "disk full" : "other") + ";";
                }
                for (const std::string& name : FolderContents(disk))
                    report +=
                        name + "=" + (ReadBytes(disk / name) == "the old file" ? "old" : "changed") + ";";
                fs::remove(disk / "file.gxt");
                fs::remove(disk / "other.gxt");
            }
            return report;
        },
        [&disk] {
            return ::unshare(CLONE_NEWNS) == 0
                   && ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0
                   && ::mount("small", disk.c_str(), "tmpfs", 0, "size=256k") == 0;
        });
    EXPECT_EQ(outcome, "disk full;file.gxt=old;disk full;file.gxt=old;other.gxt=old;");
}

// A save killed at any moment leaves the old file or the complete new one, and nothing else.
// The save's producer tells the test through a pipe each piece it has handed over, so that
// the kills during the writing come where they are meant to whatever the machine's load; the
// kills after it sweep by time past the flush, the naming and the rename.
TEST(KilledSave, LeavesTheOldOrTheNewFileAndNoTemporary)
{
    testing::TempDir dir;
    const fs::path path = dir / "target.gxt";
    const std::string old = "the old file";
    constexpr std::size_t pieces = 16;
    constexpr std::size_t pieceSize = 512 << 10;
    std::string fresh(pieces * pieceSize, '\0');
    for (std::size_t i = 0; i < fresh.size(); ++i)
        fresh[i] = static_cast<char>(i % 251);
    // Hands the new file over piece by piece, a byte to `progress` after each; stops for good
    // after the piece `stopAfter`.
    const auto producer = [&fresh](int progress, std::size_t stopAfter) {
        return [&fresh, progress, stopAfter](const ByteSink& sink) {
            for (std::size_t piece = 0; piece < pieces; ++piece) {
                sink(std::string_view(fresh).substr(piece * pieceSize, pieceSize));
                if (progress >= 0 && ::write(progress, "p", 1) != 1)
                    ::_exit(2);
                if (piece == stopAfter)
                    ::pause();
            }
        };
    };

    // How long a save takes from its last piece to its end.
    WriteBytes(path, old);
    auto produced = std::chrono::steady_clock::now();
    ReplaceFileSafely(path, [&](const ByteSink& sink) {
        producer(-1, pieces)(sink);
        produced = std::chrono::steady_clock::now();
    });
    const auto finishTime = std::chrono::steady_clock::now() - produced;
    ReplaceFileSafely(path, old);

    // The first rounds kill while the save waits after its first, second, ... last piece; the
    // rest at times from the end of the writing to past the save's end.
    const int timedRounds = 24;
    const int writingRounds = static_cast<int>(pieces);
    for (int round = 0; round < writingRounds + timedRounds; ++round) {
        SCOPED_TRACE(round);
        const bool duringWriting = round < writingRounds;
        int progress[2];
        ASSERT_EQ(::pipe(progress), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(progress[0]);
            const std::size_t stopAfter = duringWriting ? static_cast<std::size_t>(round) : pieces;
            try {
                ReplaceFileSafely(path, producer(progress[1], stopAfter));
            } catch (...) {
                ::_exit(1);
            }
            ::_exit(0);
        }
        ::close(progress[1]);
        const int awaited = duringWriting ? round + 1 : writingRounds;
        char told = 0;
        for (int piece = 0; piece < awaited; ++piece)
            ASSERT_EQ(::read(progress[0], &told, 1), 1) << "the save ended before piece " << piece;
        if (!duringWriting)
            std::this_thread::sleep_for(finishTime * (round - writingRounds) * 3 / (2 * timedRounds));
        ::kill(child, SIGKILL);
        ::close(progress[0]);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFSIGNALED(status) || (WIFEXITED(status) && WEXITSTATUS(status) == 0));
        // Only a kill between naming the new file and the rename leaves a complete copy, which
        // the next save removes.
        std::vector<std::string> names = FolderContents(dir.path());
        names.erase(std::remove(names.begin(), names.end(), "target.gxt"), names.end());
        EXPECT_LE(names.size(), 1u);
        for (const std::string& left : names)
            EXPECT_TRUE(left.rfind(".lexivane-", 0) == 0 && ReadBytes(dir / left) == fresh) << left;
        const std::string now = ReadBytes(path);
        if (duringWriting)
            EXPECT_TRUE(now == old) << "a save killed while writing left " << now.size() << " bytes";
        else
            EXPECT_TRUE(now == old || now == fresh) << "a mixed file of " << now.size() << " bytes";
        ReplaceFileSafely(path, old);
        EXPECT_EQ(FolderContents(dir.path()), std::vector<std::string>{"target.gxt"});
    }
}

} // namespace
} // namespace lexivane
