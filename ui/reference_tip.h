#pragma once

// The tip over a reference in the editor (lang/entry_reference.h): what the game shows in its
// place with each controller setup.

#include "lang/document.h"
#include "lang/game.h"

#include <QString>

#include <string>
#include <vector>

namespace lexivane {

class TextChars;

// For the key name `name` in a text of `game`: a line saying what the game draws there, then
// each referenced key with its entry's text as the editor shows it, or that MAIN lacks it.
// Empty where the game's key names refer to no entries.
QString ReferenceTip(const std::string& name, const std::vector<GxtTable>& tables, const TextChars& chars,
                     Game game);

} // namespace lexivane
