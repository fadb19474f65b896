// The built tool's compare, and the JSON lines of compare and check read back.

#include "testing/tool_test_fixture.h"

#include <nlohmann/json.hpp>

#include <sstream>

namespace lexivane::testing {
namespace {

using Json = nlohmann::json;

// Google Test runs SetUp anew for every test, so a test may overwrite a.gxt and b.gxt, as the one
// on units above 255 does, without changing what the next test sees.
class CompareTest : public ToolTest {
protected:
    // Several entries must stay silent by default: INTRO and the key with a line break merely
    // differ, EMPTY is empty on both sides, and KEYS has the same key names in another order. DUP
    // pins down duplicates: the first text in a.gxt is "one" and the second "eins", as in b.gxt.
    // Since no same-text line is expected, the first must be the one compared. A new entry here
    // changes the expected lines of the tests that compare these two files.
    void SetUp() override
    {
        // An original and its translation that hold each kind of finding once or twice.
        Write("a.gxt", GxtBytes({{"INTRO", "Welcome"},
                                 {"ONLYA", "x"},
                                 {"SAME", "OK"},
                                 {"EMPTY", ""},
                                 {"CASH", "~1~ dollars for ~a~"},
                                 {"KEYS", "Press ~k~~PED_SPRINT~ or ~k~~GO_LEFT~"},
                                 {"KEY2", "Press ~k~~PED_SPRINT~"},
                                 {"BOTH", "~1~ ~k~~GO_LEFT~"},
                                 {"DUP", "one"},
                                 {"DUP", "eins"},
                                 {"A\nB", "line"}}));
        // The shared keys stand in reverse order, so output that followed this file instead of
        // a.gxt would fail the order checks.
        Write("b.gxt", GxtBytes({{"ONLYB", "y"},
                                 {"A\nB", "Zeile"},
                                 {"DUP", "eins"},
                                 {"BOTH", "~k~~GO_RIGHT~"},
                                 {"KEY2", "Dr\xfc"
                                          "cke ~k~~PED_JUMPING~"},
                                 {"KEYS", "~k~~GO_LEFT~ oder ~k~~PED_SPRINT~"},
                                 {"CASH", "~a~ bekommt ~1~ Dollar"},
                                 {"EMPTY", ""},
                                 {"SAME", "OK"},
                                 {"INTRO", "Willkommen"}}));
    }
};

// Expected lines of the text form, kept apart so that each case can join the ones its options let
// through.
const std::string OnlyA = "ONLYA: only in a.gxt\n";
const std::string Same = "SAME: same text in a.gxt and b.gxt\n";
// Placeholders are compared in order: both texts hold ~1~ and ~a~ once, yet the swap is a finding.
// For key names order does not count, which is why KEYS has no line here.
const std::string Cash = "CASH: placeholders ~1~~a~ in a.gxt, ~a~~1~ in b.gxt\n";
const std::string Key2 = "KEY2: key names PED_SPRINT in a.gxt, PED_JUMPING in b.gxt\n";
// One entry can give two findings. BOTH loses a placeholder and changes a key name, and the
// placeholder line comes first.
const std::string BothPlaceholders = "BOTH: placeholders ~1~ in a.gxt, none in b.gxt\n";
const std::string BothKeys = "BOTH: key names GO_LEFT in a.gxt, GO_RIGHT in b.gxt\n";
const std::string OnlyB = "ONLYB: only in b.gxt\n";

// Filtering with --only must keep the relative order of the lines, so each filtered case is a
// subsequence of the full list.
TEST_F(CompareTest, EachKindInTheFirstFilesOrderThenWhatOnlyTheSecondHolds)
{
    struct Case {
        std::vector<std::string> options;
        std::string out;
    };
    // The cases mix both spellings of an option, a separate value and one after an equals sign.
    // The first and last expect the same output, which fixes text as the default format.
    const Case cases[] = {
        {{}, OnlyA + Same + Cash + Key2 + BothPlaceholders + BothKeys + OnlyB},
        {{"--only", "only-in-a"}, OnlyA},
        {{"--only=only-in-b"}, OnlyB},
        {{"--only", "same-text"}, Same},
        {{"--only", "placeholders"}, Cash + BothPlaceholders},
        {{"--only", "key-names"}, Key2 + BothKeys},
        {{"--format=text"}, OnlyA + Same + Cash + Key2 + BothPlaceholders + BothKeys + OnlyB},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = {"compare"};
        // Options go between the command and its operands here; the test of usage errors also puts
        // one after the files.
        args.insert(args.end(), c.options.begin(), c.options.end());
        args.insert(args.end(), {"a.gxt", "b.gxt"});
        const ToolRun run = Run(args);
        // Findings alone give exit code 1; 0 means none and 2 an error.
        EXPECT_EQ(run.exitCode, 1) << ::testing::PrintToString(c.options);
        EXPECT_EQ(run.out, c.out) << ::testing::PrintToString(c.options);
        EXPECT_EQ(run.err, "");
    }
}

// INTRO in the fixture differs without being listed, because differing texts are normal between an
// original and its translation. This kind is for two versions of one file.
TEST_F(CompareTest, ChangedTextsOfTwoVersionsOnlyWhenAsked)
{
    // A is unchanged, B changes its wording, C goes from empty to filled and D the other way. An
    // empty side therefore counts as a change, although two empty texts are not reported as the
    // same.
    Write("v1.gxt", GxtBytes({{"A", "same"}, {"B", "old \"text\""}, {"C", ""}, {"D", "gone"}}));
    Write("v2.gxt", GxtBytes({{"A", "same"}, {"B", "new\ttext"}, {"C", "filled"}, {"D", ""}}));
    const ToolRun run = Run({"compare", "--raw", "--only", "changed", "v1.gxt", "v2.gxt"});
    EXPECT_EQ(run.exitCode, 1);
    // Inner quotation marks are printed as they are, while the tab becomes a backslash and a t, so
    // a finding stays on one line.
    EXPECT_EQ(run.out, "B: text \"old \"text\"\" in v1.gxt, \"new\\ttext\" in v2.gxt\n"
                       "C: text \"\" in v1.gxt, \"filled\" in v2.gxt\n"
                       "D: text \"gone\" in v1.gxt, \"\" in v2.gxt\n");
    // Without --only, a translation's texts are not all listed as changed.
    EXPECT_EQ(Run({"compare", "--raw", "v1.gxt", "v2.gxt"}).out, "A: same text in v1.gxt and v2.gxt\n");
    // With the filter set, A's same text is no longer a finding, so a file compared with itself
    // gives 0 here but 1 without the filter.
    EXPECT_EQ(Run({"compare", "--raw", "--only", "changed", "v1.gxt", "v1.gxt"}).exitCode, 0);
}

TEST_F(CompareTest, TheOtherWayRoundAndAFileWithItself)
{
    // The a and b in the kinds mean the first and second operand, not file names: with b.gxt
    // first, only-in-a lists ONLYB.
    const ToolRun reverse = Run({"compare", "--only", "only-in-a", "b.gxt", "a.gxt"});
    EXPECT_EQ(reverse.exitCode, 1);
    EXPECT_EQ(reverse.out, "ONLYB: only in b.gxt\n");
    EXPECT_EQ(Run({"compare", "--only", "only-in-b", "b.gxt", "a.gxt"}).out, "ONLYA: only in a.gxt\n");

    // Every non-empty text of a file is the same as itself, and nothing else is found.
    Write("c.gxt", GxtBytes({{"X", "~1~"}, {"Y", ""}}));
    const ToolRun self = Run({"compare", "c.gxt", "c.gxt"});
    EXPECT_EQ(self.exitCode, 1);
    EXPECT_EQ(self.out, "X: same text in c.gxt and c.gxt\n");
    // Both texts differ from those in c.gxt, but X keeps its placeholder ~1~ and Y has no markup.
    // Nothing is left to report, so the exit code is 0 despite the changes.
    Write("d.gxt", GxtBytes({{"Y", "y"}, {"X", "~1~!"}}));
    const ToolRun clean = Run({"compare", "c.gxt", "d.gxt"});
    EXPECT_EQ(clean.exitCode, 0);
    EXPECT_EQ(clean.out, "");
}

// The map turns byte 124, the vertical bar, into character 126, the tilde, so |1| is a placeholder
// once decoded. No option names char.txt, so the first run shows that it is applied by default.
// With --raw the bars stay plain text and the two differing texts give no finding.
TEST_F(CompareTest, MarkupIsReadInDisplayCharacters)
{
    // File byte 0x7C stands for the tilde.
    Write("char.txt", CharMapLine(126, 124));
    Write("m.gxt", GxtBytes({{"P", "|1| left"}}));
    Write("n.gxt", GxtBytes({{"P", "links"}}));
    EXPECT_EQ(Run({"compare", "m.gxt", "n.gxt"}).out, "P: placeholders ~1~ in m.gxt, none in n.gxt\n");
    EXPECT_EQ(Run({"compare", "--raw", "m.gxt", "n.gxt"}).exitCode, 0);
}

TEST_F(CompareTest, UsageAndReadErrorsExitTwoWithoutFindings)
{
    // The wrong fourth letter makes the key block unrecognisable, which gives a read error rather
    // than a usage error.
    Write("bad.gxt", "TKEZ" + Le32(0) + "TDAT" + Le32(0));
    struct Case {
        std::vector<std::string> args;
        std::string err;
    };
    // Options belong to commands: compare knows --only and --format but not --sort, check refuses
    // --only and list refuses --format. An --only at the very end has no value left to take.
    const Case cases[] = {
        {{"compare", "a.gxt"}, "lexivane-gxt: usage: lexivane-gxt compare A B\n"},
        {{"compare", "a.gxt", "b.gxt", "c.gxt"}, "lexivane-gxt: usage: lexivane-gxt compare A B\n"},
        {{"compare", "--only", "typo", "a.gxt", "b.gxt"},
         "lexivane-gxt: unknown kind 'typo'; one of only-in-a, only-in-b, same-text, placeholders, "
         "key-names, changed\n"},
        {{"compare", "a.gxt", "b.gxt", "--only"}, "lexivane-gxt: --only needs a KIND\n"},
        {{"compare", "--format=xml", "a.gxt", "b.gxt"}, "lexivane-gxt: unknown format 'xml'; text or json\n"},
        {{"compare", "--sort", "a.gxt", "b.gxt"}, "lexivane-gxt: unknown option '--sort'\n"},
        {{"check", "--only", "key-names", "a.gxt"}, "lexivane-gxt: unknown option '--only'\n"},
        {{"list", "--format=json", "a.gxt"}, "lexivane-gxt: unknown option '--format=json'\n"},
    };
    for (const Case& c : cases) {
        const ToolRun run = Run(c.args);
        EXPECT_EQ(run.exitCode, 2) << ::testing::PrintToString(c.args);
        EXPECT_EQ(run.out, "");
        // Only the message before the hint starting with "Try '" is compared. Without a hint, find
        // returns npos and substr keeps the whole text.
        EXPECT_EQ(run.err.substr(0, run.err.find("Try '")), c.err) << ::testing::PrintToString(c.args);
    }
    // Both files are unreadable and both are named, so the tool must not stop at the first
    // failure.
    const ToolRun unread = Run({"compare", "missing.gxt", "bad.gxt"});
    EXPECT_EQ(unread.exitCode, 2);
    EXPECT_EQ(unread.out, "");
    EXPECT_EQ(unread.err, "lexivane-gxt: missing.gxt: file not found\n"
                          "lexivane-gxt: bad.gxt: not a language file: TKEY not found\n");
}

// Parses each output line as a JSON value of its own. Empty output gives an empty vector, while a
// blank or malformed line makes parse throw and so fails the test.
std::vector<Json> JsonLines(const std::string& out)
{
    std::vector<Json> lines;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);)
        lines.push_back(Json::parse(line));
    return lines;
}

// The identifier is a Json value rather than a string so that a finding about a whole file can
// pass null. Objects of this type compare by content, not by the order of their fields, so field
// order needs a check on the raw output.
Json Finding(const std::string& file, const Json& identifier, const std::string& kind,
             const std::string& detail)
{
    return {{"file", file}, {"identifier", identifier}, {"kind", kind}, {"detail", detail}};
}

// Takes the finding by value and returns the extended copy. Since whole objects are compared, a
// finding built without this helper also asserts that file_bytes is absent.
Json WithFileBytes(Json finding, const std::string& hex)
{
    finding["file_bytes"] = hex;
    return finding;
}

TEST_F(CompareTest, JsonLinesReadBack)
{
    const ToolRun run = Run({"compare", "--format", "json", "a.gxt", "b.gxt"});
    EXPECT_EQ(run.exitCode, 1);
    // The file field is a.gxt only for what is missing from the second file; each other finding
    // names b.gxt. The detail is the text form's line without its key and colon.
    const std::vector<Json> expected = {
        Finding("a.gxt", "ONLYA", "only-in-a", "only in a.gxt"),
        Finding("b.gxt", "SAME", "same-text", "same text in a.gxt and b.gxt"),
        Finding("b.gxt", "CASH", "placeholders", "placeholders ~1~~a~ in a.gxt, ~a~~1~ in b.gxt"),
        Finding("b.gxt", "KEY2", "key-names", "key names PED_SPRINT in a.gxt, PED_JUMPING in b.gxt"),
        Finding("b.gxt", "BOTH", "placeholders", "placeholders ~1~ in a.gxt, none in b.gxt"),
        Finding("b.gxt", "BOTH", "key-names", "key names GO_LEFT in a.gxt, GO_RIGHT in b.gxt"),
        Finding("b.gxt", "ONLYB", "only-in-b", "only in b.gxt"),
    };
    EXPECT_EQ(JsonLines(run.out), expected);
    // The fields stand in one order on every line.
    EXPECT_EQ(run.out.rfind("{\"file\":\"a.gxt\",\"identifier\":\"ONLYA\",\"kind\":", 0), 0u) << run.out;
    EXPECT_EQ(JsonLines(Run({"compare", "--format=json", "--only=same-text", "a.gxt", "b.gxt"}).out),
              std::vector<Json>{expected[1]});
}

TEST_F(CompareTest, UnitsAbove255AreWrittenAsTheTextFormWritesThemAndTold)
{
    struct Case {
        std::string name;
        std::u16string a;
        std::u16string b;
        std::string out;
    };
    const Case cases[] = {
        {"key name", u"~k~~GO\u01ab~", u"~k~~GO_LEFT~",
         "K: key names GO\\u01ab in a.gxt, GO_LEFT in b.gxt\n"},
        {"key names told apart by a unit alone", u"~k~~X\u0162~ ~k~~GO_BACK~", u"~k~~GO_BACK~ ~k~~X\u0163~",
         "K: key names X\\u0162 GO_BACK in a.gxt, GO_BACK X\\u0163 in b.gxt\n"},
        {"a real SUB beside a unit", u"a ~k~~\u001a\u3000~", u"b ~k~~\u3000\u001a~",
         "K: key names \\x1a\\u3000 in a.gxt, \\u3000\\x1a in b.gxt\n"},
        {"same key names in another order", u"~k~~\u0100~ ~k~~GO_LEFT~", u"~k~~GO_LEFT~ ~k~~\u0100~", ""},
        {"texts told apart by a unit alone", u"\u0162a", u"\u0163a", ""},
        {"the same units", u"\u0162a", u"\u0162a", "K: same text in a.gxt and b.gxt\n"},
    };
    for (const Case& c : cases) {
        Write("a.gxt", GxtBytesTextsReversed({{"K", c.a}}));
        Write("b.gxt", GxtBytesTextsReversed({{"K", c.b}}));
        const ToolRun run = Run({"compare", "--raw", "a.gxt", "b.gxt"});
        EXPECT_EQ(run.out, c.out) << c.name;
        EXPECT_EQ(run.exitCode, c.out.empty() ? 0 : 1) << c.name;
        EXPECT_EQ(run.err, "") << c.name;
    }
}

TEST_F(CompareTest, CheckJsonLinesOfSeveralFilesReadBack)
{
    GxtEntryList large;
    // The texts alone exceed the limit: 600 texts of 220 two-byte units make 264000 bytes, against
    // 262143. At 220 characters they stay clear of the text-length finding, and the four-digit
    // numbers keep the keys ascending, so file-size is the only finding.
    for (int i = 0; i < 600; ++i)
        large.emplace_back("K" + std::to_string(1000 + i), std::string(220, 'x'));
    const std::string largeBytes = GxtBytes(large);
    Write("big.gxt", largeBytes);
    Write("keys.gxt", GxtBytes({{"B", "~k~~NOPE~"}, {"A\t\"", "~"}}));
    Write("clean.gxt", GxtBytes({{"A", "fine"}}));
    Write("\xff.gxt", GxtBytes({{"ABCDEFGH", ""}}));

    const ToolRun run = Run({"check", "--format=json", "clean.gxt", "big.gxt", "keys.gxt", "\xff.gxt"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, "");
    // Findings follow the order of the files on the command line, then that of the entries.
    // clean.gxt comes first and adds no line. The size finding concerns no entry, so its
    // identifier is null. The tab in the second key appears in its escaped form, counts as a
    // blank, and character positions start at 1.
    const std::vector<Json> expected = {
        Finding("big.gxt", nullptr, "file-size",
                "file of " + std::to_string(largeBytes.size()) + " bytes; the game reads at most 262143"),
        Finding("keys.gxt", "B", "unknown-key", "unknown key name \"NOPE\""),
        Finding("keys.gxt", "A\\t\"", "key-order", "key not in ascending order, after \"B\""),
        Finding("keys.gxt", "A\\t\"", "key-blank",
                "key holds a blank at character 2; the game never asks for it"),
        Finding("keys.gxt", "A\\t\"", "open-tilde", "tilde left unclosed"),
        // A file name that is not UTF-8 keeps its place, its bad byte replaced, and its bytes
        // come beside it.
        WithFileBytes(Finding("\xEF\xBF\xBD.gxt", "ABCDEFGH", "key-length",
                              "key of 8 characters; the game needs a zero byte within the 8"),
                      "ff2e677874"),
    };
    EXPECT_EQ(JsonLines(run.out), expected);

    // One file, and no findings: no lines.
    EXPECT_EQ(JsonLines(Run({"check", "--format", "json", "keys.gxt"}).out),
              (std::vector<Json>{expected[1], expected[2], expected[3], expected[4]}));
    const ToolRun clean = Run({"check", "--format=json", "clean.gxt", "clean.gxt"});
    EXPECT_EQ(clean.exitCode, 0);
    EXPECT_EQ(clean.out, "");
}

TEST_F(CompareTest, EachCheckFindingHasItsKind)
{
    GxtEntryList large;
    for (int i = 0; i < 600; ++i)
        large.emplace_back("K" + std::to_string(1000 + i), std::string(220, 'x'));
    struct Case {
        std::string file;
        std::vector<std::string> kinds;
    };
    // Each file is built to trigger its own kind and no other. The handmade ones have a key block
    // of 12 bytes: a four-byte text offset and an eight-byte name. The data-size case declares 2
    // bytes, room for one unit, but holds two. The hidden-key-bytes name has a C after its zero
    // byte, and needs the explicit length 8 because the literal would otherwise end at that zero.
    // In the last case GO_LEFT is known, so only the two names around it are reported.
    const Case cases[] = {
        {GxtBytes(large), {"file-size"}},
        {"TKEY" + Le32(12) + Le32(0) + IdField("S") + "TDAT" + Le32(2) + Units("ab"), {"data-size"}},
        {GxtBytes({{"A", ""}, {"A", ""}}), {"duplicate-key"}},
        {GxtBytes({{"B", ""}, {"A", ""}}), {"key-order"}},
        {"TKEY" + Le32(12) + Le32(0) + std::string("AB\0C\0\0\0\0", 8) + "TDAT" + Le32(2)
             + std::string(2, '\0'),
         {"hidden-key-bytes"}},
        {GxtBytes({{"ABCDEFGH", ""}}), {"key-length"}},
        {"TKEY" + Le32(12) + Le32(0) + IdField("W") + "TDAT" + Le32(4) + std::string("a\x01\0\0", 4),
         {"wide-units"}},
        {GxtBytes({{"L", std::string(256, 'x')}}), {"text-length"}},
        {GxtBytes({{"F", "\x01"}}), {"font-glyphs"}},
        {GxtBytes({{"T", "~r"}}), {"open-tilde"}},
        {GxtBytes({{"K", "~k~~~"}}), {"key-without-name"}},
        {GxtBytes({{"U", "~k~~NOPE~ ~k~~GO_LEFT~ ~k~~ALSO~"}}), {"unknown-key", "unknown-key"}},
    };
    for (const Case& c : cases) {
        Write("k.gxt", c.file);
        const ToolRun run = Run({"check", "--raw", "--format=json", "k.gxt"});
        std::vector<std::string> kinds;
        for (const Json& line : JsonLines(run.out)) {
            EXPECT_EQ(line.at("file"), "k.gxt");
            kinds.push_back(line.at("kind"));
        }
        // The whole list is compared, so an extra finding fails the case as much as a missing one.
        EXPECT_EQ(kinds, c.kinds) << run.out;
        EXPECT_EQ(run.exitCode, 1) << run.out;
    }
}

} // namespace
} // namespace lexivane::testing
