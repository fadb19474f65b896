#include "ui/entry_command_texts.h"

#include "ui/platform/interface_language.h"

namespace lexivane {
namespace {

QString withIdentifier(QString format, const QString& id)
{
    return format.replace(QLatin1String("%s"), id);
}

} // namespace

QString NewEntryCommandText()
{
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
    return InInterfaceLanguage("Bezeichner (Großbuchstaben, Ziffern und _, höchstens 7 Zeichen):",
                               "Identifier (capitals, digits and _, at most 7 characters):");
}

QString CancelButtonText()
{
    return InInterfaceLanguage("Abbrechen", "Cancel");
}

QString IdentifierRefusal(IdentifierFault fault, const QString& typed)
{
    switch (fault) {
    case IdentifierFault::Empty:
        return InInterfaceLanguage("Ein Bezeichner braucht mindestens ein Zeichen.",
                                   "An identifier needs one character at least.");
    case IdentifierFault::TooLong:
        return withIdentifier(InInterfaceLanguage("„%s“ ist zu lang: Ein Bezeichner hat höchstens "
                                                  "7 Zeichen.",
                                                  "\"%s\" is too long: an identifier has at most "
                                                  "7 characters."),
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
    case IdentifierFault::None: break;
    }
    return {};
}

QString TableFullMessage()
{
    return InInterfaceLanguage("Die Datei hat schon 16384 Einträge; mehr nimmt sie nicht auf.",
                               "The file holds 16384 entries already; it takes no more.");
}

QString DeleteEntryQuestion(const QString& id)
{
    return withIdentifier(InInterfaceLanguage("Den Eintrag %s löschen?", "Delete the entry %s?"), id);
}

QString SortBeforeSaveQuestion()
{
    return InInterfaceLanguage(
        "Die Einträge dieser Datei waren beim Öffnen nicht nach ihren Bezeichnern sortiert. Das "
        "Spiel findet einen Eintrag nur in einer sortierten Datei sicher.\r\rVor dem Speichern "
        "sortieren?",
        "The entries of this file were not sorted by identifier when it was opened. The game "
        "finds an entry for sure only in a sorted file.\r\rSort them before saving?");
}

} // namespace lexivane
