#include "ui/platform/readable_colour.h"

#include <QEvent>
#include <QPalette>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace lexivane {
namespace {

double linear(double channel)
{
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double luminance(const QColor& colour)
{
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF())
           + 0.0722 * linear(colour.blueF());
}

QColor towardWhite(const QColor& colour, int step)
{
    const auto mix = [step](int channel) { return channel + (255 - channel) * step / 255; };
    return QColor(mix(colour.red()), mix(colour.green()), mix(colour.blue()));
}

// Follows the palette: a dark theme set while the program runs changes the colour too.
class TextColourKeeper final : public QObject {
public:
    TextColourKeeper(QWidget& widget)
        : QObject(&widget), widget_(widget), designed_(widget.palette().color(QPalette::WindowText))
    {
        widget.installEventFilter(this);
        apply();
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::PaletteChange)
            apply();
        return false;
    }

private:
    void apply()
    {
        const QPalette& current = widget_.palette();
        const QColor shown = readableOn(current.color(QPalette::Window), designed_);
        // Setting the palette raises the change again; with the colour in place it ends there.
        if (current.color(QPalette::WindowText) == shown)
            return;
        // Only the text colour is the widget's own: the others follow the desktop's palette.
        QPalette own;
        own.setColor(QPalette::WindowText, shown);
        widget_.setPalette(own);
    }

    QWidget& widget_;
    QColor designed_;
};

} // namespace

double contrastRatio(const QColor& a, const QColor& b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor readableOn(const QColor& window, const QColor& designed)
{
    if (luminance(window) >= luminance(designed))
        return designed;
    for (int step = 0; step < 255; ++step) {
        const QColor mixed = towardWhite(designed, step);
        if (contrastRatio(mixed, window) >= ReadableContrast)
            return mixed;
    }
    return Qt::white;
}

void keepTextReadable(QWidget& widget)
{
    new TextColourKeeper(widget);
}

} // namespace lexivane
