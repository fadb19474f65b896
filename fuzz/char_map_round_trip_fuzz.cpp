// The character map's round trip on arbitrary maps and texts. The first 254 bytes are the 127
// pairs (display character, file byte), missing ones (0, 0); the rest is a text.
// Properties, against the conversion as the pairs describe it (every pair scanned, the last
// match wins):
// - a display character counts as storable exactly when it goes to a file byte other than 0
//   that shows as itself again, and FirstUnstorable finds the first one that does not;
// - a text of storable characters comes back from the file unchanged, without a byte 0;
// - a file byte counts as coming back exactly when showing and storing it gives itself, and a
//   text of such bytes comes back unchanged from the display.

#include "fuzz/fuzz_check.h"
#include "lang/char_map.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

using namespace lexivane;

namespace {

// Each byte's result in one direction as the pairs describe it.
struct ScannedMap {
    std::uint8_t pairs[2 * CharMapPairs];
    std::array<char, 256> toFile;
    std::array<char, 256> toDisplay;

    ScannedMap()
    {
        std::memcpy(pairs, CharMap.data(), sizeof pairs);
        for (int b = 0; b < 256; ++b) {
            toFile[static_cast<std::size_t>(b)] = scan(static_cast<std::uint8_t>(b), MapToFile);
            toDisplay[static_cast<std::size_t>(b)] = scan(static_cast<std::uint8_t>(b), MapToDisplay);
        }
    }

    // On a plain copy of the pairs: the checked element access of std::array would be traced on
    // every compare, and the reference needs no coverage of its own.
    __attribute__((no_sanitize("coverage"))) char scan(std::uint8_t c, std::uint8_t direction) const
    {
        char result = static_cast<char>(c);
        for (int k = 0; k < CharMapPairs; ++k)
            if (pairs[2 * k + direction] == c)
                result = static_cast<char>(pairs[2 * k + 1 - direction]);
        return result;
    }

    char file(char c) const { return toFile[static_cast<std::uint8_t>(c)]; }
    char display(char c) const { return toDisplay[static_cast<std::uint8_t>(c)]; }

    bool storable(char c) const { return file(c) != '\0' && display(file(c)) == c; }
    bool comesBack(char c) const { return c != '\0' && storable(display(c)) && file(display(c)) == c; }
};

template <class Rule>
std::size_t FirstBreaking(std::string_view text, Rule holds)
{
    for (std::size_t i = 0; i < text.size(); ++i)
        if (!holds(text[i]))
            return i;
    return std::string_view::npos;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::size_t mapBytes = sizeof CharMap;
    CharMap = {};
    std::memcpy(CharMap.data(), data, size < mapBytes ? size : mapBytes);
    const std::string_view text =
        size > mapBytes ? std::string_view(reinterpret_cast<const char*>(data) + mapBytes, size - mapBytes)
                        : std::string_view();

    const ScannedMap scanned;
    for (int b = 0; b < 256; ++b) {
        const char c = static_cast<char>(b);
        FUZZ_CHECK(DisplayCharStorable(c) == scanned.storable(c));
        FUZZ_CHECK((FirstNotComingBack(std::string_view(&c, 1)) == 0) == !scanned.comesBack(c));
    }

    const std::size_t unstorable = FirstUnstorable(text);
    FUZZ_CHECK(unstorable == FirstBreaking(text, [&scanned](char c) { return scanned.storable(c); }));
    const std::string stored = MapChars(text, MapToFile);
    if (unstorable == std::string_view::npos) {
        FUZZ_CHECK(stored.find('\0') == std::string::npos);
        FUZZ_CHECK(MapChars(stored, MapToDisplay) == text);
    }

    const std::size_t lost = FirstNotComingBack(text);
    FUZZ_CHECK(lost == FirstBreaking(text, [&scanned](char c) { return scanned.comesBack(c); }));
    if (lost == std::string_view::npos) {
        const std::string shown = MapChars(text, MapToDisplay);
        FUZZ_CHECK(FirstUnstorable(shown) == std::string_view::npos);
        FUZZ_CHECK(MapChars(shown, MapToFile) == text);
    }
    return 0;
}
