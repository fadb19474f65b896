#include "rules/translation_rules.h"

#include <algorithm>
#include <vector>

namespace lexivane {

namespace {

// Each key name by its units, so that names told apart only by a unit above 255 stay apart.
std::vector<std::u16string> SortedKeyNames(const MarkupFacts& facts, ComparedText text)
{
    std::vector<std::u16string> names;
    names.reserve(facts.keyNames.size());
    for (std::size_t k = 0; k < facts.keyNames.size(); ++k) {
        const std::string& name = facts.keyNames[k];
        if (!text.units.empty()) {
            names.emplace_back(text.units.substr(facts.keyNameStarts[k], name.size()));
        } else {
            names.emplace_back(name.begin(), name.end());
            // The bytes as units 0-255, not as signed chars.
            for (std::size_t i = 0; i < name.size(); ++i)
                names.back()[i] = static_cast<unsigned char>(name[i]);
        }
    }
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace

TranslationComparison CompareTranslation(ComparedText source, ComparedText translation, Game game)
{
    TranslationComparison compared;
    // An empty text has nothing to translate.
    if (!source.text.empty() && source.text == translation.text && source.units == translation.units) {
        compared.sameText = true;
        return compared;
    }
    compared.source = AnalyseMarkup(source.text, game);
    compared.translation = AnalyseMarkup(translation.text, game);
    compared.placeholdersDiffer = compared.source.placeholders != compared.translation.placeholders;
    compared.keyNamesDiffer =
        SortedKeyNames(compared.source, source) != SortedKeyNames(compared.translation, translation);
    return compared;
}

} // namespace lexivane
