#pragma once

// The interface texts that follow the language switch.

#include "lang/game.h"
#include "ui/platform/interface_language.h"

#include <QString>

namespace lexivane {

// The text of `id` (1 to 15) in the current language; the empty text for any other id.
QString LangText(int id);

// The warning after an Open whose file held 16-bit characters; "%d" stands for their number.
QString WideCharsWarningFormat();

// The warning label's text while an entry with 16-bit characters, or characters the game does
// not draw, is shown.
QString KeptEntryWarningOf(Game game);
// GTA III's.
QString KeptEntryWarning();

// The warning label's text while an entry with a key tag is shown: GTA III's text 14; the
// later games' name their game, and Liberty City Stories' tags refer to entries.
QString KeyTagWarningOf(Game game);

} // namespace lexivane
