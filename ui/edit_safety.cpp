#include "ui/edit_safety.h"

#include "markup/markup_facts.h"
#include "ui/interface_texts.h"
#include "ui/platform/cp1252.h"

#include <algorithm>
#include <string>
#include <vector>

namespace lexivane {
namespace {

// `format` with its first `marker` ("%s" or "%d") replaced by `value`.
QString filledIn(QString format, const char* marker, const QString& value)
{
    const qsizetype at = format.indexOf(QLatin1String(marker));
    return at < 0 ? format : format.replace(at, 2, value);
}

// "1" and "a" as the editor shows them, separated by blanks: "[Zahl] [Text]".
QString placeholderSequence(const std::string& placeholders)
{
    if (placeholders.empty())
        return InInterfaceLanguage("keine", "none");
    QStringList shown;
    for (const char which : placeholders)
        shown << (which == '1' ? QStringLiteral("[Zahl]") : QStringLiteral("[Text]"));
    return shown.join(QLatin1Char(' '));
}

} // namespace

QStringList EditRisks(std::string_view stored, std::string_view edited)
{
    const MarkupFacts before = AnalyseMarkup(stored);
    const MarkupFacts now = AnalyseMarkup(edited);
    QStringList risks;
    std::vector<std::string> told;
    for (const std::string& name : now.keyNames) {
        if (IsKnownKeyName(name) || std::find(told.begin(), told.end(), name) != told.end())
            continue;
        told.push_back(name);
        risks << filledIn(InInterfaceLanguage("Unbekannter Key: %s", "Unknown key: %s"), "%s",
                          fromCp1252(name));
    }
    // The game fills the placeholders in their order: a changed order mixes up the values.
    if (now.placeholders != before.placeholders) {
        const QString format = InInterfaceLanguage("Platzhalter geändert: vorher %s, jetzt %s",
                                                   "Placeholders changed: before %s, now %s");
        // The first value holds no marker, so the second fill finds the format's own.
        risks << filledIn(filledIn(format, "%s", placeholderSequence(before.placeholders)), "%s",
                          placeholderSequence(now.placeholders));
    }
    if (now.openTilde)
        risks << InInterfaceLanguage("Offene Tilde", "Unclosed tilde");
    if (edited.size() > GameTextLimit) {
        risks << filledIn(InInterfaceLanguage("Text länger als 255 Zeichen (%d)",
                                              "Text longer than 255 characters (%d)"),
                          "%d", QString::number(edited.size()));
    }
    return risks;
}

QString ApplyAnywayQuestion(const QStringList& risks)
{
    QStringList lines{InInterfaceLanguage("Diese Änderung kann das Spiel zum Hängen bringen:",
                                          "This change may make the game hang:")};
    lines << risks << InInterfaceLanguage("Trotzdem übernehmen?", "Apply anyway?");
    return lines.join(QLatin1Char('\r'));
}

QString SaveAnywayQuestion(std::uint64_t size)
{
    return filledIn(
        InInterfaceLanguage(
            "Die Datei wird %d Bytes groß; das Spiel lädt höchstens 262143 Bytes.\r\rTrotzdem "
            "speichern?",
            "The file will be %d bytes; the game loads at most 262143 bytes.\r\rSave anyway?"),
        "%d", QString::number(size));
}

} // namespace lexivane
