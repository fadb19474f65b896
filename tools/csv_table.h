#pragma once

// Comma-separated values as RFC 4180 has them, the dialect of Python's csv module and of
// spreadsheets' defaults: records end in CR LF, a field holding a comma, a quote, a tab, CR or
// LF is quoted, a quote in it doubled.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lexivane {

// Appends one record and its CR LF.
void AppendCsvRecord(std::string& out, const std::vector<std::string_view>& fields);

struct CsvRecord {
    std::vector<std::string> fields;
    std::size_t line; // 1-based, where the record starts
};

struct CsvError {
    std::size_t line;
    std::string reason;
};

struct CsvTable {
    std::vector<CsvRecord> records;
    std::optional<CsvError> error; // the first; `records` then holds those before it
};

// Reads records ending in CR LF or LF (the last may lack its end). A quoted field may hold
// every byte; a quote inside an unquoted field, or anything but a comma or the record's end
// after a closing quote, is refused, as is a quoted field left open. Empty lines are skipped.
CsvTable ReadCsv(std::string_view input);

} // namespace lexivane
