#pragma once

// A list of key names for San Andreas's hashed keys: plain text, one name a line, '#' starting
// a comment line. Each name whose hash a file holds names that key.

#include "lang/table_file.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace lexivane {

struct KeyNameClash {
    std::string kept;  // the earlier name, which names the hash
    std::string other; // a later one with the same hash
    std::uint32_t hash;
    friend bool operator==(const KeyNameClash&, const KeyNameClash&) = default;
};

struct KeyNames {
    std::unordered_map<std::uint32_t, std::string> byHash;
    std::vector<KeyNameClash> clashes; // two names of one hash: the game finds only one
};

// Lines end in LF or CR LF; blanks around a name are dropped, empty lines skipped.
KeyNames ParseKeyNames(std::string_view text);

// Names each entry that has a hash but no name yet; returns how many were named.
std::size_t NameHashedKeys(TableFile& file, const KeyNames& names);

} // namespace lexivane
