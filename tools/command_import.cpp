#include "tools/commands.h"

#include "lang/char_map.h"
#include "lang/entry_table.h"
#include "lang/gxt_write.h"
#include "lang/message_text.h"
#include "lang/runtime_error.h"
#include "lang/whole_file.h"
#include "rules/key_rule.h"
#include "tools/csv_text_form.h"
#include "tools/game_problems.h"
#include "tools/gxt_input.h"
#include "tools/output_file.h"
#include "tools/table_commands.h"
#include "tools/table_csv.h"
#include "tools/table_text_form.h"
#include "tools/text_form.h"
#include "tools/tool_io.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <unistd.h>
#include <unordered_map>
#include <vector>

namespace lexivane {

namespace {

// The keys imported are GTA III's.
constexpr Game ImportedGame = Game::III;

// The text form's entries written straight from the lines they were read from: each text is
// decoded (and mapped) only as it is written, and the entry table is not filled.
class TextFormEntries final : public GxtEntrySource {
public:
    TextFormEntries(const std::vector<TextFormSpan>& spans, bool mapped) : spans_(spans), mapped_(mapped) {}

    std::int32_t count() const override { return static_cast<std::int32_t>(spans_.size()); }
    std::string_view id(std::int32_t slot) const override { return at(slot).id(); }
    // Slot 0 is empty, as in the editor's table.
    std::size_t textSize(std::int32_t slot) const override { return slot == 0 ? 0 : at(slot).textSize; }
    void writeText(std::int32_t slot, char* units) override
    {
        if (!mapped_) {
            WriteSpanUnits(at(slot), units);
            return;
        }
        const TextFormSpan& span = at(slot);
        WriteUnits(MapChars(SpanText(span, decoded_), MapToFile), units);
        if (span.wideUnits == 0)
            return;
        // A unit written \uHHHH is never mapped: it replaces its stand-in's mapped byte.
        const std::u16string spelled = SpanUnits(span);
        for (std::size_t i = 0; i < spelled.size(); ++i) {
            if (spelled[i] > 0xFF)
                WriteUnits(std::u16string_view(&spelled[i], 1), units + 2 * i);
        }
    }

private:
    const TextFormSpan& at(std::int32_t slot) const { return spans_[static_cast<std::size_t>(slot - 1)]; }

    const std::vector<TextFormSpan>& spans_;
    bool mapped_;
    std::string decoded_;
};

// Why the map cannot store the display character: the file byte it goes to ends a text, or
// reads back as another character.
std::string UnstorableReason(char display)
{
    const std::string file = MapChars(std::string_view(&display, 1), MapToFile);
    std::string reason =
        "text: \"" + Windows1252ForMessage({&display, 1}) + "\" cannot be stored through the character map: ";
    if (file[0] == '\0')
        return reason + "it maps to byte 0, which ends a text";
    return reason + "it reads back as \"" + Windows1252ForMessage(MapChars(file, MapToDisplay)) + "\"";
}

// Every line whose text the map would change, with its first such character.
void RefuseUnstorableTexts(const std::vector<TextFormSpan>& entries, TextFormRefusals& refusals)
{
    std::string buffer;
    for (const TextFormSpan& entry : entries) {
        const std::string_view text = SpanText(entry, buffer);
        const std::size_t at = FirstUnstorable(text);
        if (at != std::string_view::npos)
            refusals.add(entry.line, UnstorableReason(text[at]));
    }
}

// The game finds only one entry of an identifier.
void RefuseDuplicateIdentifiers(const std::vector<TextFormSpan>& entries, TextFormRefusals& refusals)
{
    const auto refuse = [&refusals](const TextFormSpan& entry, std::size_t firstLine) {
        std::string reason = "duplicate identifier \"";
        AppendTextFormField(reason, entry.id());
        refusals.add(entry.line, reason + "\", also line " + std::to_string(firstLine));
    };
    const auto byIdentifier = [](const TextFormSpan& a, const TextFormSpan& b) { return a.id() < b.id(); };
    // An exported file is in the table's order, where the same identifiers stand side by side.
    if (std::is_sorted(entries.begin(), entries.end(), byIdentifier)) {
        std::size_t first = 0;
        for (std::size_t k = 1; k < entries.size(); ++k) {
            if (entries[k].id() == entries[first].id())
                refuse(entries[k], entries[first].line);
            else
                first = k;
        }
        return;
    }
    std::unordered_map<std::string_view, std::size_t> firstLine;
    firstLine.reserve(entries.size());
    for (const TextFormSpan& entry : entries) {
        const auto [first, isNew] = firstLine.try_emplace(entry.id(), entry.line);
        if (!isNew)
            refuse(entry, first->second);
    }
}

// Each identifier by the key rule: one that no one could type or see is refused, the others
// that the game never asks for are warned about.
void JudgeIdentifiers(const std::vector<TextFormSpan>& entries, TextFormRefusals& refusals,
                      TextFormRefusals& warnings)
{
    for (const TextFormSpan& entry : entries) {
        const std::optional<GameFinding> finding = FindKeyFinding(entry.id());
        if (!finding)
            continue;
        std::string reason = "identifier \"";
        AppendTextFormField(reason, entry.id());
        reason += "\": " + ProblemOf(ImportedGame, *finding).detail;
        (KeyIsRefused(JudgeKey(entry.id())) ? refusals : warnings).add(entry.line, std::move(reason));
    }
}

// As GNU tools name a line, "FILE:LINE: message". `prefix` before each line's message: "" for a
// refusal, "warning: " for a warning.
void ReportRefusals(const std::string& source, const TextFormRefusals& refusals, std::string_view prefix = "")
{
    for (const TextFormRefusal& refusal : refusals.kept())
        ReportError(source + ":" + std::to_string(refusal.line), std::string(prefix) + refusal.reason);
    if (refusals.count() > refusals.kept().size())
        ReportError(source, std::string(prefix) + "and "
                                + std::to_string(refusals.count() - refusals.kept().size()) + " more");
}

} // namespace

int RunImport(const Invocation& invocation)
{
    const std::string& source = invocation.operands[0];
    const std::string& target = invocation.operands[1];
    const CharMapChoice map = SelectCharMap(invocation);
    if (map == CharMapChoice::Failed)
        return ExitFailure;

    std::optional<FileImage> input;
    try {
        if (source == "-")
            input.emplace(FileImage::Descriptor{STDIN_FILENO});
        else
            input.emplace(source);
    } catch (const std::exception& error) {
        ReportFailure(source, error);
        return ExitFailure;
    }
    if (input->tooLarge()) {
        ReportFailure(source, TooLargeError(input->size(), MaxInputSize));
        return ExitFailure;
    }
    if (invocation.textFormat == TextFormat::Tab && IsTableTextForm(input->bytes()))
        return ImportTableText(source, input->bytes(), invocation);
    if (invocation.textFormat == TextFormat::Csv && IsTableCsv(input->bytes()))
        return ImportTableCsv(source, input->bytes(), invocation);
    // A CSV table is read as the text form it stands for.
    CsvAsTextForm csv;
    if (invocation.textFormat == TextFormat::Csv) {
        csv = CsvToTextForm(input->bytes());
        if (csv.error) {
            ReportError(source + ":" + std::to_string(csv.error->line), csv.error->reason);
            return ExitFailure;
        }
    }
    // Every refusal is found here, before the target is touched.
    TextFormScan scanned =
        ScanTextForm(invocation.textFormat == TextFormat::Csv ? std::string_view(csv.text) : input->bytes(),
                     MaxEntries);
    if (!invocation.allowDuplicates)
        RefuseDuplicateIdentifiers(scanned.entries, scanned.refusals);
    TextFormRefusals warnings;
    JudgeIdentifiers(scanned.entries, scanned.refusals, warnings);
    const bool mapped = map == CharMapChoice::Mapped;
    if (mapped)
        RefuseUnstorableTexts(scanned.entries, scanned.refusals);
    if (!scanned.refusals.empty()) {
        ReportRefusals(source, scanned.refusals);
        return ExitFailure;
    }
    ReportRefusals(source, warnings, "warning: ");
    if (invocation.sort) {
        // The game looks keys up by binary search over their bytes.
        std::stable_sort(scanned.entries.begin(), scanned.entries.end(),
                         [](const TextFormSpan& a, const TextFormSpan& b) { return a.id() < b.id(); });
    }
    TextFormEntries entries(scanned.entries, mapped);
    // The editor and every command refuse to read a language file larger than MaxInputSize.
    if (const std::uint64_t size = WrittenGxtSize(entries); size > MaxInputSize) {
        ReportError(source, "the language file would be " + std::to_string(size) + " bytes (at most "
                                + std::to_string(MaxInputSize) + ")");
        return ExitFailure;
    }
    const bool written =
        WriteOutput(target, source, [&entries](const ByteSink& sink) { WriteGxtTo(entries, sink); });
    return written ? ExitSuccess : ExitFailure;
}

} // namespace lexivane
