/*
 * Checks one entry of an open document against its game's limits, the key rule and the markup
 * rules, in the order the header promises. The checks are independent, so one entry can yield
 * several findings.
 */
#include "rules/entry_rules.h"

#include "rules/key_rule.h"
#include "rules/markup_rules.h"

#include <algorithm>

namespace lexivane {

std::vector<GameFinding> FindStoredEntryFindings(Game game, const TData& entry, std::string_view markup)
{
    const GameLimits& limits = LimitsOf(game);
    std::vector<GameFinding> found;
    // Stamps the entry's key on the finding, so the initialisers below leave the table and key
    // fields empty.
    const auto add = [&found, &entry](GameFinding finding) {
        finding.key = entry.ID;
        found.push_back(std::move(finding));
    };
    if (entry.ID.size() > limits.keyLength)
        add({FindingKind::KeyLength, {}, {}, entry.ID.size(), limits.keyLength});
    if (std::optional<GameFinding> keyFinding = FindKeyFinding(entry.ID))
        add(std::move(*keyFinding));
    const std::size_t wide = static_cast<std::size_t>(
        std::count_if(entry.Units.begin(), entry.Units.end(), [](char16_t unit) { return unit > 255; }));
    if (wide > 0)
        add({FindingKind::WideUnits, {}, {}, wide});
    // One byte a unit, also where a unit is above 255.
    if (entry.Text.size() > limits.textLength)
        add({FindingKind::TextLength, {}, {}, entry.Text.size(), limits.textLength});
    // These bypass `add`, so the key is passed along.
    FindMarkupFindings(game, entry.ID, markup, found);
    return found;
}

} // namespace lexivane
