/*
 * Compares two language files entry by entry and lists the differences as findings. Each file is
 * first indexed by identifier; a walk through the first file then compares or reports its entries,
 * and a walk through the second adds those the first lacks. Texts and key names are spelled in the
 * text form, so control characters and units above 255 can be read in a message. Findings hold
 * views of the file names, whose characters must outlive them.
 */
#include "tools/translation_problems.h"

#include "markup/markup_facts.h"
#include "rules/translation_rules.h"
#include "tools/markup_problems.h"
#include "tools/text_form.h"

#include <unordered_map>
#include <unordered_set>

namespace lexivane {

namespace {

std::unordered_map<std::string_view, const ComparedEntry*> FirstEntries(const ComparedFile& file)
{
    std::unordered_map<std::string_view, const ComparedEntry*> first;
    // try_emplace leaves an existing key alone, so the first of several equal identifiers wins.
    // The map points into the file's entries, which must not change while it is in use.
    for (const ComparedEntry& entry : file.entries)
        first.try_emplace(entry.id, &entry);
    return first;
}

std::string Escaped(std::string_view bytes, std::u16string_view units = {})
{
    std::string out;
    AppendTextFormField(out, bytes, units);
    return out;
}

std::string PlaceholderList(const std::string& placeholders)
{
    if (placeholders.empty())
        return "none";
    std::string out;
    // Each character gets its own pair of tildes: "nr" is listed as ~n~~r~.
    for (const char which : placeholders)
        out.append("~").append(1, which).append("~");
    return out;
}

// Each key name as the text form writes it, a unit above 255 as \uhhhh.
std::vector<std::string> KeyNames(const MarkupFacts& facts, std::u16string_view units)
{
    std::vector<std::string> names(facts.keyNames.size());
    for (std::size_t k = 0; k < names.size(); ++k)
        AppendKeyName(names[k], facts.keyNames[k], facts.keyNameStarts[k], units);
    return names;
}

std::string KeyNameList(const std::vector<std::string>& names)
{
    if (names.empty())
        return "none";
    std::string out;
    for (const std::string& name : names)
        out.append(out.empty() ? "" : " ").append(name);
    return out;
}

void CompareEntry(const ComparedEntry& a, const ComparedEntry& b, std::string_view aName,
                  std::string_view bName, std::vector<FileFinding>& found)
{
    const TranslationComparison compared = CompareTranslation({a.text, a.units}, {b.text, b.units});
    const std::string id = Escaped(a.id);
    const std::string inA = " in " + std::string(aName);
    const std::string inB = " in " + std::string(bName);
    // An identical text ends the comparison with this one finding. Otherwise the checks below are
    // independent, and one entry can give up to three findings.
    if (compared.sameText) {
        found.push_back({bName, {id, SameText, "same text" + inA + " and " + std::string(bName)}});
        return;
    }
    if (a.text != b.text || a.units != b.units) {
        found.push_back({bName,
                         {id, TextChanged,
                          "text \"" + Escaped(a.text, a.units) + "\"" + inA + ", \""
                              + Escaped(b.text, b.units) + "\"" + inB}});
    }
    if (compared.placeholdersDiffer) {
        found.push_back({bName,
                         {id, PlaceholdersDiffer,
                          "placeholders " + PlaceholderList(compared.source.placeholders) + inA + ", "
                              + PlaceholderList(compared.translation.placeholders) + inB}});
    }
    if (compared.keyNamesDiffer) {
        found.push_back({bName,
                         {id, KeyNamesDiffer,
                          "key names " + KeyNameList(KeyNames(compared.source, a.units)) + inA + ", "
                              + KeyNameList(KeyNames(compared.translation, b.units)) + inB}});
    }
}

} // namespace

std::vector<FileFinding> CompareFiles(const ComparedFile& first, const ComparedFile& second)
{
    const auto inFirst = FirstEntries(first);
    const auto inSecond = FirstEntries(second);
    std::vector<FileFinding> found;
    std::unordered_set<std::string_view> seen;
    for (const ComparedEntry& entry : first.entries) {
        // A repeated identifier is skipped, so this entry is the same one that the index of the
        // first file holds.
        if (!seen.insert(entry.id).second)
            continue;
        const auto other = inSecond.find(entry.id);
        if (other == inSecond.end())
            found.push_back(
                {first.name, {Escaped(entry.id), OnlyInFirst, "only in " + std::string(first.name)}});
        else
            CompareEntry(entry, *other->second, first.name, second.name, found);
    }
    seen.clear();
    for (const ComparedEntry& entry : second.entries) {
        // The insertion comes first in the condition, so a repeated identifier is reported once.
        if (seen.insert(entry.id).second && !inFirst.contains(entry.id))
            found.push_back(
                {second.name, {Escaped(entry.id), OnlyInSecond, "only in " + std::string(second.name)}});
    }
    return found;
}

} // namespace lexivane
