/*
 * Runs each sample through both Windows1252ForMessage and QuoteControls and compares the results
 * with the row's two expected texts. The same bytes can come out differently, since one function
 * reads each byte as a character and the other looks for UTF-8 sequences.
 */
#include "lang/message_text.h"
#include "lang/runtime_error.h"

#include <gtest/gtest.h>

namespace lexivane {
namespace {

struct QuoteCase {
    const char* name;
    // A std::string rather than a char pointer, so a sample can hold a zero byte.
    std::string in;
    std::string windows1252; // Windows1252ForMessage(in)
    std::string utf8;        // QuoteControls(in)
};

// GoogleTest finds this by argument-dependent lookup and prints the short name for a case instead
// of its raw bytes.
void PrintTo(const QuoteCase& c, std::ostream* os)
{
    *os << c.name;
}

class MessageText : public ::testing::TestWithParam<QuoteCase> {};

TEST_P(MessageText, QuotesControlsAndKeepsTheRest)
{
    EXPECT_EQ(Windows1252ForMessage(GetParam().in), GetParam().windows1252);
    EXPECT_EQ(QuoteControls(GetParam().in), GetParam().utf8);
}

// The last argument makes each row's name part of its test's name, so names must be unique and
// hold only letters, digits and underscores. Literals such as \x1b and c are split because a hex
// escape takes in every hex digit that follows. The row with an inner zero gives its length, 3, or
// the string would stop after the a.
INSTANTIATE_TEST_SUITE_P(
    Bytes, MessageText,
    ::testing::Values(
        QuoteCase{"Plain", "Hallo ~r~", "Hallo ~r~", "Hallo ~r~"},
        QuoteCase{"TerminalReset",
                  "\x1b"
                  "c",
                  "\\x1bc", "\\x1bc"},
        QuoteCase{"LineBreaksTabAndDelete", "a\tb\r\nc\x7f", "a\\x09b\\x0d\\x0ac\\x7f",
                  "a\\x09b\\x0d\\x0ac\\x7f"},
        QuoteCase{"ByteOne", "\x01", "\\x01", "\\x01"},
        QuoteCase{"ByteZeroInside", std::string("a\0b", 3), "a\\x00b", "a\\x00b"},
        // As Windows-1252: the euro sign and a-umlaut; as UTF-8 two malformed bytes.
        QuoteCase{"HighLetters", "\x80\xe4", "\xe2\x82\xac\xc3\xa4", "\\x80\\xe4"},
        QuoteCase{"UndefinedCodes", "\x81\x8d\x8f\x90\x9d", "\\x81\\x8d\\x8f\\x90\\x9d",
                  "\\x81\\x8d\\x8f\\x90\\x9d"},
        // U+009B, a terminal's one-byte CSI, and U+0085; U+00A0 and U+00E4 stay.
        QuoteCase{"ControlsOfUtf8",
                  "\xc2\x9b"
                  "2J\xc2\x85\xc2\xa0\xc3\xa4",
                  "\xc3\x82\\x9b"
                  "2J\xc3\x82\xe2\x80\xa6\xc3\x82\xc2\xa0\xc3\x83\xc2\xa4",
                  "\\xc2\\x9b"
                  "2J\\xc2\\x85\xc2\xa0\xc3\xa4"},
        QuoteCase{"LeadByteAtTheEnd", "x\xc2", "x\xc3\x82", "x\\xc2"},
        // Overlong, surrogate and beyond U+10FFFF: each byte alone; then a long and a four-byte
        // character kept whole.
        QuoteCase{"MalformedForms", "\xc0\x9b\xed\xa0\x80\xf4\x90\x80\x80\xe2\x82\xac\xf0\x9f\x98\x80",
                  "\xc3\x80\xe2\x80\xba\xc3\xad\xc2\xa0\xe2\x82\xac\xc3\xb4\\x90\xe2\x82\xac\xe2\x82\xac\xc3"
                  "\xa2\xe2\x80\x9a\xc2\xac\xc3\xb0\xc5\xb8\xcb\x9c\xe2\x82\xac",
                  "\\xc0\\x9b\\xed\\xa0\\x80\\xf4\\x90\\x80\\x80\xe2\x82\xac\xf0\x9f\x98\x80"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace lexivane
