/*
 * Builds the tip line by line: a heading with the game's title, then one line for each key the
 * name refers to, joined by line breaks without one at the end.
 */
#include "ui/reference_tip.h"

#include "lang/entry_reference.h"
#include "lang/text_chars.h"
#include "ui/cell_text.h"
#include "ui/platform/cp1252.h"
#include "ui/platform/game_title.h"
#include "ui/platform/interface_language.h"

#include <QStringList>

namespace lexivane {

QString ReferenceTip(const std::string& name, const std::vector<GxtTable>& tables, const TextChars& chars,
                     Game game)
{
    if (!KeyTagsReferToEntries(game))
        return {};
    QStringList lines{
        InInterfaceLanguage("%1 zeigt hier je nach Steuerung:", "%1 shows here, by controller setup:")
            .arg(GameTitleText(game))};
    for (const std::string& key : ReferencedKeys(name)) {
        const TData* entry = FindReferencedEntry(tables, key);
        // A key without an entry keeps its line, with the note in place of the text.
        const QString shown = entry ? OneLineText(RenderedChars(chars.display(*entry), game))
                                    : InInterfaceLanguage("(fehlt in MAIN)", "(not in MAIN)");
        lines << fromCp1252(key) + QStringLiteral(": ") + shown;
    }
    return lines.join(QLatin1Char('\n'));
}

} // namespace lexivane
