#pragma once

// Message boxes as the program shows them, and the standard exception box that ends a
// command on a run-time error. All of them go through the dialog seam.

#include "ui/platform/dialogs.h"

#include <QObject>
#include <QString>

#include <exception>
#include <filesystem>
#include <utility>
#include <vector>

namespace lexivane {

// The application's title: caption of plain message boxes and of the exception box.
inline constexpr char ApplicationTitle[] = "Lexivane v0.6";

// No icon, the application's title as caption.
void showPlainMessage(Dialogs& dialogs, QWidget* parent, const QString& text);

// With an icon and its caption ("Information", "Warnung", "Fehler") in either language.
void showMessageDialog(Dialogs& dialogs, QWidget* parent, MessageIcon icon, const QString& text);

// A warning ("Warnung") that asks whether to go on: true for "Ja" ("Yes"), false for
// "Nein" ("No"); the buttons follow the interface language.
bool askWarningQuestion(Dialogs& dialogs, QWidget* parent, const QString& text);

// A question with the caption of `icon` and two buttons of the caller's: true for `yes`.
bool askChoice(Dialogs& dialogs, QWidget* parent, MessageIcon icon, const QString& text, const QString& yes,
               const QString& no);

// A question ("Bestätigen") with "Ja", "Nein" and "Abbrechen" ("Yes", "No", "Cancel").
Answer askYesNoCancel(Dialogs& dialogs, QWidget* parent, const QString& text);

// Hands `link` over; where no program takes it, a warning shows its address instead.
void openLinkOrShowIt(Dialogs& dialogs, QWidget* parent, const QUrl& link);

// The message with a full stop added when its last character sorts after one.
QString exceptionBoxText(const QString& message);

void showExceptionBox(Dialogs& dialogs, QWidget* parent, const QString& message);

// The exception box's text for an error that ended a command: its message as above; for a file
// that could not be read or written, then the file and the plain reason in the interface
// language: "E/A-Fehler 112.\r\r/home/x/german.gxt: Datenträger voll".
QString exceptionBoxText(const std::exception& error);

void showExceptionBox(Dialogs& dialogs, QWidget* parent, const std::exception& error);

// The exception box for a side file that none of `places` holds: the run time's message,
// then the file's name and the folders looked in, so that it does not read as if the file
// the user works on were missing.
void showMissingFileBox(Dialogs& dialogs, QWidget* parent, const QString& fileName,
                        const std::vector<std::filesystem::path>& places);

// Runs an event handler and shows any error that ends it in the exception box, so that no
// exception reaches Qt's event loop and the program carries on.
template <class Handler>
void runGuarded(Dialogs& dialogs, QWidget* parent, Handler&& handler) noexcept
{
    try {
        std::forward<Handler>(handler)();
    } catch (const std::exception& error) {
        showExceptionBox(dialogs, parent, error);
    } catch (...) {
        showExceptionBox(dialogs, parent, QStringLiteral("Unbekannter Fehler"));
    }
}

// Connects `signal` of `control` to a handler of `window`, called with `control` as Sender and
// guarded by the exception box. The signal's arguments are not passed on.
template <class Window, class Control, class Signal>
void bindGuarded(Dialogs& dialogs, Window* window, Control* control, Signal signal,
                 void (Window::*handler)(QObject*))
{
    QObject::connect(control, signal, window, [&dialogs, window, control, handler] {
        runGuarded(dialogs, window, [&] { (window->*handler)(control); });
    });
}

} // namespace lexivane
