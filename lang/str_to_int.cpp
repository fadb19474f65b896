#include "lang/str_to_int.h"

#include "lang/runtime_error.h"

#include <charconv>
#include <limits>

namespace lexivane {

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

    // Read as unsigned, so that no second sign is taken; only digits up to the end count.
    std::uint32_t value = 0;
    const char* end = rest.data() + rest.size();
    const auto [stop, error] = std::from_chars(rest.data(), end, value, base);
    // Hexadecimal covers the full 32 bits ($FFFFFFFF is -1); decimal stays within the range.
    const std::uint32_t limit = base == 16
                                    ? std::numeric_limits<std::uint32_t>::max()
                                    : std::uint32_t{std::numeric_limits<std::int32_t>::max()} + negative;
    if (error != std::errc{} || stop != end || value > limit) {
        throw MakeConvertError(field);
    }
    const std::int64_t signedValue = negative ? -std::int64_t{value} : std::int64_t{value};
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(signedValue));
}

} // namespace lexivane
