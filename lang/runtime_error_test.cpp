/*
 * Checks how file errors get their numbers, kinds and paths. An errno goes through
 * InOutErrorFromErrno, which gives a code, a kind and the errno itself, while MakeInOutError
 * starts from a code and has no errno to keep. The later tests build on these two: one asks
 * whether a code belongs to the run time, another throws such errors through NamingThePath to see
 * which path they end up with.
 */
#include "lang/runtime_error.h"

#include "testing/test_file_error.h"

#include <gtest/gtest.h>

#include <cerrno>

namespace lexivane {
namespace {

struct ErrnoCase {
    int err;
    int code;
    FileErrorKind kind;
};

void PrintTo(const ErrnoCase& c, std::ostream* os)
{
    *os << "errno " << c.err;
}

class FromErrno : public ::testing::TestWithParam<ErrnoCase> {};

TEST_P(FromErrno, MapsToTheRunTimesCodeAndAKind)
{
    const InOutError error = InOutErrorFromErrno(GetParam().err);
    EXPECT_EQ(error.code(), GetParam().code);
    // Compared by name so that a failed check prints the kinds as text.
    EXPECT_STREQ(testing::KindName(error.kind()), testing::KindName(GetParam().kind));
    EXPECT_EQ(error.systemError(), GetParam().err);
    EXPECT_TRUE(error.path().empty());
}

using K = FileErrorKind;
// EACCES, EROFS and EISDIR share code 5, so only the kind tells them apart. ENOLINK has no code of
// the run time: it keeps its own number, with kind System.
INSTANTIATE_TEST_SUITE_P(
    Errnos, FromErrno,
    ::testing::Values(ErrnoCase{ENOENT, 2, K::NotFound}, ErrnoCase{EACCES, 5, K::NoAccess},
                      ErrnoCase{EPERM, 5, K::NoAccess}, ErrnoCase{EROFS, 5, K::ReadOnlyDisk},
                      ErrnoCase{EISDIR, 5, K::IsFolder}, ErrnoCase{ENOSPC, 112, K::DiskFull},
                      ErrnoCase{EDQUOT, 112, K::DiskFull}, ErrnoCase{ENOTDIR, 3, K::FolderMissing},
                      ErrnoCase{EMFILE, 4, K::System}, ErrnoCase{ENAMETOOLONG, 206, K::NameTooLong},
                      ErrnoCase{ELOOP, 1921, K::LinkLoop}, ErrnoCase{EEXIST, 80, K::Exists},
                      // EIO is 5 on Linux: it must not borrow the code of access denied.
                      ErrnoCase{EIO, 1117, K::System}, ErrnoCase{EPIPE, 109, K::System},
                      ErrnoCase{ENOLINK, ENOLINK, K::System}));

TEST(MakeInOutError, KeepsTheCodeWithNoSystemErrorBehindIt)
{
    struct Case {
        int code;
        FileErrorKind kind;
    };
    // Code 112 gives System here, while ENOSPC gives 112 with DiskFull: the kind cannot be worked
    // out from the code alone.
    for (const Case c : {Case{2, K::NotFound}, Case{100, K::ReadPastEnd}, Case{131, K::NegativeSeek},
                         Case{112, K::System}}) {
        SCOPED_TRACE(c.code);
        const InOutError error = MakeInOutError(c.code);
        EXPECT_EQ(error.code(), c.code);
        EXPECT_STREQ(testing::KindName(error.kind()), testing::KindName(c.kind));
        EXPECT_EQ(error.systemError(), 0);
    }
}

TEST(CodeIsTheRunTimes, NotForAnErrnoThatKeptItsOwnNumber)
{
    EXPECT_TRUE(CodeIsTheRunTimes(InOutErrorFromErrno(ENOENT).error()));
    EXPECT_TRUE(CodeIsTheRunTimes(InOutErrorFromErrno(EMFILE).error()));
    EXPECT_TRUE(CodeIsTheRunTimes(MakeInOutError(ReadPastEndCode).error()));
    // ENETDOWN is 100 on Linux, the run time's code for a read past the end.
    const FileError netDown = InOutErrorFromErrno(ENETDOWN).error();
    EXPECT_EQ(netDown.code, ENETDOWN);
    // The bare number is ambiguous, so the answer has to rest on more of the FileError than its
    // code.
    EXPECT_FALSE(CodeIsTheRunTimes(netDown));
}

TEST(TooLargeError, CarriesTheSizeAndTheLimit)
{
    const InOutError error = TooLargeError(70000000, 67108864);
    EXPECT_EQ(error.code(), FileTooLargeCode);
    EXPECT_EQ(testing::Described(error.error()), "TooLarge 70000000/67108864");
}

TEST(NamingThePath, NamesOnlyAnErrorThatNamesNoFileYet)
{
    try {
        // at() has already named the file, and the wrapper must keep that closer name.
        NamingThePath("outer", [] { throw InOutErrorFromErrno(ENOENT).at("inner"); });
        ADD_FAILURE() << "no error";
    } catch (const InOutError& error) {
        EXPECT_EQ(error.path(), "inner");
    }
    try {
        NamingThePath("outer", [] { throw InOutErrorFromErrno(ENOENT); });
        ADD_FAILURE() << "no error";
    } catch (const InOutError& error) {
        EXPECT_EQ(error.path(), "outer");
    }
}

} // namespace
} // namespace lexivane
