/*
 * Turns a language file, and on request a second one holding its translation, into the bytes of a
 * PO file. RunPo reads the inputs, makes sure that both are files of tables or neither is, and
 * then takes one of two paths: TablesPo with MakeTableCatalog, or MakeCatalog. Both walk the
 * source and look each key up in an index of the translation, so the source alone decides which
 * messages exist and in what order. The catalog is turned into bytes in memory before the target
 * is written.
 */
#include "tools/commands.h"

#include "lang/key_hash.h"
#include "lang/replace_file.h"
#include "tools/gxt_input.h"
#include "tools/lost_bytes.h"
#include "tools/message_context.h"
#include "tools/output_file.h"
#include "tools/po_file.h"
#include "tools/table_commands.h"
#include "tools/table_text_form.h"
#include "tools/text_form.h"
#include "tools/tool_io.h"

#include <functional>
#include <unordered_map>
#include <unordered_set>

namespace lexivane {

namespace {

// An entry's text in display characters, spelled in the text form's notation.
std::string Spelled(const GxtEntryView& entry, bool mapped, LostBytes& lost)
{
    // These three are storage that the views below may point into, so they have to live until
    // AppendTextFormField has spelled the text out. The returned string stands on its own.
    std::string text;
    std::string buffer;
    std::u16string units;
    const std::string_view fileText = FileText(entry, text, units);
    // The text is noted as the file has it, before mapping. Without a map nothing is noted, so
    // lost has nothing to report.
    if (mapped)
        lost.note(entry.id(), fileText);
    std::string spelled;
    AppendTextFormField(spelled, ToDisplay(fileText, mapped, buffer), units);
    return spelled;
}

// Of a key given twice the first entry counts, as show finds it.
std::unordered_map<std::string_view, const GxtEntryView*> FirstEntries(const InputFile& file)
{
    // The keys are views and the values pointers, both into the file, so it has to outlive the map
    // and stay unchanged. try_emplace leaves a key that is already there alone: of the entries A,
    // B, A, the key A keeps pointing at the first.
    std::unordered_map<std::string_view, const GxtEntryView*> first;
    for (const GxtEntryView& entry : file.view.entries)
        first.try_emplace(entry.id(), &entry);
    return first;
}

// Each file's texts that the map would not bring back go to its own `lost`.
PoCatalog MakeCatalog(const InputFile& source, const InputFile* translation, bool mapped,
                      const Invocation& invocation, LostBytes& sourceLost, LostBytes& translationLost)
{
    PoCatalog catalog;
    catalog.language = invocation.language;
    const auto translated = translation ? FirstEntries(*translation)
                                        : std::unordered_map<std::string_view, const GxtEntryView*>();
    // Keys already given a message; a later entry with the same key is left out, so that no
    // msgctxt comes twice.
    std::unordered_set<std::string_view> seen;
    for (const GxtEntryView& entry : source.view.entries) {
        // An empty text has nothing to translate.
        if (entry.unitCount == 0 || !seen.insert(entry.id()).second)
            continue;
        // The translation starts empty, which is how a PO file marks a message as untranslated. It
        // stays so when the translation file lacks the key.
        PoMessage message{MessageContext(entry.id()), Spelled(entry, mapped, sourceLost), ""};
        if (const auto found = translated.find(entry.id()); found != translated.end()) {
            message.translation = Spelled(*found->second, mapped, translationLost);
            // Both sides are compared after spelling, in the same notation and through the same
            // map. The mark needs an entry in the translation file, so a message that is merely
            // missing there is not made fuzzy.
            message.fuzzy = invocation.fuzzySame && message.translation == message.source;
        }
        catalog.messages.push_back(std::move(message));
    }
    return catalog;
}

// What matches an entry with the translation's: its context, or San Andreas's table and hash, so
// that a file with names and one without match.
std::string MatchedEntry(const TableFile& file, std::string_view table, const TableFileEntry& entry)
{
    // The zero byte keeps the table's name and the hash apart. This string serves as a lookup key
    // within MakeTableCatalog; what the PO file shows comes from EntryContext.
    if (file.game == Game::SA)
        return std::string(table) + '\0' + HashSpelling(EntryHash(entry));
    return MessageContext(table, entry.key);
}

// The msgctxt written for an entry. It differs from MatchedEntry for San Andreas alone, where
// matching goes by hash while the context is left to HashedMessageContext.
std::string EntryContext(const TableFile& file, std::string_view table, const TableFileEntry& entry)
{
    return file.game == Game::SA ? HashedMessageContext(table, entry) : MessageContext(table, entry.key);
}

// A table file's texts are spelled through its map, which leaves none unspelled.
PoCatalog MakeTableCatalog(const TableFile& source, const TableFile* translation, const UnitCharMap& map,
                           const Invocation& invocation)
{
    PoCatalog catalog;
    catalog.language = invocation.language;
    const TableTextSpeller speller(map);
    // MatchedEntry builds a new string for each entry, so the index owns its keys instead of
    // viewing the file as FirstEntries does. The first entry of a key is kept here too.
    std::unordered_map<std::string, const TableFileEntry*> translated;
    if (translation)
        for (const TableFileTable& table : translation->tables)
            for (const TableFileEntry& entry : table.entries)
                translated.try_emplace(MatchedEntry(*translation, table.name, entry), &entry);
    std::unordered_set<std::string> seen;
    for (const TableFileTable& table : source.tables) {
        for (const TableFileEntry& entry : table.entries) {
            // The table's name is part of the match, so one key in two tables gives two messages,
            // each with the translation from the table of the same name.
            const std::string matched = MatchedEntry(source, table.name, entry);
            PoMessage message{EntryContext(source, table.name, entry), {}, {}};
            if (entry.text.empty() || !seen.insert(matched).second)
                continue;
            speller.append(message.source, entry.text);
            if (const auto found = translated.find(matched); found != translated.end()) {
                speller.append(message.translation, found->second->text);
                message.fuzzy = invocation.fuzzySame && message.translation == message.source;
            }
            catalog.messages.push_back(std::move(message));
        }
    }
    return catalog;
}

// The PO file's bytes, or none when the library refuses them (told on standard error).
std::optional<std::string> CatalogBytes(const std::string& target, const std::function<PoCatalog()>& make)
{
    // The catalog is built inside the try, which is why a function is passed and not a finished
    // catalog: an exception from building it is reported just like one from PoFileBytes.
    try {
        return PoFileBytes(make());
    } catch (const std::exception& error) {
        ReportError(target, error.what());
        return std::nullopt;
    }
}

int TablesPo(const std::string& sourcePath, const TableFile& source, const TableFile* translation,
             const std::string& target, const Invocation& invocation)
{
    // The map is chosen by the source's game and spells the translation's texts as well.
    const std::optional<UnitCharMap> map = SelectUnitCharMap(invocation, source.game);
    if (!map)
        return ExitFailure;
    const std::optional<std::string> bytes =
        CatalogBytes(target, [&] { return MakeTableCatalog(source, translation, *map, invocation); });
    // The bytes are complete before WriteOutput is called, so a refused catalog leaves the target
    // alone. The test of bytes has to come first, as the sink dereferences it.
    if (!bytes || !WriteOutput(target, sourcePath, [&bytes](const ByteSink& sink) { sink(*bytes); }))
        return ExitFailure;
    return ExitSuccess;
}

} // namespace

int RunPo(const Invocation& invocation)
{
    const std::string& sourcePath = invocation.operands[0];
    const std::string target = invocation.output.value_or("-");
    const bool hasTranslation = invocation.operands.size() > 1;
    // WriteOutput is told the source's path but not the translation's, so a target that is the
    // translation file has to be caught here, before anything is read. A target of '-' is standard
    // output and has no file to compare.
    if (hasTranslation && target != "-" && IsSameFile(invocation.operands[1], target)) {
        ReportError(target, "is the same file as the input " + invocation.operands[1] + "; nothing written");
        return ExitFailure;
    }
    InputFile source;
    InputFile translation;
    if (!ViewInputFile(sourcePath, source, invocation)
        || (hasTranslation && !ViewInputFile(invocation.operands[1], translation, invocation)))
        return ExitFailure;
    // The two kinds of file are indexed differently and cannot be matched with each other. This
    // check also makes it valid to dereference translation.tables below whenever source.tables is
    // set.
    if (hasTranslation && source.tables.has_value() != translation.tables.has_value()) {
        ReportError(invocation.operands[1],
                    source.tables ? "not a file of tables, as the source " + sourcePath + " is"
                                  : "a file of tables, which the source " + sourcePath + " is not");
        return ExitFailure;
    }
    if (source.tables)
        return TablesPo(sourcePath, *source.tables, hasTranslation ? &*translation.tables : nullptr, target,
                        invocation);

    // Reached for a file without tables; TablesPo selects its own map, by game.
    const CharMapChoice map = SelectCharMap(invocation);
    if (map == CharMapChoice::Failed)
        return ExitFailure;
    LostBytes sourceLost;
    LostBytes translationLost;
    const std::optional<std::string> bytes = CatalogBytes(target, [&] {
        return MakeCatalog(source, hasTranslation ? &translation : nullptr, map == CharMapChoice::Mapped,
                           invocation, sourceLost, translationLost);
    });
    if (!bytes || !WriteOutput(target, sourcePath, [&bytes](const ByteSink& sink) { sink(*bytes); }))
        return ExitFailure;
    // The warnings come after a successful write, so a run that fails reports just its failure.
    // Each names its own file and is given the number of entries in it.
    sourceLost.warn(sourcePath, source.view.entries.size());
    if (hasTranslation)
        translationLost.warn(invocation.operands[1], translation.view.entries.size());
    return ExitSuccess;
}

} // namespace lexivane
