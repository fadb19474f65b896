/*
 * Checks that a fingerprint tells whether a file's bytes have changed since they were read, and
 * when the check may rely on size and time alone. The tests write a file, take its fingerprint,
 * write over or replace the file, and then ask ChangeOnDisk. Modification times are set by hand,
 * because the result depends on whether the time was already old when the bytes were taken.
 */
#include "lang/file_fingerprint.h"

#include "lang/whole_file.h"
#include "testing/test_temp_dir.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

namespace lexivane::testing {
namespace {

namespace fs = std::filesystem;

// Sets the file's modification time to `seconds` after 1970, as `touch -d` would.
void SetModified(const fs::path& path, time_t seconds)
{
    // utimensat takes the access time first and the modification time second; both get the same
    // whole second.
    const struct timespec times[2] = {{seconds, 0}, {seconds, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
}

// Reads the file afresh, so that size, time and hash all come from one image.
FileFingerprint Taken(const fs::path& path)
{
    return FingerprintOf(FileImage(path));
}

// dir_ must stay declared before file_, which is built from it.
class FileFingerprintTest : public ::testing::Test {
protected:
    TempDir dir_;
    fs::path file_ = dir_ / "file.gxt";
};

TEST_F(FileFingerprintTest, TakenFromTheBytesAndTimeTheImageRead)
{
    WriteBytes(file_, "TKEY-first");
    SetModified(file_, 1'000'000'000);
    const FileFingerprint fingerprint = Taken(file_);
    EXPECT_EQ(fingerprint.size, 10u);
    // 1,000,000,000 seconds times 1,000,000,000 nanoseconds.
    EXPECT_EQ(fingerprint.modified, 1'000'000'000'000'000'000);
    EXPECT_TRUE(fingerprint.settled);
    // The time given here is 0, which shows that the hash covers the bytes alone.
    EXPECT_EQ(fingerprint.hash, FingerprintOf("TKEY-first", 0).hash);
    EXPECT_NE(fingerprint.hash, FingerprintOf("TKEY-frist", 0).hash);
    EXPECT_EQ(ModificationTime(file_), fingerprint.modified);
    EXPECT_EQ(ModificationTime(dir_ / "absent"), std::nullopt);
}

TEST_F(FileFingerprintTest, AFreshTimeIsNotYetSettled)
{
    WriteBytes(file_, "new");
    // Just written: the time plus the three seconds of SettledAfter still lies ahead of the clock.
    EXPECT_FALSE(Taken(file_).settled);
}

// One write over the file, and whether ChangeOnDisk must report it.
struct Change {
    const char* name;
    std::string after; // what another program writes
    bool keepTime;     // and puts the old modification time back
    bool changed;
};

class ChangeOnDiskTest : public FileFingerprintTest, public ::testing::WithParamInterface<Change> {};

// Read at a settled time, then written over by another program.
TEST_P(ChangeOnDiskTest, TellsOtherBytesFromTheSame)
{
    const Change& change = GetParam();
    WriteBytes(file_, "TKEY-first");
    SetModified(file_, 1'000'000'000);
    const FileFingerprint read = Taken(file_);
    WriteBytes(file_, change.after);
    if (change.keepTime)
        SetModified(file_, 1'000'000'000);
    const std::optional<FileFingerprint> now = ChangeOnDisk(read, file_);
    ASSERT_EQ(now.has_value(), change.changed);
    if (now) {
        EXPECT_EQ(now->size, change.after.size());
        EXPECT_EQ(now->hash, FingerprintOf(change.after, 0).hash);
    }
}

// Where the time is not put back, it differs from the one remembered, so the file is read and size
// and hash decide. Writing the same ten bytes again therefore counts as no change, while
// "TKEY-frist", also ten bytes, is told apart by its hash.
INSTANTIATE_TEST_SUITE_P(Writes, ChangeOnDiskTest,
                         ::testing::Values(Change{"same_bytes_again", "TKEY-first", false, false},
                                           Change{"other_bytes_of_the_same_size", "TKEY-frist", false, true},
                                           Change{"longer", "TKEY-first!", false, true},
                                           Change{"emptied", "", false, true},
                                           // Its size and time as read: taken as unchanged, unread.
                                           Change{"same_size_and_time_back", "TKEY-frist", true, false}),
                         [](const ::testing::TestParamInfo<Change>& info) { return info.param.name; });

// A time that was fresh when read proves nothing: the bytes decide.
TEST_F(FileFingerprintTest, AFreshTimeIsCheckedByTheBytes)
{
    WriteBytes(file_, "TKEY-first");
    const FileFingerprint read = Taken(file_);
    // With a settled fingerprint, the equal size and time set below would end the check before any
    // byte is read.
    ASSERT_FALSE(read.settled);
    const auto modified = ModificationTime(file_);
    WriteBytes(file_, "TKEY-frist");
    // Splits the nanoseconds into seconds and rest: 1,500,000,007 becomes 1 and 500,000,007. The
    // time is then exactly the one read.
    const struct timespec times[2] = {{*modified / 1'000'000'000, *modified % 1'000'000'000},
                                      {*modified / 1'000'000'000, *modified % 1'000'000'000}};
    ASSERT_EQ(::utimensat(AT_FDCWD, file_.c_str(), times, 0), 0);
    EXPECT_TRUE(ChangeOnDisk(read, file_).has_value());
}

// Nor is a pipe put in its place read: no writer would ever end it.
TEST_F(FileFingerprintTest, AFileGoneOrReplacedByAFolderOrPipeLosesNothingWhenWritten)
{
    WriteBytes(file_, "TKEY-first");
    const FileFingerprint read = Taken(file_);
    fs::remove(file_);
    EXPECT_EQ(ChangeOnDisk(read, file_), std::nullopt);
    fs::create_directory(file_);
    EXPECT_EQ(ChangeOnDisk(read, file_), std::nullopt);
    // Removes the empty folder, to free the name for the pipe.
    fs::remove(file_);
    ASSERT_EQ(::mkfifo(file_.c_str(), 0600), 0);
    EXPECT_EQ(ChangeOnDisk(read, file_), std::nullopt);
}

} // namespace
} // namespace lexivane::testing
