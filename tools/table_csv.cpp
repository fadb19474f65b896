/*
 * Writes a file of tables as CSV records and reads such records back, with the fields spelled as
 * in the text form. A leading UTF-8 byte order mark is skipped before reading. The reader takes
 * each record through one chain of checks, in which the first reason stops the rest and refuses
 * that record; the others are still read, so the result can hold both entries and refusals.
 */
#include "tools/table_csv.h"

#include "tools/csv_table.h"
#include "tools/message_context.h"

#include <unordered_map>

namespace lexivane {

bool IsTableCsv(std::string_view csv)
{
    if (csv.starts_with("\xEF\xBB\xBF"))
        csv.remove_prefix(3);
    const std::size_t end = csv.find('\n');
    // Only the first line is parsed, with its line break, so a large file costs little to
    // recognise.
    const CsvTable first = ReadCsv(end == std::string_view::npos ? csv : csv.substr(0, end + 1));
    return !first.records.empty()
           && first.records.front().fields == std::vector<std::string>{"table", "key", "text"};
}

void AppendTableCsv(std::string& out, const TableFile& file, const UnitCharMap& map)
{
    AppendCsvRecord(out, {"table", "key", "text"});
    const TableTextSpeller speller(map);
    std::string key;
    std::string text;
    for (const TableFileTable& table : file.tables) {
        const std::string name = TableContext(table.name);
        for (const TableFileEntry& entry : table.entries) {
            key.clear();
            if (file.game == Game::SA)
                AppendHashedKey(key, entry);
            else
                AppendTextFormField(key, entry.key);
            text.clear();
            speller.append(text, entry.text);
            AppendCsvRecord(out, {name, key, text});
        }
    }
}

TableTextFormParse ReadTableCsv(std::string_view csv, Game game, const UnitCharMap& map)
{
    TableTextFormParse parse;
    parse.file.game = game;
    if (csv.starts_with("\xEF\xBB\xBF"))
        csv.remove_prefix(3);
    const CsvTable table = ReadCsv(csv);
    if (table.error)
        parse.refusals.add(table.error->line, table.error->reason);
    std::unordered_map<std::string, std::size_t> tableAt;
    const MappedTextDecoder decoder(map);
    std::size_t entries = 0;
    // Record 0 is taken to be the header that IsTableCsv tests for.
    for (std::size_t r = 1; r < table.records.size(); ++r) {
        const CsvRecord& record = table.records[r];
        if (record.fields.size() != 3) {
            parse.refusals.add(record.line, "a line needs three fields, table, key and text ("
                                                + std::to_string(record.fields.size()) + " given)");
            continue;
        }
        std::string name;
        TableFileEntry entry;
        std::optional<std::string> reason = TableOfContext(record.fields[0], name);
        if (!reason)
            reason = game == Game::SA ? ReadHashedKey(record.fields[1], entry)
                                      : TableKeyOfField(record.fields[1], entry.key);
        if (!reason) {
            reason = decoder.decode(record.fields[2], entry.text);
            if (reason)
                reason = "text: " + *reason;
        }
        // The count rises only for a record without a reason so far, so those refused above do not
        // use up the limit.
        if (!reason && ++entries > TableTextFormMaxEntries)
            reason = "more than " + std::to_string(TableTextFormMaxEntries) + " entries";
        auto at = tableAt.find(name);
        // A new table gets the index it will have, the present number of tables: with two read, a
        // third name gets 2. At the limit, records of tables already known still pass.
        if (!reason && at == tableAt.end()) {
            if (parse.file.tables.size() == TableTextFormMaxTables)
                reason = "more than " + std::to_string(TableTextFormMaxTables) + " tables";
            else
                at = tableAt.emplace(name, parse.file.tables.size()).first;
        }
        if (reason) {
            parse.refusals.add(record.line, std::move(*reason));
            continue;
        }
        // An index equal to the size means the table was only just named. It is added here, past
        // the last refusal, so no table comes without an entry.
        if (at->second == parse.file.tables.size())
            parse.file.tables.push_back({name, {}, {}});
        parse.file.tables[at->second].entries.push_back(std::move(entry));
    }
    return parse;
}

} // namespace lexivane
