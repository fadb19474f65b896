#include "lang/runtime_error.h"

#include <gtest/gtest.h>

#include <cerrno>

namespace lexivane {
namespace {

struct ErrnoCase {
    int err;
    int code;
    std::string message;
};

void PrintTo(const ErrnoCase& c, std::ostream* os)
{
    *os << "errno " << c.err;
}


class FromErrno : public ::testing::TestWithParam<ErrnoCase> {};

TEST_P(FromErrno, MapsToTheRunTimesCodeAndText)
{
    const InOutError error = InOutErrorFromErrno(GetParam().err);
    EXPECT_EQ(error.code(), GetParam().code);
    EXPECT_EQ(std::string(error.what()), GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(
    Errnos, FromErrno,
    ::testing::Values(ErrnoCase{ENOENT, 2, "Datei nicht gefunden"}, ErrnoCase{EACCES, 5, "Dateizugriff verweigert"},
                      ErrnoCase{EPERM, 5, "Dateizugriff verweigert"}, ErrnoCase{EROFS, 5, "Dateizugriff verweigert"},
                      ErrnoCase{EISDIR, 5, "Dateizugriff verweigert"}, ErrnoCase{ENOSPC, 112, "E/A-Fehler 112"},
                      ErrnoCase{EDQUOT, 112, "E/A-Fehler 112"}, ErrnoCase{ENOTDIR, 3, "E/A-Fehler 3"},
                      ErrnoCase{EMFILE, 4, "E/A-Fehler 4"},
                      // EIO is 5 on Linux: it must not borrow the text of access denied.
                      ErrnoCase{EIO, 1117, "E/A-Fehler 1117"}, ErrnoCase{EPIPE, 109, "E/A-Fehler 109"},
                      ErrnoCase{ENOLINK, ENOLINK, "E/A-Fehler " + std::to_string(ENOLINK)}));

TEST(ReasonText, GivesThePlainReasonInEitherLanguage)
{
    struct Case {
        int err;
        std::string german;
        std::string english;
    };
    const Case cases[] = {
        {ENOSPC, "Datenträger voll", "disk full"},
        {EDQUOT, "Datenträger voll", "disk full"},
        {EISDIR, "ist ein Ordner", "is a folder"},
        {ENOTDIR, "Ordner fehlt", "folder does not exist"},
        {ENOENT, "", ""},
        {EACCES, "keine Berechtigung", "permission denied"},
        {EROFS, "Datenträger schreibgeschützt", "read-only file system"},
        {ENAMETOOLONG, "Name zu lang", "name too long"},
        {ELOOP, "Verknüpfungen im Kreis", "loop of links"},
        // No words of its own: the system's, in both languages.
        {EIO, "Input/output error", "Input/output error"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.err);
        const InOutError error = InOutErrorFromErrno(c.err);
        EXPECT_EQ(error.systemError(), c.err);
        EXPECT_EQ(ReasonText(error, ReasonLanguage::German), c.german);
        EXPECT_EQ(ReasonText(error, ReasonLanguage::English), c.english);
    }
    EXPECT_EQ(ReasonText(MakeInOutError(ReadPastEndCode), ReasonLanguage::English), "");
}

TEST(InOutMessage, GivesTheRunTimesWords)
{
    EXPECT_EQ(InOutMessage(2), "Datei nicht gefunden");
    EXPECT_EQ(InOutMessage(5), "Dateizugriff verweigert");
    EXPECT_EQ(InOutMessage(100), "Versuch hinter dem Dateiende zu lesen");
    EXPECT_EQ(InOutMessage(131), "E/A-Fehler 131");
    EXPECT_EQ(MakeInOutError(100).code(), 100);
}

} // namespace
} // namespace lexivane
