#include "ui/table_finding_texts.h"

#include "lang/key_hash.h"
#include "ui/edit_safety.h"
#include "ui/platform/cp1252.h"
#include "ui/platform/game_title.h"
#include "ui/platform/interface_language.h"

namespace lexivane {

bool IsKeyFinding(TableFindingKind kind)
{
    return kind == TableFindingKind::UnsortedKey || kind == TableFindingKind::KeyTooLong
           || kind == TableFindingKind::SharedHash || kind == TableFindingKind::UnusableKeyName;
}

QString TableFindingReason(const TableFinding& finding, Game game)
{
    switch (finding.kind) {
    case TableFindingKind::UnknownTag:
        return InInterfaceLanguage("%1 kennt das Tag ~%2~ nicht", "%1 does not know the tag ~%2~")
            .arg(GameTitleText(game), QString(QChar(finding.tag)));
    // Worded as the same findings of a GTA III file are.
    case TableFindingKind::UnclosedTag: return FindingReason({FindingKind::OpenTilde});
    case TableFindingKind::KeyTooLong:
        return FindingReason({FindingKind::KeyLength, {}, {}, finding.value, finding.limit});
    case TableFindingKind::UnsortedKey:
        return (game == Game::SA ? InInterfaceLanguage("Hash kleiner als der von %1 davor: Das Spiel "
                                                       "findet den Key vielleicht nicht",
                                                       "Hash below that of %1 before it: the game may "
                                                       "not find the key")
                                 : InInterfaceLanguage("Key nicht aufsteigend nach %1: Das Spiel findet "
                                                       "ihn vielleicht nicht",
                                                       "Key not in ascending order after %1: the game may "
                                                       "not find it"))
            .arg(fromCp1252(finding.other));
    case TableFindingKind::SharedHash:
        return InInterfaceLanguage("Hash %1 wie der von %2: Das Spiel findet nur einen",
                                   "Hash %1 as that of %2: the game finds only one of them")
            .arg(QString::fromStdString(HashSpelling(static_cast<std::uint32_t>(finding.value))),
                 fromCp1252(finding.other));
    case TableFindingKind::UnusableKeyName:
        return InInterfaceLanguage("Key-Name leer oder mit Leerzeichen am Anfang: Das Spiel sucht ihn nie",
                                   "Key name empty or starting with a blank: the game never looks it up");
    default:
        // The table's and the file's findings are no entry's.
        return {};
    }
}

} // namespace lexivane
