#include "ui/platform/link_label.h"

#include <QMouseEvent>

namespace lexivane {

LinkLabel::LinkLabel(QWidget* parent) : QLabel(parent) {}

// A press that is dragged off the label and released elsewhere is no click.
void LinkLabel::mouseReleaseEvent(QMouseEvent* event)
{
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

} // namespace lexivane
