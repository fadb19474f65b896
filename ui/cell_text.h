#pragma once

// Display characters as one line of a table cell, and the case folding that the overview's
// filter matches with.

#include "lang/game.h"

#include <QString>

#include <string>
#include <string_view>

namespace lexivane {

// The editor's stand-ins for CR and for a unit above 255, a pilcrow for a line break.
QString OneLineText(std::string_view chars);
// The same, appended to `line`.
void AppendOneLineText(QString& line, std::string_view chars);

// The characters the editor shows for `markup` of `game`, without their style.
std::string RenderedChars(std::string_view markup, Game game);

// `text` case-folded as QString::toCaseFolded folds the characters of Windows-1252, for the
// overview's filter; quicker, since it folds every row's texts.
QString FoldedForFilter(QString text);

} // namespace lexivane
