#include "markup/styled_text.h"

namespace lexivane {

namespace {

constexpr Color Rgb(Color r, Color g, Color b)
{
    return r | g << 8 | b << 16;
}

constexpr std::array<Color, 256> MakeTagColors()
{
    std::array<Color, 256> colors{};
    colors['b'] = 0xFF0000; // blue
    colors['g'] = 0x008000; // green
    colors['h'] = 0xFFFFFF; // white
    colors['p'] = 0xFF00FF; // pink
    colors['r'] = 0x0000FF; // red
    colors['w'] = Grey;
    colors['y'] = 0x00FFFF; // yellow
    return colors;
}

// The colours the game draws; "~l~" (black) is left out: black is what "no colour" reads as.
constexpr std::array<Color, 256> MakeViceCityColors()
{
    std::array<Color, 256> colors{};
    colors['b'] = Rgb(27, 89, 130);
    colors['g'] = Rgb(255, 150, 225);
    colors['h'] = Rgb(225, 225, 225);
    colors['o'] = Rgb(229, 125, 126);
    colors['p'] = Rgb(168, 110, 252);
    colors['q'] = Rgb(199, 144, 203);
    colors['r'] = Rgb(255, 150, 225);
    colors['t'] = Rgb(86, 212, 146);
    colors['w'] = Rgb(175, 175, 175);
    colors['x'] = Rgb(132, 146, 197);
    colors['y'] = Rgb(255, 227, 79);
    return colors;
}

constexpr std::array<Color, 256> MakeLibertyCityStoriesColors()
{
    std::array<Color, 256> colors{};
    colors['b'] = Rgb(77, 155, 210);
    colors['g'] = Rgb(75, 151, 75);
    colors['h'] = Rgb(255, 255, 255);
    colors['o'] = Rgb(229, 125, 126);
    colors['p'] = Rgb(151, 82, 197);
    colors['q'] = Rgb(199, 144, 203);
    colors['r'] = Rgb(174, 0, 0);
    colors['t'] = Rgb(86, 212, 146);
    colors['w'] = Rgb(225, 225, 225);
    colors['x'] = Rgb(132, 146, 197);
    colors['y'] = Rgb(255, 255, 0);
    colors['Y'] = Rgb(255, 227, 79);
    return colors;
}

// Letters in either case. "~h~" brightens the colour before it (BrightenedColor); its entry is
// what it makes of the text before any tag, for a list of the colours.
constexpr std::array<Color, 256> MakeSanAndreasColors()
{
    std::array<Color, 256> colors{};
    const auto both = [&colors](char lower, Color color) {
        colors[static_cast<unsigned char>(lower)] = color;
        colors[static_cast<unsigned char>(lower - 'a' + 'A')] = color;
    };
    both('b', Rgb(50, 60, 127));
    both('g', Rgb(54, 104, 44));
    both('h', BrightenedColor(DefaultColor));
    both('p', Rgb(168, 110, 252));
    both('r', Rgb(180, 25, 29));
    both('s', Rgb(225, 225, 225));
    both('w', Rgb(225, 225, 225));
    both('y', Rgb(226, 192, 99));
    return colors;
}

constexpr std::array<Color, 256> ViceCityColors = MakeViceCityColors();
constexpr std::array<Color, 256> LibertyCityStoriesColors = MakeLibertyCityStoriesColors();
constexpr std::array<Color, 256> SanAndreasColors = MakeSanAndreasColors();

} // namespace

const std::array<Color, 256> TagColors = MakeTagColors();

const std::array<Color, 256>& TagColorsOf(Game game)
{
    switch (game) {
    case Game::VC: return ViceCityColors;
    case Game::LCS: return LibertyCityStoriesColors;
    case Game::SA: return SanAndreasColors;
    case Game::III: break;
    }
    return TagColors;
}

} // namespace lexivane
