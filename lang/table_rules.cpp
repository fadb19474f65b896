/*
 * Checks a parsed text-table file against the limits of the game it belongs to and turns each
 * problem into a TableFinding that can be put into words. CheckTableFile starts with the number of
 * tables, goes on to each table's name and size, and then runs the key and text checks table by
 * table, appending to one shared list. Checks inside a text run as collectors that ScanGameTags
 * calls back, and their findings leave table and key blank for CheckKeys to fill in.
 * DescribeTableFinding takes a finished finding and reads value, limit, other and tag according to
 * its kind.
 */
#include "lang/table_rules.h"

#include "lang/entry_reference.h"
#include "lang/game_tag_grammar.h"
#include "lang/key_hash.h"
#include "lang/message_text.h"

#include <optional>
#include <unordered_map>
#include <unordered_set>

namespace lexivane {

namespace {

constexpr char16_t Tilde = u'~';

} // namespace

// A letter is known if it stands in the list, after folding to lower case where the game's list
// asks for that. With San Andreas's list `H` becomes `h` and is found.
bool IsKnownTagLetter(const TagLetters& known, char16_t c)
{
    // `L` is left as it is because the folding list holds `l` but not `L`; folded, it would
    // wrongly pass as known.
    if (known.caseFolded && c >= u'A' && c <= u'Z' && c != u'L')
        c = static_cast<char16_t>(c - u'A' + u'a');
    return known.letters.find(c) != std::u16string_view::npos;
}

namespace {

// Fills in only kind, table and key; the caller sets value, limit and other where the kind uses
// them.
TableFinding Found(TableFindingKind kind, const std::string& table, std::string key = {})
{
    TableFinding finding{kind, table, std::move(key)};
    return finding;
}

// `order` holds indices into table.entries in record order, so neighbours here are neighbours as
// written, not as stored in entries. Each key is compared only with the one before it: for A, C,
// B, D just B is reported, with C as the other key. Equal neighbours raise no UnsortedKey.
void CheckNamedKeys(const TableFileTable& table, const std::vector<std::uint32_t>& order,
                    std::vector<TableFinding>& findings)
{
    for (std::size_t r = 0; r < order.size(); ++r) {
        const TableFileEntry& entry = table.entries[order[r]];
        // The game's search compares as strcmp does: unsigned bytes.
        if (r > 0 && entry.key < table.entries[order[r - 1]].key) {
            TableFinding finding = Found(TableFindingKind::UnsortedKey, table.name, entry.key);
            finding.other = table.entries[order[r - 1]].key;
            findings.push_back(std::move(finding));
        }
        if (entry.key.size() > MaxNameLength) {
            TableFinding finding = Found(TableFindingKind::KeyTooLong, table.name, entry.key);
            finding.value = entry.key.size();
            finding.limit = MaxNameLength;
            findings.push_back(std::move(finding));
        }
    }
}

// San Andreas searches the records by unsigned hash; a name it cannot look up is never found,
// and of the records of one hash, by name or by hash alone, it finds one. Records out of order
// may hold the hash apart.
void CheckHashedKeys(const TableFileTable& table, const std::vector<std::uint32_t>& order,
                     std::vector<TableFinding>& findings)
{
    std::unordered_map<std::uint32_t, std::uint32_t> firstOfHash; // record index by hash
    for (std::size_t r = 0; r < order.size(); ++r) {
        const TableFileEntry& entry = table.entries[order[r]];
        // The comparison below is on unsigned 32-bit values, so a hash with its top bit set sorts
        // after the smaller ones rather than before them as a negative number.
        const std::uint32_t hash = EntryHash(entry);
        if (r > 0) {
            const TableFileEntry& before = table.entries[order[r - 1]];
            const std::uint32_t previous = EntryHash(before);
            if (hash < previous) {
                TableFinding finding = Found(TableFindingKind::UnsortedKey, table.name, KeyShown(entry));
                finding.other = KeyShown(before);
                finding.value = hash;
                findings.push_back(std::move(finding));
            }
        }
        // The map keeps the entry index of the first record with a hash, and try_emplace leaves it
        // alone on a repeat, so a third record is also reported against the first. Comparing
        // neighbours would not be enough: for hashes 5, 9, 5 the last is both out of order and a
        // sharer of the first one's hash.
        const auto [first, isNew] = firstOfHash.try_emplace(hash, order[r]);
        if (!isNew) {
            TableFinding finding = Found(TableFindingKind::SharedHash, table.name, KeyShown(entry));
            finding.other = KeyShown(table.entries[first->second]);
            finding.value = hash;
            findings.push_back(std::move(finding));
        }
        // An entry known by its hash alone may have an empty key; without a hash, an empty key is
        // reported. A leading space is reported in both cases.
        if ((!entry.hash && entry.key.empty()) || entry.key.starts_with(' '))
            findings.push_back(Found(TableFindingKind::UnusableKeyName, table.name, entry.key));
    }
}

// Each key a reference of `text` draws that `referable` lacks, with where its name stands.
void FindMissingReferences(std::u16string_view text, Game game,
                           const std::unordered_set<std::string>& referable,
                           std::vector<TableFinding>& findings)
{
    struct Collector {
        std::u16string_view text;
        const std::unordered_set<std::string>& referable;
        std::vector<TableFinding>& findings;
        void tag(char16_t, std::size_t) {}
        // The name is the half-open range from start to end in `text`. Names that IsSpacedKeyName
        // turns down are not looked up at all.
        void keyName(std::size_t start, std::size_t end)
        {
            if (!IsSpacedKeyName(text, start))
                return;
            std::string name;
            // The cast below drops the high byte, so 0x0141 would turn into `A` and might match a
            // real key; the flag makes such a name count as missing whatever it was cut down to.
            bool spelled = true; // a unit beyond one byte matches no key
            for (std::size_t i = start; i < end; ++i) {
                spelled = spelled && text[i] <= 0xFF;
                name += static_cast<char>(text[i]);
            }
            // One name can stand for several keys, and each one missing gets its own finding at
            // the same position. The key is moved out only after the lookup has used it.
            for (std::string& key : ReferencedKeys(name)) {
                if (spelled && referable.contains(key))
                    continue;
                TableFinding finding{TableFindingKind::MissingReference};
                finding.value = start;
                finding.other = std::move(key);
                findings.push_back(std::move(finding));
            }
        }
        void keyWithoutName() {}
        void unclosed(std::size_t) {}
    };
    Collector collector{text, referable, findings};
    ScanGameTags(text, game, collector);
}

// A null `referable` skips the reference check; an empty set does not, and would make each key
// looked up a missing one.
void CheckKeys(const TableFileTable& table, Game game, const std::unordered_set<std::string>* referable,
               std::vector<TableFinding>& findings)
{
    if (table.entries.size() > SearchableKeys) {
        TableFinding finding = Found(TableFindingKind::KeysBeyondSearch, table.name);
        finding.value = table.entries.size();
        finding.limit = SearchableKeys;
        findings.push_back(std::move(finding));
    }
    // Sorting is judged on the record order, while the texts further down are checked in the order
    // of entries.
    const std::vector<std::uint32_t> order = KeptRecordOrder(table);
    if (game == Game::SA) {
        CheckHashedKeys(table, order, findings);
    } else {
        CheckNamedKeys(table, order, findings);
    }
    for (const TableFileEntry& entry : table.entries) {
        // Marks where this entry's findings begin, so that the loop below stamps table and key on
        // those alone. If the list holds 3 findings and the entry adds 2, indices 3 and 4 are
        // stamped and the earlier ones keep their own names.
        const std::size_t first = findings.size();
        for (TableFinding& finding : FindTagProblems(entry.text, game, entry.key))
            findings.push_back(std::move(finding));
        if (referable)
            FindMissingReferences(entry.text, game, *referable, findings);
        for (std::size_t f = first; f < findings.size(); ++f) {
            findings[f].table = table.name;
            findings[f].key = KeyShown(entry);
        }
    }
}

} // namespace

// `key` matters only for LCS, where an entry that may be referenced is allowed four more letters,
// `X`, `T`, `O` and `S`. Only San Andreas folds case; in the other lists `b` and `B` are separate
// letters and each must be listed. A game outside the switch gets an empty list, so no letter is
// known.
TagLetters KnownTagLetters(Game game, std::string_view key)
{
    switch (game) {
    case Game::III: return {u"bghlprwyn1ak", false};
    case Game::VC: return {u"bghlopqrtwxyBfn1ak", false};
    case Game::LCS:
        if (MayBeReferenced(key))
            return {u"bghlopqrtwxyYBfn1akXTOS", false};
        return {u"bghlopqrtwxyYBfn1ak", false};
    case Game::SA: return {u"bghlopqrstwxyzn<>udmjvack1", true};
    }
    return {};
}

// Positions are zero-based offsets into `text`. Table and key stay blank, so a caller that gathers
// findings of several entries has to add them, as CheckKeys does.
std::vector<TableFinding> FindTagProblems(std::u16string_view text, Game game, std::string_view key)
{
    struct Collector {
        TagLetters known;
        std::vector<TableFinding> findings{};
        void tag(char16_t letter, std::size_t at)
        {
            // A tilde reported as the letter is accepted here because no game's list contains it.
            if (letter == Tilde || IsKnownTagLetter(known, letter))
                return;
            TableFinding finding{TableFindingKind::UnknownTag};
            finding.value = at;
            finding.tag = letter;
            findings.push_back(std::move(finding));
        }
        void keyName(std::size_t, std::size_t) {}
        void keyWithoutName() {}
        void unclosed(std::size_t at)
        {
            TableFinding finding{TableFindingKind::UnclosedTag};
            finding.value = at;
            findings.push_back(std::move(finding));
        }
    };
    Collector collector{KnownTagLetters(game, key)};
    ScanGameTags(text, game, collector);
    // A member of a local object is not moved implicitly on return; without std::move the vector
    // would be copied.
    return std::move(collector.findings);
}

// Findings come in a fixed order: the file's table count, then names and empty tables, then keys
// and texts table by table.
std::vector<TableFinding> CheckTableFile(const TableFile& file)
{
    std::vector<TableFinding> findings;
    if (file.tables.size() > TableLimit(file.game)) {
        TableFinding finding{TableFindingKind::TooManyTables};
        finding.value = file.tables.size();
        finding.limit = TableLimit(file.game);
        findings.push_back(std::move(finding));
    }
    for (std::size_t t = 0; t < file.tables.size(); ++t) {
        const TableFileTable& table = file.tables[t];
        if (table.name.size() > MaxNameLength) {
            TableFinding finding = Found(TableFindingKind::NameTooLong, table.name);
            finding.value = table.name.size();
            finding.limit = MaxNameLength;
            findings.push_back(std::move(finding));
        }
        if (table.entries.empty())
            findings.push_back(Found(TableFindingKind::EmptyTable, table.name));
        // Only later tables are compared, since the order in the file decides which one is loaded.
        // One table can give several findings, one for each later name it shadows.
        for (std::size_t later = t + 1; later < file.tables.size(); ++later) {
            if (LoadedInsteadOf(table.name, file.tables[later].name)) {
                TableFinding finding = Found(TableFindingKind::TableNamePrefix, table.name);
                finding.other = file.tables[later].name;
                finding.value = later;
                findings.push_back(std::move(finding));
            }
        }
    }
    // Built once for the whole file, as references in any table are checked against the same set.
    // It stays unset for games whose key tags do not refer to entries, which becomes the null
    // pointer below.
    std::optional<std::unordered_set<std::string>> referable;
    if (KeyTagsReferToEntries(file.game))
        referable = ReferableKeys(file);
    for (const TableFileTable& table : file.tables)
        CheckKeys(table, file.game, referable ? &*referable : nullptr, findings);
    return findings;
}

namespace {

// Appended piece by piece: GCC 12 misreads a chain of operator+ on strings in Release.
std::string Quoted(std::string_view bytes)
{
    std::string quoted = "\"";
    quoted += Windows1252ForMessage(bytes);
    quoted += '"';
    return quoted;
}

// Units up to 0xFF are shown as a Windows-1252 byte, larger ones as an escape; cast to one byte,
// 0x0142 would be shown as `B`.
std::string TagCharacter(char16_t c)
{
    std::string out;
    if (c > 0xFF)
        AppendUnitEscape(out, c);
    else
        out = Windows1252ForMessage(std::string(1, static_cast<char>(c)));
    return out;
}

} // namespace

// What value means depends on the kind: a count, a length, a hash or a zero-based position.
// Positions are printed plus one, so a tag at offset 0 is at character 1.
std::string DescribeTableFinding(const TableFinding& f)
{
    const std::string value = std::to_string(f.value);
    const std::string limit = std::to_string(f.limit);
    switch (f.kind) {
    case TableFindingKind::TooManyTables:
        return value + " tables; the game loads " + limit + " and more overwrite its memory";
    case TableFindingKind::EmptyTable: return "a table without keys; the game never finishes loading it";
    case TableFindingKind::TableNamePrefix:
        return "the name starts the later table " + Quoted(f.other) + "'s, which loads this table instead";
    case TableFindingKind::NameTooLong:
        return "table name of " + value + " characters; the game reads at most " + limit;
    case TableFindingKind::KeysBeyondSearch:
        return value + " keys; the game's search reaches only the first " + limit;
    case TableFindingKind::UnsortedKey:
        return "key not in ascending order, after " + Quoted(f.other) + "; the game's search may miss it";
    case TableFindingKind::KeyTooLong:
        return "key of " + value + " characters; the game needs a zero byte within the 8 and never finds it";
    case TableFindingKind::SharedHash:
        // The value was stored from a 32-bit hash, so the cast back loses nothing.
        return "the hash " + HashSpelling(static_cast<std::uint32_t>(f.value)) + " is also that of "
               + Quoted(f.other) + "; the game finds only one of them";
    case TableFindingKind::UnusableKeyName:
        return "a key name that is empty or starts with a space; the game never looks it up";
    case TableFindingKind::UnknownTag:
        return "tag \"~" + TagCharacter(f.tag) + "\" at character " + std::to_string(f.value + 1)
               + " is not one the game knows; it draws nothing";
    case TableFindingKind::UnclosedTag:
        return "the \"~\" at character " + std::to_string(f.value + 1)
               + " is never closed; the game reads on past the text";
    case TableFindingKind::MissingReference:
        return "the reference at character " + std::to_string(f.value + 1) + " draws the entry "
               + Quoted(f.other)
               + " for one controller setup, which MAIN does not hold; the game finds no text for it";
    }
    // Reached only by a kind that has no case above, which gives an empty description.
    return {};
}

} // namespace lexivane
