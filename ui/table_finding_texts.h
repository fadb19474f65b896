#pragma once

// The findings of a file of tables about one entry (lang/table_rules.h), each as the line the
// window shows, in the interface language.

#include "lang/game.h"
#include "lang/table_rules.h"

#include <QString>

namespace lexivane {

// Whether `kind` is told of a key, not of a table or the file.
bool IsKeyFinding(TableFindingKind kind);

// The line for `finding` of an entry of a `game` file: its key's and its text's findings; empty
// for a finding about a table or the file.
QString TableFindingReason(const TableFinding& finding, Game game);

} // namespace lexivane
