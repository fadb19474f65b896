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
        frmOverview = new OverviewWindow(dialogs_, document_, *lstIDItems_, this);
        connect(frmOverview, &OverviewWindow::entryActivated, this,
                [this](int row) { runGuarded(dialogs_, this, [this, row] { showEntryOfOverview(row); }); });
        // Beside this window, where the screen has room.
        frmOverview->move(frameGeometry().topRight() + QPoint(8, 0));
    }
    frmOverview->show();
    frmOverview->raise();
    frmOverview->activateWindow();
}

void TfrmMain::showEntryOfOverview(int row)
{
    // The question a click in lstID asks about an edit not yet applied. The overview's rows
    // that stand in the list are those of the first table, MAIN in a file of tables.
    if (!pickTable(0) || !mayShowInstead(row))
        return;
    showEntryAt(row);
    raise();
    activateWindow();
}

} // namespace lexivane
