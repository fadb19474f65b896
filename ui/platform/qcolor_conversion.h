#pragma once

// Colours of the markup layer (0x00BBGGRR) as Qt paints them, and back.

#include "markup/styled_text.h"

#include <QColor>

namespace lexivane {

inline QColor toQColor(Color color)
{
    return QColor(static_cast<int>(color & 0xFF), static_cast<int>((color >> 8) & 0xFF),
                  static_cast<int>((color >> 16) & 0xFF));
}

inline Color fromQColor(const QColor& color)
{
    return static_cast<Color>(color.red()) | static_cast<Color>(color.green()) << 8
           | static_cast<Color>(color.blue()) << 16;
}

} // namespace lexivane
