#pragma once

// One finding of check or compare, and its two ways of being written.

#include <optional>
#include <string>
#include <string_view>

namespace lexivane {

// What was found about an entry or a file, before it is told whose it is.
struct Problem {
    std::string_view kind; // a short name that scripts can match
    std::string detail;    // English, UTF-8
};

struct Finding {
    std::optional<std::string> identifier; // escaped as the text form spells it; none for the file as a whole
    std::string_view kind;                 // a short name that scripts can match
    std::string detail;                    // English, UTF-8
    std::optional<std::string> table{};    // in a file of tables: the table's name, escaped
};

enum class FindingFormat { Text, Json };

// Appends one line: "ID: detail" (or "FILE: detail" for the file as a whole; "TABLE<TAB>ID: detail"
// or "TABLE: detail" in a file of tables), or a JSON object with file, identifier (null for the
// file), kind and detail, and table in a file of tables.
void AppendFinding(std::string& out, std::string_view file, const Finding& finding, FindingFormat format);

} // namespace lexivane
