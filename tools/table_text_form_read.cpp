// Reading form 2: one reader of its lines, which builds either a document or the bytes a file
// stores.

#include "tools/table_text_form.h"

#include "lang/hex_digit.h"
#include "lang/key_hash.h"
#include "lang/message_text.h"
#include "lang/table_shape.h"

#include <algorithm>
#include <memory>
#include <numeric>
#include <unordered_map>

namespace lexivane {

namespace {

std::optional<std::string> FromHex(std::string_view hex)
{
    if (hex.size() % 2 != 0)
        return std::nullopt;
    std::string bytes;
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        const int high = HexDigitValue(hex[i]);
        const int low = HexDigitValue(hex[i + 1]);
        if (high < 0 || low < 0)
            return std::nullopt;
        bytes.push_back(static_cast<char>(high * 16 + low));
    }
    return bytes;
}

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

// "0x" and 8 hex digits: San Andreas's key as most lines of a file without names spell it.
constexpr std::size_t BareHashSize = 10;

struct RecordOrder {
    std::size_t line;
    std::string key;
    std::vector<std::size_t> ranks; // from 1
};

// What lines of `bytes` can hold: no more units of text than the bytes that spell them, with an
// ending unit for each, and an entry in every two bytes at most (its TAB and its line feed).
struct TableRoom {
    std::size_t bytes = 0;
    std::size_t entries() const { return std::min(bytes / 2 + 1, TableTextFormMaxEntries); }
};

// The room of the lines up to the next "@table" line.
TableRoom RoomBeforeNextTable(std::string_view rest)
{
    // '@' is rare within texts: searched for, it passes most bytes many at a time.
    std::size_t at = rest.find('@');
    while (at != std::string_view::npos
           && !((at == 0 || rest[at - 1] == '\n') && rest.substr(at).starts_with("@table")))
        at = rest.find('@', at + 1);
    return {std::min(at, rest.size())};
}

// Builds the document ParseTableTextForm gives.
class DocumentBuilder {
public:
    explicit DocumentBuilder(TableFile& file) : file_(file) {}

    void start(Game game, std::uint16_t unitBits)
    {
        file_.game = game;
        file_.unitBits = unitBits;
    }
    std::size_t tableCount() const { return file_.tables.size(); }
    void addTable(TableFileTable&& table, TableRoom room)
    {
        file_.tables.push_back(std::move(table));
        // Room for the entries, so that they are not moved as the table grows.
        file_.tables.back().entries.reserve(room.entries());
    }
    // The text decoded after `key`, the entry kept unless the reason is returned.
    std::optional<std::string> addEntry(const TableTextKey& key, std::string_view text,
                                        const MappedTextDecoder& decoder, bool& wide)
    {
        std::vector<TableFileEntry>& entries = file_.tables.back().entries;
        TableFileEntry& entry = entries.emplace_back();
        entry.key = key.name;
        entry.keyField = key.field;
        if (file_.game == Game::SA)
            entry.hash = key.hash;
        auto reason = decoder.decode(text, entry.text, wide);
        if (reason)
            entries.pop_back();
        return reason;
    }
    void dropLastEntry() { file_.tables.back().entries.pop_back(); }
    void endTable() {}
    std::vector<std::uint32_t> writtenRecordOrder() const
    {
        return WrittenRecordOrder(file_.tables.back(), file_.game);
    }
    bool isRecordOf(std::uint32_t entry, const TableFileEntry& named) const
    {
        return SameRecordKey(file_.tables.back().entries[entry], named, file_.game);
    }
    void keepRecordOrder(std::vector<std::uint32_t>&& order)
    {
        file_.tables.back().keyRecordOrder = std::move(order);
    }
    void keepPadding(std::vector<std::optional<std::string>>&& padding)
    {
        for (std::size_t t = 0; t < padding.size(); ++t)
            file_.tables[t].padding = std::move(padding[t]);
    }

private:
    TableFile& file_;
};

// Builds the bytes a file stores and the view of them, as StoredTableTextParse holds them: the
// tables one after another in buffers made once for the whole input, so that what is written is
// packed and what is never written never touched.
class StoredBuilder {
public:
    StoredBuilder(StoredTableTextParse& result, std::size_t inputSize) : result_(result), room_{inputSize} {}

    void start(Game game, std::uint16_t unitBits)
    {
        result_.view.game = game;
        result_.view.unitBits = unitBits;
        shape_ = TableShapeOf(game, unitBits);
    }
    std::size_t tableCount() const { return result_.view.tables.size(); }
    void addTable(TableFileTable&& table, TableRoom /*room*/)
    {
        if (!result_.keys) {
            // Uninitialised: room never written is never touched.
            result_.keys = std::make_unique_for_overwrite<char[]>(shape_.recordSize * room_.entries());
            result_.texts = std::make_unique_for_overwrite<char[]>(shape_.unitSize * room_.bytes);
        }
        firstRecord_ = records_;
        firstText_ = textsSize_;
        TableView& view = result_.view.tables.emplace_back();
        view.name = result_.namesAndPadding.emplace_back(std::move(table.name));
        view.nameField = table.nameField;
        view.repeatedField = table.repeatedField;
        if (table.dataPadding)
            view.dataPadding = result_.namesAndPadding.emplace_back(std::move(*table.dataPadding));
    }
    std::optional<std::string> addEntry(const TableTextKey& key, std::string_view text,
                                        const MappedTextDecoder& decoder, bool& wide)
    {
        char* const stored = result_.texts.get() + textsSize_;
        std::size_t units = 0;
        if (auto reason = decoder.decodeStored(text, shape_.unitSize, stored, units, wide))
            return reason;
        // The ending unit, one byte or two: stored, not filled, as a fill of its size is a call.
        char* const end = stored + shape_.unitSize * units;
        end[0] = '\0';
        end[shape_.unitSize - 1] = '\0';
        // The key record: the text's offset, then the key's field or hash. The entry itself is
        // made from it when the table ends.
        char* const stores = result_.keys.get() + shape_.recordSize * records_;
        PutU32(stores, textsSize_ - firstText_);
        if (shape_.hashed) {
            PutU32(stores + 4, key.hash);
        } else {
            const NameField field = FieldFor(key.name, key.field);
            std::copy(field.begin(), field.end(), stores + 4);
        }
        ++records_;
        textsSize_ += shape_.unitSize * (units + 1);
        return std::nullopt;
    }
    void dropLastEntry()
    {
        --records_;
        textsSize_ = firstText_ + recordOffset(records_ - firstRecord_);
    }
    // The entries read since handed to the table, in one piece of the size they take, made from
    // their key records: each text ends with its ending unit where the next one starts. Records
    // of entries handed before may since have been moved; those after them have not.
    void endTable()
    {
        if (result_.view.tables.empty())
            return;
        TableView& view = result_.view.tables.back();
        const std::size_t count = records_ - firstRecord_;
        const std::size_t tableTexts = textsSize_ - firstText_;
        // Read into locals, which the entries written could otherwise alias.
        const std::string_view records(result_.keys.get() + shape_.recordSize * firstRecord_,
                                       shape_.recordSize * count);
        const std::uint64_t recordSize = shape_.recordSize;
        const bool byteUnits = shape_.unitSize == 1;
        std::size_t e = view.entries.size();
        view.entries.resize(count);
        TableEntryView* const entries = view.entries.data();
        std::uint32_t offset = e < count ? U32At(records, recordSize * e) : 0;
        for (; e < count; ++e) {
            const auto end =
                static_cast<std::uint32_t>(e + 1 < count ? U32At(records, recordSize * (e + 1)) : tableTexts);
            // A unit is one byte or two: halved rather than divided, which takes far longer.
            const std::uint32_t bytes = end - offset;
            entries[e] = {offset, (byteUnits ? bytes : bytes / 2) - 1, static_cast<std::uint32_t>(e)};
            offset = end;
        }
        view.keys = records;
        view.data = {result_.texts.get() + firstText_, tableTexts};
    }
    std::vector<std::uint32_t> writtenRecordOrder() const
    {
        return WrittenRecordOrder(result_.view, result_.view.tables.back());
    }
    bool isRecordOf(std::uint32_t entry, const TableFileEntry& named) const
    {
        const TableFileView& file = result_.view;
        const TableView& table = file.tables.back();
        const std::uint32_t record = table.entries[entry].record;
        return shape_.hashed ? file.hash(table, record) == EntryHash(named)
                             : file.key(table, record) == named.key;
    }
    // Record r moved to hold entry order[r].
    void keepRecordOrder(std::vector<std::uint32_t>&& order)
    {
        TableView& view = result_.view.tables.back();
        const std::string records(view.keys);
        char* const keys = result_.keys.get() + shape_.recordSize * firstRecord_;
        std::vector<std::uint32_t> was(view.entries.size());
        for (std::size_t e = 0; e < was.size(); ++e)
            was[e] = view.entries[e].record;
        for (std::size_t r = 0; r < order.size(); ++r) {
            std::copy_n(records.data() + shape_.recordSize * was[order[r]], shape_.recordSize,
                        keys + shape_.recordSize * r);
            view.entries[order[r]].record = static_cast<std::uint32_t>(r);
        }
    }
    void keepPadding(std::vector<std::optional<std::string>>&& padding)
    {
        for (std::size_t t = 0; t < padding.size(); ++t)
            if (padding[t])
                result_.view.tables[t].padding = result_.namesAndPadding.emplace_back(std::move(*padding[t]));
    }

private:
    // The text offset in the current table's key record `record`.
    std::uint32_t recordOffset(std::size_t record) const
    {
        return U32At({result_.keys.get() + shape_.recordSize * (firstRecord_ + record), 4}, 0);
    }

    StoredTableTextParse& result_;
    TableRoom room_; // the whole input's
    TableShape shape_{};
    std::size_t records_ = 0;     // key records written, of every table
    std::size_t textsSize_ = 0;   // bytes of texts written, of every table
    std::size_t firstRecord_ = 0; // the current table's first key record
    std::size_t firstText_ = 0;   // and where its texts start
};

template <typename Builder>
class Reader {
public:
    Reader(Builder& builder, TextFormRefusals& refusals, const UnitCharMap* map)
        : builder_(builder), refusals_(refusals), givenMap_(map)
    {}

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
        builder_.start(game_.value_or(Game::VC), bits_);
    }

    // `room`: what the lines after it can hold, should the line start a table.
    void directive(std::string_view line, std::size_t number, TableRoom room)
    {
        const std::vector<std::string_view> words = Words(line);
        if (words[0] == "@table") {
            table(words, number, room);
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
            if (builder_.tableCount() == 0) {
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
        if (builder_.tableCount() == 0) {
            refuse(number, "an entry before the first @table");
            return;
        }
        if (++entries_ > TableTextFormMaxEntries) {
            refuse(number, "more than " + std::to_string(TableTextFormMaxEntries) + " entries");
            return;
        }
        readEntry(line, number);
    }

    void finish()
    {
        endTable();
        if (keyField_)
            refuse(keyFieldLine_, "a key field with no entry after it");
        if (paddingLine_ != 0 && padding_.size() != builder_.tableCount())
            refuse(paddingLine_, "padding for " + std::to_string(padding_.size()) + " tables, the text has "
                                     + std::to_string(builder_.tableCount()));
        else
            builder_.keepPadding(std::move(padding_));
    }

    void refuse(std::size_t line, std::string reason) { refusals_.add(line, std::move(reason)); }

private:
    // The line's entry handed to the builder, else refused.
    void readEntry(std::string_view line, std::size_t number)
    {
        TableTextKey key;
        std::size_t tab = BareHashSize;
        // A bare 0xHASH, which ReadHashedKey takes as it is, with its TAB right after it: the
        // commonest line of a file without names, read without a search or a copy.
        std::optional<std::uint32_t> bareHash;
        if (hashed() && line.size() > BareHashSize && line[BareHashSize] == '\t')
            bareHash = HashOfSpelling(std::string_view(line.data(), BareHashSize));
        if (bareHash)
            key.hash = *bareHash;
        else if (!readKey(line, number, key, tab))
            return;
        const std::string_view text(line.data() + tab + 1, line.size() - tab - 1);
        // Without a game there is no map: the text is only checked.
        if (!decoder_) {
            std::u32string decoded;
            if (auto reason = DecodeTextFormUnits(text, decoded))
                refuse(number, "text: " + *reason);
            return;
        }
        bool wide = false;
        if (auto reason = builder_.addEntry(key, text, *decoder_, wide)) {
            refuse(number, "text: " + *reason);
            return;
        }
        if (wide && hashed() && bits_ == 8) {
            builder_.dropLastEntry();
            // Decoded again as units, to name the one that does not fit.
            std::u16string units;
            decoder_->decode(text, units);
            const auto unit = std::find_if(units.begin(), units.end(), [](char16_t u) { return u > 0xFF; });
            std::string spelled;
            AppendUnitEscape(spelled, *unit);
            refuse(number, "text: unit " + spelled + " does not fit the file's 8-bit units");
        }
    }

    // Any other key of the line into `key`, and where its TAB is; false when refused.
    bool readKey(std::string_view line, std::size_t number, TableTextKey& key, std::size_t& tab)
    {
        tab = line.find('\t');
        if (tab == std::string_view::npos) {
            refuse(number, "no TAB between key and text");
            return false;
        }
        if (hashed()) {
            if (!hashedKey(line.substr(0, tab), number, key))
                return false;
        } else if (auto reason = DecodeTextFormField(line.substr(0, tab), keyName_)) {
            refuse(number, "key: " + *reason);
            return false;
        } else if (keyName_.size() > MaxNameLength) {
            refuse(number, "key longer than " + std::to_string(MaxNameLength) + " bytes ("
                               + std::to_string(keyName_.size()) + ")");
            return false;
        } else {
            key.name = keyName_;
        }
        if (keyField_) {
            if (FieldName(*keyField_) != key.name)
                refuse(keyFieldLine_, "the key field does not read as the next entry's key");
            key.field = *keyField_;
            keyField_.reset();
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

    void table(const std::vector<std::string_view>& words, std::size_t number, TableRoom room)
    {
        endTable();
        if (builder_.tableCount() == TableTextFormMaxTables) {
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
        builder_.addTable(std::move(table), room);
    }

    // The key records: sorted by key, equal keys in their texts' order unless "@records" says.
    // Without it that is the writer's own order of the entries: nothing is kept for it to sort again.
    void endTable()
    {
        namedHashes_.clear();
        builder_.endTable();
        if (orders_.empty())
            return;
        const Game game = game_.value_or(Game::VC);
        std::vector<std::uint32_t> order = builder_.writtenRecordOrder();
        for (const RecordOrder& given : orders_) {
            TableFileEntry named{given.key};
            if (game == Game::SA)
                named.hash = HashOfSpelling(given.key);
            const auto is = [&](std::uint32_t e) { return builder_.isRecordOf(e, named); };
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
        builder_.keepRecordOrder(std::move(order));
        orders_.clear();
    }

    bool hashed() const { return game_ == Game::SA; }

    // NAME, 0xHASH or NAME 0xHASH: a name is hashed, a hash taken as it is, and both must agree.
    // Every name the parse keeps is one the writer takes: the file keeps only its hash.
    bool hashedKey(std::string_view column, std::size_t number, TableTextKey& key)
    {
        if (auto reason = ReadHashedKey(column, named_)) {
            refuse(number, std::move(*reason));
            return false;
        }
        const std::uint32_t hash = *named_.hash;
        key = {named_.key, {}, hash};
        if (named_.key.empty())
            return true;
        const auto [at, isNew] = namedHashes_.try_emplace(hash, NamedHash{number, named_.key});
        if (!isNew && at->second.name != named_.key) {
            std::string reason = "key: its hash " + HashSpelling(hash) + " is also that of \"";
            AppendTextFormField(reason, at->second.name);
            refuse(number,
                   reason + "\", line " + std::to_string(at->second.line) + "; the game finds only one");
            return false;
        }
        return true;
    }

    Builder& builder_;
    TextFormRefusals& refusals_;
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
    std::string keyName_;  // Vice City's and LCS's key of the entry being read, reused
    TableFileEntry named_; // San Andreas's likewise, where it is not a bare hash
};

template <typename Builder>
void ReadLines(std::string_view input, Reader<Builder>& reader)
{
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
        if (line.front() == '@')
            reader.directive(line, number,
                             line.starts_with("@table") ? RoomBeforeNextTable(input.substr(pos))
                                                        : TableRoom{});
        else
            reader.entry(line, number);
    }
    if (number == 0)
        reader.refuse(1, "empty input: no text form 2 header");
    reader.finish();
}

} // namespace

TableTextFormParse ParseTableTextForm(std::string_view input, const UnitCharMap* map)
{
    TableTextFormParse result;
    DocumentBuilder builder(result.file);
    Reader reader(builder, result.refusals, map);
    ReadLines(input, reader);
    return result;
}

StoredTableTextParse ParseStoredTableText(std::string_view input, const UnitCharMap* map)
{
    StoredTableTextParse result;
    StoredBuilder builder(result, input.size());
    Reader reader(builder, result.refusals, map);
    ReadLines(input, reader);
    return result;
}

} // namespace lexivane
