#pragma once

// Tests only: what a painted image holds, pixel by pixel.

#include <QImage>

namespace lexivane::testing {

// The pixels of `image` exactly of `colour`.
inline int PixelsOf(const QImage& image, QRgb colour)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.pixel(x, y) == colour;
    return count;
}

} // namespace lexivane::testing
