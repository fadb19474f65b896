#pragma once

// The findings of a file of tables (lang/table_rules.h) in the interface language, and the
// question before a file with some of them is saved.

#include "lang/game.h"
#include "lang/table_rules.h"

#include <QString>

#include <vector>

namespace lexivane {

// What `finding` does to `game`, without its table and key: the window's wording of what
// `lexivane-gxt check` reports.
QString TableFindingReason(const TableFinding& finding, Game game);

// The line of `finding` in a list: where it stands (its table, and its key where it names
// one), then its reason.
QString TableFindingLine(const TableFinding& finding, Game game);

// The question before saving a file of `game` with these findings (rules/table_save_rules.h);
// at most the first few are listed, with how many more there are.
QString SaveTablesAnywayQuestion(const std::vector<TableFinding>& findings, Game game);

} // namespace lexivane
