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
#include "tools/text_form.h"
#include "tools/tool_io.h"
#include "tools/translation_problems.h"

#include <algorithm>
#include <unordered_map>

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

// The units of a display text in the file: mapped, and each \uHHHH unit in its stand-in's place.
std::u16string FileUnits(std::string_view display, std::u16string_view spelledUnits, bool mapped)
{
    const std::string file = mapped ? MapChars(display, MapToFile) : std::string(display);
    std::u16string units(file.size(), u'\0');
    for (std::size_t i = 0; i < file.size(); ++i)
        units[i] = !spelledUnits.empty() && spelledUnits[i] > 0xFF ? spelledUnits[i] : static_cast<unsigned char>(file[i]);
    return units;
}

// The placeholders and key names the translation changed, worded as compare words them.
void WarnOfMarkup(const std::string& context, std::string_view key, const PoMessage& message,
                  const std::string& translation, const std::u16string& translationUnits, Translations& out)
{
    ComparedEntry source{key, {}};
    if (DecodeTextFormText(message.source, source.text, source.units))
        return;
    const ComparedFile a{"msgid", {source}};
    const ComparedFile b{"msgstr", {ComparedEntry{key, translation, translationUnits}}};
    for (const FileFinding& found : CompareFiles(a, b)) {
        if (found.finding.kind == PlaceholdersDiffer || found.finding.kind == KeyNamesDiffer)
            out.warnings.push_back(Named(context) + found.finding.detail);
    }
}

Translations Translate(const PoCatalog& catalog, const InputFile& base, bool mapped, const Invocation& invocation)
{
    Translations out;
    std::unordered_map<std::string_view, bool> inBase;
    for (const GxtEntryView& entry : base.view.entries)
        inBase.try_emplace(entry.id(), true);
    std::unordered_map<std::string, bool> given;
    for (const PoMessage& message : catalog.messages) {
        std::string key;
        if (const auto reason = KeyOfContext(message.context, key)) {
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
        std::string text;
        std::u16string units;
        if (const auto reason = DecodeTextFormText(message.translation, text, units)) {
            out.refusals.push_back(Named(message.context) + "msgstr: " + *reason);
            continue;
        }
        if (const std::size_t at = mapped ? FirstUnstorable(text) : std::string::npos; at != std::string::npos) {
            out.refusals.push_back(Named(message.context) + "msgstr: \"" + Windows1252ForMessage({&text[at], 1})
                                   + "\" cannot be stored through the character map");
            continue;
        }
        if (!inBase.contains(key)) {
            if (!invocation.add) {
                out.refusals.push_back(Named(message.context) + "the base file has no such key (--add adds it)");
                continue;
            }
            if (KeyIsRefused(JudgeKey(key))) {
                out.refusals.push_back(Named(message.context) + "a key that cannot be added");
                continue;
            }
        }
        WarnOfMarkup(message.context, key, message, text, units, out);
        out.texts.push_back({std::move(key), FileUnits(text, units, mapped)});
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

int RunPoImport(const Invocation& invocation)
{
    const std::string& poFile = invocation.operands[0];
    const std::string& basePath = invocation.operands[1];
    const std::string& target = invocation.operands[2];
    const CharMapChoice map = SelectCharMap(invocation);
    if (map == CharMapChoice::Failed)
        return ExitFailure;
    if (poFile != "-" && target != "-" && IsSameFile(poFile, target)) {
        ReportError(target, "is the same file as the input " + poFile + "; nothing written");
        return ExitFailure;
    }
    InputFile base;
    if (!ViewInputFile(basePath, base))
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

    // Every refusal is found here, before the target is touched.
    const Translations translations = Translate(read.catalog, base, map == CharMapChoice::Mapped, invocation);
    for (const std::string& refusal : translations.refusals)
        ReportError(poFile, refusal);
    if (!translations.refusals.empty()) {
        ReportError(poFile, "nothing written");
        return ExitFailure;
    }
    for (const std::string& warning : translations.warnings)
        ReportError(poFile, "warning: " + warning);

    TranslatedEntries entries(OutEntries(base, translations.texts));
    if (const std::uint64_t size = WrittenGxtSize(entries); size > MaxInputSize) {
        ReportError(target, "the language file would be " + std::to_string(size) + " bytes (at most "
                                + std::to_string(MaxInputSize) + ")");
        return ExitFailure;
    }
    const bool written = WriteOutput(target, basePath, [&entries](const ByteSink& sink) { WriteGxtTo(entries, sink); });
    return written ? ExitSuccess : ExitFailure;
}

} // namespace lexivane
