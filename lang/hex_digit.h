#pragma once

// One hexadecimal digit's value, of either case, as spelled hashes and escapes read it.

namespace lexivane {

// 0 to 15, or -1 where `c` is no hexadecimal digit.
constexpr int HexDigitValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

} // namespace lexivane
