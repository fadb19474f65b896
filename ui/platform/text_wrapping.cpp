#include "ui/platform/text_wrapping.h"

#include <QTextBoundaryFinder>

#include <algorithm>

namespace lexivane {
namespace {

// Many lines of the editor; laid out at word boundaries it still costs next to nothing.
constexpr qsizetype LongestWordWrappedAtBoundaries = 500;

// The longest stretch between two places where Qt may break a line.
qsizetype longestWord(const QString& text)
{
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
    qsizetype longest = 0;
    qsizetype previous = 0;
    for (qsizetype next = breaks.toNextBoundary(); next >= 0; next = breaks.toNextBoundary()) {
        longest = std::max(longest, next - previous);
        previous = next;
    }
    return longest;
}

} // namespace

QTextOption::WrapMode entryWrapMode(const QString& text)
{
    return longestWord(text) > LongestWordWrappedAtBoundaries ? QTextOption::WrapAnywhere
                                                              : QTextOption::WrapAtWordBoundaryOrAnywhere;
}

} // namespace lexivane
