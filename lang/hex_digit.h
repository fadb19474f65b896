#pragma once

// One hexadecimal digit's value, of either case, as spelled hashes and escapes read it.

#include <array>

namespace lexivane {

// Each byte's value as a digit, -1 for none: a look-up, as every digit of every hash read
// passes through it.
inline constexpr std::array<signed char, 256> HexDigitValues = [] {
    std::array<signed char, 256> values{};
    values.fill(-1);
    for (int d = 0; d < 10; ++d)
        values['0' + d] = static_cast<signed char>(d);
    for (int d = 0; d < 6; ++d) {
        values['A' + d] = static_cast<signed char>(10 + d);
        values['a' + d] = static_cast<signed char>(10 + d);
    }
    return values;
}();

// 0 to 15, or -1 where `c` is no hexadecimal digit.
constexpr int HexDigitValue(char c)
{
    return HexDigitValues[static_cast<unsigned char>(c)];
}

} // namespace lexivane
