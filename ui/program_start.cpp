#include "ui/program_start.h"

#include "ui/about_dialog.h"
#include "ui/command_line.h"
#include "ui/main_window.h"
#include "ui/platform/interface_font.h"
#include "ui/platform/messages.h"
#include "ui/platform/qt_dialogs.h"

#include <QApplication>
#include <QIcon>
#include <QSessionManager>
#include <QTimer>
#include <QWindow>

#include <cstdio>
#include <functional>
#include <memory>
#include <utility>

namespace lexivane {
namespace {

// Runs `then` once, soon after `window` is first exposed: the window manager has placed it by
// then, and a dialog centres over it where it stands. Goes with the window.
class WhenExposed final : public QObject {
public:
    WhenExposed(QWindow* window, std::function<void()> then) : QObject(window), then_(std::move(then))
    {
        window->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed()) {
            watched->removeEventFilter(this);
            // After the expose itself has been handled, the window painted.
            QTimer::singleShot(0, watched, std::move(then_));
            deleteLater();
        }
        return false;
    }

private:
    std::function<void()> then_;
};

// Prints the help, the version or the error; the exit code.
int answerOnly(const CommandLine& commandLine)
{
    const QByteArray text = commandLine.output.toLocal8Bit();
    const bool failed = commandLine.action == CommandLine::Action::Fail;
    std::fputs(text.constData(), failed ? stderr : stdout);
    return failed ? 1 : 0;
}

} // namespace

int runLexivane(int argc, char** argv)
{
    ProgramArguments arguments(argc, argv);
    // The help and the version need no window system: read them without one.
    if (AsksForTextOnly(argc, argv)) {
        const QCoreApplication application(arguments.qtArgc(), arguments.qtArgv());
        NameApplication();
        return answerOnly(ParseCommandLine(arguments.arguments()));
    }

    QApplication application(arguments.qtArgc(), arguments.qtArgv());
    NameApplication();
    const CommandLine commandLine = ParseCommandLine(arguments.arguments());
    if (commandLine.action != CommandLine::Action::Start)
        return answerOnly(commandLine);
    // Lets the desktop match the window to its desktop entry and icon.
    QApplication::setDesktopFileName(QStringLiteral("org.lexivane.Lexivane"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/lexivane.svg")));
    QApplication::setFont(interfaceFont());

    QtDialogs dialogs;
    TfrmMain frmMain(dialogs);
    // Second and last, hidden until cmdAbout shows it; destroyed before its owner.
    TfrmAbout frmAbout(dialogs, &frmMain);
    frmMain.setAboutDialog(&frmAbout);
    QObject::connect(&application, &QGuiApplication::commitDataRequest, &frmMain,
                     &TfrmMain::commitDataRequest<QSessionManager>);
    frmMain.show();
    // Once the window is on the screen, so that the count message stands over it as after Open.
    if (!commandLine.file.isEmpty()) {
        new WhenExposed(frmMain.windowHandle(),
                        [&frmMain, &commandLine] { frmMain.openFile(commandLine.file); });
    }
    return QApplication::exec();
}

} // namespace lexivane
