/*
 * Checks the digit look-up against all sixteen digits in both cases, then against characters that
 * must give -1.
 */
#include "lang/hex_digit.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstddef>
#include <string>

namespace lexivane {
namespace {

TEST(HexDigit, EachDigitOfEitherCaseHasItsValueAndNothingElseHasOne)
{
    const std::string digits = "0123456789abcdef";
    for (int value = 0; value < 16; ++value) {
        const char digit = digits[static_cast<std::size_t>(value)];
        EXPECT_EQ(HexDigitValue(digit), value) << digit;
        // toupper leaves 0 to 9 as they are, so those are checked twice; a to f reach the table's
        // capital entries.
        EXPECT_EQ(HexDigitValue(static_cast<char>(std::toupper(digit))), value) << digit;
    }
    // The neighbours of each range, and a byte above 127.
    for (const char other : {'/', ':', '@', 'G', '`', 'g', 'x', ' ', '\0', '\xC6'})
        EXPECT_EQ(HexDigitValue(other), -1) << static_cast<int>(other);
}

} // namespace
} // namespace lexivane
