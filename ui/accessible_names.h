#pragma once

// The names a screen reader gives the controls of the two windows, in the interface
// language. Labels are left out: their text is their name.

#include "ui_about_dialog.h"
#include "ui_main_window.h"

namespace lexivane {

class OverviewWindow;

// Names the main window's controls; again after each language switch.
void nameControls(Ui::TfrmMain& form);

// Names the overview window's controls; again after each language switch.
void nameControls(OverviewWindow& window);

// Names the About dialog's controls; at each showing, as its texts are set.
void nameControls(Ui::TfrmAbout& form);

} // namespace lexivane
