#pragma once

// The findings of a file of tables about one entry (lang/table_rules.h), each as the line the
// window shows, in the interface language.

#include "lang/game.h"
#include "lang/table_rules.h"

#include <QString>

namespace lexivane {

// Whether `kind` is a finding of a key among the keys of its table (order, length, hash, name),
// which only the whole table tells; a text's tags are the entry's own.
bool IsKeyFinding(TableFindingKind kind);

// The line for `finding` of an entry of a `game` file: its key's and its text's findings; empty
// for a finding about a table or the file.
QString TableFindingReason(const TableFinding& finding, Game game);

} // namespace lexivane
