#include "lang/unit_char_map.h"

#include "lang/whole_file.h"

namespace lexivane {

namespace {

struct Letters {
    char16_t firstUnit;
    std::string_view displays; // Windows-1252, one a unit from firstUnit on
};

// GTA III's layout, which Vice City and San Andreas share but for the inverted exclamation
// mark (0xB0 in III; VC and SA draw it at '^').
constexpr std::array<Letters, 5> ThirdLayout{{
    {0x80, "\xC0\xC1\xC2\xC4\xC6\xC7\xC8\xC9\xCA\xCB\xCC\xCD\xCE\xCF"},
    {0x8E, "\xD2\xD3\xD4\xD6\xD9\xDA\xDB\xDC\xDF"},
    {0x97, "\xE0\xE1\xE2\xE4\xE6\xE7\xE8\xE9\xEA\xEB\xEC\xED\xEE\xEF"},
    {0xA5, "\xF2\xF3\xF4\xF6\xF9\xFA\xFB\xFC"},
    {0xAD, "\xD1\xF1\xBF\xA1\xB4"},
}};

// LCS: Latin-1 moved down by 0x40, and the signs seen above it.
constexpr std::array<Letters, 7> StoriesSigns{{
    {0xC7, "\x92"}, // right single quotation mark
    {0xCB, "\x99"}, // trade mark
    {0xCF, "\xA1"},
    {0xD7, "\xA9"},
    {0xD8, "\xBA"},
    {0xDA, "\xAE\xB0"},
    {0xDE, "\xBF"},
}};

constexpr unsigned char InvertedExclamation = 0xA1;

} // namespace

UnitCharMap::UnitCharMap()
{
    displayOfUnit_.fill(None);
    unitOfDisplay_.fill(None);
}

void UnitCharMap::set(unsigned char display, char16_t unit)
{
    displayOfUnit_[unit] = display;
    unitOfDisplay_[display] = static_cast<std::int16_t>(unit);
}

UnitCharMap UnitCharMap::BuiltIn(Game game)
{
    UnitCharMap map;
    for (char16_t u = 1; u < 0x80; ++u)
        map.set(static_cast<unsigned char>(u), u);
    const auto add = [&map](const auto& runs) {
        for (const Letters& run : runs)
            for (std::size_t i = 0; i < run.displays.size(); ++i)
                map.set(static_cast<unsigned char>(run.displays[i]),
                        static_cast<char16_t>(run.firstUnit + i));
    };
    if (game == Game::LCS) {
        for (char16_t u = 0x80; u < 0xC0; ++u)
            map.set(static_cast<unsigned char>(u + 0x40), u);
        add(StoriesSigns);
        return map;
    }
    add(ThirdLayout);
    if (game != Game::III) {
        map.displayOfUnit_[0xB0] = None;
        map.set(InvertedExclamation, u'^');
    }
    return map;
}

UnitCharMap UnitCharMap::FromPairs(const CharMapTable& pairs)
{
    UnitCharMap map;
    for (int c = 1; c < 256; ++c)
        map.set(static_cast<unsigned char>(c), static_cast<char16_t>(c));
    for (const auto& pair : pairs) {
        map.unitOfDisplay_[pair[0]] = pair[1];
        map.displayOfUnit_[pair[1]] = pair[0];
    }
    return map;
}

UnitCharMap LoadUnitCharMap(const std::filesystem::path& path)
{
    CharMapTable pairs{};
    ReadCharMapPairs(ReadWholeFile(path), pairs);
    return UnitCharMap::FromPairs(pairs);
}

} // namespace lexivane
