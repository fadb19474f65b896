#include "lang/table_file.h"
#include "lang/table_file_view.h"

#include "lang/key_hash.h"
#include "lang/key_sorted_order.h"
#include "lang/table_shape.h"
#include "lang/whole_file.h"

#include <algorithm>
#include <cstring>
#include <numeric>
#include <unordered_map>

namespace lexivane {

namespace {

constexpr std::uint64_t TableRecordSize = 12;

char* PutField(char* out, const NameField& field)
{
    std::memcpy(out, field.data(), field.size());
    return out + field.size();
}

std::optional<TableFault> NameFault(TableFaultKind tooLong, TableFaultKind holdsZero, std::string_view name,
                                    std::size_t maxLength = MaxNameLength)
{
    if (name.find('\0') != std::string_view::npos)
        return TableFault{holdsZero, {}, {}, 0, name.find('\0'), 0};
    if (name.size() > maxLength)
        return TableFault{tooLong, {}, {}, 0, name.size(), maxLength};
    return std::nullopt;
}

// San Andreas's keys: each a name the game can look up, or a bare hash, and one hash a name.
// Records of one hash load, and the game finds one of them, as it finds one of another game's
// keys stored twice: a name given twice or a hash stored twice is written as it stands, so that
// a file comes back as it was read (check reports it). Two names of one hash are refused: one of
// the two keys meant could never be shown. The key is spelled for the fault only.
std::optional<TableFault> HashedKeyFault(const TableFileTable& table)
{
    std::unordered_map<std::uint32_t, const TableFileEntry*> named;
    for (const TableFileEntry& entry : table.entries) {
        const auto fault = [&](TableFaultKind kind, std::uint64_t value = 0, std::uint64_t limit = 0) {
            return TableFault{kind, table.name, KeyShown(entry), 0, value, limit};
        };
        if (entry.key.empty()) {
            if (!entry.hash)
                return fault(TableFaultKind::EmptyKeyName);
            continue;
        }
        if (auto f = NameFault(TableFaultKind::KeyTooLong, TableFaultKind::KeyHoldsZero, entry.key,
                               MaxInputSize)) {
            f->table = table.name;
            f->key = entry.key;
            return f;
        }
        if (entry.key.front() == ' ')
            return fault(TableFaultKind::KeyNameBlankStart);
        const std::uint32_t hash = KeyHash(entry.key);
        if (entry.hash && *entry.hash != hash)
            return fault(TableFaultKind::NameHashMismatch, *entry.hash, hash);
        const auto [first, isNew] = named.try_emplace(hash, &entry);
        if (!isNew && first->second->key != entry.key) {
            TableFault shared = fault(TableFaultKind::HashShared, hash);
            shared.other = first->second->key;
            return shared;
        }
    }
    return std::nullopt;
}

// Where a text cannot be written as it stands: its first 0 unit, which would end it there, else
// its first unit wider than `widest`.
struct UnitFault {
    TableFaultKind kind;
    std::uint64_t at;
    std::uint64_t unit;
};

template <typename Units>
std::optional<UnitFault> FindUnitFault(const Units& units, char16_t widest)
{
    // One pass over the units for both, without an early end and with a mark as wide as a unit,
    // which the compiler tests many units at a time; only a text that holds either is searched again.
    char16_t outside = 0;
    for (std::size_t u = 0; u < units.size(); ++u)
        outside |= units[u] == 0 || units[u] > widest;
    if (outside == 0)
        return std::nullopt;
    std::size_t zero = 0;
    while (zero < units.size() && units[zero] != 0)
        ++zero;
    if (zero < units.size())
        return UnitFault{TableFaultKind::TextHoldsZero, zero, 0};
    std::size_t wide = 0;
    while (units[wide] <= widest)
        ++wide;
    return UnitFault{TableFaultKind::UnitTooWide, wide, units[wide]};
}

// A table's texts as the writer stores them, each with its ending 0 unit: their bytes, and
// whether TDAT holds them so already, first to last from its start.
struct TableTexts {
    std::uint64_t size = 0;
    bool asWritten = false;
};

// Each text's first byte within TDAT, the texts stored one after another in the entries' order.
// TDAT of a file that passed the check is shorter than MaxInputSize, so 32 bits hold each.
template <typename Table, typename Entries>
void PutRunningTextOffsets(const Table& table, const Entries& entries, std::uint64_t unitSize,
                           std::vector<std::uint32_t>& offsets)
{
    offsets.resize(table.entries.size());
    std::uint64_t offset = 0;
    for (std::size_t e = 0; e < table.entries.size(); ++e) {
        offsets[e] = static_cast<std::uint32_t>(offset);
        offset += unitSize * (entries.units(table, table.entries[e]) + 1);
    }
}

// Where the checks and the writer take a table's entries from: a document...
class DocumentEntries {
public:
    explicit DocumentEntries(Game game) : game_(game) {}

    std::uint64_t units(const TableFileTable& /*table*/, const TableFileEntry& entry) const
    {
        return entry.text.size();
    }
    std::string_view key(const TableFileTable& /*table*/, const TableFileEntry& entry) const
    {
        return entry.key;
    }
    std::string keyShown(const TableFileTable& /*table*/, const TableFileEntry& entry) const
    {
        return KeyShown(entry);
    }
    std::optional<TableFault> keyFault(const TableFileTable& /*table*/, const TableFileEntry& entry) const
    {
        auto fault = NameFault(TableFaultKind::KeyTooLong, TableFaultKind::KeyHoldsZero, entry.key);
        if (fault)
            fault->key = entry.key;
        return fault;
    }
    std::optional<TableFault> hashedKeyFault(const TableFileTable& table) const
    {
        return HashedKeyFault(table);
    }
    TableTexts texts(const TableFileTable& table, const TableShape& shape) const
    {
        std::uint64_t size = 0;
        for (const TableFileEntry& entry : table.entries)
            size += shape.unitSize * (entry.text.size() + 1);
        return {size, false};
    }
    // A document's texts are looked at one by one.
    bool unitsKnownWritable(const TableFileTable& /*table*/, const TableTexts& /*texts*/) const
    {
        return false;
    }
    std::optional<UnitFault> unitFault(const TableFileTable& /*table*/, const TableFileEntry& entry,
                                       char16_t widest) const
    {
        return FindUnitFault(std::u16string_view(entry.text), widest);
    }
    void putTextOffsets(const TableFileTable& table, const TableTexts& /*texts*/, std::uint64_t unitSize,
                        std::vector<std::uint32_t>& offsets) const
    {
        PutRunningTextOffsets(table, *this, unitSize, offsets);
    }
    std::uint32_t hash(const TableFileTable& /*table*/, const TableFileEntry& entry) const
    {
        return EntryHash(entry);
    }
    NameField keyField(const TableFileTable& /*table*/, const TableFileEntry& entry) const
    {
        return FieldFor(entry.key, entry.keyField);
    }
    // The table's texts one after another, each with its ending 0 unit, each unit of `unitSize`
    // bytes, the low byte first.
    void putTexts(PieceBuffer& out, const TableFileTable& table, const TableTexts& /*texts*/,
                  std::uint64_t unitSize) const
    {
        for (const TableFileEntry& entry : table.entries) {
            char* units = out.room(unitSize * (entry.text.size() + 1));
            if (unitSize == 1) {
                for (const char16_t unit : entry.text)
                    *units++ = static_cast<char>(unit);
                units[0] = 0;
                continue;
            }
            for (const char16_t unit : entry.text) {
                *units++ = static_cast<char>(unit & 0xFF);
                *units++ = static_cast<char>(unit >> 8);
            }
            units[0] = 0;
            units[1] = 0;
        }
    }
    std::vector<std::uint32_t> writtenRecordOrder(const TableFileTable& table) const
    {
        return WrittenRecordOrder(table, game_);
    }

private:
    Game game_;
};

// ...or a view of the texts' bytes, each copied as it stands. San Andreas's records hold hashes
// alone: its key names are checked where they are spelled, before a view is made of them.
class ViewEntries {
public:
    explicit ViewEntries(const TableFileView& file)
        : file_(file), unitSize_(TableShapeOf(file.game, file.unitBits).unitSize)
    {}

    std::uint64_t units(const TableView& table, const TableEntryView& entry) const
    {
        return file_.text(table, entry).size();
    }
    TableTexts texts(const TableView& table, const TableShape& shape) const
    {
        if (const std::uint64_t size = writtenTextsSize(table))
            return {size, true};
        std::uint64_t size = 0;
        for (const TableEntryView& entry : table.entries)
            size += shape.unitSize * (units(table, entry) + 1);
        return {size, false};
    }
    // A stored unit is never wider than the units the file holds, so only a 0 unit can fault.
    // Where TDAT holds the texts as written, each ends in one: any more lie within a text.
    bool unitsKnownWritable(const TableView& table, const TableTexts& texts) const
    {
        if (!texts.asWritten || texts.size > MaxInputSize)
            return false;
        const std::string_view stored = table.data.substr(0, static_cast<std::size_t>(texts.size));
        if (unitSize_ == 1)
            return ZeroUnits<std::uint8_t>(stored) == table.entries.size();
        return ZeroUnits<std::uint16_t>(stored) == table.entries.size();
    }
    std::string_view key(const TableView& table, const TableEntryView& entry) const
    {
        return file_.key(table, entry.record);
    }
    std::string keyShown(const TableView& table, const TableEntryView& entry) const
    {
        if (file_.game == Game::SA)
            return HashSpelling(file_.hash(table, entry.record));
        return std::string(key(table, entry));
    }
    // A key read from its field ends at the field's first 0, so holds none, and is too long
    // only where the field has no 0.
    std::optional<TableFault> keyFault(const TableView& table, const TableEntryView& entry) const
    {
        const NameField field = file_.keyField(table, entry.record);
        if (std::find(field.begin(), field.end(), '\0') != field.end())
            return std::nullopt;
        return TableFault{TableFaultKind::KeyTooLong,
                          {},
                          std::string(field.data(), field.size()),
                          0,
                          field.size(),
                          MaxNameLength};
    }
    std::optional<TableFault> hashedKeyFault(const TableView& /*table*/) const { return std::nullopt; }
    std::optional<UnitFault> unitFault(const TableView& table, const TableEntryView& entry,
                                       char16_t widest) const
    {
        const StoredText text = file_.text(table, entry);
        if (text.unitSize == 1)
            return FindUnitFault(StoredUnits<1>{text.bytes}, widest);
        return FindUnitFault(StoredUnits<2>{text.bytes}, widest);
    }
    void putTextOffsets(const TableView& table, const TableTexts& texts, std::uint64_t unitSize,
                        std::vector<std::uint32_t>& offsets) const
    {
        if (!texts.asWritten) {
            PutRunningTextOffsets(table, *this, unitSize, offsets);
            return;
        }
        offsets.resize(table.entries.size());
        for (std::size_t e = 0; e < table.entries.size(); ++e)
            offsets[e] = table.entries[e].offset;
    }
    std::uint32_t hash(const TableView& table, const TableEntryView& entry) const
    {
        return file_.hash(table, entry.record);
    }
    NameField keyField(const TableView& table, const TableEntryView& entry) const
    {
        return file_.keyField(table, entry.record);
    }
    void putTexts(PieceBuffer& out, const TableView& table, const TableTexts& texts,
                  std::uint64_t unitSize) const
    {
        if (texts.asWritten) {
            out.append(table.data.substr(0, static_cast<std::size_t>(texts.size)));
            return;
        }
        for (const TableEntryView& entry : table.entries) {
            const StoredText text = file_.text(table, entry);
            const std::size_t size = static_cast<std::size_t>(unitSize * text.size());
            char* units = out.room(size + static_cast<std::size_t>(unitSize));
            std::memcpy(units, text.bytes.data(), size);
            std::memset(units + size, 0, static_cast<std::size_t>(unitSize));
        }
    }
    std::vector<std::uint32_t> writtenRecordOrder(const TableView& table) const
    {
        return WrittenRecordOrder(file_, table);
    }

private:
    // The bytes TDAT starts with when they are the texts as written, one after another in the
    // entries' order, each with its ending 0 units, as the text form's parser lays them out;
    // else 0.
    std::uint64_t writtenTextsSize(const TableView& table) const
    {
        const std::uint64_t unitSize = unitSize_;
        std::uint64_t at = 0;
        for (const TableEntryView& entry : table.entries) {
            const std::uint64_t end = at + unitSize * entry.units;
            if (entry.offset != at || end + unitSize > table.data.size())
                return 0;
            const auto ending = static_cast<std::size_t>(end);
            if (table.data[ending] != 0 || (unitSize == 2 && table.data[ending + 1] != 0))
                return 0;
            at = end + unitSize;
        }
        return at;
    }
    // A unit is 0 in whichever order its bytes are read, so each is read as a number of its size.
    // Counted in a number of that size too, which the compiler tests 16 bytes at a time with,
    // over runs of fewer than 256 units that fill a whole number of 16 bytes: a text is a few
    // dozen units, so a search from each 0 would cost more.
    template <typename Unit>
    static std::size_t ZeroUnits(std::string_view bytes)
    {
        constexpr std::size_t Run = 240;
        const std::size_t count = bytes.size() / sizeof(Unit);
        std::size_t zeros = 0;
        for (std::size_t start = 0; start < count; start += Run) {
            const std::size_t end = std::min(count, start + Run);
            Unit inRun = 0;
            for (std::size_t u = start; u < end; ++u) {
                Unit unit;
                std::memcpy(&unit, bytes.data() + sizeof(Unit) * u, sizeof(Unit));
                inRun += unit == 0;
            }
            zeros += inRun;
        }
        return zeros;
    }

    const TableFileView& file_;
    std::uint64_t unitSize_;
};

constexpr std::string_view Zeros("\0\0\0\0", 4);

// San Andreas pads TDAT itself to a multiple of 4; the others end it with the last text.
template <typename Table>
std::string_view DataPadding(const Table& table, const TableShape& shape, std::uint64_t textsSize)
{
    if (!shape.hashed)
        return {};
    // Part of a unit would leave TDAT unreadable.
    if (table.dataPadding && table.dataPadding->size() % shape.unitSize == 0)
        return *table.dataPadding;
    return Zeros.substr(0, static_cast<std::size_t>((4 - textsSize % 4) % 4));
}

// From the table's start to the end of its TDAT; every table but the first repeats its name.
template <typename Table>
std::uint64_t TableSize(const Table& table, const TableShape& shape, std::uint64_t textsSize, bool first)
{
    return (first ? 0 : 8) + 8 + shape.recordSize * table.entries.size() + 8 + textsSize
           + DataPadding(table, shape, textsSize).size();
}

template <typename Table>
std::string_view PaddingAfter(const Table& table, std::uint64_t end)
{
    if (table.padding)
        return *table.padding;
    return Zeros.substr(0, static_cast<std::size_t>((4 - end % 4) % 4));
}

template <typename Table, typename Entries>
std::optional<TableFault> TableWriteFault(const Table& table, const Entries& entries, const TableShape& shape,
                                          const TableTexts& texts)
{
    const std::string_view name = table.name;
    if (auto fault = NameFault(TableFaultKind::NameTooLong, TableFaultKind::NameHoldsZero, name)) {
        fault->table = name;
        return fault;
    }
    if (table.entries.empty())
        return TableFault{TableFaultKind::EmptyTable, std::string(name), {}, 0, 0, 0};
    if (shape.hashed) {
        if (auto fault = entries.hashedKeyFault(table))
            return fault;
    }
    const char16_t widest = shape.unitSize == 1 ? 0xFF : 0xFFFF;
    const bool unitsWritable = entries.unitsKnownWritable(table, texts);
    if (shape.hashed && unitsWritable)
        return std::nullopt;
    for (const auto& entry : table.entries) {
        if (!shape.hashed) {
            if (auto fault = entries.keyFault(table, entry)) {
                fault->table = name;
                return fault;
            }
        }
        if (unitsWritable)
            continue;
        if (const auto unit = entries.unitFault(table, entry, widest))
            return TableFault{unit->kind, std::string(name), entries.keyShown(table, entry),
                              0,          unit->at,          unit->unit};
    }
    return std::nullopt;
}

template <typename File, typename Entries>
std::optional<TableFault> FileWriteFault(const File& file, const Entries& entries)
{
    if (file.game == Game::III)
        return TableFault{TableFaultKind::NotTableGame, {}, {}, 0, static_cast<std::uint64_t>(file.game), 0};
    if (file.game == Game::SA && file.unitBits != 8 && file.unitBits != 16)
        return TableFault{TableFaultKind::UnitBits, {}, {}, 0, file.unitBits, 0};
    if (file.tables.empty())
        return TableFault{TableFaultKind::NoTables, {}, {}, 0, 0, 0};
    if (file.tables.size() > TableLimit(file.game))
        return TableFault{TableFaultKind::TooManyTables, {}, {}, 0, file.tables.size(),
                          TableLimit(file.game)};
    const TableShape shape = TableShapeOf(file.game, file.unitBits);
    std::uint64_t size = shape.listAt + 8 + TableRecordSize * file.tables.size();
    for (std::size_t t = 0; t < file.tables.size(); ++t) {
        const auto& table = file.tables[t];
        const TableTexts texts = entries.texts(table, shape);
        if (auto fault = TableWriteFault(table, entries, shape, texts))
            return fault;
        size += TableSize(table, shape, texts.size, t == 0);
        size += PaddingAfter(table, size).size();
        if (size > MaxInputSize)
            return TableFault{TableFaultKind::TooLarge, std::string(table.name), {}, 0, size, MaxInputSize};
    }
    return std::nullopt;
}

template <typename File, typename Entries>
void WriteTables(const File& file, const Entries& entries, const ByteSink& sink)
{
    const TableShape shape = TableShapeOf(file.game, file.unitBits);
    const std::size_t count = file.tables.size();
    // Each table's start, and the padding after it, before anything is written.
    std::vector<std::uint64_t> starts(count);
    std::vector<TableTexts> texts(count);
    std::vector<std::string_view> paddings(count);
    std::uint64_t at = shape.listAt + 8 + TableRecordSize * count;
    for (std::size_t t = 0; t < count; ++t) {
        starts[t] = at;
        texts[t] = entries.texts(file.tables[t], shape);
        at += TableSize(file.tables[t], shape, texts[t].size, t == 0);
        paddings[t] = PaddingAfter(file.tables[t], at);
        at += paddings[t].size();
    }

    PieceBuffer out(sink);
    // One for every table, so that its pages are touched once.
    std::vector<std::uint32_t> offsets;
    if (shape.hashed) {
        char* version = out.room(4);
        version[0] = 4;
        version[1] = 0;
        version[2] = static_cast<char>(file.unitBits);
        version[3] = 0;
    }
    char* header = out.room(8);
    std::memcpy(header, "TABL", 4);
    PutU32(header + 4, TableRecordSize * count);
    for (std::size_t t = 0; t < count; ++t) {
        const auto& table = file.tables[t];
        PutU32(PutField(out.room(TableRecordSize), FieldFor(table.name, table.nameField)), starts[t]);
    }
    for (std::size_t t = 0; t < count; ++t) {
        const auto& table = file.tables[t];
        if (t > 0)
            PutField(out.room(8), FieldFor(table.name, table.repeatedField));
        header = out.room(8);
        std::memcpy(header, "TKEY", 4);
        PutU32(header + 4, shape.recordSize * table.entries.size());
        entries.putTextOffsets(table, texts[t], shape.unitSize, offsets);
        for (const std::uint32_t e : entries.writtenRecordOrder(table)) {
            const auto& entry = table.entries[e];
            char* record = PutU32(out.room(shape.recordSize), offsets[e]);
            if (shape.hashed)
                PutU32(record, entries.hash(table, entry));
            else
                PutField(record, entries.keyField(table, entry));
        }
        const std::string_view dataPadding = DataPadding(table, shape, texts[t].size);
        header = out.room(8);
        std::memcpy(header, "TDAT", 4);
        PutU32(header + 4, texts[t].size + dataPadding.size());
        entries.putTexts(out, table, texts[t], shape.unitSize);
        out.append(dataPadding);
        out.append(paddings[t]);
    }
    out.flush();
}

} // namespace

std::uint32_t EntryHash(const TableFileEntry& entry)
{
    return entry.hash ? *entry.hash : KeyHash(entry.key);
}

std::string KeyShown(const TableFileEntry& entry)
{
    return entry.key.empty() && entry.hash ? HashSpelling(*entry.hash) : entry.key;
}

std::vector<std::uint32_t> KeptRecordOrder(const TableFileTable& table)
{
    const std::size_t count = table.entries.size();
    if (table.keyRecordOrder.size() == count) {
        std::vector<char> seen(count, 0);
        const bool permutation = std::all_of(table.keyRecordOrder.begin(), table.keyRecordOrder.end(),
                                             [&seen, count](std::uint32_t e) {
                                                 if (e >= count || seen[e] != 0)
                                                     return false;
                                                 seen[e] = 1;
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
    return WrittenRecordOrder(table, Game::VC);
}

std::vector<std::uint32_t> WrittenRecordOrder(const TableFileTable& table, Game game)
{
    std::vector<std::uint32_t> order = KeptRecordOrder(table);
    if (game == Game::SA)
        SortByKeyStably(order, [&table](std::uint32_t e) { return EntryHash(table.entries[e]); });
    else // unsigned bytes, as the game's strcmp
        SortByKeyStably(order, [&table](std::uint32_t e) { return std::string_view(table.entries[e].key); });
    return order;
}

bool SameRecordKey(const TableFileEntry& a, const TableFileEntry& b, Game game)
{
    return game == Game::SA ? EntryHash(a) == EntryHash(b) : a.key == b.key;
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
    return FileWriteFault(file, DocumentEntries(file.game));
}

std::optional<TableFault> FindWriteFault(const TableFileView& file)
{
    return FileWriteFault(file, ViewEntries(file));
}

std::uint64_t WrittenTableFileSize(const TableFile& file)
{
    const TableShape shape = TableShapeOf(file.game, file.unitBits);
    const DocumentEntries entries(file.game);
    std::uint64_t size = shape.listAt + 8 + TableRecordSize * file.tables.size();
    for (std::size_t t = 0; t < file.tables.size(); ++t) {
        size += TableSize(file.tables[t], shape, entries.texts(file.tables[t], shape).size, t == 0);
        size += PaddingAfter(file.tables[t], size).size();
    }
    return size;
}

std::optional<TableFault> WriteTableFileTo(const TableFile& file, const ByteSink& sink)
{
    if (auto fault = FindWriteFault(file))
        return fault;
    WriteCheckedTableFileTo(file, sink);
    return std::nullopt;
}

void WriteCheckedTableFileTo(const TableFile& file, const ByteSink& sink)
{
    WriteTables(file, DocumentEntries(file.game), sink);
}

void WriteCheckedTableFileTo(const TableFileView& file, const ByteSink& sink)
{
    WriteTables(file, ViewEntries(file), sink);
}

std::string WriteTableFile(const TableFile& file, std::optional<TableFault>& fault)
{
    std::string bytes;
    fault = WriteTableFileTo(file, [&bytes](std::string_view piece) { bytes += piece; });
    return bytes;
}

} // namespace lexivane
