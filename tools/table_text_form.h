#pragma once

// Text form 2: the text form of a file of many tables. The header names the game, a line
// "@table NAME" starts each table, the entries follow as in form 1 in the order the file stores
// their texts, and "@" lines carry what the game never reads but the file holds, so that an
// unchanged file comes back byte for byte.
//
//   # lexivane-gxt text 2 game=vc [padding=P,P,...]   P per table: "-" zeros to a multiple
//                                                      of 4, else the bytes in hex
//   @table NAME [record=HEX16] [repeat=HEX16]          the name fields when they hold more
//   @key-field HEX16                                   the next entry's key field, likewise
//   KEY<TAB>TEXT
//   @records KEY 2 1                                   the key records of a duplicate key in
//                                                      this order of their texts
//
// San Andreas (game=sa [bits=16]) stores hashes: a key is NAME (hashed), 0xHASH (8 upper-case
// hex digits, taken as it is) or NAME 0xHASH (which must agree); a space in a name is \x20.
// "@table NAME tdat-padding=HEX" keeps the bytes after the texts within TDAT where they are not
// zeros to a multiple of 4, and @records names a hash.
//
// Texts are written through a map of units: a unit it names as its character, any other as
// \uHHHH. Names and keys are bytes, never mapped.

#include "lang/byte_sink.h"
#include "lang/key_names.h"
#include "lang/table_file.h"
#include "lang/table_file_view.h"
#include "lang/unit_char_map.h"
#include "tools/text_form.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace lexivane {

inline constexpr std::string_view TableTextFormHeader = "# lexivane-gxt text 2";
// The most a text takes, so that its memory stays bounded: the tables of the game that loads
// the most, and far more entries than any game's file holds.
inline constexpr std::size_t TableTextFormMaxTables = 200;
inline constexpr std::size_t TableTextFormMaxEntries = 1 << 20;

// Whether the input starts with form 2's header.
bool IsTableTextForm(std::string_view input);

// The game's name in the header ("vc", "lcs", "sa"), and back.
std::string_view GameName(Game game);
std::optional<Game> GameOfName(std::string_view name);

// An entry's key as form 2 reads and writes it.
struct TableTextKey {
    std::string_view name;  // as the game reads it; San Andreas: empty while only the hash is known
    NameField field{};      // Vice City, LCS: the field as read or given by @key-field, else zeros
    std::uint32_t hash = 0; // San Andreas: the hash it is stored by
};

// Spells texts as form 2 does: each unit the map names as its character, escaped as in form 1,
// any other as \uHHHH. Each unit's spelling is resolved once, for the many texts spelled
// through one map.
class TableTextSpeller {
public:
    explicit TableTextSpeller(const UnitCharMap& map);
    // Appends `text` spelled.
    void append(std::string& out, std::u16string_view text) const;
    // The same for a text as the file stores it.
    void append(std::string& out, StoredText text) const;

    // The room `put` takes for a text: its units' longest spellings, and the slack each unit's
    // spelling is copied with.
    std::size_t mostSpelled(std::u16string_view text) const { return mostSpelled(text.size()); }
    // A text as the file stores it has at most one unit a byte.
    std::size_t mostSpelled(StoredText text) const { return mostSpelled(text.bytes.size()); }
    // Writes `text` spelled at `at`, into room for mostSpelled(text) bytes; returns the end of
    // the spelling.
    char* put(char* at, std::u16string_view text) const;
    // Inline, as is the loop over bytes, of which most texts are: spelled in the writer's loop.
    char* put(char* at, StoredText text) const
    {
        return text.unitSize == 1 ? putBytes(at, text.bytes, 1) : putPairs(at, text.bytes);
    }

private:
    std::size_t mostSpelled(std::size_t units) const { return mostPerUnit_ * units + SpellingSlot; }
    // A unit below 256 spelled at `at`: its whole slot copied, its spelling's length kept.
    char* putByte(char* at, unsigned char unit) const
    {
        std::memcpy(at, spellings_[unit].data(), SpellingSlot);
        return at + lengths_[unit];
    }
    // Every `step`-th byte from the first, each a unit: no branch on whether a unit is spelled
    // as the byte it is, which the games' texts change every ten bytes or so.
    char* putBytes(char* at, std::string_view bytes, std::size_t step) const
    {
        for (std::size_t i = 0; i < bytes.size(); i += step)
            at = putByte(at, static_cast<unsigned char>(bytes[i]));
        return at;
    }
    // Units of two bytes, the low one first.
    char* putPairs(char* at, std::string_view bytes) const;
    template <typename Units>
    char* putUnits(char* at, Units text) const;
    template <typename Text>
    void appendText(std::string& out, const Text& text) const;

    // By unit, every unit above 255 being \uHHHH: its spelling, at most \uHHHH, in a slot of a
    // fixed size, of which the whole is copied and the length kept.
    static constexpr std::size_t SpellingSlot = 8;
    std::array<std::array<char, SpellingSlot>, 256> spellings_{};
    std::array<std::uint8_t, 256> lengths_{};
    std::size_t mostPerUnit_ = 0; // the longest spelling of any unit
    mutable std::string room_;    // append's room, reused: zero-filled only as it grows
};

// A text in display characters, for the rules on markup: each unit the map names as its
// character, any other as WideUnitStandIn; `wide` gets every unit when there is such a one,
// and is emptied otherwise.
void TableDisplayText(std::u16string_view text, const UnitCharMap& map, std::string& display,
                      std::u16string& wide);

// San Andreas's key as form 2 writes it: its name, its hash alone (0xHASH), or NAME 0xHASH where
// the name alone would not give the hash back. The one spelling PO contexts and CSV take too.
void AppendHashedKey(std::string& out, const TableFileEntry& entry);

// A key spelled NAME, 0xHASH or NAME 0xHASH into `entry`'s key and hash: a name is hashed, a hash
// taken as it is, and both must agree. The reason when it names no key the game can look up.
std::optional<std::string> ReadHashedKey(std::string_view spelled, TableFileEntry& entry);

// Whether the file holds what only the "@" lines and the padding keep: name and key fields with
// bytes after their 0, key records of a duplicate key out of their texts' order, padding.
bool HoldsUnreadBytes(const TableFile& file);

// Hands the whole text form of `file` to `sink`, in pieces.
void WriteTableTextForm(const TableFile& file, const UnitCharMap& map, const ByteSink& sink);
// The same text straight from the file's bytes: what WriteTableTextForm writes of the document
// read from them, San Andreas's hashes named from `names` (none: shown as hashes) as
// NameHashedKeys names them.
void WriteTableTextForm(const TableFileView& file, const KeyNames* names, const UnitCharMap& map,
                        const ByteSink& sink);
// The same appended to `out`.
void AppendTableTextForm(std::string& out, const TableFile& file, const UnitCharMap& map);

struct TableTextFormParse {
    TableFile file; // meaningless when refused
    TextFormRefusals refusals;
};

// Reads a whole form 2 text. `map` null: the built-in map of the game the header names.
TableTextFormParse ParseTableTextForm(std::string_view input, const UnitCharMap* map = nullptr);

// Form 2 read straight into the bytes the file stores, with a view of them as ViewTableFile
// gives of a file: no document is made. San Andreas's names are kept as their hashes only.
struct StoredTableTextParse {
    // Moved, never copied: a copy's view would point into the bytes it was copied from.
    StoredTableTextParse() = default;
    StoredTableTextParse(StoredTableTextParse&&) = default;
    StoredTableTextParse& operator=(StoredTableTextParse&&) = default;
    StoredTableTextParse(const StoredTableTextParse&) = delete;
    StoredTableTextParse& operator=(const StoredTableTextParse&) = delete;

    TableFileView view; // into the bytes below; meaningless when refused
    TextFormRefusals refusals;
    // Every table's key records, one table after another: Vice City's and LCS's the text's offset
    // and the key field, San Andreas's the offset and the hash.
    std::unique_ptr<char[]> keys;
    // Every table's texts likewise, each with its ending 0 unit.
    std::unique_ptr<char[]> texts;
    // The tables' names and padding: a deque's elements stay where they are made, even as the
    // parse is moved.
    std::deque<std::string> namesAndPadding;
};

// Reads as ParseTableTextForm does, with the same refusals; when there are none, the view
// stands for the file its document stands for: TableFileOfView(view) writes the same bytes with
// the same faults.
StoredTableTextParse ParseStoredTableText(std::string_view input, const UnitCharMap* map = nullptr);

} // namespace lexivane
