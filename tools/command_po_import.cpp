#include "tools/commands.h"

#include "lang/char_map.h"
#include "lang/gxt_write.h"
#include "lang/replace_file.h"
#include "lang/runtime_error.h"
#include "lang/whole_file.h"
#include "rules/key_rule.h"
#include "tools/gxt_input.h"
#include "tools/message_context.h"
#include "tools/output_file.h"
#include "tools/po_file.h"
#include "tools/table_commands.h"
#include "tools/table_text_form.h"
#include "tools/text_form.h"
#include "tools/tool_io.h"
#include "tools/translation_problems.h"

#include <algorithm>
#include <functional>
#include <unordered_map>
#include <unordered_set>

namespace lexivane {

namespace {

// A translated text as the language file stores it.
struct NewText {
    std::string key;
    std::u16string units;
};

// One entry written: BASE's, with its units as BASE holds them unless translated, or an added one.
struct OutEntry {
    std::string_view id;
    const GxtEntryView* base;  // null for an added entry
    const NewText* text;       // null for an entry not translated
};

class TranslatedEntries final : public GxtEntrySource {
public:
    explicit TranslatedEntries(std::vector<OutEntry> entries) : entries_(std::move(entries)) {}

    std::int32_t count() const override { return static_cast<std::int32_t>(entries_.size()); }
    std::string_view id(std::int32_t slot) const override { return at(slot).id; }
    // Slot 0 is empty, as in the editor's table.
    std::size_t textSize(std::int32_t slot) const override
    {
        if (slot == 0)
            return 0;
        const OutEntry& entry = at(slot);
        return entry.text ? entry.text->units.size() : entry.base->unitCount;
    }
    void writeText(std::int32_t slot, char* units) override
    {
        const OutEntry& entry = at(slot);
        if (entry.text)
            WriteUnits(entry.text->units, units);
        else
            std::copy(entry.base->units, entry.base->units + 2 * entry.base->unitCount, units);
    }

private:
    const OutEntry& at(std::int32_t slot) const { return entries_[static_cast<std::size_t>(slot - 1)]; }

    std::vector<OutEntry> entries_;
};

// BASE's entries in its order with the translations put in, the added ones after them; in a
// BASE whose keys ascend, as the game's lookup needs, each added key takes its place among them.
std::vector<OutEntry> OutEntries(const InputFile& base, const std::vector<NewText>& texts)
{
    std::vector<OutEntry> out;
    out.reserve(base.view.entries.size() + texts.size());
    std::unordered_map<std::string_view, std::size_t> firstSlot;
    for (const GxtEntryView& entry : base.view.entries) {
        firstSlot.try_emplace(entry.id(), out.size());
        out.push_back({entry.id(), &entry, nullptr});
    }
    const bool ascending = std::is_sorted(out.begin(), out.end(),
                                          [](const OutEntry& a, const OutEntry& b) { return a.id < b.id; });
    // Of a key given twice in BASE the first entry takes the translation, as show finds it.
    for (const NewText& text : texts) {
        if (const auto found = firstSlot.find(text.key); found != firstSlot.end())
            out[found->second].text = &text;
        else
            out.push_back({text.key, nullptr, &text});
    }
    if (ascending) {
        std::stable_sort(out.begin(), out.end(), [](const OutEntry& a, const OutEntry& b) { return a.id < b.id; });
    }
    return out;
}

// What the messages come to: the texts to put in, and every reason to refuse or warn.
struct Translations {
    std::vector<NewText> texts;
    std::vector<std::string> refusals;
    std::vector<std::string> warnings;
};

std::string Named(const std::string& context) { return "msgctxt \"" + context + "\": "; }

// A msgid or msgstr decoded.
struct DecodedText {
    std::string display;   // display characters, as compare takes them
    std::u16string wide;   // every unit when one has no display character, else empty
    std::u16string units;  // as the file stores them
};

// What the messages are put into: the one kind of file or the other.
struct PoBase {
    // The entry a message context names, as one string; the reason when it names none.
    std::function<std::optional<std::string>(std::string_view context, std::string& entry)> entryOf;
    std::function<bool(const std::string& entry)> holds;
    // Why an entry the base lacks cannot be added with --add; none when it can.
    std::function<std::optional<std::string>(const std::string& entry)> whyNotAdded;
    // The reason when the text does not decode or cannot be stored.
    std::function<std::optional<std::string>(std::string_view spelled, DecodedText& out)> decode;
};

// The placeholders and key names the translation changed, worded as compare words them.
void WarnOfMarkup(const std::string& context, const PoBase& base, const PoMessage& message,
                  const DecodedText& translation, Translations& out)
{
    DecodedText source;
    if (base.decode(message.source, source))
        return;
    const ComparedFile a{"msgid", {ComparedEntry{context, source.display, source.wide}}};
    const ComparedFile b{"msgstr", {ComparedEntry{context, translation.display, translation.wide}}};
    for (const FileFinding& found : CompareFiles(a, b)) {
        if (found.finding.kind == PlaceholdersDiffer || found.finding.kind == KeyNamesDiffer)
            out.warnings.push_back(Named(context) + found.finding.detail);
    }
}

Translations Translate(const PoCatalog& catalog, const PoBase& base, const Invocation& invocation)
{
    Translations out;
    std::unordered_map<std::string, bool> given;
    for (const PoMessage& message : catalog.messages) {
        std::string key;
        if (const auto reason = base.entryOf(message.context, key)) {
            out.refusals.push_back(Named(message.context) + *reason);
            continue;
        }
        if (!given.try_emplace(key, true).second) {
            out.refusals.push_back(Named(message.context) + "given twice");
            continue;
        }
        if (message.translation.empty())
            continue;
        if (message.fuzzy) {
            if (invocation.skipFuzzy)
                continue;
            out.warnings.push_back(Named(message.context) + "fuzzy, imported all the same (--skip-fuzzy leaves it out)");
        }
        DecodedText text;
        if (const auto reason = base.decode(message.translation, text)) {
            out.refusals.push_back(Named(message.context) + "msgstr: " + *reason);
            continue;
        }
        if (!base.holds(key)) {
            if (!invocation.add) {
                out.refusals.push_back(Named(message.context) + "the base file has no such key (--add adds it)");
                continue;
            }
            if (const auto reason = base.whyNotAdded(key)) {
                out.refusals.push_back(Named(message.context) + *reason);
                continue;
            }
        }
        WarnOfMarkup(message.context, base, message, text, out);
        out.texts.push_back({std::move(key), std::move(text.units)});
    }
    return out;
}

// The units of a display text in the file: mapped, and each \uHHHH unit in its stand-in's place.
std::u16string FileUnits(std::string_view display, std::u16string_view spelledUnits, bool mapped)
{
    const std::string file = mapped ? MapChars(display, MapToFile) : std::string(display);
    std::u16string units(file.size(), u'\0');
    for (std::size_t i = 0; i < file.size(); ++i)
        units[i] = !spelledUnits.empty() && spelledUnits[i] > 0xFF ? spelledUnits[i] : static_cast<unsigned char>(file[i]);
    return units;
}

PoBase OneTableBase(const InputFile& base, bool mapped, std::unordered_map<std::string_view, bool>& inBase)
{
    for (const GxtEntryView& entry : base.view.entries)
        inBase.try_emplace(entry.id(), true);
    return {
        .entryOf = [](std::string_view context, std::string& key) { return KeyOfContext(context, key); },
        .holds = [&inBase](const std::string& key) { return inBase.contains(key); },
        .whyNotAdded = [](const std::string& key) -> std::optional<std::string> {
            if (KeyIsRefused(JudgeKey(key)))
                return "a key that cannot be added";
            return std::nullopt;
        },
        .decode = [mapped](std::string_view spelled, DecodedText& out) -> std::optional<std::string> {
            if (auto reason = DecodeTextFormText(spelled, out.display, out.wide))
                return reason;
            if (const std::size_t at = mapped ? FirstUnstorable(out.display) : std::string::npos; at != std::string::npos)
                return "\"" + Windows1252ForMessage({&out.display[at], 1}) + "\" cannot be stored through the character map";
            out.units = FileUnits(out.display, out.wide, mapped);
            return std::nullopt;
        },
    };
}

// An entry of a file of tables as one string: its table, a 0 byte (which no name holds), its key.
std::string TableEntry(std::string_view table, std::string_view key)
{
    return std::string(table) + '\0' + std::string(key);
}

// The tables of a base and the entries they hold.
struct TablesInBase {
    std::unordered_set<std::string> tables;
    std::unordered_set<std::string> entries;
};

PoBase TablesBase(const TableFile& base, const UnitCharMap& map, TablesInBase& inBase)
{
    for (const TableFileTable& table : base.tables) {
        inBase.tables.insert(table.name);
        for (const TableFileEntry& entry : table.entries)
            inBase.entries.insert(TableEntry(table.name, entry.key));
    }
    return {
        .entryOf = [](std::string_view context, std::string& entry) -> std::optional<std::string> {
            std::string table;
            std::string key;
            if (auto reason = TableKeyOfContext(context, table, key))
                return reason;
            entry = TableEntry(table, key);
            return std::nullopt;
        },
        .holds = [&inBase](const std::string& entry) { return inBase.entries.contains(entry); },
        .whyNotAdded = [&inBase](const std::string& entry) -> std::optional<std::string> {
            const std::string table = entry.substr(0, entry.find('\0'));
            if (!inBase.tables.contains(table))
                return "the base file has no table " + TableContext(table) + " (--add adds keys, not tables)";
            if (KeyIsRefused(JudgeKey(entry.substr(table.size() + 1))))
                return "a key that cannot be added";
            return std::nullopt;
        },
        .decode = [&map](std::string_view spelled, DecodedText& out) -> std::optional<std::string> {
            if (auto reason = DecodeTableText(spelled, map, out.units))
                return reason;
            TableDisplayText(out.units, map, out.display, out.wide);
            return std::nullopt;
        },
    };
}

// BASE's tables with the translations put in: each in the first entry of its key in its
// table, an added key after the table's texts (the writer sorts the key records).
TableFile TranslatedTables(const TableFile& base, const std::vector<NewText>& texts)
{
    TableFile out = base;
    std::unordered_map<std::string, std::size_t> tables;
    std::unordered_map<std::string, std::pair<std::size_t, std::size_t>> slots;  // table, entry
    for (std::size_t t = 0; t < out.tables.size(); ++t) {
        const TableFileTable& table = out.tables[t];
        tables.try_emplace(table.name, t);
        for (std::size_t e = 0; e < table.entries.size(); ++e)
            slots.try_emplace(TableEntry(table.name, table.entries[e].key), t, e);
    }
    for (const NewText& text : texts) {
        if (const auto found = slots.find(text.key); found != slots.end()) {
            out.tables[found->second.first].entries[found->second.second].text = text.units;
            continue;
        }
        const std::size_t zero = text.key.find('\0');
        TableFileTable& table = out.tables[tables.at(text.key.substr(0, zero))];
        table.entries.push_back({text.key.substr(zero + 1), {}, text.units});
    }
    return out;
}

void ReportProblems(const std::string& poFile, const std::vector<PoProblem>& problems)
{
    for (const PoProblem& problem : problems) {
        std::string place = problem.file.value_or(poFile);
        if (problem.line)
            place += ":" + std::to_string(*problem.line);
        ReportError(place, (problem.error ? "" : "warning: ") + problem.message);
    }
}

} // namespace

namespace {

// Reports the refusals and warnings; false when one is refused.
bool TakeTranslations(const std::string& poFile, const Translations& translations)
{
    for (const std::string& refusal : translations.refusals)
        ReportError(poFile, refusal);
    if (!translations.refusals.empty()) {
        ReportError(poFile, "nothing written");
        return false;
    }
    for (const std::string& warning : translations.warnings)
        ReportError(poFile, "warning: " + warning);
    return true;
}

int ImportIntoTables(const PoCatalog& catalog, const std::string& poFile, const std::string& basePath,
                     const TableFile& base, const Invocation& invocation)
{
    const std::optional<UnitCharMap> map = SelectUnitCharMap(invocation, base.game);
    if (!map)
        return ExitFailure;
    TablesInBase inBase;
    const Translations translations = Translate(catalog, TablesBase(base, *map, inBase), invocation);
    if (!TakeTranslations(poFile, translations))
        return ExitFailure;
    const TableFile out = TranslatedTables(base, translations.texts);
    if (const auto fault = FindWriteFault(out)) {
        ReportError(poFile, DescribeTableFault(*fault) + "; nothing written");
        return ExitFailure;
    }
    const bool written = WriteOutput(invocation.operands[2], basePath,
                                     [&out](const ByteSink& sink) { WriteTableFileTo(out, sink); });
    return written ? ExitSuccess : ExitFailure;
}

int ImportIntoOneTable(const PoCatalog& catalog, const std::string& poFile, const std::string& basePath,
                       const InputFile& base, const Invocation& invocation)
{
    const std::string& target = invocation.operands[2];
    const CharMapChoice map = SelectCharMap(invocation);
    if (map == CharMapChoice::Failed)
        return ExitFailure;
    std::unordered_map<std::string_view, bool> inBase;
    const Translations translations
        = Translate(catalog, OneTableBase(base, map == CharMapChoice::Mapped, inBase), invocation);
    if (!TakeTranslations(poFile, translations))
        return ExitFailure;
    TranslatedEntries entries(OutEntries(base, translations.texts));
    if (const std::uint64_t size = WrittenGxtSize(entries); size > MaxInputSize) {
        ReportError(target, "the language file would be " + std::to_string(size) + " bytes (at most "
                                + std::to_string(MaxInputSize) + ")");
        return ExitFailure;
    }
    const bool written = WriteOutput(target, basePath, [&entries](const ByteSink& sink) { WriteGxtTo(entries, sink); });
    return written ? ExitSuccess : ExitFailure;
}

} // namespace

int RunPoImport(const Invocation& invocation)
{
    const std::string& poFile = invocation.operands[0];
    const std::string& basePath = invocation.operands[1];
    const std::string& target = invocation.operands[2];
    if (poFile != "-" && target != "-" && IsSameFile(poFile, target)) {
        ReportError(target, "is the same file as the input " + poFile + "; nothing written");
        return ExitFailure;
    }
    InputFile base;
    if (!ViewInputFile(basePath, base, invocation.game))
        return ExitFailure;
    const PoRead read = ReadPoFile(poFile);
    if (read.openError != 0) {
        ReportFailure(poFile, InOutErrorFromErrno(read.openError));
        return ExitFailure;
    }
    ReportProblems(poFile, read.problems);
    const bool broken = std::any_of(read.problems.begin(), read.problems.end(),
                                    [](const PoProblem& problem) { return problem.error; });
    if (read.failed || broken)
        return ExitFailure;

    // Every refusal is found before the target is touched.
    if (base.tables)
        return ImportIntoTables(read.catalog, poFile, basePath, *base.tables, invocation);
    return ImportIntoOneTable(read.catalog, poFile, basePath, base, invocation);
}

} // namespace lexivane
