#pragma once

// Styled text: what the editor shows for an entry's markup, one display character at a time.

#include "lang/game.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

namespace lexivane {

// 0x00BBGGRR: 0x0000FF is red, 0xFF0000 blue.
using Color = std::uint32_t;

// Text before any colour tag. Shown grey, but distinct from the grey that "~w~" sets,
// so that a capture writes no tag for it and "~w~" where grey is chosen.
inline constexpr Color DefaultColor = 0xFF000000;
inline constexpr Color Grey = 0xC0C0C0;

// The colour a character is painted with.
constexpr Color ShownColor(Color c)
{
    return c == DefaultColor ? Grey : c;
}

// The colour San Andreas draws after "~h~" on text shown in `before`: each part half again as
// bright, at most full.
constexpr Color BrightenedColor(Color before)
{
    const Color shown = ShownColor(before);
    Color brighter = 0;
    for (int shift = 0; shift < 24; shift += 8)
        brighter |= std::min<Color>(255, ((shown >> shift) & 0xFF) * 3 / 2) << shift;
    return brighter;
}

// San Andreas's "~h~" (either case) brightens the colour before it; other games' is a colour.
constexpr bool IsBrighteningTag(char letter, Game game)
{
    return game == Game::SA && (letter == 'h' || letter == 'H');
}

// The colour of each of the 256 character codes; seven letters have one, all else black (0).
extern const std::array<Color, 256> TagColors;

// The colour of each tag letter as `game` draws it; GTA III's are TagColors. Two letters may
// share a colour (Vice City's "~g~" and "~r~", San Andreas' "~s~" and "~w~", its capitals).
const std::array<Color, 256>& TagColorsOf(Game game);

struct StyledChar {
    char ch; // a display character (Windows-1252), see the note on line breaks
    Color color;
    bool underline;    // part of a key name
    bool italic;       // part of a placeholder
    bool bold = false; // between "~B~" tags (Vice City, Liberty City Stories)
    // A tag shown as its own characters, which a capture writes as they stand; a token line
    // break stands for nothing: it only shows where "~n~" breaks the line.
    bool token = false;
    char tag = 0; // the letter that set the colour, where the game is not GTA III
    friend bool operator==(const StyledChar&, const StyledChar&) = default;
};

// Line breaks: markup and styled text keep every byte as it is, one character per byte. An LF
// ('\n') is a line break; a CR is an ordinary character, so a stored CR LF stays two characters.
// Positions in a StyledText count from 0.
using StyledText = std::vector<StyledChar>;

} // namespace lexivane
