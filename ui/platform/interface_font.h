#pragma once

#include <QFont>

namespace lexivane {

// Tahoma, 11 pixels high: the Tahoma of Wine's fonts where it is installed, registered with
// the application on first use; otherwise the system's sans.
QFont interfaceFont();

} // namespace lexivane
