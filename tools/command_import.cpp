#include "tools/commands.h"

#include "lang/char_map.h"
#include "lang/entry_table.h"
#include "lang/gxt_write.h"
#include "lang/whole_file.h"
#include "tools/gxt_input.h"
#include "tools/output_file.h"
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
        WriteUnits(MapChars(SpanText(at(slot), decoded_), MapToFile), units);
    }

private:
    const TextFormSpan& at(std::int32_t slot) const { return spans_[static_cast<std::size_t>(slot - 1)]; }

    const std::vector<TextFormSpan>& spans_;
    bool mapped_;
    std::string decoded_;
};

// The game finds only one entry of an identifier.
void RefuseDuplicateIdentifiers(const std::vector<TextFormSpan>& entries, TextFormRefusals& refusals)
{
    std::unordered_map<std::string_view, std::size_t> firstLine;
    for (const TextFormSpan& entry : entries) {
        const auto [first, isNew] = firstLine.try_emplace(entry.id(), entry.line);
        if (isNew)
            continue;
        std::string reason = "duplicate identifier \"";
        AppendTextFormField(reason, entry.id());
        refusals.add(entry.line, reason + "\", also line " + std::to_string(first->second));
    }
}

void ReportRefusals(const std::string& source, const TextFormRefusals& refusals)
{
    for (const TextFormRefusal& refusal : refusals.kept())
        ReportError(source, "line " + std::to_string(refusal.line) + ": " + refusal.reason);
    if (refusals.count() > refusals.kept().size())
        ReportError(source, "and " + std::to_string(refusals.count() - refusals.kept().size()) + " more");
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
    // Every refusal is found here, before the target is touched.
    TextFormScan scanned = ScanTextForm(input->bytes(), MaxEntries);
    if (!invocation.allowDuplicates)
        RefuseDuplicateIdentifiers(scanned.entries, scanned.refusals);
    if (!scanned.refusals.empty()) {
        ReportRefusals(source, scanned.refusals);
        return ExitFailure;
    }
    if (invocation.sort) {
        // The game looks keys up by binary search over their bytes.
        std::stable_sort(scanned.entries.begin(), scanned.entries.end(),
                         [](const TextFormSpan& a, const TextFormSpan& b) { return a.id() < b.id(); });
    }

    TextFormEntries entries(scanned.entries, map == CharMapChoice::Mapped);
    const bool written = WriteOutput(target, source, [&entries](const ByteSink& sink) { WriteGxtTo(entries, sink); });
    return written ? ExitSuccess : ExitFailure;
}

} // namespace lexivane
