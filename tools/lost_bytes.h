#pragma once

// Texts written out through a character map that would not come back the same on import.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace lexivane {

// The first entry whose text the map does not bring back on import, its first such byte, and
// how many entries hold one.
class LostBytes {
public:
    // Notes the entry's text in file characters, when it was written through the map.
    void note(std::string_view id, std::string_view fileText);
    // One warning on standard error naming the first such entry, of `entries` in all.
    void warn(const std::string& file, std::size_t entries) const;

private:
    struct First {
        std::string id;
        char byte;
    };
    std::optional<First> first_;
    std::size_t entries_ = 0;
};

} // namespace lexivane
