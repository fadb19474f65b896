#include "tools/commands.h"

#include "lang/char_map.h"
#include "lang/gxt_write.h"
#include "lang/replace_file.h"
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

// BASE's entries, each untranslated one with its units as BASE holds them, then the added ones.
class TranslatedEntries final : public GxtEntrySource {
public:
    TranslatedEntries(const InputFile& base, const std::unordered_map<std::size_t, const NewText*>& replaced,
                      const std::vector<const NewText*>& added)
        : base_(base), replaced_(replaced), added_(added)
    {
    }

    std::int32_t count() const override
    {
        return static_cast<std::int32_t>(base_.view.entries.size() + added_.size());
    }
    std::string_view id(std::int32_t slot) const override
    {
        const std::size_t k = index(slot);
        return k < base_.view.entries.size() ? base_.view.entries[k].id() : std::string_view(added_[k - baseCount()]->key);
    }
    std::size_t textSize(std::int32_t slot) const override
    {
        if (slot == 0)
            return 0;
        const std::size_t k = index(slot);
        if (const NewText* text = newText(k))
            return text->units.size();
        return base_.view.entries[k].unitCount;
    }
    void writeText(std::int32_t slot, char* units) override
    {
        const std::size_t k = index(slot);
        if (const NewText* text = newText(k)) {
            WriteUnits(text->units, units);
            return;
        }
        const GxtEntryView& entry = base_.view.entries[k];
        std::copy(entry.units, entry.units + 2 * entry.unitCount, units);
    }

private:
    static std::size_t index(std::int32_t slot) { return static_cast<std::size_t>(slot - 1); }
    std::size_t baseCount() const { return base_.view.entries.size(); }
    const NewText* newText(std::size_t k) const
    {
        if (k >= baseCount())
            return added_[k - baseCount()];
        const auto found = replaced_.find(k);
        return found == replaced_.end() ? nullptr : found->second;
    }

    const InputFile& base_;
    const std::unordered_map<std::size_t, const NewText*>& replaced_;
    const std::vector<const NewText*>& added_;
};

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

    // Of a key given twice in BASE the first entry takes the translation, as show finds it.
    std::unordered_map<std::size_t, const NewText*> replaced;
    std::vector<const NewText*> added;
    std::unordered_map<std::string_view, std::size_t> firstSlot;
    for (std::size_t k = 0; k < base.view.entries.size(); ++k)
        firstSlot.try_emplace(base.view.entries[k].id(), k);
    for (const NewText& text : translations.texts) {
        if (const auto found = firstSlot.find(text.key); found != firstSlot.end())
            replaced.emplace(found->second, &text);
        else
            added.push_back(&text);
    }
    TranslatedEntries entries(base, replaced, added);
    if (const std::uint64_t size = WrittenGxtSize(entries); size > MaxInputSize) {
        ReportError(target, "the language file would be " + std::to_string(size) + " bytes (at most "
                                + std::to_string(MaxInputSize) + ")");
        return ExitFailure;
    }
    const bool written = WriteOutput(target, basePath, [&entries](const ByteSink& sink) { WriteGxtTo(entries, sink); });
    return written ? ExitSuccess : ExitFailure;
}

} // namespace lexivane
