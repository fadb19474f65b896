#pragma once

// Which findings of a file of tables (lang/table_rules.h) to ask about before the file is
// written: those that make the game crash or hang whenever it loads the file, and those that
// keep a text from the game which the file did not keep from it when last read or written.
// Asking about a finding the file has always had, on every save, would only nag; the writer
// sorts the key records itself, and a tag the game does not know draws nothing and is asked
// about when an edit brings it in.

#include "lang/table_file.h"
#include "lang/table_rules.h"

#include <vector>

namespace lexivane {

// Whether `finding` makes `game` crash or hang whenever it loads the file.
bool BreaksTheGame(const TableFinding& finding, Game game);

// Whether the two findings have one cause: the same kind, about the same table, and the same
// key, other table or San Andreas hash, however the counts around them changed.
bool SameCause(const TableFinding& a, const TableFinding& b);

// Of CheckTableFile(written), in its order: each that breaks the game, and each that harms
// and has no finding of the same cause in `had` (CheckTableFile of the file as last read or
// written).
std::vector<TableFinding> FindSaveFindings(const TableFile& written, const std::vector<TableFinding>& had);

} // namespace lexivane
