/*
 * Makes an owning document of a table file seen in place, and works out two orders of its key
 * records: as stored and as written. Entries stand in the order of their texts and each names its
 * key record, so both orders start by turning that link round. The written order then sorts by
 * key, stably, so that records of one key keep their stored order.
 */
#include "lang/table_file_view.h"

#include "lang/key_sorted_order.h"

#include <algorithm>

namespace lexivane {

// Turns the entries' record numbers round: records 1, 2, 0 give the order 2, 0, 1. The numbers
// must be 0 to count - 1, each once, as they index the result directly.
std::vector<std::uint32_t> KeyRecordOrder(const TableView& table)
{
    std::vector<std::uint32_t> order(table.entries.size());
    for (std::size_t e = 0; e < table.entries.size(); ++e)
        order[table.entries[e].record] = static_cast<std::uint32_t>(e);
    return order;
}

TableFile TableFileOfView(const TableFileView& view)
{
    TableFile file;
    file.game = view.game;
    file.unitBits = view.unitBits;
    file.tables.resize(view.tables.size());
    const bool hashed = view.game == Game::SA;
    for (std::size_t t = 0; t < view.tables.size(); ++t) {
        const TableView& seen = view.tables[t];
        TableFileTable& table = file.tables[t];
        table.name = seen.name;
        table.nameField = seen.nameField;
        table.repeatedField = seen.repeatedField;
        table.entries.resize(seen.entries.size());
        for (std::size_t e = 0; e < seen.entries.size(); ++e) {
            const TableEntryView& stored = seen.entries[e];
            TableFileEntry& entry = table.entries[e];
            if (hashed) {
                entry.hash = view.hash(seen, stored.record);
            } else {
                // The whole field is kept beside the key, so that bytes after the key's first 0
                // can be written back too.
                entry.keyField = view.keyField(seen, stored.record);
                entry.key = FieldName(entry.keyField);
            }
            const StoredText text = view.text(seen, stored);
            entry.text.resize(text.size());
            // Read as unsigned, so that a byte 0xFF widens to the unit 0x00FF and not to 0xFFFF.
            const auto* units = reinterpret_cast<const std::uint8_t*>(text.bytes.data());
            if (text.unitSize == 1)
                std::copy(units, units + text.size(), entry.text.begin());
            else
                for (std::size_t u = 0; u < text.size(); ++u)
                    entry.text[u] = text[u];
        }
        table.keyRecordOrder = KeyRecordOrder(seen);
        // An absent padding and an empty one differ: the writer fills up with zeros for the first
        // and adds nothing for the second.
        if (seen.padding)
            table.padding = std::string(*seen.padding);
        if (seen.dataPadding)
            table.dataPadding = std::string(*seen.dataPadding);
    }
    return file;
}

std::vector<std::uint32_t> WrittenRecordOrder(const TableFileView& file, const TableView& table)
{
    // Each entry's key, and the entries in their records' order, then sorted by key.
    const auto sortedBy = [&table](const auto& keyOfRecord) {
        using Key = decltype(keyOfRecord(0u));
        std::vector<Key> keys(table.entries.size());
        std::vector<std::uint32_t> order(table.entries.size());
        for (std::uint32_t e = 0; e < table.entries.size(); ++e) {
            const std::uint32_t record = table.entries[e].record;
            // Keys are placed by entry, not by record, because the order being sorted holds entry
            // numbers.
            keys[e] = keyOfRecord(record);
            order[record] = e;
        }
        SortByKeysStably(order, keys);
        return order;
    };
    if (file.game == Game::SA)
        return sortedBy([&](std::uint32_t record) { return file.hash(table, record); });
    // A key read from its field is at most 8 bytes and holds no 0.
    return sortedBy([&](std::uint32_t record) { return KeyOrderNumber(file.key(table, record)); });
}

} // namespace lexivane
