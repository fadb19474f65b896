// The tool's words for errors: English unless the locale asks for German, and each error
// named as what it is.

#include "lang/entry_table.h"
#include "lang/runtime_error.h"
#include "testing/tool_test_fixture.h"
#include "tools/error_words.h"

#include <cerrno>
#include <unistd.h>

namespace lexivane::testing {
namespace {

using ErrorMessagesTest = ToolTest;
using Environment = std::map<std::string, std::optional<std::string>>;

// Each case runs the same failing command under other variables and reads the chosen language off
// the message. The "LC_ALL before both" case shows that a value which is not German also settles
// the matter, and the last one that an empty value does not.
TEST_F(ErrorMessagesTest, TheLocaleChoosesTheLanguageAsPosixOrdersItsVariables)
{
    const std::string english = "lexivane-gxt: missing.gxt: file not found\n";
    const std::string german = "lexivane-gxt: missing.gxt: Datei nicht gefunden\n";
    struct Case {
        const char* name;
        Environment environment;
        // Refers to one of the two strings above, so they must stay alive as long as the cases.
        const std::string& err;
    };
    const Case cases[] = {
        {"none set", {}, english},
        {"LANG German", {{"LANG", "de_DE.UTF-8"}}, german},
        {"LANG English", {{"LANG", "en_GB.UTF-8"}}, english},
        {"LANG C", {{"LANG", "C.UTF-8"}}, english},
        {"LC_MESSAGES before LANG", {{"LC_MESSAGES", "de_AT"}, {"LANG", "en_US.UTF-8"}}, german},
        {"LC_ALL before both", {{"LC_ALL", "C"}, {"LC_MESSAGES", "de_DE"}, {"LANG", "de_DE"}}, english},
        {"LC_ALL German", {{"LC_ALL", "de_CH.UTF-8"}, {"LANG", "en_US"}}, german},
        {"an empty one is skipped", {{"LC_ALL", ""}, {"LC_MESSAGES", "de_DE.UTF-8"}}, german},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ToolRun run = Run({"list", "missing.gxt"}, c.environment);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_EQ(run.err, c.err);
    }
}

TEST_F(ErrorMessagesTest, EachErrorInEitherLanguage)
{
    Write("a.gxt", GxtBytes({{"A", "x"}}));
    // One wrong letter, TKEZ for TKEY, is enough for the file to be refused.
    Write("bad.gxt", "TKEZ" + Le32(0) + "TDAT" + Le32(0));
    // Just a block name and a size, that of one entry too many at 12 bytes each. No entries
    // follow, so the refusal has to come from the size alone.
    Write("many.gxt", "TKEY" + Le32(12 * (MaxEntries + 1)));
    Write("in.txt", "B\ty\n");
    Write("broken.txt", "065 066\r\n06x 070\r\n");
    struct Case {
        std::vector<std::string> args;
        std::string english;
        std::string german;
    };
    const std::string entries = std::to_string(MaxEntries + 1);
    const std::string most = std::to_string(MaxEntries);
    const Case cases[] = {
        {{"list", "bad.gxt"},
         "bad.gxt: not a language file: TKEY not found",
         "bad.gxt: Ungültige Sprachdatei! TKEY nicht gefunden!"},
        {{"list", "many.gxt"},
         "many.gxt: not a language file: too many entries: " + entries + " (at most " + most + ")",
         "many.gxt: Ungültige Sprachdatei! Zu viele Einträge: " + entries + " (höchstens " + most + ")!"},
        {{"list", "."}, ".: access denied (is a folder)", ".: Dateizugriff verweigert (ist ein Ordner)"},
        {{"show", "--charmap", "broken.txt", "a.gxt", "A"},
         "broken.txt: line 2: '06x' is not a valid number",
         "broken.txt: Zeile 2: '06x' ist kein gültiger Integerwert"},
    };
    // Both runs use the same arguments. The one without an environment must answer in English, so
    // a German locale on the machine running the test must not reach the tool.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.english);
        EXPECT_EQ(Run(c.args).err, "lexivane-gxt: " + c.english + "\n");
        EXPECT_EQ(Run(c.args, {{"LANG", "de_DE.UTF-8"}}).err, "lexivane-gxt: " + c.german + "\n");
    }
}

// /proc makes no file beside its own, so its files are never replaced; root may open one
// for writing, anyone else is refused at the opening.
TEST_F(ErrorMessagesTest, WritingIntoProcSaysItCannotBeReplacedOrIsDenied)
{
    Write("in.txt", "B\ty\n");
    const ToolRun run = Run({"import", "in.txt", "/proc/version"});
    EXPECT_EQ(run.exitCode, 2);
    const std::string reason = ::geteuid() == 0 ? "cannot be replaced" : "permission denied";
    EXPECT_EQ(run.err, "lexivane-gxt: /proc/version: access denied (" + reason + ")\n");
}

TEST_F(ErrorMessagesTest, AnEmptyIdentifierIsNamedAsSuch)
{
    Write("a.gxt", GxtBytes({{"A", "x"}}));
    // The file itself reads well, so this is exit code 1 and not the 2 of a file that cannot be
    // read.
    const ToolRun run = Run({"show", "a.gxt", ""});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, "lexivane-gxt: a.gxt: the identifier is empty; no entry has an empty one\n");
    EXPECT_EQ(run.out, "");
}

TEST_F(ErrorMessagesTest, ACharMapReadInPartIsNamedLineByLine)
{
    Write("a.gxt", GxtBytes({{"A", "x"}}));
    std::string map = "300 065\r\n";
    for (int line = 2; line <= CharMapPairs; ++line)
        map += CharMapLine(65, 65);
    Write("char.txt", map + CharMapLine(66, 66) + CharMapLine(67, 67));
    const ToolRun run = Run({"show", "a.gxt", "A"});
    // Warnings about the map neither fail the command nor keep the entry from being shown.
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, "x\n");
    EXPECT_EQ(run.err,
              "lexivane-gxt: char.txt: warning: line 1: 300 is not a byte (0 to 255); only its lowest 8 "
              "bits count\n"
              "lexivane-gxt: char.txt: warning: line 128 and those after it are ignored: only the first "
              "127 lines are read\n");
    EXPECT_EQ(
        Run({"show", "a.gxt", "A"}, {{"LANG", "de_DE.UTF-8"}}).err,
        "lexivane-gxt: char.txt: Warnung: Zeile 1: 300 ist kein Byte (0 bis 255); es zählen nur die unteren "
        "8 Bits\n"
        "lexivane-gxt: char.txt: Warnung: Zeile 128 und die folgenden bleiben unbeachtet: nur die ersten 127 "
        "Zeilen werden gelesen\n");
}

TEST(ErrorWords, AFileCreatedMeanwhileAsksToTryAgain)
{
    // The words are asked for directly with the language as an argument, so neither a real file
    // nor the environment plays a part.
    const FileError error = InOutErrorFromErrno(EEXIST).error();
    EXPECT_EQ(FileErrorWords(error, ToolLanguage::English),
              "I/O error 80 (another program created it meanwhile, try again)");
    EXPECT_EQ(
        FileErrorWords(error, ToolLanguage::German),
        "E/A-Fehler 80 (ein anderes Programm hat sie inzwischen angelegt, bitte noch einmal versuchen)");
}

// The size and limit must be printed as the error carries them. ENETDOWN, 100 on Linux, has no
// words in the tool's own tables, so the headline falls back to the number and the brackets hold
// the system's text.
TEST(ErrorWords, NumbersComeFromTheError)
{
    const FileError error = TooLargeError(70000000, 1234).error();
    EXPECT_EQ(FileErrorWords(error, ToolLanguage::English), "file too large: 70000000 bytes (at most 1234)");
    EXPECT_EQ(FileErrorWords(error, ToolLanguage::German), "Datei zu groß: 70000000 Bytes (höchstens 1234)");
    // An errno without a code of its own keeps its number and borrows no other code's words.
    EXPECT_EQ(FileErrorWords(InOutErrorFromErrno(ENETDOWN).error(), ToolLanguage::English),
              "I/O error 100 (Network is down)");
}

} // namespace
} // namespace lexivane::testing
