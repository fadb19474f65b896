/*
 * Picks the German or the English wording through InInterfaceLanguage and fills in the file name,
 * line or reason afterwards. The placeholders are filled after the choice, so both wordings of a
 * text need the same %1 and %2.
 */
#include "ui/char_map_texts.h"

#include "ui/platform/interface_language.h"

namespace lexivane {

QString LoadCharMapCommandText()
{
    return InInterfaceLanguage("Zeichentabelle laden…", "Load character map…");
}

QString CharMapFileFilter()
{
    // Descriptions and patterns alternate, separated by "|"; only the descriptions are translated,
    // the patterns stay the same.
    return InInterfaceLanguage("Zeichentabellen (*.txt)|*.txt|Alle Dateien (*)|*",
                               "Character maps (*.txt)|*.txt|All files (*)|*");
}

QString CharMapNotLoadedMessage(const QString& fileName, const QString& reason)
{
    // Both values go into one arg call, so a "%2" within a file name is kept as text and not
    // replaced by the reason.
    return InInterfaceLanguage("Die Zeichentabelle %1 ist nicht geladen: %2. Die Texte werden "
                               "weiter gezeigt wie bisher.",
                               "The character map %1 is not loaded: %2. The texts are shown as "
                               "before.")
        .arg(fileName, reason);
}

QString CharMapLineReason(int line, const QString& field)
{
    // The number is made a string first, so that one arg call fills both places: 2 and "x" give
    // "Zeile 2: x".
    return InInterfaceLanguage("Zeile %1: %2", "line %1: %2").arg(QString::number(line), field);
}

QString CharMapUnstorableMessage(const QString& fileName)
{
    // Ends in a space, as the caller appends the refused character.
    return InInterfaceLanguage("Ungültiges Zeichen! Die Zeichentabelle %1 kann es nicht speichern: ",
                               "Invalid character! The character map %1 cannot store it: ")
        .arg(fileName);
}

QString CharMapKeptEntryWarning(const QString& fileName)
{
    return InInterfaceLanguage("Dieser Text enthält Zeichen, die die Zeichentabelle %1 nicht kennt; er "
                               "bleibt beim Speichern unverändert und ist hier nicht bearbeitbar.",
                               "This text holds characters the character map %1 does not name; it is "
                               "saved unchanged and cannot be edited here.")
        .arg(fileName);
}

QString CharMapInUseText(const QString& fileName)
{
    return InInterfaceLanguage("Zeichentabelle: %1", "Character map: %1").arg(fileName);
}

} // namespace lexivane
