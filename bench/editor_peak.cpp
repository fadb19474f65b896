// The editor as started, offscreen, optionally with a language file opened through a scripted
// answer: for measuring its peak memory with and without a file.
// `lexivane-bench-editor CHARMAP [FILE]`.

#include "testing/ui/scripted_dialogs.h"
#include "ui/main_window.h"

#include <QApplication>
#include <QFile>

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() < 2 || arguments.size() > 3) {
        qWarning("usage: lexivane-bench-editor CHARMAP [FILE]");
        return 2;
    }
    lexivane::ScriptedDialogs dialogs;
    lexivane::TfrmMain frmMain(dialogs, {QFile::encodeName(arguments[1]).toStdString()});
    frmMain.show();
    QCoreApplication::processEvents();
    if (arguments.size() == 3) {
        dialogs.answerFileDialog(arguments[2]);
        frmMain.cmdOpenClick(frmMain.cmdOpen);
        QCoreApplication::processEvents();
        if (frmMain.lstIDItems().rowCount() == 0) {
            qWarning("the file was not opened");
            return 1;
        }
    }
    return 0;
}
