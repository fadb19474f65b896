#include "rules/markup_rules.h"

#include "markup/markup_facts.h"

#include <algorithm>
#include <string>

namespace lexivane {

namespace {

GameFinding UnknownKeyName(const MarkupFacts& facts, std::size_t k)
{
    GameFinding finding{FindingKind::UnknownKeyName};
    finding.other = facts.keyNames[k];
    finding.offset = facts.keyNameStarts[k];
    return finding;
}

} // namespace

void FindMarkupFindings(Game, std::string_view key, std::string_view markup, std::vector<GameFinding>& found)
{
    const MarkupFacts facts = AnalyseMarkup(markup);
    const auto add = [&found, key](GameFinding finding) {
        finding.key = std::string(key);
        found.push_back(std::move(finding));
    };
    if (facts.openTilde)
        add({FindingKind::OpenTilde});
    if (facts.keyTagWithoutName)
        add({FindingKind::KeyTagWithoutName});
    for (std::size_t k = 0; k < facts.keyNames.size(); ++k) {
        if (!IsKnownKeyName(facts.keyNames[k]))
            add(UnknownKeyName(facts, k));
    }
}

std::vector<GameFinding> FindEditFindings(Game game, std::string_view stored, std::string_view edited)
{
    const MarkupFacts before = AnalyseMarkup(stored);
    const MarkupFacts now = AnalyseMarkup(edited);
    std::vector<GameFinding> found;
    for (std::size_t k = 0; k < now.keyNames.size(); ++k) {
        const std::string& name = now.keyNames[k];
        const bool told = std::any_of(found.begin(), found.end(),
                                      [&name](const GameFinding& f) { return f.other == name; });
        if (!IsKnownKeyName(name) && !told)
            found.push_back(UnknownKeyName(now, k));
    }
    if (now.placeholders != before.placeholders) {
        GameFinding finding{FindingKind::PlaceholdersChanged};
        finding.before = before.placeholders;
        finding.after = now.placeholders;
        found.push_back(std::move(finding));
    }
    if (now.openTilde)
        found.push_back({FindingKind::OpenTilde});
    const std::size_t limit = LimitsOf(game).textLength;
    if (edited.size() > limit) {
        GameFinding finding{FindingKind::TextLength};
        finding.value = edited.size();
        finding.limit = limit;
        found.push_back(std::move(finding));
    }
    return found;
}

} // namespace lexivane
