#pragma once

// How a text wraps in the entry editor. Qt fills each line of a word longer than the line by
// scanning the rest of that word before it breaks inside it, so laying out a word of thousands
// of characters (runs of colour without a blank) costs the square of its length.

#include <QString>
#include <QTextOption>

namespace lexivane {

// At word boundaries, or anywhere for a text with a word too long to lay out in linear time.
QTextOption::WrapMode entryWrapMode(const QString& text);

} // namespace lexivane
