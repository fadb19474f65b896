#pragma once

// The text form as a CSV table for spreadsheets: the record "key,text" first, then one record
// an entry, both fields in the text form's notation.

#include "tools/csv_table.h"

#include <string>
#include <string_view>

namespace lexivane {

inline constexpr std::string_view CsvHeader = "key,text";

// The first record, naming the columns.
void AppendCsvHeader(std::string& out);

// One entry's record; `units` as for AppendTextFormField.
void AppendCsvEntry(std::string& out, std::string_view id, std::string_view text,
                    std::u16string_view units = {});

// A CSV table turned into the text form it stands for, so that import reads both alike. The
// line breaks and tabs a spreadsheet puts into a cell are their escapes there, and each entry
// stands on the line its record starts on (empty lines fill the gaps), so that every reason
// import gives names the CSV line.
struct CsvAsTextForm {
    std::string text;
    std::optional<CsvError> error;
};

CsvAsTextForm CsvToTextForm(std::string_view csv);

} // namespace lexivane
