#include "ui/platform/file_error_texts.h"

#include "lang/message_text.h"
#include "lang/runtime_error.h"
#include "ui/platform/interface_language.h"

#include <QFile>

#include <system_error>

namespace lexivane {

namespace {

QString Number(std::uint64_t value)
{
    return QString::number(value);
}

// "Datei zu groß: %1 Bytes (höchstens %2)".
QString TooLargeText(const FileError& error)
{
    return QStringLiteral("Datei zu groß: %1 Bytes (höchstens %2)").arg(Number(error.size), Number(error.limit));
}

} // namespace

QString RunTimeText(const FileError& error)
{
    if (error.kind == FileErrorKind::TooLarge)
        return TooLargeText(error);
    if (CodeIsTheRunTimes(error)) {
        switch (error.code) {
        case FileNotFoundCode: return QStringLiteral("Datei nicht gefunden");
        case AccessDeniedCode: return QStringLiteral("Dateizugriff verweigert");
        case ReadPastEndCode: return QStringLiteral("Versuch hinter dem Dateiende zu lesen");
        default: break;
        }
    }
    return QStringLiteral("E/A-Fehler %1").arg(error.code);
}

QString ReasonText(const FileError& error)
{
    switch (error.kind) {
    case FileErrorKind::FolderMissing: return InInterfaceLanguage("Ordner fehlt", "folder does not exist");
    case FileErrorKind::IsFolder: return InInterfaceLanguage("ist ein Ordner", "is a folder");
    case FileErrorKind::NoAccess: return InInterfaceLanguage("keine Berechtigung", "permission denied");
    case FileErrorKind::ReadOnlyDisk:
        return InInterfaceLanguage("Datenträger schreibgeschützt", "read-only file system");
    case FileErrorKind::DiskFull: return InInterfaceLanguage("Datenträger voll", "disk full");
    case FileErrorKind::NameTooLong: return InInterfaceLanguage("Name zu lang", "name too long");
    case FileErrorKind::DanglingLink: return InInterfaceLanguage("Verknüpfung ohne Ziel", "link to nothing");
    case FileErrorKind::LinkLoop: return InInterfaceLanguage("Verknüpfungen im Kreis", "loop of links");
    case FileErrorKind::NoReader: return InInterfaceLanguage("niemand liest daraus", "nothing reads from it");
    case FileErrorKind::Exists:
        return InInterfaceLanguage("ein anderes Programm hat sie inzwischen angelegt, bitte noch einmal versuchen",
                                   "another program created it meanwhile, try again");
    case FileErrorKind::CannotReplace:
        return InInterfaceLanguage("lässt sich nicht ersetzen", "cannot be replaced");
    case FileErrorKind::System:
        if (error.systemError != 0)
            return QString::fromStdString(std::generic_category().message(error.systemError));
        break;
    case FileErrorKind::NotFound:
    case FileErrorKind::TooLarge:
    case FileErrorKind::ReadPastEnd:
    case FileErrorKind::NegativeSeek:
    case FileErrorKind::NotALanguageFile:
    case FileErrorKind::TooManyEntries: break;
    }
    return {};
}

QString FileErrorBoxText(const FileError& error)
{
    QString text = RunTimeText(error);
    if (!text.isEmpty() && text.back() > QLatin1Char('.'))
        text += QLatin1Char('.');
    if (error.path.empty())
        return text;
    text += QStringLiteral("\r\r") + QFile::decodeName(QByteArray::fromStdString(error.path));
    const QString reason = ReasonText(error);
    if (!reason.isEmpty())
        text += QStringLiteral(": ") + reason;
    return text;
}

QString RefusalText(const FileError& refusal)
{
    QString why;
    switch (refusal.kind) {
    case FileErrorKind::NotALanguageFile:
        why = QString::fromStdString(refusal.block) + QStringLiteral(" nicht gefunden");
        break;
    case FileErrorKind::TooManyEntries:
        why = QStringLiteral("Zu viele Einträge: %1 (höchstens %2)").arg(Number(refusal.size), Number(refusal.limit));
        break;
    default: why = RunTimeText(refusal); break;
    }
    return QStringLiteral("Ungültige Sprachdatei!\r\r") + why + QLatin1Char('!');
}

QString ConvertText(const ConvertError& error)
{
    return QStringLiteral("'%1' ist kein gültiger Integerwert")
        .arg(QString::fromStdString(Windows1252ForMessage(error.field())));
}

QString CharMapWarningText(const CharMapWarning& warning)
{
    switch (warning.kind) {
    case CharMapWarning::Kind::NotAByte:
        return InInterfaceLanguage("char.txt, Zeile %1: %2 ist kein Byte (0 bis 255); es zählen nur die "
                                   "unteren 8 Bits.",
                                   "char.txt, line %1: %2 is not a byte (0 to 255); only its lowest 8 bits "
                                   "count.")
            .arg(warning.line)
            .arg(warning.value);
    case CharMapWarning::Kind::LineIgnored:
        return InInterfaceLanguage("char.txt, Zeile %1: Nur die ersten %2 Zeilen werden gelesen; diese und die "
                                   "folgenden bleiben unbeachtet.",
                                   "char.txt, line %1: only the first %2 lines are read; this one and those "
                                   "after it are ignored.")
            .arg(warning.line)
            .arg(CharMapPairs);
    }
    return {};
}

} // namespace lexivane
