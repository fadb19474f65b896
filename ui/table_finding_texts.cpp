/*
 * Puts the findings about a file of tables into words, in German or English as the interface is
 * set. The texts build on each other: the question lists lines, and a line puts the table and key
 * before the reason. What a finding's value, limit and other name mean depends on its kind, so
 * each case reads just the fields it needs. Both wordings of a case share one list of arguments,
 * so a placeholder's number must mean the same in both.
 */
#include "ui/table_finding_texts.h"

#include "lang/key_hash.h"
#include "ui/platform/cp1252.h"
#include "ui/platform/game_title.h"
#include "ui/platform/interface_language.h"

#include <QStringList>

namespace lexivane {
namespace {

// A message box of more lines would not fit the screen.
constexpr std::size_t ListedFindings = 10;

QString number(std::uint64_t value)
{
    return QString::number(value);
}

// The quotes keep a name visible in the sentence even when it is empty or begins or ends with a
// space.
QString quoted(const std::string& name)
{
    return QLatin1Char('"') + fromCp1252(name) + QLatin1Char('"');
}

QString tagCharacter(char16_t tag)
{
    return QString(QChar(tag));
}

} // namespace

// A kind without a case here gives an empty reason, and its line in the list would end after the
// colon.
QString TableFindingReason(const TableFinding& f, Game game)
{
    switch (f.kind) {
    case TableFindingKind::TooManyTables:
        // Placeholders are filled by number, not by position, so each language can order them
        // freely. Value 91 and limit 90 give "91 tables", then the game's title, then "loads 90".
        return InInterfaceLanguage("%1 Tabellen; %3 lädt %2, mehr überschreiben seinen Speicher",
                                   "%1 tables; %3 loads %2 and more overwrite its memory")
            .arg(number(f.value), number(f.limit), GameTitleText(game));
    case TableFindingKind::EmptyTable:
        return InInterfaceLanguage("Tabelle ohne Einträge; %1 lädt sie nie zu Ende",
                                   "A table without keys; %1 never finishes loading it")
            .arg(GameTitleText(game));
    case TableFindingKind::TableNamePrefix:
        // One call of arg with both values fills them in a single pass, so a percent sign and
        // digit within a table name are not taken for a placeholder. Chained calls would lose
        // that.
        return InInterfaceLanguage(
                   "Der Name beginnt den der späteren Tabelle %1; %2 lädt für sie diese Tabelle",
                   "The name starts that of the later table %1; %2 loads this table for it")
            .arg(quoted(f.other), GameTitleText(game));
    case TableFindingKind::NameTooLong:
        return InInterfaceLanguage("Tabellenname mit %1 Zeichen; %3 liest höchstens %2",
                                   "Table name of %1 characters; %3 reads at most %2")
            .arg(number(f.value), number(f.limit), GameTitleText(game));
    case TableFindingKind::KeysBeyondSearch:
        return InInterfaceLanguage("%1 Einträge; die Suche von %3 erreicht nur die ersten %2",
                                   "%1 keys; the search of %3 reaches only the first %2")
            .arg(number(f.value), number(f.limit), GameTitleText(game));
    case TableFindingKind::UnsortedKey:
        return InInterfaceLanguage(
                   "Bezeichner nicht aufsteigend, nach %1; die Suche von %2 kann ihn verfehlen",
                   "Key not in ascending order, after %1; the search of %2 may miss it")
            .arg(quoted(f.other), GameTitleText(game));
    case TableFindingKind::KeyTooLong:
        return InInterfaceLanguage("Bezeichner mit %1 Zeichen; %2 findet ihn nie",
                                   "Key of %1 characters; %2 never finds it")
            .arg(number(f.value), GameTitleText(game));
    case TableFindingKind::SharedHash:
        // For this kind the value is the hash itself, passed on as 32 bits and spelled by
        // HashSpelling instead of as a plain number.
        return InInterfaceLanguage("Der Hash %1 ist auch der von %2; %3 findet nur einen von beiden",
                                   "The hash %1 is also that of %2; %3 finds only one of them")
            .arg(QString::fromStdString(HashSpelling(static_cast<std::uint32_t>(f.value))), quoted(f.other),
                 GameTitleText(game));
    case TableFindingKind::UnusableKeyName:
        return InInterfaceLanguage("Name leer oder mit Leerzeichen am Anfang; %1 sucht ihn nie",
                                   "A name that is empty or starts with a space; %1 never looks it up")
            .arg(GameTitleText(game));
    case TableFindingKind::UnknownTag:
        // The value is an offset from 0, while readers count characters from 1: offset 0 is shown
        // as character 1. The two cases below do the same.
        return InInterfaceLanguage("%1 kennt das Tag ~%2~ bei Zeichen %3 nicht",
                                   "%1 does not know the tag ~%2~ at character %3")
            .arg(GameTitleText(game), tagCharacter(f.tag), number(f.value + 1));
    case TableFindingKind::UnclosedTag:
        return InInterfaceLanguage("Offene Tilde bei Zeichen %1; %2 liest über den Text hinaus",
                                   "Unclosed tilde at character %1; %2 reads on past the text")
            .arg(number(f.value + 1), GameTitleText(game));
    case TableFindingKind::MissingReference:
        return InInterfaceLanguage("Der Verweis bei Zeichen %1 zeigt bei einer Steuerung den Eintrag %2, "
                                   "den MAIN nicht enthält; %3 findet keinen Text dafür",
                                   "The reference at character %1 shows the entry %2 with one controller "
                                   "setup, which MAIN does not hold; %3 finds no text for it")
            .arg(number(f.value + 1), quoted(f.other), GameTitleText(game));
    }
    return {};
}

QString TableFindingLine(const TableFinding& finding, Game game)
{
    // A finding without a table concerns the whole file. One in MAIN at K000 starts "MAIN, K000:
    // ", and without a key just "MAIN: ".
    QString place = finding.table.empty() ? InInterfaceLanguage("Datei", "File") : fromCp1252(finding.table);
    if (!finding.key.empty())
        place += QStringLiteral(", ") + fromCp1252(finding.key);
    return place + QStringLiteral(": ") + TableFindingReason(finding, game);
}

QString SaveTablesAnywayQuestion(const std::vector<TableFinding>& findings, Game game)
{
    QStringList lines{
        InInterfaceLanguage("Mit dieser Datei kann das Spiel abstürzen, hängen oder Texte nicht finden:",
                            "With this file the game may crash, hang or miss texts:")};
    // Twelve findings give ten lines and "… and 2 more"; exactly ten give no such line. With
    // heading, blank line and question the text has at most 14 lines.
    for (std::size_t i = 0; i < findings.size() && i < ListedFindings; ++i)
        lines << TableFindingLine(findings[i], game);
    if (findings.size() > ListedFindings)
        lines << InInterfaceLanguage("… und %1 weitere", "… and %1 more")
                     .arg(number(findings.size() - ListedFindings));
    // The empty string makes a blank line between the list and the question.
    lines << QString() << InInterfaceLanguage("Trotzdem speichern?", "Save anyway?");
    return lines.join(QLatin1Char('\r'));
}

} // namespace lexivane
