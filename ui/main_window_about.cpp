// The About dialog, the update page and the ReadMe.

#include "ui/main_window.h"

#include "ui/about_dialog.h"
#include "ui/platform/messages.h"
#include "ui/read_me_window.h"
#include "ui/web_links.h"

#include <optional>

namespace lexivane {

// Serves three commands of the main window: showing the About dialog modally, opening the update
// link and opening the first ReadMe found among readMePlaces.
void TfrmMain::setAboutDialog(TfrmAbout* frmAbout)
{
    frmAbout_ = frmAbout;
}

void TfrmMain::cmdAboutClick(QObject*)
{
    // With no dialog set, the click does nothing.
    if (frmAbout_ != nullptr)
        frmAbout_->showModally();
}

void TfrmMain::cmdUpdateClick(QObject*)
{
    openLinkOrShowIt(dialogs_, this, updateLink());
}

void TfrmMain::helpKeyPressed(QObject*)
{
    const std::optional<std::filesystem::path> readMe = FirstExisting(readMePlaces);
    if (!readMe) {
        // The box gets the same places that were just searched.
        showMissingFileBox(dialogs_, this, QStringLiteral("ReadMe.md"), readMePlaces);
        return;
    }
    showReadMe(dialogs_, *this, *readMe);
}

} // namespace lexivane
