#pragma once

// The busy cursor while a command works, set back however the command ends.

#include <QApplication>

namespace lexivane {

class BusyCursor {
public:
    BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QApplication::restoreOverrideCursor(); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

// Lets the window handle what is pending (repaints above all) before a long step.
inline void processPendingMessages()
{
    QCoreApplication::processEvents();
}

} // namespace lexivane
