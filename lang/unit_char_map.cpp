#include "lang/unit_char_map.h"

#include "lang/whole_file.h"

#include <cstdint>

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

struct UnitCharMap::Pairs {
    static constexpr std::int16_t None = -1;
    std::array<std::int16_t, 256> displayOfUnit;
    std::array<std::int16_t, 256> unitOfDisplay;

    Pairs()
    {
        displayOfUnit.fill(None);
        unitOfDisplay.fill(None);
    }

    void set(unsigned char display, char16_t unit)
    {
        displayOfUnit[unit] = display;
        unitOfDisplay[display] = static_cast<std::int16_t>(unit);
    }
};

UnitCharMap::UnitCharMap(const Pairs& pairs)
{
    // Unit 0 and display 0 end a text: neither is ever named.
    for (std::size_t u = 1; u < 256; ++u) {
        const std::int16_t d = pairs.displayOfUnit[u];
        if (d > 0 && pairs.unitOfDisplay[static_cast<std::size_t>(d)] == static_cast<std::int16_t>(u)) {
            displayOfUnit_[u] = static_cast<unsigned char>(d);
            unitOfDisplay_[static_cast<std::size_t>(d)] = static_cast<char16_t>(u);
        }
    }
}

UnitCharMap UnitCharMap::BuiltIn(Game game)
{
    Pairs pairs;
    for (char16_t u = 1; u < 0x80; ++u)
        pairs.set(static_cast<unsigned char>(u), u);
    const auto add = [&pairs](const auto& runs) {
        for (const Letters& run : runs)
            for (std::size_t i = 0; i < run.displays.size(); ++i)
                pairs.set(static_cast<unsigned char>(run.displays[i]),
                          static_cast<char16_t>(run.firstUnit + i));
    };
    if (game == Game::LCS) {
        for (char16_t u = 0x80; u < 0xC0; ++u)
            pairs.set(static_cast<unsigned char>(u + 0x40), u);
        add(StoriesSigns);
        return UnitCharMap(pairs);
    }
    add(ThirdLayout);
    if (game != Game::III) {
        pairs.displayOfUnit[0xB0] = Pairs::None;
        pairs.set(InvertedExclamation, u'^');
    }
    return UnitCharMap(pairs);
}

UnitCharMap UnitCharMap::FromPairs(const CharMapTable& pairs)
{
    Pairs given;
    for (int c = 1; c < 256; ++c)
        given.set(static_cast<unsigned char>(c), static_cast<char16_t>(c));
    for (const auto& pair : pairs) {
        given.unitOfDisplay[pair[0]] = pair[1];
        given.displayOfUnit[pair[1]] = pair[0];
    }
    return UnitCharMap(given);
}

UnitCharMap LoadUnitCharMap(const std::filesystem::path& path)
{
    CharMapTable pairs{};
    ReadCharMapPairs(ReadWholeFile(path), pairs);
    return UnitCharMap::FromPairs(pairs);
}

} // namespace lexivane
