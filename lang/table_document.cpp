/*
 * Turns the tables of a file into the document's tables and back, keeping enough of the file's
 * layout for unchanged tables to be written as they were. TablesOfFile moves names, texts and
 * layout out of the file and records each key as read, as a hash for San Andreas and as a key
 * field otherwise. FileOfTables later compares the current identifiers with that record. Where
 * they still agree, slot by slot, the old order of the key records is reused; otherwise it is left
 * empty.
 */
#include "lang/table_document.h"

#include "lang/key_hash.h"

#include <map>
#include <string_view>
#include <utility>

namespace lexivane {

namespace {

// The byte text and, with a unit above 255, every unit: as the entry tables keep texts.
std::int64_t KeepText(std::u16string&& text, TData& data)
{
    std::int64_t wide = 0;
    data.Text.resize(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i];
        const bool isWide = unit > 0xFF;
        wide += isWide ? 1 : 0;
        data.Text[i] = isWide ? WideUnitStandIn : static_cast<char>(unit);
    }
    // Units is filled only when a byte text would lose something, and cleared otherwise so that it
    // cannot contradict Text.
    if (wide > 0)
        data.Units = std::move(text);
    else
        data.Units.clear();
    return wide;
}

// Compares the names the fields stand for, not their raw bytes, so bytes after a key's 0 play no
// part. Equal counts must be checked first, since they keep slot e+1 within the entries.
bool KeysAsRead(const EntryTable& entries, const TableLayout& layout)
{
    if (layout.keyFields.size() != static_cast<std::size_t>(entries.EntryCount))
        return false;
    for (std::size_t e = 0; e < layout.keyFields.size(); ++e)
        if (entries.Entries[e + 1].ID != FieldName(layout.keyFields[e]))
            return false;
    return true;
}

// Names given or taken back since do not change a key: its hash does.
bool HashesAsRead(const EntryTable& entries, const TableLayout& layout)
{
    if (layout.keyHashes.size() != static_cast<std::size_t>(entries.EntryCount))
        return false;
    for (std::size_t e = 0; e < layout.keyHashes.size(); ++e)
        if (HashOfIdentifier(entries.Entries[e + 1].ID) != layout.keyHashes[e])
            return false;
    return true;
}

// The San Andreas form of a table. An identifier that spells a hash is passed on as that hash; any
// other goes out as a key name, and the entry's hash stays unset.
TableFileTable HashedFileTableOf(const GxtTable& table)
{
    const TableLayout& layout = table.layout;
    TableFileTable out;
    out.name = table.name;
    out.nameField = layout.nameField;
    out.repeatedField = layout.repeatedField;
    out.padding = layout.padding;
    out.dataPadding = layout.dataPadding;
    const EntryTable& entries = table.entries;
    out.entries.reserve(static_cast<std::size_t>(entries.EntryCount));
    for (std::int32_t slot = 1; slot <= entries.EntryCount; ++slot) {
        const TData& data = entries.Entries[static_cast<std::size_t>(slot)];
        TableFileEntry entry{{}, {}, UnitsOf(data)};
        if (const auto hash = HashOfSpelling(data.ID))
            entry.hash = hash;
        else
            entry.key = data.ID;
        out.entries.push_back(std::move(entry));
    }
    // The order refers to entries by position, so it holds only while every slot has the hash it
    // was read with.
    if (HashesAsRead(entries, layout))
        out.keyRecordOrder = layout.keyRecordOrder;
    return out;
}

TableFileTable FileTableOf(const GxtTable& table)
{
    const TableLayout& layout = table.layout;
    TableFileTable out;
    out.name = table.name;
    out.nameField = layout.nameField;
    out.repeatedField = layout.repeatedField;
    out.padding = layout.padding;
    // The kept fields of each key, in the order read, for the entries holding that key now.
    std::map<std::string_view, std::vector<const NameField*>> fieldsOfKey;
    // Walked from last to first so that back() is the earliest field not yet handed out. With DUP
    // at fields 0 and 1, the list becomes 1, 0: the first DUP entry takes field 0, the second
    // field 1.
    for (std::size_t i = layout.keyFields.size(); i-- > 0;)
        fieldsOfKey[FieldName(layout.keyFields[i])].push_back(&layout.keyFields[i]);
    const EntryTable& entries = table.entries;
    out.entries.reserve(static_cast<std::size_t>(entries.EntryCount));
    for (std::int32_t slot = 1; slot <= entries.EntryCount; ++slot) {
        const TData& data = entries.Entries[static_cast<std::size_t>(slot)];
        // Starts with a field made from the identifier alone, which stays for a new key and for a
        // duplicate beyond the number of fields read.
        TableFileEntry entry{data.ID, FieldFor(data.ID, {}), UnitsOf(data)};
        if (const auto kept = fieldsOfKey.find(data.ID); kept != fieldsOfKey.end() && !kept->second.empty()) {
            entry.keyField = *kept->second.back();
            kept->second.pop_back();
        }
        out.entries.push_back(std::move(entry));
    }
    // Edited texts do not matter here; an added, removed, moved or renamed entry drops the order.
    if (KeysAsRead(entries, layout))
        out.keyRecordOrder = layout.keyRecordOrder;
    return out;
}

} // namespace

std::int64_t TablesOfFile(TableFile&& file, std::vector<GxtTable>& tables)
{
    std::int64_t wide = 0;
    tables.clear();
    tables.reserve(file.tables.size());
    for (TableFileTable& read : file.tables) {
        GxtTable& table = tables.emplace_back();
        table.name = std::move(read.name);
        table.layout = {
            read.nameField, read.repeatedField, {}, std::move(read.keyRecordOrder), std::move(read.padding)};
        table.layout.keyFields.reserve(read.entries.size());
        // One slot more than there are entries, because entry 0 goes to slot 1.
        table.entries.Entries.reserveSlots(read.entries.size() + 1);
        table.layout.dataPadding = std::move(read.dataPadding);
        const bool hashed = file.game == Game::SA;
        std::size_t slot = 1;
        for (TableFileEntry& entry : read.entries) {
            TData& data = table.entries.Entries[slot++];
            if (hashed) {
                // Just one of keyHashes and keyFields is filled, and the way back depends on the
                // same split.
                table.layout.keyHashes.push_back(EntryHash(entry));
                data.ID = KeyShown(entry);
            } else {
                data.ID = std::move(entry.key);
                table.layout.keyFields.push_back(entry.keyField);
            }
            wide += KeepText(std::move(entry.text), data);
        }
        table.entries.EntryCount = static_cast<std::int32_t>(read.entries.size());
    }
    return wide;
}

// Reads the tables without changing them, so the document stays usable after a save.
TableFile FileOfTables(Game game, const std::vector<GxtTable>& tables, std::uint16_t unitBits)
{
    TableFile file{game, {}, unitBits};
    file.tables.reserve(tables.size());
    for (const GxtTable& table : tables)
        file.tables.push_back(game == Game::SA ? HashedFileTableOf(table) : FileTableOf(table));
    return file;
}

} // namespace lexivane
