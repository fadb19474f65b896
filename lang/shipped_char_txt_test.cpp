#include "lang/char_map.h"
#include "testing/test_temp_dir.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace lexivane {
namespace {

// The game font's bytes for the accented letters, from 128 upwards, and their display characters.
const std::string kDisplay =
    "\xC0\xC1\xC2\xC4\xC6\xC7\xC8\xC9\xCA\xCB\xCC\xCD\xCE\xCF\xD2\xD3\xD4\xD6\xD9\xDA\xDB\xDC\xDF"
    "\xE0\xE1\xE2\xE4\xE6\xE7\xE8\xE9\xEA\xEB\xEC\xED\xEE\xEF\xF2\xF3\xF4\xF6\xF9\xFA\xFB\xFC"
    "\xD1\xF1\xBF\xA1";

class ShippedCharTxt : public ::testing::Test {
protected:
    void TearDown() override { CharMap = {}; }
    const std::filesystem::path path = LEXIVANE_SHIPPED_CHAR_TXT;
};

TEST_F(ShippedCharTxt, HasFortyNineCrLfLines)
{
    const std::string bytes = testing::ReadBytes(path);
    std::size_t crlf = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\n') {
            ASSERT_TRUE(i > 0 && bytes[i - 1] == '\r') << "lone line feed at " << i;
        }
        if (bytes[i] == '\r') {
            ASSERT_TRUE(i + 1 < bytes.size() && bytes[i + 1] == '\n') << "lone carriage return at " << i;
            ++crlf;
        }
    }
    EXPECT_EQ(crlf, 49u);
    EXPECT_TRUE(bytes.ends_with("\r\n"));
}

TEST_F(ShippedCharTxt, LoadsTheFontPairs)
{
    ASSERT_EQ(kDisplay.size(), 49u);
    LoadCharMap(path);
    for (std::size_t k = 0; k < kDisplay.size(); ++k) {
        EXPECT_EQ(CharMap[k][0], static_cast<std::uint8_t>(kDisplay[k])) << "pair " << k;
        EXPECT_EQ(CharMap[k][1], 128 + k) << "pair " << k;
    }
    for (std::size_t k = kDisplay.size(); k < CharMap.size(); ++k) {
        EXPECT_EQ(CharMap[k], (std::array<std::uint8_t, 2>{0, 0})) << "pair " << k;
    }

    std::string fileBytes;
    for (int b = 128; b <= 176; ++b) {
        fileBytes += static_cast<char>(b);
    }
    EXPECT_EQ(MapChars(fileBytes, MapToDisplay), kDisplay);
    EXPECT_EQ(MapChars(kDisplay, MapToFile), fileBytes);
    EXPECT_EQ(MapChars("Hallo", MapToDisplay), "Hallo");
}

// The font's letters stand at 128 and up, so the file bytes of those letters' own codes show
// as the same letters: none of them comes back, and the codes the letters took cannot be typed.
TEST_F(ShippedCharTxt, NamesTheBytesThatDoNotComeBack)
{
    LoadCharMap(path);
    std::string lost;
    std::string unstorable;
    for (int b = 1; b < 256; ++b) {
        const std::string one(1, static_cast<char>(b));
        if (FirstNotComingBack(one) == 0) {
            lost += one;
        }
        if (!DisplayCharStorable(one[0])) {
            unstorable += one;
        }
    }
    std::string letters = kDisplay;
    std::erase(letters, '\xA1'); // its own code, 161, is a font byte itself
    std::sort(letters.begin(), letters.end(),
              [](char a, char b) { return static_cast<unsigned char>(a) < static_cast<unsigned char>(b); });
    EXPECT_EQ(lost, letters);
    EXPECT_EQ(lost.size(), 48u);
    EXPECT_EQ(unstorable.size(), 48u);
    EXPECT_FALSE(DisplayCharStorable('\x80')); // the euro sign: stored as 128, shown as A grave
    EXPECT_TRUE(DisplayCharStorable('\xC0'));
    EXPECT_EQ(FirstUnstorable("Hallo \xC4rger \xBF? \x80"), 15u);
}

} // namespace
} // namespace lexivane
