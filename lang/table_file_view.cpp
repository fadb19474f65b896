#include "lang/table_file_view.h"

#include <algorithm>

namespace lexivane {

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
                entry.keyField = view.keyField(seen, stored.record);
                entry.key = FieldName(entry.keyField);
            }
            const StoredText text = view.text(seen, stored);
            entry.text.resize(text.size());
            const auto* units = reinterpret_cast<const std::uint8_t*>(text.bytes.data());
            if (text.unitSize == 1)
                std::copy(units, units + text.size(), entry.text.begin());
            else
                for (std::size_t u = 0; u < text.size(); ++u)
                    entry.text[u] = static_cast<char16_t>(units[2 * u] | (units[2 * u + 1] << 8));
        }
        table.keyRecordOrder = KeyRecordOrder(seen);
        if (seen.padding)
            table.padding = std::string(*seen.padding);
        if (seen.dataPadding)
            table.dataPadding = std::string(*seen.dataPadding);
    }
    return file;
}

std::vector<std::uint32_t> WrittenRecordOrder(const TableFileView& file, const TableView& table)
{
    // The records as read are a permutation of the entries: the kept order itself, sorted by key
    // stably, so that equal keys keep their order. A read order is mostly sorted already: that
    // is seen from the records alone.
    std::vector<std::uint32_t> order = KeyRecordOrder(table);
    const auto sortStably = [&order, &table](const auto& keyOfRecord) {
        bool sorted = true;
        for (std::uint32_t record = 1; sorted && record < order.size(); ++record)
            sorted = !(keyOfRecord(record) < keyOfRecord(record - 1));
        if (!sorted)
            std::ranges::stable_sort(order, {},
                                     [&](std::uint32_t e) { return keyOfRecord(table.entries[e].record); });
    };
    if (file.game == Game::SA)
        sortStably([&](std::uint32_t record) { return file.hash(table, record); });
    else // Unsigned bytes, as the game's strcmp.
        sortStably([&](std::uint32_t record) { return file.key(table, record); });
    return order;
}

} // namespace lexivane
