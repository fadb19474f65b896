#include "tools/table_compare.h"

#include "tools/table_text_form.h"
#include "tools/text_form.h"

#include <unordered_map>

namespace lexivane {

namespace {

std::unordered_map<std::string_view, const TableFileTable*> FirstTables(const TableFile& file)
{
    std::unordered_map<std::string_view, const TableFileTable*> first;
    for (const TableFileTable& table : file.tables)
        first.try_emplace(table.name, &table);
    return first;
}

ComparedFile Compared(std::string_view name, const TableFileTable& table, const UnitCharMap& map)
{
    ComparedFile file{name, {}};
    file.entries.reserve(table.entries.size());
    for (const TableFileEntry& entry : table.entries) {
        ComparedEntry compared{entry.key, {}};
        TableDisplayText(entry.text, map, compared.text, compared.units);
        file.entries.push_back(std::move(compared));
    }
    return file;
}

std::string TableName(std::string_view name)
{
    std::string spelled;
    AppendTextFormField(spelled, name);
    return spelled;
}

} // namespace

std::vector<FileFinding> CompareTableFiles(const ComparedTables& first, const ComparedTables& second)
{
    const auto inFirst = FirstTables(first.file);
    const auto inSecond = FirstTables(second.file);
    std::vector<FileFinding> found;
    auto onlyIn = [&found](std::string_view file, std::string_view kind, std::string_view table) {
        Finding finding{std::nullopt, kind, "table only in " + std::string(file)};
        finding.table = TableName(table);
        found.push_back({file, std::move(finding)});
    };
    for (const TableFileTable& table : first.file.tables) {
        if (inFirst.at(table.name) != &table)
            continue;
        const auto other = inSecond.find(table.name);
        if (other == inSecond.end()) {
            onlyIn(first.name, OnlyInFirst, table.name);
            continue;
        }
        for (FileFinding& entry : CompareFiles(Compared(first.name, table, first.map),
                                               Compared(second.name, *other->second, second.map))) {
            entry.finding.table = TableName(table.name);
            found.push_back(std::move(entry));
        }
    }
    for (const TableFileTable& table : second.file.tables) {
        if (inSecond.at(table.name) == &table && !inFirst.contains(table.name))
            onlyIn(second.name, OnlyInSecond, table.name);
    }
    return found;
}

} // namespace lexivane
