/*
 * Matches two files' tables by name and hands each matched pair to CompareFiles in the form it
 * takes for a file of one table. The texts go through each file's own map first. When either file
 * is San Andreas's, entries are matched by the spelling of their hashes, and names are put back
 * into the findings afterwards. Findings then get their table's name; tables without a partner
 * become findings of their own.
 */
#include "tools/table_compare.h"

#include "lang/key_hash.h"
#include "tools/table_text_form.h"
#include "tools/text_form.h"

#include <unordered_map>

namespace lexivane {

namespace {

// The map's keys view the names inside `file`, so the file must outlive the map and stay
// unchanged.
std::unordered_map<std::string_view, const TableFileTable*> FirstTables(const TableFile& file)
{
    std::unordered_map<std::string_view, const TableFileTable*> first;
    // try_emplace leaves an existing entry alone, so a repeated name keeps pointing at its first
    // table.
    for (const TableFileTable& table : file.tables)
        first.try_emplace(table.name, &table);
    return first;
}

// San Andreas's entries are compared by hash, so that a file with names and one without match;
// `hashes` holds the spellings the entries' ids view.
ComparedFile Compared(std::string_view name, const TableFileTable& table, const UnitCharMap& map,
                      std::vector<std::string>* hashes)
{
    ComparedFile file{name, {}};
    file.entries.reserve(table.entries.size());
    if (hashes) {
        hashes->clear();
        hashes->reserve(table.entries.size());
        // All spellings are stored before the loop below takes views of them; a push_back in
        // between could move the strings.
        for (const TableFileEntry& entry : table.entries)
            hashes->push_back(HashSpelling(EntryHash(entry)));
    }
    for (std::size_t e = 0; e < table.entries.size(); ++e) {
        const TableFileEntry& entry = table.entries[e];
        ComparedEntry compared{hashes ? std::string_view((*hashes)[e]) : std::string_view(entry.key), {}};
        TableDisplayText(entry.text, map, compared.text, compared.units);
        file.entries.push_back(std::move(compared));
    }
    return file;
}

// A finding's 0xHASH shown as form 2 writes the key, by its name where either table knows it.
void NameHashes(std::vector<FileFinding>& found, const TableFileTable& first, const TableFileTable& second)
{
    std::unordered_map<std::string, std::string> shown;
    for (const TableFileTable* table : {&first, &second}) {
        for (const TableFileEntry& entry : table->entries) {
            // Without a name the key would be spelled as the hash the finding already shows.
            if (entry.key.empty())
                continue;
            std::string spelled;
            AppendHashedKey(spelled, entry);
            shown.try_emplace(HashSpelling(EntryHash(entry)), std::move(spelled));
        }
    }
    for (FileFinding& entry : found) {
        if (!entry.finding.identifier)
            continue;
        if (const auto name = shown.find(*entry.finding.identifier); name != shown.end())
            entry.finding.identifier = name->second;
    }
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
    const bool hashed = first.file.game == Game::SA || second.file.game == Game::SA;
    std::vector<std::string> firstHashes;
    std::vector<std::string> secondHashes;
    for (const TableFileTable& table : first.file.tables) {
        // A later table of a name already seen has another address than the one kept, and is
        // passed over.
        if (inFirst.at(table.name) != &table)
            continue;
        const auto other = inSecond.find(table.name);
        if (other == inSecond.end()) {
            onlyIn(first.name, OnlyInFirst, table.name);
            continue;
        }
        // Both ComparedFile values last for this call alone, which lets the next pair of tables
        // refill the hash vectors their ids view.
        std::vector<FileFinding> inTable =
            CompareFiles(Compared(first.name, table, first.map, hashed ? &firstHashes : nullptr),
                         Compared(second.name, *other->second, second.map, hashed ? &secondHashes : nullptr));
        if (hashed)
            NameHashes(inTable, table, *other->second);
        for (FileFinding& entry : inTable) {
            entry.finding.table = TableName(table.name);
            found.push_back(std::move(entry));
        }
    }
    // The first loop went by the first file's tables, so those without a partner there are still
    // to be told.
    for (const TableFileTable& table : second.file.tables) {
        if (inSecond.at(table.name) == &table && !inFirst.contains(table.name))
            onlyIn(second.name, OnlyInSecond, table.name);
    }
    return found;
}

} // namespace lexivane
