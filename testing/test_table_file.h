#pragma once

// Tests only: the model of a file of tables built from (key, text) pairs, for the rules that
// read it.

#include "lang/table_file.h"

#include <string>
#include <utility>
#include <vector>

namespace lexivane::testing {

// Table `name` of these entries, each key's field left for the writer to make.
inline TableFileTable Table(std::string name,
                            const std::vector<std::pair<std::string, std::u16string>>& entries)
{
    TableFileTable table;
    table.name = std::move(name);
    for (const auto& [key, text] : entries)
        table.entries.push_back({key, {}, text});
    return table;
}

} // namespace lexivane::testing
