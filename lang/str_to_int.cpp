#include "lang/str_to_int.h"

#include "lang/runtime_error.h"

#include <limits>

namespace lexivane {

namespace {

int DigitValue(char c, int base)
{
    int value = 99;
    if (c >= '0' && c <= '9') {
        value = c - '0';
    } else if (c >= 'a' && c <= 'f') {
        value = c - 'a' + 10;
    } else if (c >= 'A' && c <= 'F') {
        value = c - 'A' + 10;
    }
    return value < base ? value : -1;
}

} // namespace

std::int32_t StrToInt(std::string_view field)
{
    std::size_t i = 0;
    while (i < field.size() && field[i] == ' ') {
        ++i;
    }
    std::string_view rest = field.substr(i);

    bool negative = false;
    int base = 10;
    if (rest.starts_with('$') || rest.starts_with('x') || rest.starts_with('X')) {
        base = 16;
        rest.remove_prefix(1);
    } else if (rest.starts_with("0x") || rest.starts_with("0X")) {
        base = 16;
        rest.remove_prefix(2);
    } else if (rest.starts_with('+') || rest.starts_with('-')) {
        negative = rest.front() == '-';
        rest.remove_prefix(1);
    }
    if (rest.empty()) {
        throw MakeConvertError(field);
    }

    // Hexadecimal covers the full 32 bits ($FFFFFFFF is -1); decimal stays within the range.
    const std::int64_t limit = base == 16 ? std::numeric_limits<std::uint32_t>::max()
                                          : std::int64_t{std::numeric_limits<std::int32_t>::max()} + negative;
    std::int64_t value = 0;
    for (char c : rest) {
        const int digit = DigitValue(c, base);
        if (digit < 0) {
            throw MakeConvertError(field);
        }
        value = value * base + digit;
        if (value > limit) {
            throw MakeConvertError(field);
        }
    }
    if (negative) {
        value = -value;
    }
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
}

} // namespace lexivane
