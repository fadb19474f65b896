#pragma once

// Text colours that stay readable when the desktop's palette is dark.

#include <QColor>

class QWidget;

namespace lexivane {

// The contrast of two colours as WCAG 2 measures it, from 1 (the same) to 21 (black on white).
double contrastRatio(const QColor& a, const QColor& b);

// The contrast that normal-sized text needs (WCAG 2, level AA).
inline constexpr double ReadableContrast = 4.5;

// `designed` as text on `window`: as it is where the window is lighter than it, or where it
// is readable already; otherwise mixed with white, just enough to be readable.
QColor readableOn(const QColor& window, const QColor& designed);

// Gives `widget`'s text the colour readableOn its window colour, now and whenever the
// palette changes. The colour the widget has now is the designed one.
void keepTextReadable(QWidget& widget);

} // namespace lexivane
