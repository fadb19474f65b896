#pragma once

// Language files of many tables (Vice City, Liberty City Stories, San Andreas): "TABL", then
// MAIN, then one table per mission, each a key block and its texts. Vice City and LCS store keys
// and 16-bit texts; San Andreas a version and unit size first, a hash of each key and 8-bit
// texts. Plain structures: entry i of a table is what an entry table holds in slot i+1.

#include "lang/byte_sink.h"
#include "lang/game.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lexivane {

// A key or table name field as stored: 8 bytes, the name up to the first 0 byte.
using NameField = std::array<char, 8>;

struct TableFileEntry {
    std::string key; // as the game reads it: the field up to its first 0 byte; San Andreas:
                     // the key's name, empty while only its hash is known
    NameField
        keyField{}; // the field as read; its bytes after the 0 are written back while `key` is unchanged
    std::u16string text{};               // without the ending 0 unit
    std::optional<std::uint32_t> hash{}; // San Andreas: the stored hash; none: the hash of `key`
};

struct TableFileTable {
    std::string name;          // as the game reads it: the record's field up to its first 0 byte
    NameField nameField{};     // the TABL record's field as read (kept as keyField is)
    NameField repeatedField{}; // the field at the table's offset (every table but the first)
    // In the order the file stores their texts; the writer sorts the key records itself.
    std::vector<TableFileEntry> entries{};
    // The key records' order as indices into `entries`, as read. The writer sorts it by key,
    // stably, so equal keys keep this order; when it is not a permutation of the entries (a
    // table made or changed since), their own order is taken instead.
    std::vector<std::uint32_t> keyRecordOrder{};
    // The bytes after the table's texts up to the next table or the end of the file; none:
    // zeros up to the next multiple of 4 in the file, as the shipped Vice City files have.
    std::optional<std::string> padding{};
    // San Andreas: the bytes within TDAT after the last text; none, or not whole text units:
    // zeros up to a multiple of 4.
    std::optional<std::string> dataPadding{};
};

struct TableFile {
    Game game = Game::VC;
    std::vector<TableFileTable> tables; // the file's order; the first is MAIN
    std::uint16_t unitBits = 8;         // San Andreas: bits per text unit, 8 or 16, as the header says
};

// San Andreas: the hash a key is stored by, its own or its name's.
std::uint32_t EntryHash(const TableFileEntry& entry);
// How a key is shown and written: its name, or San Andreas's 0xHASH while it has none.
std::string KeyShown(const TableFileEntry& entry);

// How many tables the game's loader takes: it copies the records into a fixed array.
std::size_t TableLimit(Game game);
// Keys within one table the game's binary search (16-bit bounds) can reach.
inline constexpr std::size_t SearchableKeys = 32767;
// A name or key field holds at most this many characters and its 0 byte.
inline constexpr std::size_t MaxNameLength = 7;

// What the first bytes say the file is.
enum class FileLayout {
    OneTable,     // "TKEY": GTA III
    Tables,       // "TABL": Vice City or Liberty City Stories
    HashedTables, // version 4, 8 or 16 bits a unit, "TABL": San Andreas
    Unknown,
};
FileLayout LayoutOfFirstBytes(std::string_view bytes);

// Why a table file was taken for the game it was.
enum class GameClue {
    Given,            // the caller chose it
    MoreTablesThanVc, // more than Vice City loads: certain
    NamesUnsorted,    // the mission tables are not in name order, as in LCS's files
    DuplicateKeys,    // a table holds a key twice, as LCS's ENGLISH does
    Layout,           // San Andreas's own header: certain
    None,             // nothing tells: Vice City assumed
};

struct GameChoice {
    Game game = Game::VC;
    bool guessed = true;
    GameClue clue = GameClue::None;
};

// What cannot be read or cannot be written, with where: data, worded by DescribeTableFault.
enum class TableFaultKind {
    // reading
    WrongMagic,          // at `offset`: the magic that should be there is not
    OneTableFile,        // a GTA III file: read it as one
    NotTableGame,        // a game given that has no files of this layout (value: the Game)
    UnitBits,            // San Andreas's header gives `value` bits a unit, not 8 or 16
    ChunkCutShort,       // the chunk at `offset` needs `value` bytes, `limit` are there
    TableListSize,       // TABL size `value` not a multiple of 12
    OffsetOutsideFile,   // table's offset `value` at or past the file's end `limit`
    MainNotAfterList,    // MAIN at `value` instead of directly after TABL at `limit`
    NameNotRepeated,     // table's name not at its offset; `key` holds what is there
    KeyBlockSize,        // TKEY size `value` not a multiple of the record size `limit`
    OddDataSize,         // TDAT size `value` not a whole number of 16-bit units
    KeyOffsetBeyondData, // key's text offset `value`, TDAT holds `limit` bytes
    TextWithoutEnd,      // key's text from `value` has no 0 unit within TDAT's `limit` bytes
    TooLarge,            // the texts would take `value` bytes, more than `limit`
    // writing
    NoTables,
    TooManyTables, // `value` tables, the game loads `limit`
    EmptyTable,    // the loader never finishes on a table without keys
    NameTooLong,   // table name of `value` characters, at most `limit`
    NameHoldsZero,
    KeyTooLong, // key of `value` characters, at most `limit`
    KeyHoldsZero,
    TextHoldsZero, // unit `value` of the key's text is 0, which would end it there
    // writing San Andreas's hashed keys
    EmptyKeyName,      // an entry with neither name nor hash
    KeyNameBlankStart, // the name starts with a space: the game's look-up refuses it
    NameHashMismatch,  // the entry's hash `value` is not its name's hash `limit`
    HashShared,        // the key's hash `value` is also that of the name `other` in the table
    UnitTooWide,       // unit `value` of the text is `limit`, more than a unit of 8 bits holds
};

struct TableFault {
    TableFaultKind kind;
    std::string table{};      // as the game reads its name; empty for the file's table list
    std::string key{};        // as the game reads it; empty where no key is concerned
    std::uint64_t offset = 0; // where in the file, when reading
    std::uint64_t value = 0;
    std::uint64_t limit = 0;
    std::string other{}; // another key, as the kind says
    friend bool operator==(const TableFault&, const TableFault&) = default;
};

// The fault in English (UTF-8, names escaped), for messages.
std::string DescribeTableFault(const TableFault& fault);

struct TableFileRead {
    std::optional<TableFile> file;   // none when refused
    std::optional<TableFault> fault; // why, when refused
    GameChoice choice;               // how the game was chosen, when read
};

// Reads a whole file image. `game`, when given, is taken (Vice City or LCS; San Andreas must be
// the layout's); otherwise the file tells what it can. Nothing is taken from a size field before it is
// checked against the bytes there, and the texts copied are bounded by MaxInputSize.
TableFileRead ReadTableFile(std::string_view bytes, std::optional<Game> game = std::nullopt);

// The key records' order before sorting: the table's kept order while it is a permutation of its
// entries, else the entries' own.
std::vector<std::uint32_t> KeptRecordOrder(const TableFileTable& table);
// The order the writer stores the key records in: the kept order sorted stably by key (bytes).
std::vector<std::uint32_t> WrittenRecordOrder(const TableFileTable& table);
// As the game needs it: San Andreas's by unsigned hash, stably; the others' as above.
std::vector<std::uint32_t> WrittenRecordOrder(const TableFileTable& table, Game game);
// Whether the two entries' key records are the game's same key (its hash, in San Andreas).
bool SameRecordKey(const TableFileEntry& a, const TableFileEntry& b, Game game);

// The first reason the game could not load `file` as written; none when it can.
std::optional<TableFault> FindWriteFault(const TableFile& file);

// The bytes the writer makes of `file`, which FindWriteFault has found no fault in.
std::uint64_t WrittenTableFileSize(const TableFile& file);

// Hands the file's bytes to `sink` unless FindWriteFault finds a fault, which is returned.
// An unchanged file read by ReadTableFile comes out byte for byte as it was read.
std::optional<TableFault> WriteTableFileTo(const TableFile& file, const ByteSink& sink);
// The same for a file FindWriteFault has already found no fault in, without checking it again.
void WriteCheckedTableFileTo(const TableFile& file, const ByteSink& sink);

// The same bytes in one string; empty with `fault` set when refused.
std::string WriteTableFile(const TableFile& file, std::optional<TableFault>& fault);

// The name field the writer stores for `name`: `kept` while it reads as `name`, else `name`
// zero-filled.
NameField FieldFor(std::string_view name, const NameField& kept);
// The field up to its first 0 byte.
std::string_view FieldName(const NameField& field);

} // namespace lexivane
