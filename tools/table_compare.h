#pragma once

// Two files of tables compared table by table, as CompareFiles compares two files of one table.

#include "lang/table_file.h"
#include "lang/unit_char_map.h"
#include "tools/translation_problems.h"

#include <string_view>
#include <vector>

namespace lexivane {

// A file of tables, named, with the map its texts are shown through.
struct ComparedTables {
    std::string_view name;
    const TableFile& file;
    const UnitCharMap& map;
};

// The tables only one file holds, in its order (each a finding of the table as a whole), and
// for each table both hold, in the first file's order, what CompareFiles finds in it. Every
// finding names its table. Of a table named twice in one file the first counts.
std::vector<FileFinding> CompareTableFiles(const ComparedTables& first, const ComparedTables& second);

} // namespace lexivane
