/*
 * Builds the texts the window shows for file errors, refused files, number conversions and
 * character map warnings. RunTimeText and ReasonText give the two halves of an error, and
 * FileErrorBoxText joins them around the path. RefusalText falls back on RunTimeText for kinds it
 * has no wording for. The run time's wording stays German, while texts passed through
 * InInterfaceLanguage follow the user's choice.
 */
#include "ui/platform/file_error_texts.h"

#include "lang/file_error_words.h"
#include "lang/message_text.h"
#include "lang/runtime_error.h"
#include "ui/platform/game_title.h"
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
    return QStringLiteral("Datei zu groß: %1 Bytes (höchstens %2)")
        .arg(Number(error.size), Number(error.limit));
}

} // namespace

QString RunTimeText(const FileError& error)
{
    // This kind goes first because its text carries the size and limit from the error, which fixed
    // words could not.
    if (error.kind == FileErrorKind::TooLarge)
        return TooLargeText(error);
    // The run time's messages were always German, whatever the interface language.
    if (const auto words = RunTimeWords(error))
        return QString::fromUtf8(words->german);
    // A code without words is shown by its number, as in "E/A-Fehler 112".
    return QStringLiteral("E/A-Fehler %1").arg(error.code);
}

QString ReasonText(const FileError& error)
{
    if (const auto words = ReasonWords(error))
        return InInterfaceLanguage(words->german, words->english);
    // Only a system error with a number set falls back on the system's own, untranslated words.
    if (error.kind == FileErrorKind::System && error.systemError != 0)
        return QString::fromStdString(std::generic_category().message(error.systemError));
    // Empty tells FileErrorBoxText to end with the path, without a colon.
    return {};
}

QString FileErrorBoxText(const FileError& error)
{
    QString text = RunTimeText(error);
    // The comparison is by character code. Digits and letters lie above '.', so "E/A-Fehler 112"
    // gains a full stop; the ')' that ends the too-large text lies below it and gains none.
    if (!text.isEmpty() && text.back() > QLatin1Char('.'))
        text += QLatin1Char('.');
    // Without a path the text ends here, and the reason, which would follow the path, is left out
    // too.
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
    // Returns at once with a text of its own, because this file must not be announced as an
    // invalid language file.
    case FileErrorKind::UnreadGame:
        return InInterfaceLanguage("Eine Sprachdatei von %1: Dieses Fenster bearbeitet sie nicht; "
                                   "lexivane-gxt liest, prüft und schreibt sie.",
                                   "A language file of %1: this window does not edit it; lexivane-gxt "
                                   "reads, checks and writes it.")
            .arg(GameTitleText(refusal.game));
    // Here `block` is the whole reason, while for NotALanguageFile it is only the name of what was
    // not found, such as TKEY.
    case FileErrorKind::BadTables: why = QString::fromStdString(refusal.block); break;
    case FileErrorKind::NotALanguageFile:
        why = QString::fromStdString(refusal.block) + QStringLiteral(" nicht gefunden");
        break;
    case FileErrorKind::TooManyEntries:
        why = QStringLiteral("Zu viele Einträge: %1 (höchstens %2)")
                  .arg(Number(refusal.size), Number(refusal.limit));
        break;
    // RunTimeText adds no full stop of its own, so the '!' below follows its words directly.
    default: why = RunTimeText(refusal); break;
    }
    return QStringLiteral("Ungültige Sprachdatei!\r\r") + why + QLatin1Char('!');
}

QString TableWriteFaultText(const TableFault& fault)
{
    return InInterfaceLanguage("Die Datei wird nicht gespeichert: Das Spiel könnte sie nicht laden.",
                               "The file is not saved: the game could not load it.")
           + QStringLiteral("\r\r") + QString::fromStdString(DescribeTableFault(fault));
}

// The field may hold control bytes; they appear as escapes, so a tab before "65" reads '\x0965'.
QString ConvertText(const ConvertError& error)
{
    return QStringLiteral("'%1' ist kein gültiger Integerwert")
        .arg(QString::fromStdString(Windows1252ForMessage(error.field())));
}

QString CharMapWarningText(const CharMapWarning& warning, const QString& fileName)
{
    switch (warning.kind) {
    case CharMapWarning::Kind::NotAByte:
        // All arguments go into one arg() call, which replaces the markers in a single pass, so a
        // "%2" within the file name stays as it is.
        return InInterfaceLanguage("%1, Zeile %2: %3 ist kein Byte (0 bis 255); es zählen nur die "
                                   "unteren 8 Bits.",
                                   "%1, line %2: %3 is not a byte (0 to 255); only its lowest 8 bits "
                                   "count.")
            .arg(fileName, QString::number(warning.line), QString::number(warning.value));
    case CharMapWarning::Kind::LineIgnored:
        return InInterfaceLanguage("%1, Zeile %2: Nur die ersten %3 Zeilen werden gelesen; diese und die "
                                   "folgenden bleiben unbeachtet.",
                                   "%1, line %2: only the first %3 lines are read; this one and those "
                                   "after it are ignored.")
            .arg(fileName, QString::number(warning.line), QString::number(CharMapPairs));
    }
    // Reached only by a kind that has no case above.
    return {};
}

} // namespace lexivane
