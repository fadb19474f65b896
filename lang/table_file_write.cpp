#include "lang/table_file.h"

#include "lang/whole_file.h"

#include <algorithm>
#include <cstring>
#include <numeric>

namespace lexivane {

namespace {

constexpr std::uint64_t RecordSize = 12;

char* PutU32(char* out, std::uint64_t value)
{
    for (int i = 0; i < 4; ++i)
        out[i] = static_cast<char>((value >> (8 * i)) & 0xFF);
    return out + 4;
}

char* PutField(char* out, const NameField& field)
{
    std::memcpy(out, field.data(), field.size());
    return out + field.size();
}

std::uint64_t DataSize(const TableFileTable& table)
{
    std::uint64_t size = 0;
    for (const TableFileEntry& entry : table.entries)
        size += 2 * (static_cast<std::uint64_t>(entry.text.size()) + 1);
    return size;
}

// From the table's start to the end of its TDAT; every table but the first repeats its name.
std::uint64_t TableSize(const TableFileTable& table, bool first)
{
    return (first ? 0 : 8) + 8 + RecordSize * table.entries.size() + 8 + DataSize(table);
}

std::string PaddingAfter(const TableFileTable& table, std::uint64_t end)
{
    if (table.padding)
        return *table.padding;
    return std::string(static_cast<std::size_t>((4 - end % 4) % 4), '\0');
}

std::optional<TableFault> NameFault(TableFaultKind tooLong, TableFaultKind holdsZero, std::string_view name)
{
    if (name.find('\0') != std::string_view::npos)
        return TableFault{holdsZero, {}, {}, 0, name.find('\0'), 0};
    if (name.size() > MaxNameLength)
        return TableFault{tooLong, {}, {}, 0, name.size(), MaxNameLength};
    return std::nullopt;
}

std::optional<TableFault> TableWriteFault(const TableFileTable& table)
{
    if (auto fault = NameFault(TableFaultKind::NameTooLong, TableFaultKind::NameHoldsZero, table.name)) {
        fault->table = table.name;
        return fault;
    }
    if (table.entries.empty())
        return TableFault{TableFaultKind::EmptyTable, table.name, {}, 0, 0, 0};
    for (const TableFileEntry& entry : table.entries) {
        if (auto fault = NameFault(TableFaultKind::KeyTooLong, TableFaultKind::KeyHoldsZero, entry.key)) {
            fault->table = table.name;
            fault->key = entry.key;
            return fault;
        }
        if (const std::size_t zero = entry.text.find(u'\0'); zero != std::u16string::npos)
            return TableFault{TableFaultKind::TextHoldsZero, table.name, entry.key, 0, zero, 0};
    }
    return std::nullopt;
}

} // namespace

std::vector<std::uint32_t> KeptRecordOrder(const TableFileTable& table)
{
    const std::size_t count = table.entries.size();
    if (table.keyRecordOrder.size() == count) {
        std::vector<bool> seen(count, false);
        const bool permutation = std::all_of(table.keyRecordOrder.begin(), table.keyRecordOrder.end(),
                                             [&seen, count](std::uint32_t e) {
                                                 if (e >= count || seen[e])
                                                     return false;
                                                 seen[e] = true;
                                                 return true;
                                             });
        if (permutation)
            return table.keyRecordOrder;
    }
    std::vector<std::uint32_t> order(count);
    std::iota(order.begin(), order.end(), 0u);
    return order;
}

std::vector<std::uint32_t> WrittenRecordOrder(const TableFileTable& table)
{
    std::vector<std::uint32_t> order = KeptRecordOrder(table);
    // Unsigned bytes, as the game's strcmp; stable, so that equal keys keep their order.
    std::stable_sort(order.begin(), order.end(), [&table](std::uint32_t a, std::uint32_t b) {
        return table.entries[a].key < table.entries[b].key;
    });
    return order;
}

NameField FieldFor(std::string_view name, const NameField& kept)
{
    if (FieldName(kept) == name)
        return kept;
    NameField field{};
    std::memcpy(field.data(), name.data(), std::min(name.size(), field.size()));
    return field;
}

std::optional<TableFault> FindWriteFault(const TableFile& file)
{
    if (file.game != Game::VC && file.game != Game::LCS)
        return TableFault{TableFaultKind::NotTableGame, {}, {}, 0, static_cast<std::uint64_t>(file.game), 0};
    if (file.tables.empty())
        return TableFault{TableFaultKind::NoTables, {}, {}, 0, 0, 0};
    if (file.tables.size() > TableLimit(file.game))
        return TableFault{TableFaultKind::TooManyTables, {}, {}, 0, file.tables.size(), TableLimit(file.game)};
    std::uint64_t size = 8 + RecordSize * file.tables.size();
    for (std::size_t t = 0; t < file.tables.size(); ++t) {
        const TableFileTable& table = file.tables[t];
        if (auto fault = TableWriteFault(table))
            return fault;
        size += TableSize(table, t == 0);
        size += PaddingAfter(table, size).size();
        if (size > MaxInputSize)
            return TableFault{TableFaultKind::TooLarge, table.name, {}, 0, size, MaxInputSize};
    }
    return std::nullopt;
}

std::optional<TableFault> WriteTableFileTo(const TableFile& file, const ByteSink& sink)
{
    if (auto fault = FindWriteFault(file))
        return fault;
    const std::size_t count = file.tables.size();
    // Each table's start, and the padding after it, before anything is written.
    std::vector<std::uint64_t> starts(count);
    std::vector<std::string> paddings(count);
    std::uint64_t at = 8 + RecordSize * count;
    for (std::size_t t = 0; t < count; ++t) {
        starts[t] = at;
        at += TableSize(file.tables[t], t == 0);
        paddings[t] = PaddingAfter(file.tables[t], at);
        at += paddings[t].size();
    }

    PieceBuffer out(sink);
    char* header = out.room(8);
    std::memcpy(header, "TABL", 4);
    PutU32(header + 4, RecordSize * count);
    for (std::size_t t = 0; t < count; ++t) {
        const TableFileTable& table = file.tables[t];
        PutU32(PutField(out.room(RecordSize), FieldFor(table.name, table.nameField)), starts[t]);
    }
    for (std::size_t t = 0; t < count; ++t) {
        const TableFileTable& table = file.tables[t];
        if (t > 0)
            PutField(out.room(8), FieldFor(table.name, table.repeatedField));
        header = out.room(8);
        std::memcpy(header, "TKEY", 4);
        PutU32(header + 4, RecordSize * table.entries.size());
        std::vector<std::uint64_t> offsets(table.entries.size());
        std::uint64_t offset = 0;
        for (std::size_t e = 0; e < table.entries.size(); ++e) {
            offsets[e] = offset;
            offset += 2 * (static_cast<std::uint64_t>(table.entries[e].text.size()) + 1);
        }
        for (const std::uint32_t e : WrittenRecordOrder(table)) {
            const TableFileEntry& entry = table.entries[e];
            PutField(PutU32(out.room(RecordSize), offsets[e]), FieldFor(entry.key, entry.keyField));
        }
        header = out.room(8);
        std::memcpy(header, "TDAT", 4);
        PutU32(header + 4, offset);
        for (const TableFileEntry& entry : table.entries) {
            char* units = out.room(2 * (entry.text.size() + 1));
            for (const char16_t unit : entry.text) {
                *units++ = static_cast<char>(unit & 0xFF);
                *units++ = static_cast<char>(unit >> 8);
            }
            units[0] = 0;
            units[1] = 0;
        }
        if (!paddings[t].empty())
            std::memcpy(out.room(paddings[t].size()), paddings[t].data(), paddings[t].size());
    }
    out.flush();
    return std::nullopt;
}

std::string WriteTableFile(const TableFile& file, std::optional<TableFault>& fault)
{
    std::string bytes;
    fault = WriteTableFileTo(file, [&bytes](std::string_view piece) { bytes += piece; });
    return bytes;
}

} // namespace lexivane
