/*
 * Exercises the Windows-1252 table in both directions and the strict UTF-8 decoder. The way from
 * byte to code point is pinned by known codes and by counting its gaps; the way back is then
 * checked against it, byte by byte, so the two directions cannot drift apart unnoticed. Code
 * points beside the page's own must give -1.
 */
#include "lang/windows1252.h"

#include <gtest/gtest.h>

#include <string>

namespace lexivane {
namespace {

TEST(Windows1252, KnownCodes)
{
    EXPECT_EQ(Windows1252ToCodePoint('A'), U'A');
    EXPECT_EQ(Windows1252ToCodePoint(0x80), U'\u20AC');
    EXPECT_EQ(Windows1252ToCodePoint(0x8A), U'\u0160');
    EXPECT_EQ(Windows1252ToCodePoint(0x9F), U'\u0178');
    EXPECT_EQ(Windows1252ToCodePoint(0xA0), U'\u00A0');
    EXPECT_EQ(Windows1252ToCodePoint(0xE4), U'\u00E4');
    EXPECT_EQ(Windows1252ToCodePoint(0xFF), U'\u00FF');
}

TEST(Windows1252, FiveCodesAreUndefined)
{
    int undefined = 0;
    // Counted in an int, because a std::uint8_t would wrap from 255 to 0 and the loop would not
    // end.
    for (int b = 0; b < 256; ++b)
        if (Windows1252ToCodePoint(static_cast<std::uint8_t>(b)) == NoCodePoint)
            ++undefined;
    EXPECT_EQ(undefined, 5);
    // The count alone would let a gap move to another byte; with these five named as well, the
    // other 251 must be defined.
    for (std::uint8_t b : {0x81, 0x8D, 0x8F, 0x90, 0x9D})
        EXPECT_EQ(Windows1252ToCodePoint(b), NoCodePoint) << int(b);
}

TEST(Windows1252, EveryDefinedByteComesBack)
{
    for (int b = 0; b < 256; ++b) {
        const char32_t cp = Windows1252ToCodePoint(static_cast<std::uint8_t>(b));
        // An undefined byte has no way back: looking up NoCodePoint gives -1, not the byte.
        if (cp != NoCodePoint) {
            EXPECT_EQ(Windows1252FromCodePoint(cp), b);
        }
    }
}

TEST(Utf8, DecodesOneStrictSequence)
{
    struct Case {
        std::string bytes;
        char32_t codePoint;
        // How far `pos` moves: 2 in the first case, whose trailing x must stay unread, and 0 where
        // the sequence is refused.
        std::size_t length;
    };
    const Case cases[] = {
        {"\xC3\xA4x", U'\u00E4', 2},
        {"\xE2\x82\xAC", U'\u20AC', 3},
        {"\xF0\x9F\x98\x80", U'\U0001F600', 4},
        {"\xF4\x8F\xBF\xBF", U'\U0010FFFF', 4},
        {"\xC0\x80", NoCodePoint, 0},         // overlong
        {"\xE0\x9F\xBF", NoCodePoint, 0},     // overlong
        {"\xED\xA0\x80", NoCodePoint, 0},     // a surrogate
        {"\xF4\x90\x80\x80", NoCodePoint, 0}, // past U+10FFFF
        {"\xC3", NoCodePoint, 0},             // cut short
        {"\xC3x", NoCodePoint, 0},            // no continuation byte
        {"\x80", NoCodePoint, 0},             // a continuation byte alone
    };
    for (const Case& c : cases) {
        std::size_t pos = 0;
        EXPECT_EQ(DecodeUtf8(c.bytes, pos), c.codePoint) << c.bytes;
        EXPECT_EQ(pos, c.length) << c.bytes;
    }
}

TEST(Windows1252, CodePointsOutsideThePage)
{
    // Neighbours of the page's own code points, the edges of the blocks they lie in, and code
    // points whose low bits match one of them.
    for (char32_t cp :
         {U'\u0080', U'\u0081', U'\u009F', U'\u0100', U'\u0151',     U'\u0154',    U'\u02C7', U'\u02FF',
          U'\u0300', U'\u0352', U'\u1FFF', U'\u2000', U'\u2012',     U'\u2015',    U'\u20AD', U'\u2123',
          U'\u21FF', U'\u2200', U'\u2252', U'\u3013', U'\U000120AC', U'\U0001F600'})
        EXPECT_EQ(Windows1252FromCodePoint(cp), -1) << static_cast<unsigned>(cp);
    EXPECT_EQ(Windows1252FromCodePoint(NoCodePoint), -1);
}

} // namespace
} // namespace lexivane
