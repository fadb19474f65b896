// The overview window beside this one: opened with Ctrl+L or from lstID's context menu, and
// showing here the entry activated there.

#include "ui/main_window.h"

#include "ui/overview_texts.h"
#include "ui/overview_window.h"

#include <QAction>
#include <QMenu>

namespace lexivane {

void TfrmMain::designOverview()
{
    actOverview = new QAction(this);
    actOverview->setShortcut(Qt::CTRL | Qt::Key_L);
    addAction(actOverview);
    entryMenu->addSeparator();
    entryMenu->addAction(actOverview);
    bind(actOverview, &QAction::triggered, &TfrmMain::actOverviewTriggered);
    setOverviewTexts();
}

void TfrmMain::setOverviewTexts()
{
    actOverview->setText(OverviewCommandText());
    if (frmOverview)
        frmOverview->setTexts();
}

void TfrmMain::actOverviewTriggered(QObject*)
{
    if (!frmOverview) {
        // The texts as this window shows them, through the user's map where one is loaded.
        frmOverview = new OverviewWindow(
            dialogs_, document_, *lstIDItems_, [this] { return textChars(); }, this);
        connect(frmOverview, &OverviewWindow::entryActivated, this, [this](int table, int row) {
            runGuarded(dialogs_, this, [this, table, row] { showEntryOfOverview(table, row); });
        });
        // Beside this window, where the screen has room.
        frmOverview->move(frameGeometry().topRight() + QPoint(8, 0));
    }
    frmOverview->show();
    frmOverview->raise();
    frmOverview->activateWindow();
}

void TfrmMain::showEntryOfOverview(int table, int row)
{
    // The census walks the shown table, which stays until the walk ends.
    if (table != shownTable_ && censusRunning())
        return;
    // The question a pick of the table or a click in lstID asks about an edit not yet applied.
    if (!pickTable(table) || !mayShowInstead(row))
        return;
    showEntryAt(row);
    raise();
    activateWindow();
}

} // namespace lexivane
