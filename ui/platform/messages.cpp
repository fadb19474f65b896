/*
 * Puts together icon, caption, text and button labels and hands each box to the caller's Dialogs
 * object, so no window is opened here. Error texts come from exceptionBoxText: the overload for an
 * exception words file errors separately and sends the rest through the overload for a plain
 * message, which sets the full stop. Button labels and hints follow the interface language at the
 * moment of the call.
 */
#include "ui/platform/messages.h"

#include "lang/runtime_error.h"
#include "ui/platform/file_error_texts.h"
#include "ui/platform/interface_language.h"

#include <QUrl>

#include <QFile>
#include <QStringList>

namespace lexivane {
namespace {

// The platform's German captions, the same in both interface languages.
QString captionFor(MessageIcon icon)
{
    // There is no default case, so a compiler can warn when an icon is added without a caption.
    // The return after the switch serves None.
    switch (icon) {
    case MessageIcon::Information: return QStringLiteral("Information");
    case MessageIcon::Warning: return QStringLiteral("Warnung");
    case MessageIcon::Error: return QStringLiteral("Fehler");
    case MessageIcon::Question: return QStringLiteral("Bestätigen");
    case MessageIcon::None: break;
    }
    return QString::fromUtf8(ApplicationTitle);
}

} // namespace

void showPlainMessage(Dialogs& dialogs, QWidget* parent, const QString& text)
{
    dialogs.showMessage(parent, {MessageIcon::None, captionFor(MessageIcon::None), text});
}

void showMessageDialog(Dialogs& dialogs, QWidget* parent, MessageIcon icon, const QString& text)
{
    dialogs.showMessage(parent, {icon, captionFor(icon), text});
}

bool askWarningQuestion(Dialogs& dialogs, QWidget* parent, const QString& text)
{
    return askChoice(dialogs, parent, MessageIcon::Warning, text, InInterfaceLanguage("Ja", "Yes"),
                     InInterfaceLanguage("Nein", "No"));
}

bool askChoice(Dialogs& dialogs, QWidget* parent, MessageIcon icon, const QString& text, const QString& yes,
               const QString& no)
{
    return dialogs.askQuestion(parent, {icon, captionFor(icon), text, yes, no});
}

Answer askYesNoCancel(Dialogs& dialogs, QWidget* parent, const QString& text)
{
    return dialogs.askYesNoCancel(parent,
                                  {MessageIcon::Question, captionFor(MessageIcon::Question), text,
                                   InInterfaceLanguage("Ja", "Yes"), InInterfaceLanguage("Nein", "No")},
                                  InInterfaceLanguage("Abbrechen", "Cancel"));
}

void openLinkOrShowIt(Dialogs& dialogs, QWidget* parent, const QUrl& link)
{
    if (dialogs.openLink(link))
        return;
    // The address is put in by text replacement and not scanned again, so an escape in it such as
    // %20 stays as it is.
    showMessageDialog(dialogs, parent, MessageIcon::Warning,
                      InInterfaceLanguage("Kein Programm ist eingerichtet, das diese Adresse "
                                          "öffnet:\r\r%s",
                                          "No program is set up to open this address:\r\r%s")
                          .replace(QLatin1String("%s"), link.toDisplayString()));
}

QString exceptionBoxText(const QString& message)
{
    // back() needs a text that is not empty, hence the first test. Codes are compared: 'e' (101)
    // and '5' (53) lie above '.' (46) and get a full stop, '!' (33) does not.
    if (!message.isEmpty() && message.back() > QLatin1Char('.'))
        return message + QLatin1Char('.');
    return message;
}

void showExceptionBox(Dialogs& dialogs, QWidget* parent, const QString& message)
{
    dialogs.showMessage(parent,
                        {MessageIcon::Error, QString::fromUtf8(ApplicationTitle), exceptionBoxText(message)});
}

QString exceptionBoxText(const std::exception& error)
{
    // The casts look at the type that was thrown, so it is recognised though the caller holds a
    // std::exception. The file text is returned as it is: a full stop would otherwise land behind
    // a path.
    if (const auto* inOut = dynamic_cast<const InOutError*>(&error))
        return FileErrorBoxText(inOut->error());
    if (const auto* convert = dynamic_cast<const ConvertError*>(&error))
        return exceptionBoxText(ConvertText(*convert));
    // what() is read as UTF-8, so code that throws has to write its message in UTF-8.
    return exceptionBoxText(QString::fromUtf8(error.what()));
}

void showExceptionBox(Dialogs& dialogs, QWidget* parent, const std::exception& error)
{
    dialogs.showMessage(parent,
                        {MessageIcon::Error, QString::fromUtf8(ApplicationTitle), exceptionBoxText(error)});
}

void showMissingFileBox(Dialogs& dialogs, QWidget* parent, const QString& fileName,
                        const std::vector<std::filesystem::path>& places)
{
    // Absolute, so the user can look them up.
    QStringList folders;
    for (const std::filesystem::path& place : places) {
        // With an error_code, absolute() reports a failure by an empty path instead of throwing
        // while an error is being shown.
        std::error_code ignored;
        // A place is a full file name, of which the folder is kept: "/a/b/x.txt" is listed as
        // "/a/b".
        folders << QFile::decodeName(
            std::filesystem::absolute(place, ignored).parent_path().string().c_str());
    }
    // The error object is made for its text only and is not thrown.
    const QString message = RunTimeText(MakeInOutError(FileNotFoundCode).error());
    const QString lookedIn =
        InInterfaceLanguage("%s, gesucht in:", "%s, looked for in:").replace(QLatin1String("%s"), fileName);
    // The empty entry becomes a blank line: "message.\r\rname, looked for in:\rfolder".
    QStringList lines{exceptionBoxText(message), QString(), lookedIn};
    lines << folders;
    dialogs.showMessage(parent, {MessageIcon::Error, QString::fromUtf8(ApplicationTitle),
                                 lines.join(QLatin1Char('\r'))});
}

} // namespace lexivane
