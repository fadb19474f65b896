#include "tools/text_form.h"

#include <gtest/gtest.h>

#include <random>

namespace lexivane {
namespace {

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
    struct Case { std::string bytes; std::string written; };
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
    const std::string plain = "0123456789ABCDEFGHIJ";
    for (int b = 0; b < 256; ++b) {
        const std::string one(1, static_cast<char>(b));
        for (std::size_t at = 0; at <= plain.size(); ++at) {
            std::string bytes = plain;
            bytes.insert(at, one);
            EXPECT_EQ(Field(bytes), plain.substr(0, at) + Field(one) + plain.substr(at)) << b << " at " << at;
        }
    }
}

TEST(TextFormExport, LeadingHashOfAnIdentifierOnly)
{
    EXPECT_EQ(Identifier("#AB"), "\\x23AB");
    EXPECT_EQ(Identifier("A#B"), "A#B");
    EXPECT_EQ(Identifier("##"), "\\x23#");
    EXPECT_EQ(Field("#AB"), "#AB");
}

TEST(TextFormExport, Line)
{
    std::string out;
    AppendTextFormLine(out, "#X\t", "a\nb");
    EXPECT_EQ(out, "\\x23X\\t\ta\\nb\n");
}

TEST(TextFormDecode, EscapesInEitherCase)
{
    std::string bytes;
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
    struct Case { std::string field; std::string reason; };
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
    };
    for (const Case& c : cases) {
        std::string bytes;
        const auto reason = DecodeTextFormField(c.field, bytes);
        ASSERT_TRUE(reason) << c.field;
        EXPECT_EQ(*reason, c.reason);
    }
}

TEST(TextFormParse, LinesCommentsAndLineEnds)
{
    const std::string input = "\xEF\xBB\xBF# lexivane-gxt text 1\r\n"
                              "\n"
                              "A\tone\r\n"
                              "# a comment\n"
                              "\t\n"
                              "B\ttwo\tthree \r\n"
                              "C\tlast\r";
    const TextFormParse parsed = ParseTextForm(input, 10);
    ASSERT_FALSE(parsed.refusal) << parsed.refusal->reason;
    const std::vector<TextFormEntry> expected = {
        {"A", "one"}, {"", ""}, {"B", "two\tthree "}, {"C", "last\r"}};
    EXPECT_EQ(parsed.entries, expected);
}

TEST(TextFormParse, RefusalsNameTheLine)
{
    struct Case { std::string input; std::size_t line; std::string reason; };
    const Case cases[] = {
        {"# c\nA\tx\nno tab here\n", 3, "no TAB between identifier and text"},
        {"A\t\\q\n", 1, "text: unknown escape \"\\q\""},
        {"\\q\tx\n", 1, "identifier: unknown escape \"\\q\""},
        {"A\tx\n\nA\t\u0100\n", 3, "text: character U+0100 is not in Windows-1252"},
        {"ABCDEFGHI\tx\n", 1, "identifier longer than 8 bytes (9)"},
        {"ABCDEFG\\x41\\x42\tx\n", 1, "identifier longer than 8 bytes (9)"},
        {"A\t\\x00\n", 1, "text: byte 0 (\\x00) is not allowed"},
        {"\\x00\tx\n", 1, "identifier: byte 0 (\\x00) is not allowed"},
        {"A\ta\nB\tb\n# c\nC\tc\nD\td\n", 5, "more than 3 entries"},
    };
    for (const Case& c : cases) {
        const TextFormParse parsed = ParseTextForm(c.input, 3);
        ASSERT_TRUE(parsed.refusal) << c.input;
        EXPECT_EQ(parsed.refusal->line, c.line) << c.input;
        EXPECT_EQ(parsed.refusal->reason, c.reason);
        EXPECT_TRUE(parsed.entries.empty());
    }
}

TEST(TextFormParse, EightByteIdentifierAndExactlyMaxEntries)
{
    const TextFormParse parsed = ParseTextForm("ABCDEFGH\tx\nB\t\nC\t\n", 3);
    ASSERT_FALSE(parsed.refusal);
    EXPECT_EQ(parsed.entries.size(), 3u);
    EXPECT_EQ(parsed.entries[0].id, "ABCDEFGH");
}

std::string RandomBytes(std::mt19937& rng, std::size_t maxLength)
{
    std::uniform_int_distribution<std::size_t> length(0, maxLength);
    std::uniform_int_distribution<int> byte(1, 255);
    std::string s(length(rng), '\0');
    for (char& c : s)
        c = static_cast<char>(byte(rng));
    return s;
}

TEST(TextFormRoundTrip, RandomBytesComeBackUnchanged)
{
    for (unsigned seed : {1u, 7u, 2024u}) {
        std::mt19937 rng(seed);
        std::vector<TextFormEntry> entries;
        for (int i = 0; i < 500; ++i)
            entries.push_back({RandomBytes(rng, 8), RandomBytes(rng, 300)});
        entries.push_back({"#", "#"});

        std::string form(TextFormHeader);
        for (const TextFormEntry& e : entries)
            AppendTextFormLine(form, e.id, e.text);
        const TextFormParse parsed = ParseTextForm(form, entries.size());
        ASSERT_FALSE(parsed.refusal) << seed << ": line " << parsed.refusal->line << ": "
                                     << parsed.refusal->reason;
        EXPECT_EQ(parsed.entries, entries) << seed;
    }
}

TEST(TextFormRoundTrip, EveryByteAloneComesBack)
{
    std::string form;
    std::vector<TextFormEntry> entries;
    for (int b = 1; b < 256; ++b) {
        const std::string one(1, static_cast<char>(b));
        entries.push_back({one, one});
        AppendTextFormLine(form, one, one);
    }
    const TextFormParse parsed = ParseTextForm(form, 255);
    ASSERT_FALSE(parsed.refusal) << parsed.refusal->reason;
    EXPECT_EQ(parsed.entries, entries);
}

} // namespace
} // namespace lexivane
