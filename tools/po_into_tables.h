#pragma once

// A PO file's translations put into a file of tables (Vice City, LCS): each message's
// TABLE:KEY names the table and the key.

#include "lang/table_file.h"
#include "tools/invocation.h"
#include "tools/po_file.h"

#include <string>

namespace lexivane {

// Writes OUT (the invocation's third operand) from `base` with the catalog's translations put
// in, or reports why not and writes nothing.
int ImportPoIntoTables(const PoCatalog& catalog, const std::string& poFile, const std::string& basePath,
                       const TableFile& base, const Invocation& invocation);

} // namespace lexivane
