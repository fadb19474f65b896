#pragma once

// A file of tables seen in place: what ReadTableFile checks and reads, with each text left where
// the file's bytes hold it. ReadTableFile makes its document from this view; a command that only
// writes the texts out (export) takes them straight from the bytes, copying none, and one that
// lays texts out in buffers of its own (import) has the writer store them from there.

#include "lang/table_file.h"
#include "lang/table_shape.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace lexivane {

// A text's units as the file stores them: `UnitSize` bytes each, the low byte first.
template <std::size_t UnitSize>
struct StoredUnits {
    std::string_view bytes;

    std::size_t size() const { return bytes.size() / UnitSize; }
    char16_t operator[](std::size_t i) const
    {
        const auto low = static_cast<unsigned char>(bytes[UnitSize * i]);
        if constexpr (UnitSize == 1)
            return low;
        const auto high = static_cast<unsigned char>(bytes[UnitSize * i + 1]);
        return static_cast<char16_t>(low | (high << 8));
    }
};

// A text as the file stores it, without its ending 0: units of one byte, or of two.
struct StoredText {
    std::string_view bytes;
    std::uint64_t unitSize = 1;

    std::size_t size() const { return bytes.size() / unitSize; }
    char16_t operator[](std::size_t i) const
    {
        return unitSize == 1 ? StoredUnits<1>{bytes}[i] : StoredUnits<2>{bytes}[i];
    }
};

struct TableEntryView {
    std::uint32_t offset = 0; // the text's first byte within TDAT
    std::uint32_t units = 0;  // the text's units before its ending 0
    std::uint32_t record = 0; // its key record's place in TKEY
};

struct TableView {
    std::string_view name{};   // as TableFileTable's, in the file's bytes
    NameField nameField{};     // as TableFileTable's
    NameField repeatedField{}; // as TableFileTable's
    std::string_view keys{};   // the key records of TKEY
    std::string_view data{};   // the bytes of TDAT
    // In the order the file stores their texts, as TableFileTable's.
    std::vector<TableEntryView> entries{};
    std::optional<std::string_view> padding{};     // as TableFileTable's
    std::optional<std::string_view> dataPadding{}; // as TableFileTable's
};

struct TableFileView {
    Game game = Game::VC;
    std::uint16_t unitBits = 8; // as TableFile's
    std::vector<TableView> tables{};

    // What a table's entries hold, read from the file's bytes where they stand.
    StoredText text(const TableView& table, const TableEntryView& entry) const
    {
        const std::uint64_t unitSize = shape().unitSize;
        return {table.data.substr(entry.offset, unitSize * entry.units), unitSize};
    }
    // Vice City, LCS: key record `record`'s field, and its key as the game reads it.
    NameField keyField(const TableView& table, std::uint32_t record) const
    {
        return FieldAt(table.keys, shape().recordSize * record + 4);
    }
    std::string_view key(const TableView& table, std::uint32_t record) const
    {
        return table.keys.substr(shape().recordSize * record + 4, FieldName(keyField(table, record)).size());
    }
    // San Andreas: key record `record`'s hash.
    std::uint32_t hash(const TableView& table, std::uint32_t record) const
    {
        return U32At(table.keys, shape().recordSize * record + 4);
    }

private:
    TableShape shape() const { return TableShapeOf(game, unitBits); }
};

struct TableFileViewRead {
    std::optional<TableFileView> view; // none when refused
    std::optional<TableFault> fault;   // why, when refused
    GameChoice choice;                 // how the game was chosen, when read
};

// Checks `bytes` exactly as ReadTableFile does, with the same refusals; the view it returns
// holds views into `bytes`, which must outlive it.
TableFileViewRead ViewTableFile(std::string_view bytes, std::optional<Game> game = std::nullopt);

// The document ReadTableFile reads from the same bytes.
TableFile TableFileOfView(const TableFileView& view);

// The key records' order as TableFileTable's keyRecordOrder holds it: record r holds entry [r].
std::vector<std::uint32_t> KeyRecordOrder(const TableView& table);

// The order the writer stores the table's key records in, as WrittenRecordOrder gives it for the
// document read from the same bytes.
std::vector<std::uint32_t> WrittenRecordOrder(const TableFileView& file, const TableView& table);

// The first reason the game could not load the file the view stands for, as FindWriteFault finds
// it in the document TableFileOfView makes of it; none when it can.
std::optional<TableFault> FindWriteFault(const TableFileView& file);
// The bytes WriteCheckedTableFileTo writes of TableFileOfView(file), for a view FindWriteFault
// found no fault in, each text's stored bytes copied whole.
void WriteCheckedTableFileTo(const TableFileView& file, const ByteSink& sink);

} // namespace lexivane
