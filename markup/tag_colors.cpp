#include "markup/styled_text.h"

namespace lexivane {

namespace {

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

} // namespace

const std::array<Color, 256> TagColors = MakeTagColors();

} // namespace lexivane
