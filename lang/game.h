#pragma once

// The games whose language files Lexivane reads; each brings its layout, limits and rules.

#include <string_view>

namespace lexivane {

enum class Game { III, VC, LCS, SA };

// The game's name, as written in either language.
constexpr std::string_view GameTitle(Game game)
{
    switch (game) {
    case Game::III: return "GTA III";
    case Game::VC: return "Vice City";
    case Game::LCS: return "Liberty City Stories";
    case Game::SA: return "San Andreas";
    }
    return {};
}

} // namespace lexivane
