/*
 * Supplies the overview's wording in German and English: titles, column heads, labels, marks and
 * messages. Each function chooses the language when it is called and keeps nothing, so a caller
 * has to fetch its texts again after the language changes. File names and counts are filled in
 * after that choice, which lets both versions share the same place markers.
 */
#include "ui/overview_texts.h"

#include "ui/overview_model.h"
#include "ui/platform/interface_language.h"

#include <QStringList>

namespace lexivane {

QString OverviewTitle()
{
    return InInterfaceLanguage("Übersicht aller Einträge", "Overview of all entries");
}

QString OverviewCommandText()
{
    return InInterfaceLanguage("Übersicht…", "Overview…");
}

// A column outside the known ones gets an empty title.
QString OverviewColumnTitle(int column)
{
    switch (column) {
    case OverviewModel::TableColumn: return InInterfaceLanguage("Tabelle", "Table");
    case OverviewModel::KeyColumn: return InInterfaceLanguage("Bezeichner", "Identifier");
    case OverviewModel::TextColumn: return InInterfaceLanguage("Text", "Text");
    case OverviewModel::LengthColumn: return InInterfaceLanguage("Länge", "Length");
    case OverviewModel::FindingsColumn: return InInterfaceLanguage("Warnungen", "Findings");
    case OverviewModel::SourceColumn: return InInterfaceLanguage("Quelltext", "Source text");
    case OverviewModel::MarkColumn: return InInterfaceLanguage("Vergleich", "Comparison");
    default: return {};
    }
}

QString MissingText()
{
    return InInterfaceLanguage("Fehlt", "Missing");
}

QString UntranslatedText()
{
    return InInterfaceLanguage("Unübersetzt", "Untranslated");
}

QString PlaceholdersChangedText()
{
    return InInterfaceLanguage("Platzhalter geändert", "Placeholders changed");
}

// The marks are bits and may be combined: Untranslated and PlaceholdersChanged together give
// "Untranslated, Placeholders changed". The order is fixed by the tests below, and 0 gives an
// empty text.
QString MarkWords(std::uint8_t marks)
{
    QStringList words;
    if (marks & static_cast<std::uint8_t>(SourceMark::Missing))
        words << MissingText();
    if (marks & static_cast<std::uint8_t>(SourceMark::Untranslated))
        words << UntranslatedText();
    if (marks & static_cast<std::uint8_t>(SourceMark::PlaceholdersChanged))
        words << PlaceholdersChangedText();
    return words.join(QStringLiteral(", "));
}

QString MatchCountText(int matches, int rows)
{
    // The first arg() fills %1 and the second %2, so 2 matches in 8 rows read "2 of 8 entries". A
    // translation may swap the markers, but must keep both.
    return InInterfaceLanguage("%1 von %2 Einträgen", "%1 of %2 entries").arg(matches).arg(rows);
}

QString FilterPlaceholder()
{
    return InInterfaceLanguage("Bezeichner oder Text filtern", "Filter identifiers or texts");
}

QString FindingsOnlyText()
{
    // In a Qt button text the ampersand marks the next letter as the shortcut and is not shown.
    // The letter may differ between the languages, W and F here.
    return InInterfaceLanguage("Nur mit &Warnungen", "&Findings only");
}

QString RawTagsText()
{
    return InInterfaceLanguage("Tags &roh zeigen", "Show &raw tags");
}

QString CompareWithText()
{
    return InInterfaceLanguage("&Vergleichen mit…", "&Compare with…");
}

QString SourceFileText(const QString& fileName)
{
    return InInterfaceLanguage("Quelle: %1", "Source: %1").arg(fileName);
}

QString NoSourceText()
{
    return InInterfaceLanguage("Keine Quelldatei", "No source file");
}

// tables tells whether the open file has tables, not the one named: true means that fileName is
// the GTA III file. Swapping it would describe both files the wrong way round.
QString OtherKindOfSourceText(const QString& fileName, bool tables)
{
    return (tables
                ? InInterfaceLanguage("%1 ist eine Datei von GTA III mit einer Tabelle, die offene Datei hat "
                                      "Tabellen: Verglichen werden nur zwei Dateien einer Art.",
                                      "%1 is a GTA III file of one table, the open file has tables: only "
                                      "two files of one kind are compared.")
                : InInterfaceLanguage("%1 ist eine Datei mit Tabellen, die offene Datei von GTA III nicht: "
                                      "Verglichen werden nur zwei Dateien einer Art.",
                                      "%1 is a file of tables, the open GTA III file is not: only two files "
                                      "of one kind are compared."))
        .arg(fileName);
}

} // namespace lexivane
