/*
 * Parses the image of a many-table language file, refusing it at the first fault. ViewTableFile
 * tells the layout from the first bytes, checks the table list, then gives each table's key block
 * to one TableReader, which checks every size against the bytes there before using it. Once all
 * tables are read, KeepPadding compares their starts and ends to find the bytes between them, and
 * ChooseGame guesses between Vice City and Liberty City Stories if neither the caller nor the
 * header settles it. ReadTableFile runs the same path and turns the view into a TableFile.
 */
#include "lang/table_file.h"
#include "lang/table_file_view.h"

#include "lang/key_hash.h"
#include "lang/key_sorted_order.h"
#include "lang/table_shape.h"
#include "lang/whole_file.h"

#include <algorithm>
#include <utility>
#include <variant>

namespace lexivane {

namespace {

// A key record's text offset beside the record, sorted by the offset.
struct OffsetOfRecord {
    // Counted from the start of the table's TDAT bytes, after the chunk header, not from the start
    // of the file.
    std::uint32_t offset;
    std::uint32_t record;
};

// The file's bytes with every read checked against its end.
class Image {
public:
    explicit Image(std::string_view bytes) : bytes_(bytes) {}

    std::uint64_t size() const { return bytes_.size(); }
    // Subtracting after the first test, instead of adding, means no sum can wrap. With 10 bytes,
    // holds(4, 8) compares 8 with 6 and fails; a count of 0 at the very end holds.
    bool holds(std::uint64_t at, std::uint64_t count) const { return at <= size() && count <= size() - at; }
    std::string_view bytes() const { return bytes_; }

private:
    // Not owned: the caller's bytes must outlive the image.
    std::string_view bytes_;
};

TableFault Fault(TableFaultKind kind, std::string_view table, std::uint64_t offset, std::uint64_t value = 0,
                 std::uint64_t limit = 0)
{
    // `key` and `other` stay empty; a caller that knows the key sets it afterwards.
    return TableFault{kind, std::string(table), {}, offset, value, limit};
}

// Where a table's parts stand, once its chunks are found whole.
struct TableSpan {
    std::uint64_t start = 0; // the offset its record gives
    std::uint64_t end = 0;   // just past its TDAT
};

// Reads one table per call. One reader serves the whole file, so that its buffers are reused and
// `copied_` adds up over all tables. The image and the shape are held by reference and must
// outlive it.
class TableReader {
public:
    TableReader(const Image& image, const TableShape& shape) : image_(image), shape_(shape) {}

    // The table whose key block starts at `keysAt`: its entries, or why they cannot be read.
    std::optional<TableFault> read(TableView& table, std::uint64_t keysAt, TableSpan& span)
    {
        const std::string_view bytes = image_.bytes();
        const std::string_view name = table.name;
        // Must come first: it proves that the 8 header bytes are there, so the size field at +4
        // can be read and the subtraction in the cut-short fault below cannot wrap.
        if (auto fault = chunkHeader(name, keysAt, "TKEY"))
            return fault;
        const std::uint64_t keySize = U32At(bytes, keysAt + 4);
        // A remainder would leave part of a record at the end; past this test the division into a
        // count is exact.
        if (keySize % shape_.recordSize != 0)
            return Fault(TableFaultKind::KeyBlockSize, name, keysAt, keySize, shape_.recordSize);
        if (!image_.holds(keysAt + 8, keySize))
            return Fault(TableFaultKind::ChunkCutShort, name, keysAt, keySize, image_.size() - keysAt - 8);
        const std::uint64_t dataAt = keysAt + 8 + keySize;
        if (auto fault = chunkHeader(name, dataAt, "TDAT"))
            return fault;
        const std::uint64_t dataSize = U32At(bytes, dataAt + 4);
        // With 8-bit units the remainder is always 0, so this can refuse only 16-bit texts.
        if (dataSize % shape_.unitSize != 0)
            return Fault(TableFaultKind::OddDataSize, name, dataAt, dataSize);
        if (!image_.holds(dataAt + 8, dataSize))
            return Fault(TableFaultKind::ChunkCutShort, name, dataAt, dataSize, image_.size() - dataAt - 8);
        // Set once the chunk is known to fit, so `end` never passes the file's end; KeepPadding
        // relies on that.
        span.end = dataAt + 8 + dataSize;

        // A key block of size 0 is accepted here and gives a table without entries.
        const std::size_t count = static_cast<std::size_t>(keySize / shape_.recordSize);
        const std::string_view data =
            bytes.substr(static_cast<std::size_t>(dataAt + 8), static_cast<std::size_t>(dataSize));
        table.keys = bytes.substr(static_cast<std::size_t>(keysAt + 8), static_cast<std::size_t>(keySize));
        table.data = data;
        // Each record's offset beside it, so that the sort below reads no record; its units apart.
        byOffset_.resize(count);
        // Slots may still hold an earlier table's numbers; the loop below fills each one before it
        // is used.
        units_.resize(count);
        // The furthest end of any text, its 0 unit included. It needs a maximum because the
        // records follow the keys, not the place of the texts.
        std::uint64_t textsEnd = 0;
        for (std::size_t r = 0; r < count; ++r) {
            const std::uint64_t at = keysAt + 8 + shape_.recordSize * static_cast<std::uint64_t>(r);
            // A record starts with its text's offset; the key follows at +4, as a 4-byte hash or
            // an 8-byte name field.
            const std::uint32_t offset = U32At(bytes, at);
            // Adds the key to the fault, read straight from the record, as the entries are not
            // built yet.
            const auto keyFault = [&](TableFaultKind kind) {
                TableFault fault = Fault(kind, name, at, offset, dataSize);
                fault.key = shape_.hashed ? HashSpelling(U32At(bytes, at + 4))
                                          : std::string(FieldName(FieldAt(bytes, at + 4)));
                return fault;
            };
            // An offset equal to the size is refused too, since even an empty text needs its 0
            // unit inside the data.
            if (offset >= dataSize)
                return keyFault(TableFaultKind::KeyOffsetBeyondData);
            const std::optional<std::uint64_t> units = unitsToEnd(data, offset);
            if (!units)
                return keyFault(TableFaultKind::TextWithoutEnd);
            textsEnd = std::max(textsEnd, offset + shape_.unitSize * (*units + 1));
            // What the document made of the view takes: every text in 16-bit units.
            copied_ += 2 * (*units + 1);
            // Texts count once per record, not once per text, so many keys on one long text cannot
            // grow the result without bound: 1000 records sharing a text of 999 units count as
            // 2,000,000 bytes.
            if (copied_ > MaxInputSize)
                return Fault(TableFaultKind::TooLarge, name, at, copied_, MaxInputSize);
            byOffset_[r] = {offset, static_cast<std::uint32_t>(r)};
            units_[r] = static_cast<std::uint32_t>(*units);
        }
        // The texts in the order they are stored, records of one text in their own order; a text
        // two keys share stands for each.
        RadixSortStably(byOffset_, spare_, [](const OffsetOfRecord& item) { return item.offset; });
        table.entries.resize(count);
        for (std::size_t e = 0; e < count; ++e) {
            // `units_` is indexed by record, not by sorted place. Storing the record number in the
            // entry keeps the key order recoverable: with texts stored in falling order of hash,
            // entries 0, 1, 2 carry records 2, 1, 0.
            const auto [offset, record] = byOffset_[e];
            table.entries[e] = {offset, units_[record], record};
        }
        if (shape_.hashed) {
            const std::string_view rest = data.substr(static_cast<std::size_t>(textsEnd));
            // The outer % 4 turns a full 4 into 0. Texts ending at 6 expect two zero bytes, texts
            // ending at 8 expect none.
            const bool isDefault = rest.size() == (4 - textsEnd % 4) % 4
                                   && std::all_of(rest.begin(), rest.end(), [](char c) { return c == 0; });
            // An empty rest is kept as well where zeros were expected, so that the writer does not
            // add them.
            if (!isDefault)
                table.dataPadding = rest;
        }
        return std::nullopt;
    }

private:
    // Checks that a chunk with this magic starts at `at` and that its 8-byte header is whole. The
    // payload's size is left to the caller.
    std::optional<TableFault> chunkHeader(std::string_view table, std::uint64_t at,
                                          std::string_view magic) const
    {
        // Tested first, because the subtraction in the next fault would wrap for an offset past
        // the end.
        if (at >= image_.size())
            return Fault(TableFaultKind::OffsetOutsideFile, table, at, at, image_.size());
        if (!image_.holds(at, 8))
            return Fault(TableFaultKind::ChunkCutShort, table, at, 8, image_.size() - at);
        if (image_.bytes().substr(static_cast<std::size_t>(at), 4) != magic)
            return Fault(TableFaultKind::WrongMagic, table, at);
        return std::nullopt;
    }

    // Units from `offset` up to the first 0 unit whole within `data`; none when there is none.
    std::optional<std::uint64_t> unitsToEnd(std::string_view data, std::uint64_t offset) const
    {
        if (shape_.unitSize == 1) {
            const std::size_t zero = data.find('\0', static_cast<std::size_t>(offset));
            if (zero == std::string_view::npos)
                return std::nullopt;
            return zero - offset;
        }
        // Steps in whole units from the text's own offset, so two zero bytes across a unit border
        // do not end it: 61 00 00 01 00 00 is two units, ending at byte 4.
        for (std::uint64_t at = offset; at + 2 <= data.size(); at += 2) {
            if (data[static_cast<std::size_t>(at)] == 0 && data[static_cast<std::size_t>(at) + 1] == 0)
                return (at - offset) / 2;
        }
        return std::nullopt;
    }

    const Image& image_;
    const TableShape& shape_;
    // Kept from table to table: by record, its text's offset and the record, room to sort them,
    // and its units.
    std::vector<OffsetOfRecord> byOffset_;
    std::vector<OffsetOfRecord> spare_;
    std::vector<std::uint32_t> units_;
    // Not reset between tables, so that MaxInputSize bounds the whole file.
    std::uint64_t copied_ = 0;
};

// The bytes after each table up to the next table's start (or the file's end), kept only where
// they are not the default zeros up to a multiple of 4.
void KeepPadding(const Image& image, const std::vector<TableSpan>& spans, TableFileView& file)
{
    std::vector<std::uint64_t> starts;
    starts.reserve(spans.size() + 1);
    for (const TableSpan& span : spans)
        starts.push_back(span.start);
    // The file's end serves as a last start. No table ends beyond it, so the search below always
    // finds an element.
    starts.push_back(image.size());
    // Only MAIN has a fixed place; the other tables may stand in another order than the list
    // gives.
    std::sort(starts.begin(), starts.end());
    for (std::size_t t = 0; t < spans.size(); ++t) {
        const std::uint64_t end = spans[t].end;
        const std::uint64_t next = *std::lower_bound(starts.begin(), starts.end(), end);
        const std::string_view gap =
            image.bytes().substr(static_cast<std::size_t>(end), static_cast<std::size_t>(next - end));
        // Counted in file offsets: a table ending at 70 expects two zero bytes, one ending at 72
        // expects none. A table left without `padding` stands for this default.
        const bool isDefault = gap.size() == (4 - end % 4) % 4
                               && std::all_of(gap.begin(), gap.end(), [](char c) { return c == 0; });
        if (!isDefault)
            file.tables[t].padding = gap;
    }
}

// Whether the table holds a key twice. Its key records, sorted by key as the game's search
// needs them, hold equal keys side by side; only records out of that order are sorted first.
bool HoldsDuplicateKey(const TableFileView& file, const TableView& table)
{
    std::vector<std::string_view> keys;
    keys.reserve(table.entries.size());
    for (std::uint32_t r = 0; r < table.entries.size(); ++r)
        keys.push_back(file.key(table, r));
    // The check is a single pass, so records already in order cost no sort.
    if (!std::is_sorted(keys.begin(), keys.end()))
        std::sort(keys.begin(), keys.end());
    return std::adjacent_find(keys.begin(), keys.end()) != keys.end();
}

GameChoice ChooseGame(const TableFileView& file)
{
    // The one certain sign: a file of more than 90 tables cannot be Vice City's. The signs below
    // are marked as guesses.
    if (file.tables.size() > TableLimit(Game::VC))
        return {Game::LCS, false, GameClue::MoreTablesThanVc};
    const auto byName = [](const TableView& a, const TableView& b) { return a.name < b.name; };
    // MAIN stands first whatever its name, so the order is judged from the second table on.
    if (file.tables.size() > 1 && !std::is_sorted(file.tables.begin() + 1, file.tables.end(), byName))
        return {Game::LCS, true, GameClue::NamesUnsorted};
    // Tried last, as it gathers the keys of table after table.
    if (std::any_of(file.tables.begin(), file.tables.end(),
                    [&file](const TableView& table) { return HoldsDuplicateKey(file, table); }))
        return {Game::LCS, true, GameClue::DuplicateKeys};
    return {Game::VC, true, GameClue::None};
}

TableFileViewRead Refused(TableFault fault)
{
    TableFileViewRead result;
    result.fault = std::move(fault);
    return result;
}

} // namespace

std::size_t TableLimit(Game game)
{
    switch (game) {
    case Game::III: return 1;
    case Game::VC: return 90;
    case Game::LCS: return 200;
    case Game::SA: return 200;
    }
    // For a number that is no known game: no table is allowed.
    return 0;
}

FileLayout LayoutOfFirstBytes(std::string_view bytes)
{
    if (bytes.starts_with("TKEY"))
        return FileLayout::OneTable;
    if (bytes.starts_with("TABL"))
        return FileLayout::Tables;
    // The length test comes first and guards the indexing. The header is two little-endian 16-bit
    // numbers, the version and the bits per unit, with the table list's magic after them.
    if (bytes.size() >= 8 && bytes[0] == 4 && bytes[1] == 0 && (bytes[2] == 8 || bytes[2] == 16)
        && bytes[3] == 0 && bytes.substr(4, 4) == "TABL")
        return FileLayout::HashedTables;
    return FileLayout::Unknown;
}

std::string_view FieldName(const NameField& field)
{
    // A loop over the eight bytes: a search through the library costs more than they do.
    std::size_t length = 0;
    while (length < field.size() && field[length] != '\0')
        ++length;
    // The view points into `field`, which must outlive it. Eight bytes without a 0 give a name of
    // all eight.
    return {field.data(), length};
}

TableFileViewRead ViewTableFile(std::string_view bytes, std::optional<Game> game)
{
    const FileLayout layout = LayoutOfFirstBytes(bytes);
    switch (layout) {
    case FileLayout::OneTable: return Refused(Fault(TableFaultKind::OneTableFile, {}, 0));
    case FileLayout::Unknown: return Refused(Fault(TableFaultKind::WrongMagic, {}, 0));
    case FileLayout::HashedTables:
    case FileLayout::Tables: break;
    }
    const bool hashed = layout == FileLayout::HashedTables;
    // A given game must fit the layout found: San Andreas for the hashed one, Vice City or Liberty
    // City Stories for the other.
    if (game && (hashed ? *game != Game::SA : *game != Game::VC && *game != Game::LCS))
        return Refused(Fault(TableFaultKind::NotTableGame, {}, 0, static_cast<std::uint64_t>(*game)));
    TableFileView file;
    if (hashed) {
        file.game = Game::SA;
        file.unitBits = static_cast<std::uint8_t>(bytes[2]);
    }
    const TableShape shape = TableShapeOf(file.game, file.unitBits);
    const std::uint64_t listStart = shape.listStart();
    const Image image(bytes);
    // Needed before the list's size is read. The layout test has already seen the magic, so the
    // file reaches past `listAt` and the subtraction cannot wrap.
    if (!image.holds(0, listStart))
        return Refused(
            Fault(TableFaultKind::ChunkCutShort, {}, shape.listAt, 8, image.size() - shape.listAt));
    const std::uint64_t listSize = U32At(bytes, shape.listAt + 4);
    if (listSize % 12 != 0)
        return Refused(Fault(TableFaultKind::TableListSize, {}, shape.listAt, listSize));
    if (!image.holds(listStart, listSize))
        return Refused(
            Fault(TableFaultKind::ChunkCutShort, {}, shape.listAt, listSize, image.size() - listStart));
    const std::size_t count = static_cast<std::size_t>(listSize / 12);
    if (count == 0)
        return Refused(Fault(TableFaultKind::NoTables, {}, shape.listAt));

    // The list has been found whole, so the count is bounded by the bytes really there.
    file.tables.resize(count);
    std::vector<TableSpan> spans(count);
    TableReader reader(image, shape);
    for (std::size_t t = 0; t < count; ++t) {
        TableView& table = file.tables[t];
        const std::uint64_t recordAt = listStart + 12 * static_cast<std::uint64_t>(t);
        table.nameField = FieldAt(bytes, recordAt);
        // Cut from the file's bytes at the record; the field only tells the length.
        table.name = bytes.substr(static_cast<std::size_t>(recordAt), FieldName(table.nameField).size());
        const std::string_view name = table.name;
        const std::uint64_t start = U32At(bytes, recordAt + 8);
        spans[t].start = start;
        std::uint64_t keysAt = start;
        if (t == 0) {
            // The loader reads MAIN's chunks straight after the table list.
            if (start != listStart + listSize)
                return Refused(
                    Fault(TableFaultKind::MainNotAfterList, name, recordAt, start, listStart + listSize));
        } else {
            if (start >= image.size())
                return Refused(Fault(TableFaultKind::OffsetOutsideFile, name, recordAt, start, image.size()));
            if (!image.holds(start, 8))
                return Refused(Fault(TableFaultKind::ChunkCutShort, name, start, 8, image.size() - start));
            table.repeatedField = FieldAt(bytes, start);
            // Names are compared, not all 8 bytes, so whatever follows the 0 may differ; both
            // fields are kept as read.
            if (FieldName(table.repeatedField) != name) {
                TableFault fault = Fault(TableFaultKind::NameNotRepeated, name, start);
                fault.key = FieldName(table.repeatedField);
                return Refused(std::move(fault));
            }
            keysAt = start + 8;
        }
        if (auto fault = reader.read(table, keysAt, spans[t]))
            return Refused(std::move(*fault));
    }
    // Has to wait for the loop's end, since a gap runs to the nearest start of any table.
    KeepPadding(image, spans, file);

    TableFileViewRead result;
    result.choice = game     ? GameChoice{*game, false, GameClue::Given}
                    : hashed ? GameChoice{Game::SA, false, GameClue::Layout}
                             : ChooseGame(file);
    // Up to here the game only served to pick the shape; now the chosen one is recorded.
    file.game = result.choice.game;
    result.view = std::move(file);
    return result;
}

TableFileRead ReadTableFile(std::string_view bytes, std::optional<Game> game)
{
    TableFileViewRead viewed = ViewTableFile(bytes, game);
    TableFileRead result;
    result.fault = std::move(viewed.fault);
    result.choice = viewed.choice;
    // A refused file has no view, and the result then carries the fault alone.
    if (viewed.view)
        result.file = TableFileOfView(*viewed.view);
    return result;
}

} // namespace lexivane
