#include "tools/table_text_form.h"

#include "lang/entry_table.h"
#include "lang/key_hash.h"
#include "lang/message_text.h"

#include <algorithm>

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

// AppendKeyOfHash's key with a name.
void AppendNamedKey(std::string& out, std::string_view name, std::uint32_t hash)
{
    std::string spelled;
    AppendKey(spelled, name);
    AppendWithoutSpaces(out, spelled);
    if (HashOfSpelling(name) || hash != KeyHash(name)) {
        out += ' ';
        AppendHashSpelling(out, hash);
    }
}

void AppendKeyOfHash(std::string& out, std::string_view name, std::uint32_t hash)
{
    // A bare hash, as most keys of a file without names are, apart from the rest, so that its
    // call is that of a small function.
    if (name.empty())
        AppendHashSpelling(out, hash);
    else
        AppendNamedKey(out, name, hash);
}

// ReadHashedKey's key that is not a bare hash.
std::optional<std::string> ReadNamedKey(std::string_view spelled, TableFileEntry& entry)
{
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

} // namespace

void AppendHashedKey(std::string& out, const TableFileEntry& entry)
{
    AppendKeyOfHash(out, entry.key, EntryHash(entry));
}

std::optional<std::string> ReadHashedKey(std::string_view spelled, TableFileEntry& entry)
{
    // A bare hash, as most keys of a file without names are, spells itself: nothing to decode
    // or to search. Apart from the rest, so that its call is that of a small function.
    if (const auto hash = HashOfSpelling(spelled)) {
        entry.key.clear();
        entry.hash = hash;
        return std::nullopt;
    }
    return ReadNamedKey(spelled, entry);
}

TableTextSpeller::TableTextSpeller(const UnitCharMap& map)
{
    std::string spelled;
    for (std::size_t unit = 0; unit < spellings_.size(); ++unit) {
        spelled.clear();
        if (const auto display = map.display(static_cast<char16_t>(unit)))
            AppendTextFormByte(spelled, static_cast<char>(*display));
        else
            AppendUnitEscape(spelled, static_cast<char16_t>(unit));
        std::copy(spelled.begin(), spelled.end(), spellings_[unit].begin());
        lengths_[unit] = static_cast<std::uint8_t>(spelled.size());
        mostPerUnit_ = std::max(mostPerUnit_, spelled.size());
    }
    // Every unit above 255 is an escape of the same length.
    spelled.clear();
    AppendUnitEscape(spelled, 0xFFFF);
    mostPerUnit_ = std::max(mostPerUnit_, spelled.size());
}

template <typename Units>
char* TableTextSpeller::putUnits(char* at, Units text) const
{
    // `text` and its size are copies, which the bytes written cannot change.
    const std::size_t count = text.size();
    for (std::size_t i = 0; i < count; ++i) {
        const char16_t unit = text[i];
        if (unit < spellings_.size()) {
            at = putByte(at, static_cast<unsigned char>(unit));
        } else {
            std::string escape;
            AppendUnitEscape(escape, unit);
            at = std::copy(escape.begin(), escape.end(), at);
        }
    }
    return at;
}

char* TableTextSpeller::put(char* at, std::u16string_view text) const
{
    return putUnits(at, text);
}

char* TableTextSpeller::putPairs(char* at, std::string_view bytes) const
{
    // Where no unit is above 255, as in nearly every text, each is spelled by its low byte alone.
    // The high bytes are joined without an early end, which the compiler does many at a time.
    unsigned char high = 0;
    for (std::size_t i = 1; i < bytes.size(); i += 2)
        high |= static_cast<unsigned char>(bytes[i]);
    if (high == 0)
        return putBytes(at, bytes, 2);
    return putUnits(at, StoredUnits<2>{bytes});
}

template <typename Text>
void TableTextSpeller::appendText(std::string& out, const Text& text) const
{
    const std::size_t most = mostSpelled(text);
    if (room_.size() < most)
        room_.resize(most);
    out.append(room_.data(), put(room_.data(), text));
}

void TableTextSpeller::append(std::string& out, std::u16string_view text) const
{
    appendText(out, text);
}

void TableTextSpeller::append(std::string& out, StoredText text) const
{
    appendText(out, text);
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
    const auto same = [hashed](const TableTextKey& a, const TableTextKey& b) {
        return hashed ? a.hash == b.hash : a.name == b.name;
    };
    for (std::size_t from = 0; from < order.size();) {
        const TableTextKey key = keyOf(order[from]);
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

// Whether keyOf(0), keyOf(1)... up to `count` strictly ascend, each key read once.
template <typename KeyOf>
bool Ascending(std::uint32_t count, const KeyOf& keyOf)
{
    if (count == 0)
        return true;
    auto previous = keyOf(0);
    for (std::uint32_t r = 1; r < count; ++r) {
        const auto key = keyOf(r);
        if (!(previous < key))
            return false;
        previous = key;
    }
    return true;
}

// Where the writer takes the entries' keys and texts from: a document read whole... The key a
// record is found by (recordKey) holds only the name or, in San Andreas, the hash.
class DocumentEntries {
public:
    explicit DocumentEntries(Game game) : game_(game) {}

    TableTextKey key(const TableFileTable& /*table*/, const TableFileEntry& entry) const
    {
        return {entry.key, entry.keyField, game_ == Game::SA ? EntryHash(entry) : 0};
    }
    TableTextKey recordKey(const TableFileTable& table, const TableFileEntry& entry) const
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
    // Whether the key records, in the order kept for them, hold strictly ascending keys.
    bool recordKeysAscending(const TableFileTable& table) const
    {
        const std::vector<std::uint32_t> order = KeptRecordOrder(table);
        const auto count = static_cast<std::uint32_t>(order.size());
        const auto entryOf = [&table, &order](std::uint32_t r) -> const TableFileEntry& {
            return table.entries[order[r]];
        };
        if (game_ == Game::SA)
            return Ascending(count, [&entryOf](std::uint32_t r) { return EntryHash(entryOf(r)); });
        return Ascending(count, [&entryOf](std::uint32_t r) { return std::string_view(entryOf(r).key); });
    }

private:
    Game game_;
};

// ...or the file's bytes, San Andreas's hashes named from a list as NameHashedKeys names them.
class StoredEntries {
public:
    StoredEntries(const TableFileView& file, const KeyNames* names) : file_(file), names_(names) {}

    TableTextKey key(const TableView& table, const TableEntryView& entry) const
    {
        TableTextKey key = recordKey(table, entry);
        if (file_.game != Game::SA)
            key.field = file_.keyField(table, entry.record);
        else if (names_)
            if (const auto found = names_->byHash.find(key.hash); found != names_->byHash.end())
                key.name = found->second;
        return key;
    }
    TableTextKey recordKey(const TableView& table, const TableEntryView& entry) const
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
    // Whether the key records, in the order the file stores them, hold strictly ascending keys.
    bool recordKeysAscending(const TableView& table) const
    {
        const auto count = static_cast<std::uint32_t>(table.entries.size());
        if (file_.game == Game::SA)
            return Ascending(count, [this, &table](std::uint32_t r) { return file_.hash(table, r); });
        return Ascending(count, [this, &table](std::uint32_t r) { return file_.key(table, r); });
    }

private:
    const TableFileView& file_;
    const KeyNames* names_;
};

template <typename Table, typename Entries>
void AppendRecordOrders(std::string& out, const Table& table, const Entries& entries, Game game)
{
    // Records of strictly ascending keys, as the games' files are stored, share no key: there is
    // nothing to write, and no order to work out.
    if (entries.recordKeysAscending(table))
        return;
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
    // Handed on in pieces of about PieceSize, so that the whole text never stands in memory. Each
    // entry is written straight into the piece, in room for the most it can take; the rest is
    // spelled into `line` first.
    const TableTextSpeller speller(map);
    PieceBuffer out(sink);
    std::string line;
    const auto putLine = [&out, &line] {
        out.append(line);
        line.clear();
    };
    line += TableTextFormHeader;
    line += " game=";
    line += GameName(file.game);
    if (file.game == Game::SA && file.unitBits != 8)
        line += " bits=" + std::to_string(file.unitBits);
    if (std::any_of(file.tables.begin(), file.tables.end(), [](const auto& t) { return t.padding; })) {
        line += " padding=";
        for (std::size_t t = 0; t < file.tables.size(); ++t) {
            if (t > 0)
                line += ',';
            if (file.tables[t].padding)
                AppendHex(line, *file.tables[t].padding);
            else
                line += '-';
        }
    }
    line += '\n';
    const bool hashed = file.game == Game::SA;
    for (std::size_t t = 0; t < file.tables.size(); ++t) {
        const auto& table = file.tables[t];
        line += "@table ";
        AppendDirectiveName(line, table.name);
        const NameField plain = ZeroFilled(table.name);
        if (const NameField record = FieldFor(table.name, table.nameField); record != plain) {
            line += " record=";
            AppendHex(line, FieldBytes(record));
        }
        if (const NameField repeated = FieldFor(table.name, table.repeatedField);
            t > 0 && repeated != plain) {
            line += " repeat=";
            AppendHex(line, FieldBytes(repeated));
        }
        if (table.dataPadding) {
            line += " tdat-padding=";
            AppendHex(line, *table.dataPadding);
        }
        line += '\n';
        putLine();
        for (const auto& entry : table.entries) {
            const TableTextKey key = entries.key(table, entry);
            // A bare hash, as most keys of a file without names are, is written in place; any
            // other key, and a key field's line before it, is spelled first.
            const bool bareHash = hashed && key.name.empty();
            if (!hashed) {
                if (const NameField field = FieldFor(key.name, key.field); field != ZeroFilled(key.name)) {
                    line += "@key-field ";
                    AppendHex(line, FieldBytes(field));
                    line += '\n';
                }
                AppendKey(line, key.name);
            } else if (!bareHash) {
                AppendNamedKey(line, key.name, key.hash);
            }
            const auto text = entries.text(table, entry);
            const std::size_t most =
                (bareHash ? HashSpellingSize : line.size()) + speller.mostSpelled(text) + 2;
            char* at = out.spareRoom(most);
            if (bareHash)
                at = PutHashSpelling(at, key.hash);
            else
                at = std::copy(line.begin(), line.end(), at);
            line.clear();
            *at++ = '\t';
            at = speller.put(at, text);
            *at++ = '\n';
            out.usedUpTo(at);
        }
        AppendRecordOrders(line, table, entries, file.game);
        putLine();
    }
    out.flush();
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

} // namespace lexivane
