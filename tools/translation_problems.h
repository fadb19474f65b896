#pragma once

// What differs between two language files of one game, as a translator needs to know it.

#include "tools/finding.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace lexivane {

inline constexpr std::string_view OnlyInFirst = "only-in-a";
inline constexpr std::string_view OnlyInSecond = "only-in-b";
inline constexpr std::string_view SameText = "same-text";
inline constexpr std::string_view PlaceholdersDiffer = "placeholders";
inline constexpr std::string_view KeyNamesDiffer = "key-names";
// Of two versions of one language; in a translation every text differs, so it is listed only
// when asked for.
inline constexpr std::string_view TextChanged = "changed";
inline constexpr std::array<std::string_view, 6> ComparisonKinds = {OnlyInFirst,    OnlyInSecond,
                                                                    SameText,       PlaceholdersDiffer,
                                                                    KeyNamesDiffer, TextChanged};

struct ComparedEntry {
    std::string_view id;    // bytes
    std::string text;       // display characters
    std::u16string units{}; // every unit of the text when one is above 255, else empty
};

struct ComparedFile {
    std::string_view name;
    std::vector<ComparedEntry> entries;
};

struct FileFinding {
    std::string_view file; // the file that holds the entry; the second for an entry in both
    Finding finding;
};

// In the first file's order, then the identifiers only the second holds in its order. Of an
// identifier given twice in one file the first entry counts, as `show` finds it.
std::vector<FileFinding> CompareFiles(const ComparedFile& first, const ComparedFile& second);

} // namespace lexivane
