#pragma once

// What in an entry's markup could make the game hang.

#include "tools/finding.h"

#include <string_view>
#include <vector>

namespace lexivane {

// Appends a message for an unclosed tilde, a key tag without a name and each unknown key name.
// With `units` (one for each byte of the markup), a unit above 255 is named as \uhhhh.
void FindMarkupProblems(std::string_view markup, std::u16string_view units, std::vector<Problem>& problems);

} // namespace lexivane
