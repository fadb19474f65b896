#pragma once

// The run time's text-to-integer conversion, as char.txt's fields are read.

#include <cstdint>
#include <string_view>

namespace lexivane {

// Leading blanks, then an optional sign and decimal digits, or a hexadecimal number
// without a sign introduced by "$", "x", "X", "0x" or "0X". Anything else, a trailing
// blank or an empty field included, throws ConvertError naming the field.
// Values beyond 32 bits are refused too.
std::int32_t StrToInt(std::string_view field);

} // namespace lexivane
