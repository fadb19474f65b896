// The built tool's check: each finding, and the exit codes.

#include "testing/tool_test_fixture.h"

namespace lexivane::testing {
namespace {

using CheckTest = ToolTest;

// A file of one entry given unit by unit, so that a high byte can be set.
std::string GxtWithUnits(const std::string& id, std::u16string units)
{
    // The units stay 16 bits wide all the way into the file, where a std::string text could only
    // give values up to 255.
    return GxtBytesTextsReversed({{id, std::move(units)}});
}

TEST_F(CheckTest, CleanFileExitsZero)
{
    // C7CHARS has 7 characters, the longest key that still leaves a zero byte in the 8-byte field.
    // The first text closes each tilde it opens and names a known key.
    Write("a.gxt", GxtBytes({{"A", "~r~Press ~k~~PED_SPRINT~ for ~1~ ~a~"}, {"B", ""}, {"C7CHARS", "ok"}}));
    const ToolRun run = Run({"check", "a.gxt"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "");
}

// The whole output is compared, so a case also proves that no other rule fires on its file.
TEST_F(CheckTest, EachFinding)
{
    struct Case {
        std::string name;
        // The hidden key bytes case builds its file by hand: 24 is two 12-byte entries, each a
        // 4-byte text offset and an 8-byte key field. The explicit length 8 keeps the zero bytes
        // at which a plain literal would end.
        std::string file;
        std::string findings;
    };
    // Key bytes compare unsigned, so \xe4 sorts after Z. A repeated key is reported as a duplicate
    // only, even where the last A also follows C, and the entry number is the first holder's,
    // counted from 1. Unit 0x0100 has a zero low byte yet does not end the text. Wide units are
    // left out of the glyph count but do count as characters: 0x1A behind 0x0402 stands at
    // character 2. In the font case G holds 32 and 223, the ends of the range, and the literal is
    // split because \x1fc would be one escape.
    const Case cases[] = {
        {"order", GxtBytes({{"B", ""}, {"A", ""}, {"C", ""}}),
         "A: key not in ascending order, after \"B\"\n"},
        {"byte order", GxtBytes({{"\xe4", ""}, {"Z", ""}}),
         "\u00E4: key holds \"\u00E4\" at character 1; the game's keys are A-Z, 0-9 and _\n"
         "Z: key not in ascending order, after \"\u00E4\"\n"},
        {"duplicate", GxtBytes({{"A", ""}, {"B", ""}, {"B", ""}, {"C", ""}, {"A", ""}}),
         "B: duplicate key, also entry 2\nA: duplicate key, also entry 1\n"},
        {"hidden key bytes",
         "TKEY" + Le32(24) + Le32(0) + std::string("AB\0C\0\0\0\0", 8) + Le32(0)
             + std::string("B\0\0\0\0\0\0\x01", 8) + "TDAT" + Le32(2) + Units(""),
         "AB: key field holds bytes after its zero byte; the game never sees them, and they are "
         "not kept on save\n"
         "B: key field holds bytes after its zero byte; the game never sees them, and they are "
         "not kept on save\n"},
        {"eight characters", GxtBytes({{"ABCDEFGH", ""}}),
         "ABCDEFGH: key of 8 characters; the game needs a zero byte within the 8\n"},
        {"wide units", GxtWithUnits("W", {'a', 0x0162, 0xFF63, 'd', 0x0100, 0x3000, 'e'}),
         "W: 4 text unit(s) above 255; the game's font has no glyph for them\n"},
        {"wide units and a control byte", GxtWithUnits("X", {0x0402, 0x1A, 'a', 0x201A}),
         "X: 2 text unit(s) above 255; the game's font has no glyph for them\n"
         "X: 1 byte(s) without a glyph in the game's font (32-223), first \\x1a at character 2\n"},
        {"unknown key name holding a unit above 255",
         GxtWithUnits("N", {'~', 'k', '~', '~', 'G', 0x01ab, '~'}),
         "N: 1 text unit(s) above 255; the game's font has no glyph for them\n"
         "N: unknown key name \"G\\u01ab\"\n"},
        {"long text", GxtBytes({{"L", std::string(256, 'x')}, {"M", std::string(255, 'x')}}),
         "L: text of 256 characters; the game's buffer holds 255\n"},
        {"font",
         GxtBytes({{"F", "ab\x1f"
                         "c\xe0\xff"},
                   {"G", " \xdf"}}),
         "F: 3 byte(s) without a glyph in the game's font (32-223), first \\x1f at character 3\n"},
        {"open tilde", GxtBytes({{"T", "~r~text ~g"}}), "T: tilde left unclosed\n"},
        {"key without name", GxtBytes({{"K", "press ~k~~~ now"}}), "K: key tag without a name\n"},
        {"unknown key", GxtBytes({{"U", "~k~~PED_JUMP~ ~k~~GO_LEFT~ ~k~~ped_sprint~"}}),
         "U: unknown key name \"PED_JUMP\"\nU: unknown key name \"ped_sprint\"\n"},
    };
    for (const Case& c : cases) {
        Write("a.gxt", c.file);
        const ToolRun run = Run({"check", "a.gxt"});
        // Two findings give the same exit code as one.
        EXPECT_EQ(run.exitCode, 1) << c.name;
        EXPECT_EQ(run.out, c.findings) << c.name;
        EXPECT_EQ(run.err, "") << c.name;
    }
}

TEST_F(CheckTest, FileOfTheGameBufferSizeOrMore)
{
    // The game writes a zero byte after the last byte it read, so its 262,144-byte buffer
    // holds a file of 262,143 bytes at most. Bytes after the last text make the odd sizes.
    GxtEntryList entries;
    // Four digits in each number, K1000 to K1599, keep the keys in ascending byte order, and 200
    // characters stay below the limit of 255, so only the file's size can give a finding.
    for (int i = 0; i < 600; ++i)
        entries.emplace_back(std::string("K").append(std::to_string(1000 + i)), std::string(200, 'x'));
    std::string limitFile = GxtBytes(entries);
    // A longer file would be cut by the resize and lose part of its texts, so it must first prove
    // smaller than the limit.
    ASSERT_LT(limitFile.size(), 262143u);
    limitFile.resize(262143, 'z');
    struct Case {
        std::string file;
        std::string findings;
    };
    // 262143 bytes pass, one byte more is the first size reported, and 262143 + 10000 gives the
    // 272143 of the last case.
    const Case cases[] = {
        {limitFile, ""},
        {limitFile + "z", "big.gxt: file of 262144 bytes; the game reads at most 262143\n"},
        {limitFile + std::string(10000, 'z'),
         "big.gxt: file of 272143 bytes; the game reads at most 262143\n"},
    };
    for (const Case& c : cases) {
        Write("big.gxt", c.file);
        const ToolRun run = Run({"check", "big.gxt"});
        EXPECT_EQ(run.exitCode, c.findings.empty() ? 0 : 1) << c.file.size();
        EXPECT_EQ(run.out, c.findings) << c.file.size();
    }
}

// The TDAT size field of a file of two entries, whose texts need 10 bytes, set to `size`.
std::string WithDataSize(std::string file, std::int64_t size)
{
    // With two entries the field stands at 36: 8 bytes of TKEY and its size, 2 * 12 bytes of
    // entries, then the 4 letters of TDAT. Any other number of entries would put it elsewhere.
    file.replace(36, 4, Le32(size));
    return file;
}

TEST_F(CheckTest, DataSizeSmallerThanTheTextsNeed)
{
    // Each text ends in a zero unit, so "ab" takes 3 units or 6 bytes and "c" 2 units or 4 bytes,
    // together the 10 that the findings name.
    const std::string inOrder = GxtBytes({{"A", "ab"}, {"B", "c"}});
    // The first key's text stands last: the furthest text, not the last key's, sets the need.
    const std::string reversed = GxtBytesTextsReversed({{"A", u"ab"}, {"B", u"c"}});
    // Both keys point at offset 0, so the need is the 6 bytes of one text, not 12.
    const std::string shared =
        "TKEY" + Le32(24) + Le32(0) + IdField("A") + Le32(0) + IdField("B") + "TDAT" + Le32(6) + Units("ab");
    const std::string finding = "a.gxt: TDAT size of %s bytes; its texts need %s, so the game reads past "
                                "what it copied; saving the file again writes the right size\n";
    const auto found = [&finding](const std::string& size, const std::string& need) {
        std::string line = finding;
        // The first replacement removes its own %s, so the same search then lands on the second
        // one.
        line.replace(line.find("%s"), 2, size);
        line.replace(line.find("%s"), 2, need);
        return line;
    };
    struct Case {
        std::string name;
        std::string file;
        std::string findings;
    };
    // In the reversed file B's text takes bytes 0 to 3 and A's 4 to 9, so a size of 6 covers the
    // last key's text and still falls short of 10.
    const Case cases[] = {
        {"as written", inOrder, ""},
        {"larger", WithDataSize(inOrder + "zz", 12), ""},
        {"2 short, as earlier versions wrote it", WithDataSize(inOrder, 8), found("8", "10")},
        {"zero", WithDataSize(inOrder, 0), found("0", "10")},
        {"one short", WithDataSize(inOrder, 9), found("9", "10")},
        {"texts reversed, as written", reversed, ""},
        {"texts reversed, the last key's text covered", WithDataSize(reversed, 6), found("6", "10")},
        {"keys sharing a text", shared, ""},
        {"keys sharing a text, short", WithDataSize(shared, 4), found("4", "6")},
        {"no entries", "TKEY" + Le32(0) + "TDAT" + Le32(0), ""},
    };
    for (const Case& c : cases) {
        Write("a.gxt", c.file);
        const ToolRun run = Run({"check", "a.gxt"});
        EXPECT_EQ(run.exitCode, c.findings.empty() ? 0 : 1) << c.name;
        EXPECT_EQ(run.out, c.findings) << c.name;
        EXPECT_EQ(run.err, "") << c.name;
    }
}

TEST_F(CheckTest, SavingAgainClearsTheDataSizeFinding)
{
    // The text form carries identifiers and texts but no sizes, so the import has to work the size
    // out anew instead of passing on the 8.
    Write("a.gxt", WithDataSize(GxtBytes({{"A", "ab"}, {"B", "c"}}), 8));
    ASSERT_EQ(Run({"check", "a.gxt"}).exitCode, 1);
    ASSERT_EQ(Run({"export", "a.gxt", "a.txt"}).exitCode, 0);
    ASSERT_EQ(Run({"import", "a.txt", "b.gxt"}).exitCode, 0);
    const ToolRun run = Run({"check", "b.gxt"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, "");
}

TEST_F(CheckTest, MarkupIsReadInDisplayCharactersFileBytesAsStored)
{
    // File byte 0x7C stands for the tilde.
    Write("char.txt", CharMapLine(126, 124));
    Write("a.gxt", GxtBytes({{"A", "|r"}}));
    // Through the map "|r" reads as "~r", a tag that never closes; with --raw the bar stays an
    // ordinary character and nothing is found.
    EXPECT_EQ(Run({"check", "a.gxt"}).out, "A: tilde left unclosed\n");
    EXPECT_EQ(Run({"check", "--raw", "a.gxt"}).exitCode, 0);
}

TEST_F(CheckTest, SeveralFindingsOfOneEntry)
{
    // Findings of one entry keep a fixed order: key order, key length, glyphs, markup. The tag
    // "~k~~NOPE~" takes 9 characters, which puts \x01 at character 10.
    Write("a.gxt", GxtBytes({{"ZZZZZZZZ", ""}, {"ABCDEFGH", "~k~~NOPE~\x01"}}));
    EXPECT_EQ(Run({"check", "a.gxt"}).out,
              "ZZZZZZZZ: key of 8 characters; the game needs a zero byte within the 8\n"
              "ABCDEFGH: key not in ascending order, after \"ZZZZZZZZ\"\n"
              "ABCDEFGH: key of 8 characters; the game needs a zero byte within the 8\n"
              "ABCDEFGH: 1 byte(s) without a glyph in the game's font (32-223), first \\x01 at character 10\n"
              "ABCDEFGH: unknown key name \"NOPE\"\n");
}

TEST_F(CheckTest, UnreadableFileExitsTwo)
{
    const ToolRun run = Run({"check", "missing.gxt"});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.err, "lexivane-gxt: missing.gxt: file not found\n");
}

} // namespace
} // namespace lexivane::testing
