// The source file the overview compares with, and its entries the document lacks: paired
// table by table, the source's first table of a name and first entry of a key counting, as
// compare pairs them.

#include "ui/overview_model.h"

#include "lang/key_hash.h"

#include <unordered_set>

namespace lexivane {

// The zero byte keeps table and key apart: table AB with key C and table A with key BC would
// otherwise give one string. The index and a lookup must build their keys under the same source,
// since its game helps decide between hash and name.
std::string OverviewModel::sourceKey(const std::string& table, const std::string& id) const
{
    std::string key = table;
    key.push_back('\0');
    // San Andreas stores only the hash: a name and its 0xHASH are the same key.
    if (document_.game == Game::SA || (source_ && source_->game == Game::SA))
        key.append(HashSpelling(HashOfIdentifier(id)));
    else
        key.append(id);
    return key;
}

const TData* OverviewModel::sourceEntryOf(int row) const
{
    if (!source_)
        return nullptr;
    // Rows from documentRows() on are the missing entries: with 8 document rows, row 8 is
    // missing_[0].
    if (row >= documentRows())
        return missing_[static_cast<std::size_t>(row - documentRows())].entry;
    const auto found = sourceEntries_.find(sourceKey(tableNameOf(row), entryOf(row).ID));
    return found == sourceEntries_.end() ? nullptr : found->second;
}

OverviewModel::SourceLoad OverviewModel::loadSource(const std::filesystem::path& path)
{
    // Read into a document of its own, so a failed read or a file of the other kind leaves the
    // present source and its rows untouched.
    auto source = std::make_unique<Document>();
    SourceLoad result{LoadDocument(path, *source)};
    if (!result.read.loaded)
        return result;
    result.otherKind = (source->game == Game::III) != (document_.game == Game::III);
    if (result.otherKind)
        return result;
    beginResetModel();
    // The index and missing_ point into the source's entries, so both are renewed before the reset
    // ends. updateMissing() comes after it, because it announces its rows itself.
    source_ = std::move(source);
    sourceChars_.emplace(source_->game);
    indexSource();
    missing_.clear();
    derived_.clear();
    derived_.resize(static_cast<std::size_t>(documentRows()));
    endResetModel();
    updateMissing();
    return result;
}

void OverviewModel::indexSource()
{
    sourceEntries_.clear();
    if (!source_)
        return;
    std::unordered_set<std::string_view> tables;
    for (const GxtTable& table : source_->tables) {
        if (!tables.insert(table.name).second)
            continue;
        for (std::int32_t slot = 1; slot <= table.entries.EntryCount; ++slot) {
            const TData& entry = table.entries.Entries[static_cast<std::size_t>(slot)];
            // try_emplace keeps the entry already there, so a repeated key still finds the first
            // one.
            sourceEntries_.try_emplace(sourceKey(table.name, entry.ID), &entry);
        }
    }
}

void OverviewModel::updateMissing()
{
    if (!source_)
        return;
    // Here repeated tables and entries of the document count too: a key held anywhere under that
    // table name is not missing.
    std::unordered_set<std::string> own;
    for (const GxtTable& table : document_.tables) {
        for (std::int32_t slot = 1; slot <= table.entries.EntryCount; ++slot)
            own.insert(sourceKey(table.name, table.entries.Entries[static_cast<std::size_t>(slot)].ID));
    }
    std::vector<MissingEntry> missing;
    std::unordered_set<std::string> told;
    std::unordered_set<std::string_view> tables;
    for (const GxtTable& table : source_->tables) {
        if (!tables.insert(table.name).second)
            continue;
        for (std::int32_t slot = 1; slot <= table.entries.EntryCount; ++slot) {
            const TData& entry = table.entries.Entries[static_cast<std::size_t>(slot)];
            const std::string key = sourceKey(table.name, entry.ID);
            if (!own.contains(key) && told.insert(key).second)
                missing.push_back({table.name, &entry});
        }
    }
    // The same entries as before: no rows are taken out and put back.
    if (missing == missing_)
        return;
    // The missing rows stand behind the document's. With 8 document rows and 2 missing entries,
    // rows 8 and 9 are inserted, and derived_ grows from 8 slots to 10 between the same begin and
    // end calls.
    const int first = documentRows();
    if (!missing_.empty()) {
        beginRemoveRows({}, first, first + static_cast<int>(missing_.size()) - 1);
        missing_.clear();
        derived_.resize(static_cast<std::size_t>(first));
        endRemoveRows();
    }
    if (!missing.empty()) {
        beginInsertRows({}, first, first + static_cast<int>(missing.size()) - 1);
        missing_ = std::move(missing);
        derived_.resize(derived_.size() + missing_.size());
        endInsertRows();
    }
}

} // namespace lexivane
