#include "rules/table_save_rules.h"

#include <algorithm>

namespace lexivane {

namespace {

enum class SaveWeight {
    Breaks, // asked at every save
    Harms,  // asked when new
    Never,  // the writer mends it, or it draws nothing
};

SaveWeight WeightOf(const TableFinding& finding, Game game)
{
    switch (finding.kind) {
    case TableFindingKind::TooManyTables:
    case TableFindingKind::EmptyTable: return SaveWeight::Breaks;
    // San Andreas's scan stops at the end of the text; the others read on through memory.
    case TableFindingKind::UnclosedTag: return game == Game::SA ? SaveWeight::Harms : SaveWeight::Breaks;
    case TableFindingKind::TableNamePrefix:
    case TableFindingKind::NameTooLong:
    case TableFindingKind::KeysBeyondSearch:
    case TableFindingKind::KeyTooLong:
    case TableFindingKind::SharedHash:
    case TableFindingKind::UnusableKeyName:
    // The game finds no text to draw: a text missing, nothing worse.
    case TableFindingKind::MissingReference: return SaveWeight::Harms;
    case TableFindingKind::UnsortedKey:
    case TableFindingKind::UnknownTag: return SaveWeight::Never;
    }
    return SaveWeight::Never;
}

} // namespace

bool BreaksTheGame(const TableFinding& finding, Game game)
{
    return WeightOf(finding, game) == SaveWeight::Breaks;
}

bool SameCause(const TableFinding& a, const TableFinding& b)
{
    if (a.kind != b.kind || a.table != b.table)
        return false;
    switch (a.kind) {
    case TableFindingKind::TableNamePrefix: return a.other == b.other;
    // A name given to a key changes how it is shown, not its hash.
    case TableFindingKind::SharedHash: return a.value == b.value;
    case TableFindingKind::UnsortedKey:
    case TableFindingKind::KeyTooLong:
    case TableFindingKind::UnusableKeyName: return a.key == b.key;
    case TableFindingKind::UnknownTag: return a.key == b.key && a.tag == b.tag;
    case TableFindingKind::UnclosedTag: return a.key == b.key;
    case TableFindingKind::MissingReference: return a.key == b.key && a.other == b.other;
    case TableFindingKind::TooManyTables:
    case TableFindingKind::EmptyTable:
    case TableFindingKind::NameTooLong:
    case TableFindingKind::KeysBeyondSearch: return true;
    }
    return false;
}

std::vector<TableFinding> FindSaveFindings(const TableFile& written, const std::vector<TableFinding>& had)
{
    std::vector<TableFinding> asked;
    for (TableFinding& finding : CheckTableFile(written)) {
        const SaveWeight weight = WeightOf(finding, written.game);
        const bool isNew = std::none_of(had.begin(), had.end(),
                                        [&finding](const TableFinding& f) { return SameCause(f, finding); });
        if (weight == SaveWeight::Breaks || (weight == SaveWeight::Harms && isNew))
            asked.push_back(std::move(finding));
    }
    return asked;
}

} // namespace lexivane
