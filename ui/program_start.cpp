#include "ui/program_start.h"

#include "ui/about_dialog.h"
#include "ui/main_window.h"
#include "ui/platform/interface_font.h"
#include "ui/platform/qt_dialogs.h"

#include <QApplication>
#include <QIcon>

namespace lexivane {

int runLexivane(int argc, char** argv)
{
    QApplication application(argc, argv);
    // The title of message boxes is ApplicationTitle; Qt's display name is left unset, since
    // Qt would append it to every window caption.
    QApplication::setApplicationName(QStringLiteral("Lexivane"));
    // Lets the desktop match the window to its desktop entry and icon.
    QApplication::setDesktopFileName(QStringLiteral("org.lexivane.Lexivane"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/lexivane.svg")));
    QApplication::setFont(interfaceFont());

    QtDialogs dialogs;
    TfrmMain frmMain(dialogs);
    // Second and last, hidden until cmdAbout shows it; destroyed before its owner.
    TfrmAbout frmAbout(dialogs, &frmMain);
    frmMain.setAboutDialog(&frmAbout);
    frmMain.show();
    return QApplication::exec();
}

} // namespace lexivane
