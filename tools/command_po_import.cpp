/*
 * Puts the translations of a PO file into a copy of BASE and writes the result as a language file.
 * RunPoImport reads BASE and the PO file, reports the PO file's problems, and passes a file of
 * tables to ImportPoIntoTables. For another file, Translate checks the messages through the
 * callbacks of OneTableBase, OutEntries merges the accepted texts with BASE's entries, and
 * TranslatedEntries feeds them to the writer. The merged entries hold pointers into BASE and the
 * translations, so both have to stay alive until the writing is done.
 */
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
#include "tools/po_into_tables.h"
#include "tools/po_translation.h"
#include "tools/table_commands.h"
#include "tools/text_form.h"
#include "tools/tool_io.h"

#include <algorithm>
#include <unordered_map>

namespace lexivane {

namespace {

// One entry written: BASE's, with its units as BASE holds them unless translated, or an added one.
struct OutEntry {
    // A view of the key, held by BASE's entry or by the NewText of an added one. At least one of
    // the two pointers below is set, and text wins when both are.
    std::string_view id;
    const GxtEntryView* base; // null for an added entry
    const NewText* text;      // null for an entry not translated
};

// Hands the merged list to the GXT writer without copying texts. Slots count from 1, so slot 1 is
// entries_[0] and slot n the last of n entries. id and writeText need a slot in that range;
// textSize alone takes slot 0 as well.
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
        // The size is in units, not bytes. A text of 5 units makes writeText fill 10 bytes, so the
        // caller's buffer needs twice this number.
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
    // Positions in out, counted from 0, not the slots of TranslatedEntries. They hold while the
    // loops below run, since entries are only appended until the sort.
    std::unordered_map<std::string_view, std::size_t> firstSlot;
    for (const GxtEntryView& entry : base.view.entries) {
        firstSlot.try_emplace(entry.id(), out.size());
        out.push_back({entry.id(), &entry, nullptr});
    }
    // Judged before any key is added, as the added ones go to the end and would spoil the answer.
    // Equal neighbours still count as ascending.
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
        // With BASE A, C and an added B, the list A, C, B becomes A, B, C. With BASE C, A it stays
        // C, A, B. The sort is stable so that entries with equal keys keep BASE's order.
        std::stable_sort(out.begin(), out.end(),
                         [](const OutEntry& a, const OutEntry& b) { return a.id < b.id; });
    }
    return out;
}

// The units of a display text in the file: mapped, and each \uHHHH unit in its stand-in's place.
std::u16string FileUnits(std::string_view display, std::u16string_view spelledUnits, bool mapped)
{
    // Mapping has to keep the length, since unit i is taken from file[i] or spelledUnits[i]. A
    // non-empty spelledUnits therefore needs a unit for each byte of the display text.
    const std::string file = mapped ? MapChars(display, MapToFile) : std::string(display);
    std::u16string units(file.size(), u'\0');
    // A unit above 0xFF is taken unmapped. The cast keeps a byte such as 0xE9 at 0x00E9; through a
    // signed char it would become 0xFFE9.
    for (std::size_t i = 0; i < file.size(); ++i)
        units[i] = !spelledUnits.empty() && spelledUnits[i] > 0xFF ? spelledUnits[i]
                                                                   : static_cast<unsigned char>(file[i]);
    return units;
}

// The callbacks by which Translate asks about a base without tables. The one for holds keeps a
// reference to inBase, so the caller owns that map and must keep it alive as long as the result.
// Its keys are views into base, and its bool values carry no meaning: being present is what
// counts. whyNotAdded and decode return a reason for refusal, or nothing when all is well.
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
            // This has to come before FileUnits, which has no way to report a character that the
            // map cannot store. Without a map the test is skipped.
            if (const std::size_t at = mapped ? FirstUnstorable(out.display) : std::string::npos;
                at != std::string::npos) {
                // Piece by piece: GCC 12 warns wrongly about a chain of + on strings in Release.
                std::string reason = "\"";
                reason += Windows1252ForMessage({&out.display[at], 1});
                reason += "\" cannot be stored through the character map";
                return reason;
            }
            out.units = FileUnits(out.display, out.wide, mapped);
            return std::nullopt;
        },
    };
}

// Builds a place such as de.po:12, or just the file when no line is known; a problem that names
// its own file is put under that one. Warnings take the same road as errors, and it is RunPoImport
// that tells them apart.
void ReportProblems(const std::string& poFile, const std::vector<PoProblem>& problems)
{
    for (const PoProblem& problem : problems) {
        std::string place = problem.file.value_or(poFile);
        if (problem.line) {
            place += ':';
            place += std::to_string(*problem.line);
        }
        std::string message = problem.error ? "" : "warning: ";
        message += problem.message;
        ReportError(place, message);
    }
}

int ImportIntoOneTable(const PoCatalog& catalog, const std::string& poFile, const std::string& basePath,
                       const InputFile& base, const Invocation& invocation)
{
    const std::string& target = invocation.operands[2];
    const CharMapChoice map = SelectCharMap(invocation);
    if (map == CharMapChoice::Failed)
        return ExitFailure;
    std::unordered_map<std::string_view, bool> inBase;
    // inBase is filled while the arguments are evaluated, so it is complete by the time Translate
    // runs.
    const Translations translations =
        Translate(catalog, OneTableBase(base, map == CharMapChoice::Mapped, inBase), invocation);
    if (!ReportTranslations(poFile, translations))
        return ExitFailure;
    TranslatedEntries entries(OutEntries(base, translations.texts));
    // The size is worked out from the entries alone, so a file that is too large is refused before
    // the target is opened.
    if (const std::uint64_t size = WrittenGxtSize(entries); size > MaxInputSize) {
        ReportError(target, "the language file would be " + std::to_string(size) + " bytes (at most "
                                + std::to_string(MaxInputSize) + ")");
        return ExitFailure;
    }
    const bool written =
        WriteOutput(target, basePath, [&entries](const ByteSink& sink) { WriteGxtTo(entries, sink); });
    return written ? ExitSuccess : ExitFailure;
}

} // namespace

int RunPoImport(const Invocation& invocation)
{
    const std::string& poFile = invocation.operands[0];
    const std::string& basePath = invocation.operands[1];
    const std::string& target = invocation.operands[2];
    // WriteOutput is given BASE's path, so a target that is the PO file has to be caught here. '-'
    // names a standard stream, not a file.
    if (poFile != "-" && target != "-" && IsSameFile(poFile, target)) {
        ReportError(target, "is the same file as the input " + poFile + "; nothing written");
        return ExitFailure;
    }
    InputFile base;
    if (!ViewInputFile(basePath, base, invocation))
        return ExitFailure;
    const PoRead read = ReadPoFile(poFile);
    if (read.openError != 0) {
        ReportFailure(poFile, InOutErrorFromErrno(read.openError));
        return ExitFailure;
    }
    ReportProblems(poFile, read.problems);
    // All problems have been reported by now; one error is enough to stop, while warnings alone
    // let the import go on.
    const bool broken = std::any_of(read.problems.begin(), read.problems.end(),
                                    [](const PoProblem& problem) { return problem.error; });
    if (read.failed || broken)
        return ExitFailure;

    // Every refusal is found before the target is touched.
    if (base.tables)
        return ImportPoIntoTables(read.catalog, poFile, basePath, *base.tables, invocation);
    return ImportIntoOneTable(read.catalog, poFile, basePath, base, invocation);
}

} // namespace lexivane
