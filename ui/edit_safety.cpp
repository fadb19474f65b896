/*
 * Turns rule findings into sentences for the user and builds the two questions asked before a
 * risky edit or an oversized file is stored. EditRisks has FindEditFindings compare the stored and
 * the edited markup, words each finding through FindingReason, and hands on a list that
 * ApplyAnywayQuestion frames with a heading and the question itself. SaveAnywayQuestion stands
 * apart and needs only the one size finding. Nothing is shown or stored here: the caller decides
 * whether to ask and what an answer means.
 */
#include "ui/edit_safety.h"

#include "rules/markup_rules.h"
#include "ui/interface_texts.h"
#include "ui/platform/cp1252.h"
#include "ui/platform/game_title.h"

#include <string>

namespace lexivane {
namespace {

// `format` with its first `marker` ("%s" or "%d") replaced by `value`.
QString filledIn(QString format, const char* marker, const QString& value)
{
    // Both markers are two characters long, which is why 2 is replaced. Only the first hit is
    // filled, so a format with two equal markers takes nested calls, the inner one filling the
    // left marker. A format without the marker comes back unchanged.
    const qsizetype at = format.indexOf(QLatin1String(marker));
    return at < 0 ? format : format.replace(at, 2, value);
}

// "1" and "a" as the editor shows them, separated by blanks: "[Zahl] [Text]".
QString placeholderSequence(const std::string& placeholders)
{
    // An empty sequence needs a word of its own, or the sentence would have a hole after "before"
    // or "now".
    if (placeholders.empty())
        return InInterfaceLanguage("keine", "none");
    QStringList shown;
    // Whatever is not '1' is shown as text. The labels stay German in both languages.
    for (const char which : placeholders)
        shown << (which == '1' ? QStringLiteral("[Zahl]") : QStringLiteral("[Text]"));
    return shown.join(QLatin1Char(' '));
}

} // namespace

QString FindingReason(const GameFinding& finding, Game game)
{
    switch (finding.kind) {
    case FindingKind::UnknownKeyName:
        return filledIn(InInterfaceLanguage("Unbekannter Key: %s", "Unknown key: %s"), "%s",
                        fromCp1252(finding.other));
    // Both values go in through one arg call, which fills the places in a single pass, so a tag
    // that itself holds "%1" is not filled again.
    case FindingKind::UnknownTag:
        return InInterfaceLanguage("%1 kennt das Tag ~%2~ nicht", "%1 does not know the tag ~%2~")
            .arg(GameTitleText(game), fromCp1252(finding.other));
    case FindingKind::MissingReference:
        return InInterfaceLanguage("Verweis auf den Eintrag %1, den MAIN nicht enthält; %2 zeigt bei "
                                   "einer Steuerung keinen Text dafür",
                                   "Reference to the entry %1, which MAIN does not hold; %2 shows no "
                                   "text for it with one controller setup")
            .arg(fromCp1252(finding.other), GameTitleText(game));
    case FindingKind::PlaceholdersChanged: {
        const QString format = InInterfaceLanguage("Platzhalter geändert: vorher %s, jetzt %s",
                                                   "Placeholders changed: before %s, now %s");
        // The first value holds no marker, so the second fill finds the format's own.
        return filledIn(filledIn(format, "%s", placeholderSequence(finding.before)), "%s",
                        placeholderSequence(finding.after));
    }
    case FindingKind::OpenTilde: return InInterfaceLanguage("Offene Tilde", "Unclosed tilde");
    case FindingKind::KeyTagWithoutName:
        return InInterfaceLanguage("Key-Tag ohne Namen", "Key tag without a name");
    case FindingKind::TextLength: {
        // The limit comes before the actual count, as in "Text longer than 255 characters (256)".
        // Digits hold no marker, so the outer call finds the second %d.
        const QString format =
            InInterfaceLanguage("Text länger als %d Zeichen (%d)", "Text longer than %d characters (%d)");
        return filledIn(filledIn(format, "%d", QString::number(finding.limit)), "%d",
                        QString::number(finding.value));
    }
    case FindingKind::KeyLength: {
        const QString format = InInterfaceLanguage("Bezeichner länger als %d Zeichen (%d)",
                                                   "Identifier longer than %d characters (%d)");
        return filledIn(filledIn(format, "%d", QString::number(finding.limit)), "%d",
                        QString::number(finding.value));
    }
    case FindingKind::EmptyKey: return InInterfaceLanguage("Leerer Bezeichner", "Empty identifier");
    case FindingKind::KeyBlank:
        return InInterfaceLanguage("Leerzeichen im Bezeichner", "Blank in the identifier");
    case FindingKind::KeyLowerCase:
        return InInterfaceLanguage("Kleinbuchstabe im Bezeichner", "Lower-case letter in the identifier");
    case FindingKind::KeyCharacter:
        return InInterfaceLanguage("Bezeichner mit anderen Zeichen als Großbuchstaben, Ziffern und _",
                                   "Identifier with characters other than capitals, digits and _");
    case FindingKind::WideUnits:
        return filledIn(InInterfaceLanguage("%d Zeichen passen nicht in 8 Bit; nur zum Lesen",
                                            "%d characters do not fit in 8 bits; read-only"),
                        "%d", QString::number(finding.value));
    default:
        // The window meets no other findings.
        return {};
    }
}

QStringList EditRisks(Game game, std::string_view stored, std::string_view edited,
                      const ReferableEntry& referable, std::string_view key)
{
    QStringList risks;
    // An empty result means there is nothing to ask about; otherwise the finder's order is the
    // order the user reads.
    for (const GameFinding& finding : FindEditFindings(game, stored, edited, referable, key))
        risks << FindingReason(finding, game);
    return risks;
}

QString ApplyAnywayQuestion(const QStringList& risks)
{
    QStringList lines{InInterfaceLanguage("Diese Änderung kann das Spiel zum Hängen bringen:",
                                          "This change may make the game hang:")};
    // One risk gives three lines: heading, risk, question. An empty list would still give heading
    // and question, so the check for risks belongs before this call.
    lines << risks << InInterfaceLanguage("Trotzdem übernehmen?", "Apply anyway?");
    return lines.join(QLatin1Char('\r'));
}

QString SaveAnywayQuestion(const GameFinding& tooLarge)
{
    // Here the actual size comes first and the limit second, the reverse of the length findings,
    // so value and limit are nested the other way round.
    const QString format = InInterfaceLanguage(
        "Die Datei wird %d Bytes groß; das Spiel lädt höchstens %d Bytes.\r\rTrotzdem speichern?",
        "The file will be %d bytes; the game loads at most %d bytes.\r\rSave anyway?");
    return filledIn(filledIn(format, "%d", QString::number(tooLarge.value)), "%d",
                    QString::number(tooLarge.limit));
}

} // namespace lexivane
