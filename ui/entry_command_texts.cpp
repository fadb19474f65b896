/*
 * Supplies the wording for the commands on entries and tables: menu texts, dialog captions,
 * prompts, refusals and confirmation questions. A call picks German or English at that moment and
 * returns a new string, so a window that switches language has to fetch its texts again. Values
 * get in either through withIdentifier and withLimit, which fill %s and %d, or through
 * QString::arg with numbered places. The functions only word things; checking identifiers,
 * counting entries and acting on an answer are left to the callers.
 */
#include "ui/entry_command_texts.h"

#include "lang/entry_table.h"
#include "lang/identifier_rule.h"
#include "ui/platform/interface_language.h"

namespace lexivane {
namespace {

QString withIdentifier(QString format, const QString& id)
{
    // Replaces every %s in the format. The inserted text may itself hold markers, so where a
    // format also has %d, this goes last.
    return format.replace(QLatin1String("%s"), id);
}

// The limit in the text, from the constant that sets it.
QString withLimit(QString format, long long limit)
{
    // Also used for plain counts, such as the number of keys that got a name.
    return format.replace(QLatin1String("%d"), QString::number(limit));
}

} // namespace

QString NewEntryCommandText()
{
    // The three dots tell the user that a dialog follows; the caption of that dialog goes without
    // them.
    return InInterfaceLanguage("Neuer Eintrag…", "New entry…");
}

QString RenameEntryCommandText()
{
    return InInterfaceLanguage("Umbenennen…", "Rename…");
}

QString DeleteEntryCommandText()
{
    return InInterfaceLanguage("Löschen", "Delete");
}

QString NewEntryCaption()
{
    return InInterfaceLanguage("Neuer Eintrag", "New entry");
}

QString RenameEntryCaption()
{
    return InInterfaceLanguage("Eintrag umbenennen", "Rename the entry");
}

QString IdentifierPrompt()
{
    // With a limit of 7 this reads "at most 7 characters", and it follows the constant if that
    // changes.
    return withLimit(InInterfaceLanguage("Bezeichner (Großbuchstaben, Ziffern und _, höchstens %d Zeichen):",
                                         "Identifier (capitals, digits and _, at most %d characters):"),
                     MaxIdentifierLength);
}

QString CancelButtonText()
{
    return InInterfaceLanguage("Abbrechen", "Cancel");
}

QString LoadKeyNamesCommandText()
{
    return InInterfaceLanguage("Namen laden…", "Load key names…");
}

QString KeyNamesFileFilter()
{
    // Pairs of label and pattern, separated by "|"; the pairs must stay complete in both
    // languages.
    return InInterfaceLanguage("Namenslisten (*.txt)|*.txt|Alle Dateien (*)|*",
                               "Key name lists (*.txt)|*.txt|All files (*)|*");
}

QString KeyNamesLoadedMessage(long long named)
{
    return withLimit(InInterfaceLanguage("%d Schlüssel haben jetzt einen Namen.", "%d keys got a name."),
                     named);
}

QString KeyNameClashNote(const QString& other, const QString& hash, const QString& kept, long long more)
{
    // arg with three values fills them in one pass, so a "%2" inside a name stays as it is.
    QString note =
        InInterfaceLanguage("%1 hat den Hash %2 von %3, das ihn benennt; das Spiel findet nur einen.",
                            "%1 has the hash %2 of %3, which names it; the game finds only one.")
            .arg(other, hash, kept);
    // With `more` at 2 the note ends in "And 2 more like it."; at zero the sentence is left out.
    if (more > 0)
        note += QLatin1Char(' ')
                + withLimit(InInterfaceLanguage("Dazu %d weitere wie dieser.", "And %d more like it."), more);
    return note;
}

QString IdentifierRefusal(IdentifierFault fault, const QString& typed, const QString& other)
{
    // There is no default case, so a compiler that checks enum switches can report a fault added
    // later without a text.
    switch (fault) {
    case IdentifierFault::Empty:
        return InInterfaceLanguage("Ein Bezeichner braucht mindestens ein Zeichen.",
                                   "An identifier needs one character at least.");
    case IdentifierFault::TooLong:
        // The limit is filled in first: a typed "%d" would otherwise be replaced by the number.
        return withIdentifier(withLimit(InInterfaceLanguage("„%s“ ist zu lang: Ein Bezeichner hat höchstens "
                                                            "%d Zeichen.",
                                                            "\"%s\" is too long: an identifier has at most "
                                                            "%d characters."),
                                        MaxIdentifierLength),
                              typed);
    case IdentifierFault::BadCharacter:
        return withIdentifier(InInterfaceLanguage("„%s“ geht nicht: Ein Bezeichner besteht nur aus "
                                                  "Großbuchstaben, Ziffern und _.",
                                                  "\"%s\" will not do: an identifier holds only "
                                                  "capitals, digits and _."),
                              typed);
    case IdentifierFault::Exists:
        return withIdentifier(InInterfaceLanguage("Den Bezeichner %s gibt es schon.",
                                                  "The identifier %s exists already."),
                              typed);
    case IdentifierFault::HashShared:
        // `other` is the key that already has this hash. It is filled in after %s, so a "%s"
        // inside it is left alone.
        return withIdentifier(InInterfaceLanguage("%s hat denselben Hash wie der Schlüssel %o: Das Spiel "
                                                  "fände nur einen der beiden.",
                                                  "%s has the same hash as the key %o: the game would "
                                                  "find only one of them."),
                              typed)
            .replace(QLatin1String("%o"), other);
    // Not a refusal, so there is nothing to say and the result is empty.
    case IdentifierFault::None: break;
    }
    return {};
}

QString TableFullMessage()
{
    // Holds only for a full table: the number shown is MaxEntries, not a count passed in.
    return withLimit(InInterfaceLanguage("Die Datei hat schon %d Einträge; mehr nimmt sie nicht auf.",
                                         "The file holds %d entries already; it takes no more."),
                     MaxEntries);
}

QString DeleteEntryQuestion(const QString& id)
{
    return withIdentifier(InInterfaceLanguage("Den Eintrag %s löschen?", "Delete the entry %s?"), id);
}

QString NewTableCommandText()
{
    return InInterfaceLanguage("Neue Tabelle…", "New table…");
}

QString RenameTableCommandText()
{
    return InInterfaceLanguage("Tabelle umbenennen…", "Rename table…");
}

QString DeleteTableCommandText()
{
    return InInterfaceLanguage("Tabelle löschen", "Delete table");
}

QString NewTableCaption()
{
    return InInterfaceLanguage("Neue Tabelle", "New table");
}

QString RenameTableCaption()
{
    return InInterfaceLanguage("Tabelle umbenennen", "Rename table");
}

QString DeleteTableQuestion(const QString& name, long long entries)
{
    return InInterfaceLanguage("Die Tabelle %1 mit ihren %2 Einträgen löschen?",
                               "Delete table %1 with its %2 entries?")
        .arg(name)
        .arg(entries);
}

QString SortBeforeSaveQuestion()
{
    // The doubled '\r' leaves an empty line before the question itself.
    return InInterfaceLanguage(
        "Die Einträge dieser Datei waren beim Öffnen nicht nach ihren Bezeichnern sortiert. Das "
        "Spiel findet einen Eintrag nur in einer sortierten Datei sicher.\r\rVor dem Speichern "
        "sortieren?",
        "The entries of this file were not sorted by identifier when it was opened. The game "
        "finds an entry for sure only in a sorted file.\r\rSort them before saving?");
}

} // namespace lexivane
