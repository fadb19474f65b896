#pragma once

// Lines in which every Windows-1252 letter shows whole. Tahoma's accented capitals reach
// above its ascent and its lines overlap (a negative leading), so at the font's own line
// distance the dots of "Ä" are cut off or run into the line above.

class QFont;
class QTextBlockFormat;

namespace lexivane {

// From one line's top to the next: room for the highest accent above the baseline and the
// font's descent below. The letters' bounds round outward, which leaves a free row between
// an accent and a descender of the line above.
int wholeLetterLineHeight(const QFont& font);

// How far the highest letter reaches above the font's ascent.
int letterOverhang(const QFont& font);

// A paragraph format at that distance; the baseline sits the descent above each line's bottom.
QTextBlockFormat wholeLetterBlockFormat(const QFont& font);

} // namespace lexivane
