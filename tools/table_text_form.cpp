#include "tools/table_text_form.h"

#include "lang/entry_table.h"
#include "lang/key_hash.h"
#include "lang/message_text.h"

#include <algorithm>
#include <numeric>
#include <unordered_map>

namespace lexivane {

namespace {

constexpr std::string_view Digits = "0123456789ABCDEF";

void AppendHex(std::string& out, std::string_view bytes)
{
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        out.push_back(Digits[b >> 4]);
        out.push_back(Digits[b & 15]);
    }
}

std::optional<std::string> FromHex(std::string_view hex)
{
    if (hex.size() % 2 != 0)
        return std::nullopt;
    std::string bytes;
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        int value = 0;
        for (const char c : hex.substr(i, 2)) {
            const std::size_t digit =
                Digits.find(static_cast<char>(c >= 'a' && c <= 'f' ? c - 'a' + 'A' : c));
            if (digit == std::string_view::npos)
                return std::nullopt;
            value = value * 16 + static_cast<int>(digit);
        }
        bytes.push_back(static_cast<char>(value));
    }
    return bytes;
}

std::string_view FieldBytes(const NameField& field)
{
    return {field.data(), field.size()};
}

NameField ZeroFilled(std::string_view name)
{
    return FieldFor(name, NameField{});
}

// A name in an "@" line, or San Andreas's key name, where a space would end it.
void AppendWithoutSpaces(std::string& out, std::string_view spelled)
{
    for (const char c : spelled) {
        if (c == ' ')
            out += "\\x20";
        else
            out.push_back(c);
    }
}

void AppendDirectiveName(std::string& out, std::string_view name)
{
    std::string spelled;
    AppendTextFormField(spelled, name);
    AppendWithoutSpaces(out, spelled);
}

// An entry's key at the start of its line, where '#' would make a comment and '@' a directive.
void AppendKey(std::string& out, std::string_view key)
{
    if (key.starts_with('@')) {
        out += "\\x40";
        AppendTextFormField(out, key.substr(1));
    } else {
        AppendTextFormIdentifier(out, key);
    }
}

// An entry's key as the writer takes it, from a document or from a file's bytes; the key a
// record is found by (recordKey below) holds only the name or, in San Andreas, the hash.
struct EntryKey {
    std::string_view name;  // as the game reads it; San Andreas: empty while only the hash is known
    NameField field{};      // Vice City, LCS: the field as read
    std::uint32_t hash = 0; // San Andreas: the hash it is stored by
};

void AppendKeyOfHash(std::string& out, std::string_view name, std::uint32_t hash)
{
    if (name.empty()) {
        AppendHashSpelling(out, hash);
        return;
    }
    std::string spelled;
    AppendKey(spelled, name);
    AppendWithoutSpaces(out, spelled);
    if (HashOfSpelling(name) || hash != KeyHash(name)) {
        out += ' ';
        AppendHashSpelling(out, hash);
    }
}

} // namespace

void AppendHashedKey(std::string& out, const TableFileEntry& entry)
{
    AppendKeyOfHash(out, entry.key, EntryHash(entry));
}

std::optional<std::string> ReadHashedKey(std::string_view spelled, TableFileEntry& entry)
{
    // A bare hash, as most keys of a file without names are, spells itself: nothing to decode
    // or to search.
    if (const auto hash = HashOfSpelling(spelled)) {
        entry.key.clear();
        entry.hash = hash;
        return std::nullopt;
    }
    const std::size_t space = spelled.find(' ');
    std::string decoded;
    if (auto reason = DecodeTextFormField(spelled.substr(0, space), decoded))
        return "key: " + *reason;
    std::optional<std::uint32_t> given;
    if (space == std::string_view::npos) {
        given = HashOfSpelling(decoded);
        if (given) {
            entry.key.clear();
            entry.hash = given;
            return std::nullopt;
        }
    } else {
        given = HashOfSpelling(spelled.substr(space + 1));
        if (!given)
            return "key: \"" + Windows1252ForMessage(spelled) + "\" is not NAME, 0xHASH or NAME 0xHASH";
    }
    if (decoded.empty())
        return "key: an empty name, which the game never looks up";
    if (decoded.front() == ' ')
        return "key: the name starts with a space, which the game never looks up";
    const std::uint32_t hash = KeyHash(decoded);
    if (given && *given != hash)
        return "key: the name's hash is " + HashSpelling(hash) + ", not " + HashSpelling(*given);
    entry.key = std::move(decoded);
    entry.hash = hash;
    return std::nullopt;
}

TableTextSpeller::TableTextSpeller(const UnitCharMap& map)
{
    for (std::size_t unit = 0; unit < spellings_.size(); ++unit) {
        std::string& spelled = spellings_[unit];
        if (const auto display = map.display(static_cast<char16_t>(unit)))
            AppendTextFormByte(spelled, static_cast<char>(*display));
        else
            AppendUnitEscape(spelled, static_cast<char16_t>(unit));
        asIs_[unit] = spelled.size() == 1 && static_cast<unsigned char>(spelled[0]) == unit;
    }
}

void TableTextSpeller::append(std::string& out, std::u16string_view text) const
{
    // Narrowed to bytes in one pass without an early end, which the compiler does many units at a
    // time; the rare text with a unit above 255 is spelled unit by unit instead.
    narrowed_.resize(text.size());
    char* const bytes = narrowed_.data();
    std::size_t wide = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        bytes[i] = static_cast<char>(text[i]);
        wide += text[i] > 0xFF;
    }
    if (wide == 0)
        appendBytes(out, narrowed_);
    else
        appendEach(out, text);
}

void TableTextSpeller::append(std::string& out, StoredText text) const
{
    if (text.unitSize == 1) {
        appendBytes(out, text.bytes);
        return;
    }
    // Units of two bytes, the low one first: narrowed as above.
    const std::size_t count = text.size();
    narrowed_.resize(count);
    char* const bytes = narrowed_.data();
    const char* const units = text.bytes.data();
    std::size_t wide = 0;
    for (std::size_t i = 0; i < count; ++i) {
        bytes[i] = units[2 * i];
        wide += units[2 * i + 1] != 0;
    }
    if (wide == 0)
        appendBytes(out, narrowed_);
    else
        appendEach(out, text);
}

void TableTextSpeller::appendBytes(std::string& out, std::string_view units) const
{
    // Runs of units spelled as the bytes they are go in whole; each other unit by its spelling.
    const auto isAsIs = [this](char unit) { return asIs_[static_cast<unsigned char>(unit)]; };
    const char* from = units.data();
    const char* const end = from + units.size();
    while (true) {
        const char* const other = std::find_if_not(from, end, isAsIs);
        out.append(from, static_cast<std::size_t>(other - from));
        if (other == end)
            return;
        out += spellings_[static_cast<unsigned char>(*other)];
        from = other + 1;
    }
}

template <typename Units>
void TableTextSpeller::appendEach(std::string& out, const Units& text) const
{
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i];
        if (unit < spellings_.size())
            out += spellings_[unit];
        else
            AppendUnitEscape(out, unit);
    }
}

void TableDisplayText(std::u16string_view text, const UnitCharMap& map, std::string& display,
                      std::u16string& wide)
{
    display.clear();
    wide.clear();
    bool unnamed = false;
    for (const char16_t unit : text) {
        const auto shown = map.display(unit);
        display.push_back(shown ? static_cast<char>(*shown) : WideUnitStandIn);
        unnamed = unnamed || !shown;
    }
    if (unnamed)
        wide = text;
}

namespace {

// The key records of each duplicate key whose order is not that of their texts: `order` as the
// writer stores them, `keyOf` each entry's key by its index.
template <typename KeyOf>
void AppendRecordOrders(std::string& out, const std::vector<std::uint32_t>& order, const KeyOf& keyOf,
                        Game game)
{
    const bool hashed = game == Game::SA;
    const auto same = [hashed](const EntryKey& a, const EntryKey& b) {
        return hashed ? a.hash == b.hash : a.name == b.name;
    };
    for (std::size_t from = 0; from < order.size();) {
        const EntryKey key = keyOf(order[from]);
        std::size_t to = from + 1;
        while (to < order.size() && same(keyOf(order[to]), key))
            ++to;
        if (!std::is_sorted(order.begin() + static_cast<std::ptrdiff_t>(from),
                            order.begin() + static_cast<std::ptrdiff_t>(to))) {
            std::vector<std::uint32_t> byText(order.begin() + static_cast<std::ptrdiff_t>(from),
                                              order.begin() + static_cast<std::ptrdiff_t>(to));
            std::sort(byText.begin(), byText.end());
            out += "@records ";
            if (hashed)
                AppendHashSpelling(out, key.hash);
            else
                AppendDirectiveName(out, key.name);
            for (std::size_t r = from; r < to; ++r) {
                const auto rank = std::lower_bound(byText.begin(), byText.end(), order[r]) - byText.begin();
                out += ' ' + std::to_string(rank + 1);
            }
            out += '\n';
        }
        from = to;
    }
}

// Where the writer takes the entries' keys and texts from: a document read whole...
class DocumentEntries {
public:
    explicit DocumentEntries(Game game) : game_(game) {}

    EntryKey key(const TableFileTable& /*table*/, const TableFileEntry& entry) const
    {
        return {entry.key, entry.keyField, game_ == Game::SA ? EntryHash(entry) : 0};
    }
    EntryKey recordKey(const TableFileTable& table, const TableFileEntry& entry) const
    {
        return key(table, entry);
    }
    std::u16string_view text(const TableFileTable& /*table*/, const TableFileEntry& entry) const
    {
        return entry.text;
    }
    std::vector<std::uint32_t> writtenRecordOrder(const TableFileTable& table) const
    {
        return WrittenRecordOrder(table, game_);
    }

private:
    Game game_;
};

// ...or the file's bytes, San Andreas's hashes named from a list as NameHashedKeys names them.
class StoredEntries {
public:
    StoredEntries(const TableFileView& file, const KeyNames* names) : file_(file), names_(names) {}

    EntryKey key(const TableView& table, const TableEntryView& entry) const
    {
        EntryKey key = recordKey(table, entry);
        if (file_.game != Game::SA)
            key.field = file_.keyField(table, entry.record);
        else if (names_)
            if (const auto found = names_->byHash.find(key.hash); found != names_->byHash.end())
                key.name = found->second;
        return key;
    }
    EntryKey recordKey(const TableView& table, const TableEntryView& entry) const
    {
        if (file_.game != Game::SA)
            return {file_.key(table, entry.record), {}, 0};
        return {{}, {}, file_.hash(table, entry.record)};
    }
    StoredText text(const TableView& table, const TableEntryView& entry) const
    {
        return file_.text(table, entry);
    }
    std::vector<std::uint32_t> writtenRecordOrder(const TableView& table) const
    {
        return WrittenRecordOrder(file_, table);
    }

private:
    const TableFileView& file_;
    const KeyNames* names_;
};

template <typename Table, typename Entries>
void AppendRecordOrders(std::string& out, const Table& table, const Entries& entries, Game game)
{
    AppendRecordOrders(
        out, entries.writtenRecordOrder(table),
        [&table, &entries](std::uint32_t e) { return entries.recordKey(table, table.entries[e]); }, game);
}

} // namespace

bool HoldsUnreadBytes(const TableFile& file)
{
    for (std::size_t t = 0; t < file.tables.size(); ++t) {
        const TableFileTable& table = file.tables[t];
        const NameField plain = ZeroFilled(table.name);
        if (table.padding || table.dataPadding || FieldFor(table.name, table.nameField) != plain
            || (t > 0 && FieldFor(table.name, table.repeatedField) != plain))
            return true;
        for (const TableFileEntry& entry : table.entries)
            if (FieldFor(entry.key, entry.keyField) != ZeroFilled(entry.key))
                return true;
        std::string records;
        AppendRecordOrders(records, table, DocumentEntries(file.game), file.game);
        if (!records.empty())
            return true;
    }
    return false;
}

std::string_view GameName(Game game)
{
    switch (game) {
    case Game::III: return "iii";
    case Game::VC: return "vc";
    case Game::LCS: return "lcs";
    case Game::SA: return "sa";
    }
    return {};
}

std::optional<Game> GameOfName(std::string_view name)
{
    for (const Game game : {Game::III, Game::VC, Game::LCS, Game::SA})
        if (GameName(game) == name)
            return game;
    return std::nullopt;
}

bool IsTableTextForm(std::string_view input)
{
    if (input.starts_with("\xEF\xBB\xBF"))
        input.remove_prefix(3);
    if (!input.starts_with(TableTextFormHeader))
        return false;
    const std::string_view rest = input.substr(TableTextFormHeader.size());
    return rest.empty() || rest[0] == ' ' || rest[0] == '\n' || rest[0] == '\r';
}

namespace {

// The text form of a document or of a file's bytes: both hold their tables alike, and `entries`
// tells each entry's key and text.
template <typename File, typename Entries>
void WriteTables(const File& file, const Entries& entries, const UnitCharMap& map, const ByteSink& sink)
{
    // Handed on in pieces of about PieceSize, so that the whole text never stands in memory.
    const TableTextSpeller speller(map);
    std::string out;
    out.reserve(PieceSize + PieceSize / 2);
    const auto handOn = [&out, &sink] {
        if (out.size() >= PieceSize) {
            sink(out);
            out.clear();
        }
    };
    out += TableTextFormHeader;
    out += " game=";
    out += GameName(file.game);
    if (file.game == Game::SA && file.unitBits != 8)
        out += " bits=" + std::to_string(file.unitBits);
    if (std::any_of(file.tables.begin(), file.tables.end(), [](const auto& t) { return t.padding; })) {
        out += " padding=";
        for (std::size_t t = 0; t < file.tables.size(); ++t) {
            if (t > 0)
                out += ',';
            if (file.tables[t].padding)
                AppendHex(out, *file.tables[t].padding);
            else
                out += '-';
        }
    }
    out += '\n';
    const bool hashed = file.game == Game::SA;
    for (std::size_t t = 0; t < file.tables.size(); ++t) {
        const auto& table = file.tables[t];
        out += "@table ";
        AppendDirectiveName(out, table.name);
        const NameField plain = ZeroFilled(table.name);
        if (const NameField record = FieldFor(table.name, table.nameField); record != plain) {
            out += " record=";
            AppendHex(out, FieldBytes(record));
        }
        if (const NameField repeated = FieldFor(table.name, table.repeatedField);
            t > 0 && repeated != plain) {
            out += " repeat=";
            AppendHex(out, FieldBytes(repeated));
        }
        if (table.dataPadding) {
            out += " tdat-padding=";
            AppendHex(out, *table.dataPadding);
        }
        out += '\n';
        for (const auto& entry : table.entries) {
            handOn();
            const EntryKey key = entries.key(table, entry);
            if (hashed) {
                AppendKeyOfHash(out, key.name, key.hash);
            } else {
                if (const NameField field = FieldFor(key.name, key.field); field != ZeroFilled(key.name)) {
                    out += "@key-field ";
                    AppendHex(out, FieldBytes(field));
                    out += '\n';
                }
                AppendKey(out, key.name);
            }
            out += '\t';
            speller.append(out, entries.text(table, entry));
            out += '\n';
        }
        AppendRecordOrders(out, table, entries, file.game);
    }
    sink(out);
}

} // namespace

void WriteTableTextForm(const TableFile& file, const UnitCharMap& map, const ByteSink& sink)
{
    WriteTables(file, DocumentEntries(file.game), map, sink);
}

void WriteTableTextForm(const TableFileView& file, const KeyNames* names, const UnitCharMap& map,
                        const ByteSink& sink)
{
    WriteTables(file, StoredEntries(file, names), map, sink);
}

void AppendTableTextForm(std::string& out, const TableFile& file, const UnitCharMap& map)
{
    WriteTableTextForm(file, map, [&out](std::string_view piece) { out += piece; });
}

namespace {

std::vector<std::string_view> Words(std::string_view line)
{
    std::vector<std::string_view> words;
    std::size_t from = 0;
    while (true) {
        const std::size_t space = line.find(' ', from);
        words.push_back(line.substr(from, space - from));
        if (space == std::string_view::npos)
            return words;
        from = space + 1;
    }
}

struct RecordOrder {
    std::size_t line;
    std::string key;
    std::vector<std::size_t> ranks; // from 1
};

class Reader {
public:
    Reader(TableTextFormParse& result, const UnitCharMap* map) : result_(result), givenMap_(map) {}

    void header(std::string_view line, std::size_t number)
    {
        const std::vector<std::string_view> words = Words(line.substr(TableTextFormHeader.size()));
        for (std::size_t w = 1; w < words.size(); ++w) {
            const std::string_view word = words[w];
            if (word.starts_with("game=")) {
                const std::optional<Game> game = GameOfName(word.substr(5));
                if (!game || *game == Game::III)
                    refuse(number, "game \"" + Windows1252ForMessage(word.substr(5))
                                       + "\" has no table files of this form (vc, lcs, sa)");
                else
                    game_ = *game;
            } else if (word.starts_with("bits=")) {
                bitsLine_ = number;
                if (word == "bits=8" || word == "bits=16") {
                    bits_ = static_cast<std::uint16_t>(word == "bits=8" ? 8 : 16);
                } else {
                    // Appended piece by piece: GCC 12 misreads a chain of operator+ on strings in Release.
                    std::string reason = "\"";
                    reason += Windows1252ForMessage(word);
                    reason += "\": a text unit has 8 or 16 bits";
                    refuse(number, std::move(reason));
                }
            } else if (word.starts_with("padding=")) {
                paddingLine_ = number;
                for (const std::string_view item : Split(word.substr(8), ',')) {
                    if (item == "-") {
                        padding_.emplace_back();
                    } else if (const auto bytes = FromHex(item)) {
                        padding_.emplace_back(*bytes);
                    } else {
                        refuse(number,
                               "padding \"" + Windows1252ForMessage(item) + "\" is neither - nor hex bytes");
                    }
                }
            } else if (!word.empty()) {
                refuse(number, "unknown header field \"" + Windows1252ForMessage(word) + "\"");
            }
        }
        if (!game_)
            refuse(number, "the header names no game (game=vc, game=lcs or game=sa)");
        else
            decoder_.emplace(map_.emplace(givenMap_ ? *givenMap_ : UnitCharMap::BuiltIn(*game_)));
        if (bitsLine_ != 0 && game_ != Game::SA)
            refuse(bitsLine_, "bits= is San Andreas's (game=sa)");
    }

    void directive(std::string_view line, std::size_t number)
    {
        const std::vector<std::string_view> words = Words(line);
        if (words[0] == "@table") {
            table(words, number);
        } else if (words[0] == "@key-field" && words.size() == 2) {
            if (hashed()) {
                refuse(number, "San Andreas stores no key fields, only hashes");
                return;
            }
            const auto bytes = FromHex(words[1]);
            if (!bytes || bytes->size() != 8) {
                refuse(number, "a key field is 16 hex digits");
                return;
            }
            keyField_.emplace();
            std::copy(bytes->begin(), bytes->end(), keyField_->begin());
            keyFieldLine_ = number;
        } else if (words[0] == "@records" && words.size() >= 2) {
            if (result_.file.tables.empty()) {
                refuse(number, "@records before the first @table");
                return;
            }
            RecordOrder order{number, {}, {}};
            if (auto reason = DecodeTextFormField(words[1], order.key)) {
                refuse(number, "key: " + *reason);
                return;
            }
            for (std::size_t w = 2; w < words.size(); ++w) {
                const std::string_view word = words[w];
                std::size_t rank = 0;
                if (word.empty() || word.size() > 6
                    || !std::all_of(word.begin(), word.end(), [](char c) { return c >= '0' && c <= '9'; })) {
                    refuse(number, "record order \"" + Windows1252ForMessage(word) + "\" is not a number");
                    return;
                }
                for (const char c : word)
                    rank = rank * 10 + static_cast<std::size_t>(c - '0');
                order.ranks.push_back(rank);
            }
            orders_.push_back(std::move(order));
        } else {
            refuse(number, "unknown line \"" + Windows1252ForMessage(words[0]) + "\"");
        }
    }

    void entry(std::string_view line, std::size_t number)
    {
        if (result_.file.tables.empty()) {
            refuse(number, "an entry before the first @table");
            return;
        }
        if (++entries_ > TableTextFormMaxEntries) {
            refuse(number, "more than " + std::to_string(TableTextFormMaxEntries) + " entries");
            return;
        }
        // Read in its place among the table's entries, taken out again when refused.
        std::vector<TableFileEntry>& entries = result_.file.tables.back().entries;
        if (!readEntry(line, number, entries.emplace_back()))
            entries.pop_back();
    }

    void finish()
    {
        endTable();
        if (keyField_)
            refuse(keyFieldLine_, "a key field with no entry after it");
        if (game_)
            result_.file.game = *game_;
        result_.file.unitBits = bits_;
        if (paddingLine_ != 0 && padding_.size() != result_.file.tables.size())
            refuse(paddingLine_, "padding for " + std::to_string(padding_.size()) + " tables, the text has "
                                     + std::to_string(result_.file.tables.size()));
        else
            for (std::size_t t = 0; t < padding_.size(); ++t)
                result_.file.tables[t].padding = padding_[t];
    }

    void refuse(std::size_t line, std::string reason) { result_.refusals.add(line, std::move(reason)); }

    // Room for the current table's entries, so that they are not moved as it grows.
    void reserveEntries(std::size_t count)
    {
        if (!result_.file.tables.empty())
            result_.file.tables.back().entries.reserve(std::min(count, TableTextFormMaxEntries));
    }

private:
    // Whether the line's entry is read into `entry`, else refused.
    bool readEntry(std::string_view line, std::size_t number, TableFileEntry& entry)
    {
        const std::size_t tab = line.find('\t');
        if (tab == std::string_view::npos) {
            refuse(number, "no TAB between key and text");
            return false;
        }
        if (hashed()) {
            if (!hashedKey(line.substr(0, tab), number, entry))
                return false;
        } else if (auto reason = DecodeTextFormField(line.substr(0, tab), entry.key)) {
            refuse(number, "key: " + *reason);
            return false;
        } else if (entry.key.size() > MaxNameLength) {
            refuse(number, "key longer than " + std::to_string(MaxNameLength) + " bytes ("
                               + std::to_string(entry.key.size()) + ")");
            return false;
        }
        if (keyField_) {
            if (FieldName(*keyField_) != entry.key)
                refuse(keyFieldLine_, "the key field does not read as the next entry's key");
            entry.keyField = *keyField_;
            keyField_.reset();
        }
        // Without a game there is no map: the text is only checked.
        if (!decoder_) {
            std::u32string decoded;
            if (auto reason = DecodeTextFormUnits(line.substr(tab + 1), decoded))
                refuse(number, "text: " + *reason);
            return false;
        }
        bool wide = false;
        if (auto reason = decoder_->decode(line.substr(tab + 1), entry.text, wide)) {
            refuse(number, "text: " + *reason);
            return false;
        }
        if (wide && hashed() && bits_ == 8) {
            const auto unit =
                std::find_if(entry.text.begin(), entry.text.end(), [](char16_t u) { return u > 0xFF; });
            if (unit != entry.text.end()) {
                std::string spelled;
                AppendUnitEscape(spelled, *unit);
                refuse(number, "text: unit " + spelled + " does not fit the file's 8-bit units");
                return false;
            }
        }
        return true;
    }

    static std::vector<std::string_view> Split(std::string_view s, char by)
    {
        std::vector<std::string_view> parts;
        std::size_t from = 0;
        while (true) {
            const std::size_t at = s.find(by, from);
            parts.push_back(s.substr(from, at - from));
            if (at == std::string_view::npos)
                return parts;
            from = at + 1;
        }
    }

    void table(const std::vector<std::string_view>& words, std::size_t number)
    {
        endTable();
        if (result_.file.tables.size() == TableTextFormMaxTables) {
            refuse(number, "more than " + std::to_string(TableTextFormMaxTables) + " tables");
            return;
        }
        TableFileTable table;
        if (words.size() < 2) {
            refuse(number, "@table needs a name");
            return;
        }
        if (auto reason = DecodeTextFormField(words[1], table.name)) {
            refuse(number, "table name: " + *reason);
            return;
        }
        if (table.name.size() > MaxNameLength)
            refuse(number, "table name longer than " + std::to_string(MaxNameLength) + " bytes");
        for (std::size_t w = 2; w < words.size(); ++w) {
            const std::string_view word = words[w];
            if (word.starts_with("tdat-padding=")) {
                if (!hashed())
                    refuse(number, "tdat-padding= is San Andreas's (game=sa)");
                else if (const auto bytes = FromHex(word.substr(13)))
                    table.dataPadding = *bytes;
                else
                    refuse(number, "tdat-padding \"" + Windows1252ForMessage(word.substr(13))
                                       + "\" is not hex bytes");
                continue;
            }
            NameField* field = word.starts_with("record=")   ? &table.nameField
                               : word.starts_with("repeat=") ? &table.repeatedField
                                                             : nullptr;
            const auto bytes = field ? FromHex(word.substr(7)) : std::nullopt;
            if (!bytes || bytes->size() != 8) {
                // Appended piece by piece: GCC 12 misreads a chain of operator+ on strings in Release.
                std::string reason = "\"";
                reason += Windows1252ForMessage(word);
                reason += "\" is not record= or repeat= with 16 hex digits";
                refuse(number, std::move(reason));
                continue;
            }
            std::copy(bytes->begin(), bytes->end(), field->begin());
            if (FieldName(*field) != table.name)
                refuse(number,
                       "the field " + std::string(word.substr(0, 6)) + " does not read as the table's name");
        }
        result_.file.tables.push_back(std::move(table));
    }

    // The key records: sorted by key, equal keys in their texts' order unless "@records" says.
    // Without it that is the writer's own order of the entries: nothing is kept for it to sort again.
    void endTable()
    {
        namedHashes_.clear();
        if (orders_.empty())
            return;
        TableFileTable& table = result_.file.tables.back();
        const Game game = game_.value_or(Game::VC);
        std::vector<std::uint32_t> order = WrittenRecordOrder(table, game);
        for (const RecordOrder& given : orders_) {
            TableFileEntry named{given.key};
            if (game == Game::SA)
                named.hash = HashOfSpelling(given.key);
            const auto is = [&](std::uint32_t e) { return SameRecordKey(table.entries[e], named, game); };
            const auto first = std::find_if(order.begin(), order.end(), is);
            const auto last = std::find_if_not(first, order.end(), is);
            const auto count = static_cast<std::size_t>(last - first);
            std::vector<std::size_t> sorted = given.ranks;
            std::sort(sorted.begin(), sorted.end());
            std::vector<std::size_t> expected(count);
            std::iota(expected.begin(), expected.end(), std::size_t{1});
            if (count < 2 || sorted != expected) {
                refuse(given.line,
                       "the record order does not number the key's " + std::to_string(count) + " entries");
                continue;
            }
            const std::vector<std::uint32_t> byText(first, last);
            for (std::size_t r = 0; r < count; ++r)
                first[static_cast<std::ptrdiff_t>(r)] = byText[given.ranks[r] - 1];
        }
        table.keyRecordOrder = std::move(order);
        orders_.clear();
    }

    bool hashed() const { return game_ == Game::SA; }

    // NAME, 0xHASH or NAME 0xHASH: a name is hashed, a hash taken as it is, and both must agree.
    bool hashedKey(std::string_view column, std::size_t number, TableFileEntry& entry)
    {
        if (auto reason = ReadHashedKey(column, entry)) {
            refuse(number, std::move(*reason));
            return false;
        }
        if (entry.key.empty())
            return true;
        const std::uint32_t hash = *entry.hash;
        const auto [at, isNew] = namedHashes_.try_emplace(hash, NamedHash{number, entry.key});
        if (!isNew && at->second.name != entry.key) {
            std::string reason = "key: its hash " + HashSpelling(hash) + " is also that of \"";
            AppendTextFormField(reason, at->second.name);
            refuse(number,
                   reason + "\", line " + std::to_string(at->second.line) + "; the game finds only one");
            return false;
        }
        return true;
    }

    TableTextFormParse& result_;
    const UnitCharMap* givenMap_;
    std::optional<UnitCharMap> map_;
    std::optional<MappedTextDecoder> decoder_; // through map_
    std::optional<Game> game_;
    std::vector<std::optional<std::string>> padding_;
    std::size_t paddingLine_ = 0;
    std::optional<NameField> keyField_;
    std::size_t keyFieldLine_ = 0;
    std::vector<RecordOrder> orders_;
    struct NamedHash {
        std::size_t line;
        std::string name;
    };
    std::unordered_map<std::uint32_t, NamedHash> namedHashes_; // the current table's names
    std::uint16_t bits_ = 8;
    std::size_t bitsLine_ = 0;
    std::size_t entries_ = 0;
};

// The lines up to the next "@table" line: about as many entries as the table holds.
std::size_t LinesBeforeNextTable(std::string_view rest)
{
    std::size_t lines = 0;
    std::size_t at = 0;
    // Most lines are entries: their first byte tells them from a directive, without a compare.
    while (at < rest.size() && (rest[at] != '@' || !rest.substr(at).starts_with("@table"))) {
        ++lines;
        const std::size_t end = rest.find('\n', at);
        if (end == std::string_view::npos)
            break;
        at = end + 1;
    }
    return lines;
}

} // namespace

TableTextFormParse ParseTableTextForm(std::string_view input, const UnitCharMap* map)
{
    TableTextFormParse result;
    Reader reader(result, map);
    if (input.starts_with("\xEF\xBB\xBF"))
        input.remove_prefix(3);
    // Most texts hold no carriage return at all: then no line is searched for one.
    const bool holdsReturn = input.find('\r') != std::string_view::npos;
    std::size_t pos = 0;
    std::size_t number = 0;
    while (pos < input.size()) {
        const std::string_view line = TakeTextFormLine(input, pos);
        ++number;
        if (holdsReturn && line.find('\r') != std::string_view::npos) {
            reader.refuse(number, "raw carriage return; write \\r");
            continue;
        }
        if (number == 1) {
            if (IsTableTextForm(line))
                reader.header(line, number);
            else
                reader.refuse(number, "not text form 2: the first line is not \""
                                          + std::string(TableTextFormHeader) + " game=...\"");
            continue;
        }
        if (line.empty() || line.front() == '#')
            continue;
        if (line.front() == '@') {
            reader.directive(line, number);
            if (line.starts_with("@table"))
                reader.reserveEntries(LinesBeforeNextTable(input.substr(pos)));
        } else
            reader.entry(line, number);
    }
    if (number == 0)
        reader.refuse(1, "empty input: no text form 2 header");
    reader.finish();
    return result;
}

} // namespace lexivane
