#include "tools/translation_problems.h"

#include "markup/markup_facts.h"
#include "tools/markup_problems.h"
#include "tools/text_form.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

namespace lexivane {

namespace {

std::unordered_map<std::string_view, const ComparedEntry*> FirstEntries(const ComparedFile& file)
{
    std::unordered_map<std::string_view, const ComparedEntry*> first;
    for (const ComparedEntry& entry : file.entries)
        first.try_emplace(entry.id, &entry);
    return first;
}

std::string Escaped(std::string_view bytes)
{
    std::string out;
    AppendTextFormField(out, bytes);
    return out;
}

std::string PlaceholderList(const std::string& placeholders)
{
    if (placeholders.empty())
        return "none";
    std::string out;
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

// Each key tag stands alone, so a translation may name the keys in another order.
bool SameKeyNames(std::vector<std::string> a, std::vector<std::string> b)
{
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    return a == b;
}

void CompareEntry(const ComparedEntry& a, const ComparedEntry& b, std::string_view aName,
                  std::string_view bName, std::vector<FileFinding>& found)
{
    const std::string id = Escaped(a.id);
    const std::string inA = " in " + std::string(aName);
    const std::string inB = " in " + std::string(bName);
    // An empty text has nothing to translate.
    if (!a.text.empty() && a.text == b.text && a.units == b.units) {
        found.push_back({bName, {id, SameText, "same text" + inA + " and " + std::string(bName)}});
        return;
    }
    const MarkupFacts aFacts = AnalyseMarkup(a.text);
    const MarkupFacts bFacts = AnalyseMarkup(b.text);
    // The game fills the placeholders in their order from the same values in every language.
    if (aFacts.placeholders != bFacts.placeholders) {
        found.push_back({bName, {id, PlaceholdersDiffer,
                                 "placeholders " + PlaceholderList(aFacts.placeholders) + inA + ", "
                                     + PlaceholderList(bFacts.placeholders) + inB}});
    }
    const std::vector<std::string> aNames = KeyNames(aFacts, a.units);
    const std::vector<std::string> bNames = KeyNames(bFacts, b.units);
    if (!SameKeyNames(aNames, bNames)) {
        found.push_back({bName, {id, KeyNamesDiffer,
                                 "key names " + KeyNameList(aNames) + inA + ", " + KeyNameList(bNames) + inB}});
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
        if (!seen.insert(entry.id).second)
            continue;
        const auto other = inSecond.find(entry.id);
        if (other == inSecond.end())
            found.push_back({first.name, {Escaped(entry.id), OnlyInFirst, "only in " + std::string(first.name)}});
        else
            CompareEntry(entry, *other->second, first.name, second.name, found);
    }
    seen.clear();
    for (const ComparedEntry& entry : second.entries) {
        if (seen.insert(entry.id).second && !inFirst.contains(entry.id))
            found.push_back({second.name, {Escaped(entry.id), OnlyInSecond, "only in " + std::string(second.name)}});
    }
    return found;
}

} // namespace lexivane
