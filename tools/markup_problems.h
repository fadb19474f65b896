#pragma once

// A key name of an entry's markup as findings spell it.

#include <string>
#include <string_view>

namespace lexivane {

// Appends the key `name`, which starts at `start` in the markup, as the text form writes it;
// with `units` (one for each byte of the markup), a unit above 255 as \uhhhh.
void AppendKeyName(std::string& out, std::string_view name, std::size_t start, std::u16string_view units);

} // namespace lexivane
