// The About dialog and the update page.

#include "ui/main_window.h"

#include "ui/about_dialog.h"
#include "ui/web_links.h"

namespace lexivane {

void TfrmMain::setAboutDialog(TfrmAbout* frmAbout)
{
    frmAbout_ = frmAbout;
}

void TfrmMain::cmdAboutClick(QObject*)
{
    if (frmAbout_ != nullptr)
        frmAbout_->showModally();
}

void TfrmMain::cmdUpdateClick(QObject*)
{
    dialogs_.openLink(updateLink());
}

} // namespace lexivane
