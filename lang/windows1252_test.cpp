#include "lang/windows1252.h"

#include <gtest/gtest.h>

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
    for (int b = 0; b < 256; ++b)
        if (Windows1252ToCodePoint(static_cast<std::uint8_t>(b)) == NoCodePoint)
            ++undefined;
    EXPECT_EQ(undefined, 5);
    for (std::uint8_t b : {0x81, 0x8D, 0x8F, 0x90, 0x9D})
        EXPECT_EQ(Windows1252ToCodePoint(b), NoCodePoint) << int(b);
}

TEST(Windows1252, EveryDefinedByteComesBack)
{
    for (int b = 0; b < 256; ++b) {
        const char32_t cp = Windows1252ToCodePoint(static_cast<std::uint8_t>(b));
        if (cp != NoCodePoint) {
            EXPECT_EQ(Windows1252FromCodePoint(cp), b);
        }
    }
}

TEST(Windows1252, CodePointsOutsideThePage)
{
    for (char32_t cp : {U'\u0080', U'\u0081', U'\u009F', U'\u0100', U'\u20AD', U'\U0001F600'})
        EXPECT_EQ(Windows1252FromCodePoint(cp), -1) << static_cast<unsigned>(cp);
    EXPECT_EQ(Windows1252FromCodePoint(NoCodePoint), -1);
}

} // namespace
} // namespace lexivane
