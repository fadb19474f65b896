/*
 * Tests the text form in both directions: bytes and units written as escaped UTF-8 fields and
 * lines, and such lines parsed back into entries or refused with a line number and a reason.
 * Export, decode and parse tests compare with literal spellings, bytes and messages, while the
 * round-trip tests feed the writer's own output to the parser. The mapped decoder is held against
 * a slow reference, built here on DecodeTextFormUnits, that handles one element at a time. Random
 * input comes from fixed seeds, so a failure repeats.
 */
#include "tools/text_form.h"

#include "lang/unit_char_map.h"

#include <gtest/gtest.h>

#include <random>

namespace lexivane {
namespace {

// The writer appends to its argument, so each call starts from an empty string to get this field's
// spelling alone.
std::string Field(std::string_view bytes)
{
    std::string out;
    AppendTextFormField(out, bytes);
    return out;
}

std::string Identifier(std::string_view bytes)
{
    std::string out;
    AppendTextFormIdentifier(out, bytes);
    return out;
}

TEST(TextFormExport, EscapeTable)
{
    struct Case {
        std::string bytes;
        std::string written;
    };
    // Bytes are read as Windows-1252: 0x80 becomes U+20AC and 0x9f becomes U+0178, but 0x81, 0x8d,
    // 0x8f, 0x90 and 0x9d have no character there and are written as \xhh. TAB and LF must be
    // escaped because raw ones separate the fields and end the line.
    const Case cases[] = {
        {"plain text ~r~ #1", "plain text ~r~ #1"},
        {"a\\b", "a\\\\b"},
        {"\t\n\r", "\\t\\n\\r"},
        {std::string("\x01\x1b\x1f", 3), "\\x01\\x1b\\x1f"},
        {"\x7f", "\\x7f"},
        {"\x81\x8d\x8f\x90\x9d", "\\x81\\x8d\\x8f\\x90\\x9d"},
        {"\x80", "\u20AC"},
        {"\x9f", "\u0178"},
        {"\xa0", "\u00A0"},
        {"\xe4\xf6\xfc\xdf", "\u00E4\u00F6\u00FC\u00DF"},
        {"\xff", "\u00FF"},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Field(c.bytes), c.written) << c.written;
}

TEST(TextFormExport, EveryByteAnywhereInALongRunIsSpelledAsAlone)
{
    // Longer than two of the blocks plain bytes are looked for in.
    std::string plain;
    // Grows by 20 characters at a time, so the run ends at 160, not 150.
    while (plain.size() < 150)
        plain += "0123456789ABCDEFGHIJ";
    for (int b = 0; b < 256; ++b) {
        const std::string one(1, static_cast<char>(b));
        // The last position is plain.size(), which puts the byte after the whole run.
        for (std::size_t at = 0; at <= plain.size(); ++at) {
            std::string bytes = plain;
            bytes.insert(at, one);
            // The expected text takes the byte's spelling from Field itself, so this proves only
            // that position makes no difference; the spellings themselves are pinned by
            // EscapeTable.
            EXPECT_EQ(Field(bytes), plain.substr(0, at) + Field(one) + plain.substr(at)) << b << " at " << at;
        }
    }
}

TEST(TextFormExport, LeadingHashOfAnIdentifierOnly)
{
    // A line that starts with a raw '#' is read as a comment, so an identifier's first '#' must be
    // escaped or its entry would be lost. Later ones cannot start a line, and neither can a text,
    // which follows the TAB.
    EXPECT_EQ(Identifier("#AB"), "\\x23AB");
    EXPECT_EQ(Identifier("A#B"), "A#B");
    EXPECT_EQ(Identifier("##"), "\\x23#");
    EXPECT_EQ(Field("#AB"), "#AB");
}

TEST(TextFormExport, Line)
{
    std::string out;
    // The TAB inside the identifier becomes \t and the LF inside the text \n, which leaves one raw
    // TAB as the separator and one raw LF as the line's end.
    AppendTextFormLine(out, "#X\t", "a\nb");
    EXPECT_EQ(out, "\\x23X\\t\ta\\nb\n");
}

TEST(TextFormExport, UnitsAbove255AsUnitEscapes)
{
    // One unit for each byte; the bytes under a unit above 255 are its stand-in.
    struct Case {
        std::string bytes;
        std::u16string units;
        std::string field;
    };
    const Case cases[] = {
        {"\x1a"
         "a\x1a",
         u"\u0402a\u201a", "\\u0402a\\u201a"},
        {"\x1a\x1a\n", u"\u3000\u0100\n", "\\u3000\\u0100\\n"},
        {"\\\x1a\xe4", u"\\\uffff\u00e4", "\\\\\\uffff\u00E4"},
        // A real SUB byte stays a byte escape.
        {"\x1a\x1a", u"\u001a\u0410", "\\x1a\\u0410"},
        {"plain", u"", "plain"},
    };
    for (const Case& c : cases) {
        std::string out;
        AppendTextFormField(out, c.bytes, c.units);
        EXPECT_EQ(out, c.field) << c.field;
    }
}

TEST(TextFormParse, UnitEscapesInEitherCase)
{
    const TextFormParse parsed = ParseTextForm("W\t\\u0402a\\u201A\\uFFff\\u0100\n"
                                               "N\t\\x1a\u00e4\n",
                                               4);
    ASSERT_TRUE(parsed.refusals.empty()) << parsed.refusals.kept()[0].reason;
    const std::string sub(1, '\x1a');
    // One unit escape is enough to fill the units for the whole text, the plain 'a' included, so W
    // has five bytes and five units. N holds a real 0x1a byte and no unit escape, so its units
    // stay empty.
    const std::vector<TextFormEntry> expected = {
        {"W", sub + "a" + sub + sub + sub, u"\u0402a\u201a\uffff\u0100"}, {"N", "\x1a\xe4", u""}};
    EXPECT_EQ(parsed.entries, expected);
}

TEST(TextFormDecode, EscapesInEitherCase)
{
    std::string bytes;
    // The decoder returns the reason for a refusal, so a false result means success.
    EXPECT_FALSE(DecodeTextFormField("\\x1B\\x1b\\xE4\\x41\\\\\\t\\n\\r", bytes));
    EXPECT_EQ(bytes, "\x1b\x1b\xe4\x41\\\t\n\r");
}

TEST(TextFormDecode, CharactersToBytes)
{
    std::string bytes;
    EXPECT_FALSE(DecodeTextFormField("\u20AC \u00FC \u0178", bytes));
    EXPECT_EQ(bytes, "\x80 \xfc \x9f");
}

TEST(TextFormDecode, Refusals)
{
    struct Case {
        std::string field;
        std::string reason;
    };
    // The three invalid UTF-8 cases are a lead byte without its continuation, an overlong zero and
    // an encoded surrogate. The string with a raw zero needs its length given, or it would end
    // after the 'a'.
    const Case cases[] = {
        {"a\\qb", "unknown escape \"\\q\""},
        {"a\\", "unknown escape \"\\\""},
        {"\\x4", "unknown escape \"\\x4\""},
        {"\\xg1", "unknown escape \"\\xg1\""},
        {"\\\u00E4", "unknown escape \"\\\u00E4\""},
        {"\\x00", "byte 0 (\\x00) is not allowed"},
        {std::string("a\0b", 3), "byte 0 (\\x00) is not allowed"},
        {"\u0100", "character U+0100 is not in Windows-1252"},
        {"\u0081", "character U+0081 is not in Windows-1252"},
        {"\U0001F600", "character U+1F600 is not in Windows-1252"},
        {"\xe4", "invalid UTF-8"},
        {"\xc0\x80", "invalid UTF-8"},
        {"\xed\xa0\x80", "invalid UTF-8"},
        // Only a text's field takes a unit.
        {"\\u0402", "unknown escape \"\\u\""},
    };
    for (const Case& c : cases) {
        std::string bytes;
        const auto reason = DecodeTextFormField(c.field, bytes);
        // Must stop the test here, since the next line dereferences the reason.
        ASSERT_TRUE(reason) << c.field;
        EXPECT_EQ(*reason, c.reason);
    }
}

TEST(TextFormParse, LinesCommentsAndLineEnds)
{
    // Covers a byte order mark, both line ends, an empty line and a last line without LF. A lone
    // TAB is not an empty line but an entry whose identifier and text are both empty.
    const std::string input = "\xEF\xBB\xBF# lexivane-gxt text 1\r\n"
                              "\n"
                              "A\tone\r\n"
                              "# a comment\n"
                              "\t\n"
                              "B\ttwo\tthree \r\n"
                              "C\tlast";
    const TextFormParse parsed = ParseTextForm(input, 10);
    // The message after << is evaluated only when the assertion fails, so kept()[0] is not reached
    // on an empty list.
    ASSERT_TRUE(parsed.refusals.empty()) << parsed.refusals.kept()[0].reason;
    // Only the first TAB separates, so B's text keeps the second one, and also its trailing blank;
    // the CR before LF is dropped.
    const std::vector<TextFormEntry> expected = {{"A", "one"}, {"", ""}, {"B", "two\tthree "}, {"C", "last"}};
    EXPECT_EQ(parsed.entries, expected);
}

TEST(TextFormParse, RefusalsNameTheLine)
{
    struct Case {
        std::string input;
        std::size_t line;
        std::string reason;
    };
    const Case cases[] = {
        {"# c\nA\tx\nno tab here\n", 3, "no TAB between identifier and text"},
        {"A\t\\q\n", 1, "text: unknown escape \"\\q\""},
        {"\\q\tx\n", 1, "identifier: unknown escape \"\\q\""},
        {"A\tx\n\nA\t\u0100\n", 3, "text: character U+0100 is not in Windows-1252"},
        {"ABCDEFGHI\tx\n", 1, "identifier longer than 8 bytes (9)"},
        {"ABCDEFG\\x41\\x42\tx\n", 1, "identifier longer than 8 bytes (9)"},
        {"A\t\\x00\n", 1, "text: byte 0 (\\x00) is not allowed"},
        {"A\t\\u0000\n", 1, "text: \"\\u0000\" is a unit below 0100; write the character or \\xHH"},
        {"A\tx\\u00FF\n", 1, "text: \"\\u00FF\" is a unit below 0100; write the character or \\xHH"},
        {"A\t\\u12\n", 1, "text: \\u needs four hex digits: \"\\u12\""},
        {"A\t\\u040g\n", 1, "text: \\u needs four hex digits: \"\\u040g\""},
        {"A\t\\u\n", 1, "text: \\u needs four hex digits: \"\\u\""},
        {"A\t\\U0402\n", 1, "text: unknown escape \"\\U\""},
        {"\\u0402\tx\n", 1, "identifier: unknown escape \"\\u\""},
        {"\\x00\tx\n", 1, "identifier: byte 0 (\\x00) is not allowed"},
        {"A\ta\nB\tb\n# c\nC\tc\nD\td\n", 5, "more than 3 entries"},
        // Only a CR before LF ends a line: CR-only line ends, a CR at the very end, a CR in a
        // comment or an empty line.
        {"A\tx\rB\ty\r", 1, "raw carriage return; write \\r"},
        {"A\tx\nC\tlast\r", 2, "raw carriage return; write \\r"},
        {"# lexivane-gxt text 1\rA\tx\r", 1, "raw carriage return; write \\r"},
        {"A\tx\n\r\r\n", 2, "raw carriage return; write \\r"},
        {"A\ta\rb\r\n", 1, "raw carriage return; write \\r"},
    };
    for (const Case& c : cases) {
        const TextFormParse parsed = ParseTextForm(c.input, 3);
        const std::vector<TextFormRefusal> expected = {{c.line, c.reason}};
        EXPECT_EQ(parsed.refusals.kept(), expected) << c.input;
        EXPECT_EQ(parsed.refusals.count(), 1u) << c.input;
        // One refusal empties the whole result, even when good entries came before it, as in the
        // first case.
        EXPECT_TRUE(parsed.entries.empty());
    }
}

TEST(TextFormParse, EveryBadLineIsFoundInLineOrder)
{
    const std::string input = "A\tgood\n"
                              "no tab\n"
                              "B\t\\q\n"
                              "C\tgood\n"
                              "D\tx\ry\n"
                              "ABCDEFGHI\tx\n"
                              "E\te\n"
                              "F\tf\n"
                              "\\x00\tx\n";
    const TextFormScan scan = ScanTextForm(input, 4);
    const std::vector<TextFormRefusal> expected = {
        {2, "no TAB between identifier and text"},
        {3, "text: unknown escape \"\\q\""},
        {5, "raw carriage return; write \\r"},
        {6, "identifier longer than 8 bytes (9)"},
        {7, "more than 4 entries"}, // bad entry lines count too, and it is said once
        {9, "identifier: byte 0 (\\x00) is not allowed"},
    };
    EXPECT_EQ(scan.refusals.kept(), expected);
    EXPECT_EQ(scan.refusals.count(), expected.size());
    // The good lines' entries stay, with their line numbers, up to the most allowed.
    std::vector<std::size_t> lines;
    for (const TextFormSpan& span : scan.entries)
        lines.push_back(span.line);
    EXPECT_EQ(lines, (std::vector<std::size_t>{1, 4}));
    // The scan keeps the good entries beside the refusals, whereas the parse of the same input
    // gives none.
    EXPECT_TRUE(ParseTextForm(input, 4).entries.empty());
}

TEST(TextFormRefusals, KeepsTheEarliestLinesAndCountsAll)
{
    struct Case {
        std::vector<std::size_t> added;
        std::vector<std::size_t> kept;
    };
    std::vector<std::size_t> many;
    for (std::size_t line = 100; line > 0; --line)
        many.push_back(line);
    std::vector<std::size_t> first20;
    for (std::size_t line = 1; line <= TextFormRefusals::Kept; ++line)
        first20.push_back(line);
    // Refusals for the same line are not merged: 5, 3, 9, 3 gives 3, 3, 5, 9. The count covers the
    // dropped ones too, so it is 100 for the descending case.
    const Case cases[] = {
        {{}, {}},
        {{5, 3, 9, 3}, {3, 3, 5, 9}},
        {many, first20},
        {first20, first20},
    };
    for (const Case& c : cases) {
        TextFormRefusals refusals;
        for (std::size_t i = 0; i < c.added.size(); ++i)
            refusals.add(c.added[i], "r" + std::to_string(i));
        std::vector<std::size_t> kept;
        for (const TextFormRefusal& r : refusals.kept())
            kept.push_back(r.line);
        EXPECT_EQ(kept, c.kept) << ::testing::PrintToString(c.added);
        EXPECT_EQ(refusals.count(), c.added.size());
        EXPECT_EQ(refusals.empty(), c.added.empty());
    }
    // Two reasons for one line stay in the order they came.
    TextFormRefusals twice;
    twice.add(4, "first");
    twice.add(4, "second");
    EXPECT_EQ(twice.kept(), (std::vector<TextFormRefusal>{{4, "first"}, {4, "second"}}));
}

TEST(TextFormParse, EightByteIdentifierAndExactlyMaxEntries)
{
    // The accepted side of both limits: 8 bytes where 9 are refused, and 3 entries where a fourth
    // is refused. An entry with an empty text counts as one.
    const TextFormParse parsed = ParseTextForm("ABCDEFGH\tx\nB\t\nC\t\n", 3);
    ASSERT_TRUE(parsed.refusals.empty());
    EXPECT_EQ(parsed.entries.size(), 3u);
    EXPECT_EQ(parsed.entries[0].id, "ABCDEFGH");
}

std::string RandomBytes(std::mt19937& rng, std::size_t maxLength)
{
    std::uniform_int_distribution<std::size_t> length(0, maxLength);
    // Starts at 1 because the decoder refuses byte 0. The distribution is over int, as the
    // standard does not allow character types there.
    std::uniform_int_distribution<int> byte(1, 255);
    std::string s(length(rng), '\0');
    for (char& c : s)
        c = static_cast<char>(byte(rng));
    return s;
}

// What a mapped decoder must give: the field decoded, then each byte through the map and each
// \uHHHH as it is; nothing where a byte has no unit or the field does not decode.
std::optional<std::u16string> MappedOneByOne(std::string_view field, const UnitCharMap& map)
{
    std::u32string decoded;
    if (DecodeTextFormUnits(field, decoded))
        return std::nullopt;
    std::u16string units;
    for (const char32_t element : decoded) {
        if (element & EscapedUnit) {
            units.push_back(static_cast<char16_t>(element & 0xFFFF));
            continue;
        }
        const std::optional<char16_t> unit = map.unit(static_cast<unsigned char>(element));
        if (!unit)
            return std::nullopt;
        units.push_back(*unit);
    }
    return units;
}

// `length` bytes taken as they are; 'A' and '^' only from the 34th on.
std::string PlainRun(std::size_t length)
{
    // 36 characters, none of which needs decoding, with 'A' at index 34 and '^' at index 35. A run
    // of 34 therefore has neither and a run of 63 has both, so short fields can pass a map that
    // has no unit for 'A'.
    constexpr std::string_view cycle = "the quick brown fox jumps 0123 ~n~A^";
    std::string run;
    for (std::size_t i = 0; i < length; ++i)
        run.push_back(cycle[i % cycle.size()]);
    return run;
}

TEST(TextFormMappedDecode, EveryMapDecodesAsByteByByte)
{
    CharMapTable elsewhere{};
    elsewhere[0] = {'A', 0x80}; // "A" drawn at unit 0x80
    CharMapTable renamed{};
    renamed[0] = {'B', 'A'}; // the unit of "A" drawn as "B": "A" then has no unit
    const UnitCharMap maps[] = {UnitCharMap::FromPairs({}), UnitCharMap::BuiltIn(Game::III),
                                UnitCharMap::BuiltIn(Game::SA), UnitCharMap::FromPairs(elsewhere),
                                UnitCharMap::FromPairs(renamed)};
    const std::string_view between[] = {"", "\\n", "\\\\", "\\x41", "\\u0410", "\u00E9", "\u20AC", "\\q"};
    std::size_t decoded = 0;
    std::size_t refused = 0;
    for (std::size_t m = 0; m < std::size(maps); ++m) {
        const MappedTextDecoder decoder(maps[m]);
        // These lengths place the first piece just before, at and just after offsets 32 and 64,
        // where a decoder working in blocks would go wrong.
        for (const std::size_t length : {0, 1, 5, 31, 32, 33, 34, 63, 64, 65, 97}) {
            for (const std::string_view piece : between) {
                const std::string field = PlainRun(length) + std::string(piece) + PlainRun(length / 2 + 1)
                                          + std::string(piece) + PlainRun(32);
                const std::string where = "map " + std::to_string(m) + ", field " + field;
                const std::optional<std::u16string> expected = MappedOneByOne(field, maps[m]);

                std::u16string units;
                bool wide = false;
                const std::optional<std::string> reason = decoder.decode(field, units, wide);
                // Later lines dereference the expected units after testing only that they exist,
                // so both sides have to agree on refusal first.
                ASSERT_EQ(reason.has_value(), !expected.has_value()) << where;
                for (const std::uint64_t unitSize : {1, 2}) {
                    // Each byte of the field yields at most one unit, since escapes and multi-byte
                    // characters only shrink, so this size is enough for either unit size.
                    std::string stored(unitSize * field.size(), '\xFF');
                    std::size_t count = 0;
                    bool storedWide = false;
                    EXPECT_EQ(decoder.decodeStored(field, unitSize, stored.data(), count, storedWide), reason)
                        << where;
                    if (!expected)
                        continue;
                    std::string bytes;
                    // Units are stored low byte first. With one byte per unit the high byte is
                    // lost, so U+0410 becomes 0x10, and the wide flag must still report it.
                    for (const char16_t unit : *expected) {
                        bytes.push_back(static_cast<char>(unit & 0xFF));
                        if (unitSize == 2)
                            bytes.push_back(static_cast<char>(unit >> 8));
                    }
                    // The count is in units, not bytes, hence the multiplication; anything in the
                    // buffer beyond it is not compared.
                    EXPECT_EQ(stored.substr(0, unitSize * count), bytes) << where << ", " << unitSize;
                    EXPECT_EQ(storedWide, wide) << where;
                }
                if (!expected) {
                    ++refused;
                    continue;
                }
                ++decoded;
                EXPECT_EQ(units, *expected) << where;
                EXPECT_EQ(wide, expected->find_first_of(u"\u0410") != std::u16string::npos) << where;
            }
        }
    }
    // Both sides of every map's pass were met.
    EXPECT_GT(decoded, 0u);
    EXPECT_GT(refused, 0u);
}

TEST(TextFormRoundTrip, RandomBytesComeBackUnchanged)
{
    for (unsigned seed : {1u, 7u, 2024u}) {
        std::mt19937 rng(seed);
        std::vector<TextFormEntry> entries;
        for (int i = 0; i < 500; ++i)
            entries.push_back({RandomBytes(rng, 8), RandomBytes(rng, 300)});
        // Makes sure that an identifier beginning with '#' is present in every run, whatever the
        // seed gives.
        entries.push_back({"#", "#"});

        std::string form(TextFormHeader);
        for (const TextFormEntry& e : entries)
            AppendTextFormLine(form, e.id, e.text);
        // The limit is exactly the number of entries, so a header counted as an entry would be
        // refused. Random identifiers can be empty or repeat, and the parser has to keep each such
        // entry in its place.
        const TextFormParse parsed = ParseTextForm(form, entries.size());
        ASSERT_TRUE(parsed.refusals.empty()) << seed << ": line " << parsed.refusals.kept()[0].line << ": "
                                             << parsed.refusals.kept()[0].reason;
        EXPECT_EQ(parsed.entries, entries) << seed;
    }
}

TEST(TextFormRoundTrip, EveryByteAloneComesBack)
{
    std::string form;
    std::vector<TextFormEntry> entries;
    // Each byte serves as identifier and as text, so '#', TAB, CR and LF are tried on both sides
    // of the separator. Byte 0 is left out because it is refused.
    for (int b = 1; b < 256; ++b) {
        const std::string one(1, static_cast<char>(b));
        entries.push_back({one, one});
        AppendTextFormLine(form, one, one);
    }
    const TextFormParse parsed = ParseTextForm(form, 255);
    ASSERT_TRUE(parsed.refusals.empty()) << parsed.refusals.kept()[0].reason;
    EXPECT_EQ(parsed.entries, entries);
}

} // namespace
} // namespace lexivane
