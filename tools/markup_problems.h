#pragma once

// What in an entry's markup could make the game hang, and its key names as findings spell them.

#include "markup/markup_facts.h"
#include "tools/finding.h"

#include <string>
#include <string_view>
#include <vector>

namespace lexivane {

// Appends a message for an unclosed tilde, a key tag without a name and each unknown key name.
// With `units` (one for each byte of the markup), a unit above 255 is named as \uhhhh.
void FindMarkupProblems(std::string_view markup, std::u16string_view units, std::vector<Problem>& problems);

// Appends the key name `k` of the facts as the text form writes it; with `units` as above, a
// unit above 255 as \uhhhh.
void AppendKeyName(std::string& out, const MarkupFacts& facts, std::size_t k, std::u16string_view units);

} // namespace lexivane
