#pragma once

// The inputs every command shares: the language file and the character map.

#include "tools/invocation.h"

#include <string>
#include <string_view>

namespace lexivane {

// Reads the language file into the entry table. Reports why and returns false when it is
// unreadable or refused.
bool LoadInputFile(const std::string& path);

enum class CharMapChoice { Unmapped, Mapped, Failed };

// Loads the map the options ask for: --charmap FILE, else char.txt in the working directory
// when it exists, nothing with --raw. Reports why when the map cannot be read.
CharMapChoice SelectCharMap(const Invocation& invocation);

// The text in display characters when `mapped`, else the text itself.
std::string_view ToDisplay(std::string_view fileText, bool mapped, std::string& buffer);

} // namespace lexivane
