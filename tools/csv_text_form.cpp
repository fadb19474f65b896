/*
 * Writes entries as CSV records and turns a CSV table back into tab-separated lines, one
 * importer's input for both. On the way in, ReadCsv splits the table, the first record is checked
 * as the header, and each later record becomes one line at its own line number. The first error
 * ends the conversion; form.text then holds only what came before it.
 */
#include "tools/csv_text_form.h"

#include "tools/message_context.h"
#include "tools/text_form.h"

namespace lexivane {

namespace {

// The field with the bytes that would end or split a text-form line spelled as escapes.
void AppendAsLineField(std::string& out, std::string_view field)
{
    for (const char c : field) {
        switch (c) {
        case '\t': out += "\\t"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        // A backslash passes unchanged: the field is already in the text form's notation, so its
        // escapes must stay escapes.
        default: out.push_back(c); break;
        }
    }
}

} // namespace

void AppendCsvHeader(std::string& out)
{
    AppendCsvRecord(out, {"key", "text"});
}

void AppendCsvEntry(std::string& out, std::string_view id, std::string_view text, std::u16string_view units)
{
    std::string spelled;
    AppendTextFormField(spelled, text, units);
    AppendCsvRecord(out, {MessageContext(id), spelled});
}

CsvAsTextForm CsvToTextForm(std::string_view csv)
{
    CsvAsTextForm form;
    CsvTable table = ReadCsv(csv);
    // Tested before table.error, so a table with a wrong header and a broken record is reported
    // for its header. An empty table without an error gives an empty text.
    if (!table.records.empty() && table.records.front().fields != std::vector<std::string>{"key", "text"}) {
        form.error =
            CsvError{table.records.front().line, "the first line must be \"" + std::string(CsvHeader)
                                                     + "\" (\"table,key,text\" for a file of tables)"};
        return form;
    }
    if (table.error) {
        form.error = std::move(table.error);
        return form;
    }
    std::size_t line = 1;
    for (std::size_t k = 1; k < table.records.size(); ++k) {
        const CsvRecord& record = table.records[k];
        form.text.append(record.line - line, '\n');
        line = record.line + 1;
        if (record.fields.size() != 2) {
            form.error = CsvError{record.line, "a line needs two fields, key and text ("
                                                   + std::to_string(record.fields.size()) + " given)"};
            return form;
        }
        std::string_view key = record.fields[0];
        // A key starting with '#' would read as a comment line.
        if (key.starts_with('#')) {
            form.text += "\\x23";
            key.remove_prefix(1);
        }
        AppendAsLineField(form.text, key);
        form.text.push_back('\t');
        AppendAsLineField(form.text, record.fields[1]);
        form.text.push_back('\n');
    }
    return form;
}

} // namespace lexivane
