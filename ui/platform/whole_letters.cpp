/*
 * Finds the highest letter by measuring glyph bounds, and derives the line height, the overhang
 * and the block format from it.
 */
#include "ui/platform/whole_letters.h"

#include "ui/platform/cp1252.h"

#include <QFont>
#include <QFontMetrics>
#include <QTextBlockFormat>

#include <algorithm>

namespace lexivane {
namespace {

int highestLetter(const QFontMetrics& metrics)
{
    // Starting from the ascent keeps letterOverhang from going negative.
    int highest = metrics.ascent();
    for (int code = 0x20; code <= 0xFF; ++code) {
        const QString shown = fromCp1252(std::string(1, static_cast<char>(code)));
        // Tops above the baseline are negative: a top of -14 over an ascent of 12 gives 14, an
        // overhang of 2.
        if (shown.size() == 1 && shown[0].isLetter())
            highest = std::max(highest, -metrics.tightBoundingRect(shown).top());
    }
    return highest;
}

} // namespace

int wholeLetterLineHeight(const QFont& font)
{
    const QFontMetrics metrics(font);
    return highestLetter(metrics) + metrics.descent();
}

int letterOverhang(const QFont& font)
{
    const QFontMetrics metrics(font);
    return highestLetter(metrics) - metrics.ascent();
}

QTextBlockFormat wholeLetterBlockFormat(const QFont& font)
{
    QTextBlockFormat format;
    format.setLineHeight(wholeLetterLineHeight(font), QTextBlockFormat::MinimumHeight);
    return format;
}

} // namespace lexivane
