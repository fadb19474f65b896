// Showing an entry in the editor.

#include "ui/main_window.h"

namespace lexivane {

// Raised by the user's pick in lstID; shows the selected entry once the editing cycle is built.
void TfrmMain::lstIDClick(QObject*) {}

// Until the markup renderer is wired in, the editor is only emptied.
void TfrmMain::UpdateRTF()
{
    rtfMain->clear();
}

} // namespace lexivane
