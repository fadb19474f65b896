#include "tools/commands.h"

#include "lang/replace_file.h"
#include "tools/gxt_input.h"
#include "tools/lost_bytes.h"
#include "tools/message_context.h"
#include "tools/output_file.h"
#include "tools/po_file.h"
#include "tools/text_form.h"
#include "tools/tool_io.h"

#include <unordered_map>
#include <unordered_set>

namespace lexivane {

namespace {

// An entry's text in display characters, spelled in the text form's notation.
std::string Spelled(const GxtEntryView& entry, bool mapped, LostBytes& lost)
{
    std::string text;
    std::string buffer;
    std::u16string units;
    const std::string_view fileText = FileText(entry, text, units);
    if (mapped)
        lost.note(entry.id(), fileText);
    std::string spelled;
    AppendTextFormField(spelled, ToDisplay(fileText, mapped, buffer), units);
    return spelled;
}

// Of a key given twice the first entry counts, as show finds it.
std::unordered_map<std::string_view, const GxtEntryView*> FirstEntries(const InputFile& file)
{
    std::unordered_map<std::string_view, const GxtEntryView*> first;
    for (const GxtEntryView& entry : file.view.entries)
        first.try_emplace(entry.id(), &entry);
    return first;
}

// Each file's texts that the map would not bring back go to its own `lost`.
PoCatalog MakeCatalog(const InputFile& source, const InputFile* translation, bool mapped, const Invocation& invocation,
                      LostBytes& sourceLost, LostBytes& translationLost)
{
    PoCatalog catalog;
    catalog.language = invocation.language;
    const auto translated = translation ? FirstEntries(*translation)
                                        : std::unordered_map<std::string_view, const GxtEntryView*>();
    std::unordered_set<std::string_view> seen;
    for (const GxtEntryView& entry : source.view.entries) {
        // An empty text has nothing to translate.
        if (entry.unitCount == 0 || !seen.insert(entry.id()).second)
            continue;
        PoMessage message{MessageContext(entry.id()), Spelled(entry, mapped, sourceLost), ""};
        if (const auto found = translated.find(entry.id()); found != translated.end()) {
            message.translation = Spelled(*found->second, mapped, translationLost);
            message.fuzzy = invocation.fuzzySame && message.translation == message.source;
        }
        catalog.messages.push_back(std::move(message));
    }
    return catalog;
}

} // namespace

int RunPo(const Invocation& invocation)
{
    const std::string& sourcePath = invocation.operands[0];
    const std::string target = invocation.output.value_or("-");
    const CharMapChoice map = SelectCharMap(invocation);
    if (map == CharMapChoice::Failed)
        return ExitFailure;
    const bool hasTranslation = invocation.operands.size() > 1;
    if (hasTranslation && target != "-" && IsSameFile(invocation.operands[1], target)) {
        ReportError(target, "is the same file as the input " + invocation.operands[1] + "; nothing written");
        return ExitFailure;
    }
    InputFile source;
    InputFile translation;
    if (!ViewInputFile(sourcePath, source) || (hasTranslation && !ViewInputFile(invocation.operands[1], translation)))
        return ExitFailure;

    std::string bytes;
    LostBytes sourceLost;
    LostBytes translationLost;
    try {
        bytes = PoFileBytes(MakeCatalog(source, hasTranslation ? &translation : nullptr,
                                        map == CharMapChoice::Mapped, invocation, sourceLost, translationLost));
    } catch (const std::exception& error) {
        ReportError(target, error.what());
        return ExitFailure;
    }
    if (!WriteOutput(target, sourcePath, [&bytes](const ByteSink& sink) { sink(bytes); }))
        return ExitFailure;
    sourceLost.warn(sourcePath, source.view.entries.size());
    if (hasTranslation)
        translationLost.warn(invocation.operands[1], translation.view.entries.size());
    return ExitSuccess;
}

} // namespace lexivane
