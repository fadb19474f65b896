#pragma once

// The pieces of the text search that work on 8-bit strings.

#include <string>
#include <string_view>

namespace lexivane {

// The position, from 1, of the first place where `pattern` stands in `text`; 0 when it
// stands nowhere. Bytes are compared as they are; an empty pattern stands at 1.
int FindPos(std::string_view pattern, std::string_view text);

// `text` with only the letters a to z turned into A to Z.
std::string CapitalsAToZ(std::string_view text);

} // namespace lexivane
