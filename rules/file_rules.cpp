#include "rules/file_rules.h"

#include "rules/key_rule.h"

#include <string_view>
#include <unordered_map>

namespace lexivane {

namespace {

GameFinding KeyFinding(FindingKind kind, const ParsedEntry& entry)
{
    GameFinding finding{kind};
    finding.key = entry.ID;
    return finding;
}

// The bytes of the text without a glyph; the stand-ins for units above 255 are told apart.
void FindFontFinding(const GameLimits& limits, const ParsedEntry& entry, std::vector<GameFinding>& found)
{
    const std::string& text = entry.Text;
    std::size_t count = 0;
    std::size_t first = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        const bool wide = !entry.units.empty() && entry.units[i] > 0xFF;
        if (!wide && (c < limits.firstGlyph || c > limits.lastGlyph)) {
            if (count++ == 0)
                first = i;
        }
    }
    if (count == 0)
        return;
    GameFinding finding = KeyFinding(FindingKind::FontGlyphs, entry);
    finding.value = count;
    finding.offset = first;
    finding.other = std::string(1, text[first]);
    found.push_back(std::move(finding));
}

} // namespace

std::optional<GameFinding> FindFileSizeFinding(Game game, std::uint64_t size)
{
    const std::uint64_t limit = LimitsOf(game).fileSize;
    if (size <= limit)
        return std::nullopt;
    GameFinding finding{FindingKind::FileSize};
    finding.value = size;
    finding.limit = limit;
    return finding;
}

std::vector<GameFinding> FindFileFindings(Game game, std::uint64_t fileSize, const ParsedGxt& parsed)
{
    std::vector<GameFinding> found;
    if (std::optional<GameFinding> size = FindFileSizeFinding(game, fileSize))
        found.push_back(std::move(*size));
    if (parsed.dataSize && *parsed.dataSize < parsed.dataNeeded) {
        GameFinding finding{FindingKind::DataSize};
        finding.value = static_cast<std::uint64_t>(*parsed.dataSize);
        finding.limit = static_cast<std::uint64_t>(parsed.dataNeeded);
        found.push_back(std::move(finding));
    }
    return found;
}

std::vector<std::vector<GameFinding>> FindEntryFindings(Game game, const std::vector<ParsedEntry>& entries)
{
    const GameLimits& limits = LimitsOf(game);
    std::vector<std::vector<GameFinding>> findings(entries.size());
    std::unordered_map<std::string_view, std::size_t> firstSeen;
    for (std::size_t k = 0; k < entries.size(); ++k) {
        const ParsedEntry& entry = entries[k];
        std::vector<GameFinding>& found = findings[k];
        const auto [seen, isNew] = firstSeen.try_emplace(entry.ID, k);
        if (!isNew) {
            GameFinding finding = KeyFinding(FindingKind::DuplicateKey, entry);
            finding.entry = seen->second + 1;
            found.push_back(std::move(finding));
        } else if (k > 0 && entry.ID < entries[k - 1].ID) {
            // The game finds keys by binary search with a byte-wise compare.
            GameFinding finding = KeyFinding(FindingKind::KeyOrder, entry);
            finding.other = entries[k - 1].ID;
            found.push_back(std::move(finding));
        }
        if (entry.idHasHiddenBytes)
            found.push_back(KeyFinding(FindingKind::HiddenKeyBytes, entry));
        if (entry.ID.size() > limits.keyLength) {
            GameFinding finding = KeyFinding(FindingKind::KeyLength, entry);
            finding.value = entry.ID.size();
            finding.limit = limits.keyLength;
            found.push_back(std::move(finding));
        }
        if (std::optional<GameFinding> key = FindKeyFinding(entry.ID))
            found.push_back(std::move(*key));
        if (entry.wideUnits > 0) {
            GameFinding finding = KeyFinding(FindingKind::WideUnits, entry);
            finding.value = static_cast<std::uint64_t>(entry.wideUnits);
            found.push_back(std::move(finding));
        }
        if (entry.Text.size() > limits.textLength) {
            GameFinding finding = KeyFinding(FindingKind::TextLength, entry);
            finding.value = entry.Text.size();
            finding.limit = limits.textLength;
            found.push_back(std::move(finding));
        }
        FindFontFinding(limits, entry, found);
    }
    return findings;
}

} // namespace lexivane
