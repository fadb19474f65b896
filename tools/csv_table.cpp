/*
 * Turns lists of fields into CSV text and back. The writer quotes a field only if it holds a
 * character that needs it. The reader makes a single pass with one position and one line counter,
 * which its two lambdas share: one tests for a record's end, the other steps over it. The first
 * broken quoting stops the read, and the records completed before it are kept.
 */
#include "tools/csv_table.h"

namespace lexivane {

namespace {

// An empty field needs no quotes.
bool NeedsQuotes(std::string_view field)
{
    return field.find_first_of(",\"\t\r\n") != std::string_view::npos;
}

} // namespace

void AppendCsvRecord(std::string& out, const std::vector<std::string_view>& fields)
{
    for (std::size_t k = 0; k < fields.size(); ++k) {
        if (k > 0)
            out.push_back(',');
        const std::string_view field = fields[k];
        if (!NeedsQuotes(field)) {
            out += field;
            continue;
        }
        out.push_back('"');
        for (const char c : field) {
            // A quote is written twice, so "starts becomes """starts".
            if (c == '"')
                out.push_back('"');
            out.push_back(c);
        }
        out.push_back('"');
    }
    out += "\r\n";
}

CsvTable ReadCsv(std::string_view input)
{
    CsvTable table;
    std::size_t pos = 0;
    std::size_t line = 1;
    // A lone CR does not end a record; it is ordinary field content.
    const auto atRecordEnd = [&] {
        return pos == input.size() || input[pos] == '\n' || input.substr(pos, 2) == "\r\n";
    };
    // Call this only where atRecordEnd holds: it takes a CR to be followed by LF and skips both.
    const auto passRecordEnd = [&] {
        if (pos < input.size())
            pos += input[pos] == '\r' ? 2 : 1;
        ++line;
    };
    while (pos < input.size()) {
        if (atRecordEnd()) {
            passRecordEnd();
            continue;
        }
        CsvRecord record{{}, line};
        while (true) {
            std::string field;
            if (pos < input.size() && input[pos] == '"') {
                // Kept because line moves on with each LF inside the quotes, while an unclosed
                // field is reported where it opened.
                const std::size_t openedOn = line;
                ++pos;
                while (true) {
                    if (pos == input.size()) {
                        table.error = CsvError{openedOn, "quoted field not closed"};
                        return table;
                    }
                    const char c = input[pos++];
                    if (c == '"') {
                        if (pos < input.size() && input[pos] == '"') {
                            field.push_back('"');
                            ++pos;
                            continue;
                        }
                        break;
                    }
                    if (c == '\n')
                        ++line;
                    field.push_back(c);
                }
                if (pos < input.size() && input[pos] != ',' && !atRecordEnd()) {
                    table.error =
                        CsvError{line, "a closing quote must be followed by a comma or the line's end"};
                    return table;
                }
            } else {
                while (pos < input.size() && input[pos] != ',' && !atRecordEnd()) {
                    if (input[pos] == '"') {
                        table.error = CsvError{line, "a quote inside a field that does not start with one"};
                        return table;
                    }
                    field.push_back(input[pos++]);
                }
            }
            record.fields.push_back(std::move(field));
            // A comma promises another field, so "last," yields "last" and an empty one.
            if (pos < input.size() && input[pos] == ',') {
                ++pos;
                continue;
            }
            break;
        }
        table.records.push_back(std::move(record));
        passRecordEnd();
    }
    return table;
}

} // namespace lexivane
