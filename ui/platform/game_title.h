#pragma once

// The game's name in the window, the same in either language.

#include "lang/game.h"

#include <QString>

namespace lexivane {

inline QString GameTitleText(Game game)
{
    const std::string_view title = GameTitle(game);
    return QString::fromUtf8(title.data(), static_cast<qsizetype>(title.size()));
}

} // namespace lexivane
