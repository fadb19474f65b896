/*
 * Imports a PO catalog into a file of tables. TablesBase indexes the base file and wraps the index
 * in callbacks, through which Translate resolves each message to an entry string, asks whether the
 * base holds it and decodes its text. TranslatedTables then applies the resulting texts to a copy
 * of the base, which is checked and written. The entry string made by TableEntry is the common key
 * of all these steps, and the TablesInBase object carries what the callbacks learn over to the
 * last one.
 */
#include "tools/po_into_tables.h"

#include "lang/key_hash.h"
#include "rules/key_rule.h"
#include "tools/message_context.h"
#include "tools/output_file.h"
#include "tools/po_translation.h"
#include "tools/table_commands.h"
#include "tools/table_text_form.h"
#include "tools/tool_io.h"

#include <unordered_map>
#include <unordered_set>

namespace lexivane {

namespace {

// An entry of a file of tables as one string: its table, a 0 byte (which no name holds), its key.
std::string TableEntry(std::string_view table, std::string_view key)
{
    // The 0 byte keeps pairs apart that would run together: table AB with key C and table A with
    // key BC. Later steps split the string at its first 0 byte.
    return std::string(table) + '\0' + std::string(key);
}

// San Andreas's entry is matched by its hash, so that a name and a bare hash find the same one.
std::string EntryKey(Game game, const TableFileEntry& entry)
{
    // For San Andreas the second half of an entry string is therefore a spelled hash and never the
    // key's name.
    return game == Game::SA ? HashSpelling(EntryHash(entry)) : entry.key;
}

// The tables of a base and the entries they hold.
struct TablesInBase {
    std::unordered_set<std::string> tables;
    std::unordered_set<std::string> entries;
    // Filled by entryOf while the messages are resolved and read when keys are added, since the
    // entry string alone no longer has the name.
    std::unordered_map<std::string, TableFileEntry> namedKeys; // San Andreas: each context's key
};

// The callbacks keep references to `map` and `inBase`, so both must outlive the returned object.
PoBase TablesBase(const TableFile& base, const UnitCharMap& map, TablesInBase& inBase)
{
    for (const TableFileTable& table : base.tables) {
        inBase.tables.insert(table.name);
        for (const TableFileEntry& entry : table.entries)
            inBase.entries.insert(TableEntry(table.name, EntryKey(base.game, entry)));
    }
    const bool hashed = base.game == Game::SA;
    return {
        .entryOf = [hashed, &inBase](std::string_view context,
                                     std::string& entry) -> std::optional<std::string> {
            std::string table;
            if (hashed) {
                TableFileEntry key;
                if (auto reason = TableHashedKeyOfContext(context, table, key))
                    return reason;
                entry = TableEntry(table, EntryKey(Game::SA, key));
                // Contexts spelled NAME and 0xHASH for one hash give the same entry string, and
                // the one resolved last stays here.
                inBase.namedKeys.insert_or_assign(entry, std::move(key));
                return std::nullopt;
            }
            std::string key;
            if (auto reason = TableKeyOfContext(context, table, key))
                return reason;
            entry = TableEntry(table, key);
            return std::nullopt;
        },
        .holds = [&inBase](const std::string& entry) { return inBase.entries.contains(entry); },
        .whyNotAdded = [hashed, &inBase](const std::string& entry) -> std::optional<std::string> {
            // For MAIN, a 0 byte and INTRO this cuts out MAIN; the key then starts at 4 + 1 = 5.
            const std::string table = entry.substr(0, entry.find('\0'));
            if (!inBase.tables.contains(table))
                return "the base file has no table " + TableContext(table) + " (--add adds keys, not tables)";
            // Not asked for San Andreas, where this part of the string is a hash spelling and not
            // a key to judge.
            if (!hashed && KeyIsRefused(JudgeKey(entry.substr(table.size() + 1))))
                return "a key that cannot be added";
            return std::nullopt;
        },
        .decode = [&map, decoder = MappedTextDecoder(map)](std::string_view spelled,
                                                           DecodedText& out) -> std::optional<std::string> {
            if (auto reason = decoder.decode(spelled, out.units))
                return reason;
            // Works from the units just decoded, so it has to come after a successful decode.
            TableDisplayText(out.units, map, out.display, out.wide);
            return std::nullopt;
        },
    };
}

// BASE's tables with the translations put in: each in the first entry of its key in its
// table, an added key after the table's texts (the writer sorts the key records).
TableFile TranslatedTables(const TableFile& base, const std::vector<NewText>& texts,
                           const TablesInBase& inBase)
{
    // Starting from a full copy keeps every entry the catalog does not mention as it was.
    TableFile out = base;
    std::unordered_map<std::string, std::size_t> tables;
    // Positions and not pointers, because adding an entry may move a table's entries in memory.
    // New ones go to the end, so the positions stay right.
    std::unordered_map<std::string, std::pair<std::size_t, std::size_t>> slots; // table, entry
    for (std::size_t t = 0; t < out.tables.size(); ++t) {
        const TableFileTable& table = out.tables[t];
        // try_emplace leaves an existing element alone, here and for the slots: of two entries
        // with the same key at positions 1 and 4, position 1 stays.
        tables.try_emplace(table.name, t);
        for (std::size_t e = 0; e < table.entries.size(); ++e)
            slots.try_emplace(TableEntry(table.name, EntryKey(base.game, table.entries[e])), t, e);
    }
    for (const NewText& text : texts) {
        if (const auto found = slots.find(text.key); found != slots.end()) {
            out.tables[found->second.first].entries[found->second.second].text = text.units;
            continue;
        }
        const std::size_t zero = text.key.find('\0');
        // `at` throws for an unknown table, so a text that gets here must name a table of the
        // base, the condition whyNotAdded checks.
        TableFileTable& table = out.tables[tables.at(text.key.substr(0, zero))];
        if (const auto named = inBase.namedKeys.find(text.key); named != inBase.namedKeys.end()) {
            // Takes the key as the context gave it, name and hash, and adds only the text.
            TableFileEntry added = named->second;
            added.text = text.units;
            table.entries.push_back(std::move(added));
            continue;
        }
        table.entries.push_back({text.key.substr(zero + 1), {}, text.units});
    }
    return out;
}

} // namespace

int ImportPoIntoTables(const PoCatalog& catalog, const std::string& poFile, const std::string& basePath,
                       const TableFile& base, const Invocation& invocation)
{
    const std::optional<UnitCharMap> map = SelectUnitCharMap(invocation, base.game);
    if (!map)
        return ExitFailure;
    TablesInBase inBase;
    // Resolving the messages also fills inBase.namedKeys, so this must run before TranslatedTables
    // reads it.
    const Translations translations = Translate(catalog, TablesBase(base, *map, inBase), invocation);
    if (!ReportTranslations(poFile, translations))
        return ExitFailure;
    const TableFile out = TranslatedTables(base, translations.texts, inBase);
    // Checked before the output is opened, so a result that cannot be stored leaves OUT as it was.
    if (const auto fault = FindWriteFault(out)) {
        ReportError(poFile, DescribeTableFault(*fault) + "; nothing written");
        return ExitFailure;
    }
    // The base counts as the input here, so an OUT that is the same file as the base is refused.
    const bool written = WriteOutput(invocation.operands[2], basePath,
                                     [&out](const ByteSink& sink) { WriteCheckedTableFileTo(out, sink); });
    return written ? ExitSuccess : ExitFailure;
}

} // namespace lexivane
