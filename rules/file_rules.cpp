/*
 * Checks a language file's size and TDAT size as a whole, and its entries one at a time through
 * EntryFindingsFinder. The finder carries the keys seen so far from call to call, so one finder
 * serves one file and must be given the entries in file order. Its other checks look at the
 * current entry alone. Findings are appended to the caller's list.
 */
#include "rules/file_rules.h"

#include "rules/key_rule.h"

#include <algorithm>

namespace lexivane {

namespace {

GameFinding KeyFinding(FindingKind kind, const EntryBytes& entry)
{
    GameFinding finding{kind};
    finding.key = std::string(entry.id);
    return finding;
}

// The bytes of the text without a glyph; the stand-ins for units above 255 are told apart.
void FindFontFinding(const GameLimits& limits, const EntryBytes& entry, std::vector<GameFinding>& found)
{
    const std::string_view text = entry.text;
    // Most texts have a glyph for every byte, which their smallest and largest bytes tell: found
    // by a loop without a branch, which the compiler does many bytes at a time.
    unsigned char smallest = 0xFF;
    // The start values are crossed, so an empty text passes the test below: 0xFF is not below
    // firstGlyph and 0 is not above lastGlyph.
    unsigned char largest = 0;
    for (const char c : text) {
        smallest = std::min(smallest, static_cast<unsigned char>(c));
        largest = std::max(largest, static_cast<unsigned char>(c));
    }
    if (smallest >= limits.firstGlyph && largest <= limits.lastGlyph)
        return;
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

std::vector<GameFinding> FindFileFindings(Game game, std::uint64_t fileSize, const GxtView& view)
{
    std::vector<GameFinding> found;
    if (std::optional<GameFinding> size = FindFileSizeFinding(game, fileSize))
        found.push_back(std::move(*size));
    // A view without a TDAT size gives no finding, and a size larger than needed is accepted.
    if (view.dataSize && *view.dataSize < view.dataNeeded) {
        GameFinding finding{FindingKind::DataSize};
        finding.value = static_cast<std::uint64_t>(*view.dataSize);
        finding.limit = static_cast<std::uint64_t>(view.dataNeeded);
        found.push_back(std::move(finding));
    }
    return found;
}

EntryFindingsFinder::EntryFindingsFinder(Game game) : limits_(LimitsOf(game)) {}

void EntryFindingsFinder::find(const EntryBytes& entry, std::vector<GameFinding>& found)
{
    const std::size_t k = keys_.size();
    const bool rises = k == 0 || entry.id > keys_.back();
    // The first key that does not rise ends the cheap path for good: all earlier keys, strictly
    // rising and thus distinct, go into the map with their 0-based positions. For B, C, C the
    // third call stores B at 0 and C at 1, then finds C and reports entry 1 + 1 = 2.
    if (rising_ && !rises) {
        rising_ = false;
        for (std::size_t j = 0; j < k; ++j)
            firstSeen_.emplace(keys_[j], j);
    }
    std::optional<std::size_t> firstOfKey;
    // From here on a rising key is looked up too, since it can still repeat: in B, A, B the last B
    // is above A but is entry 1 again.
    if (!rising_) {
        const auto [seen, isNew] = firstSeen_.try_emplace(entry.id, k);
        if (!isNew)
            firstOfKey = seen->second;
    }
    if (firstOfKey) {
        GameFinding finding = KeyFinding(FindingKind::DuplicateKey, entry);
        finding.entry = *firstOfKey + 1;
        found.push_back(std::move(finding));
    } else if (!rises) {
        // The game finds keys by binary search with a byte-wise compare. A key not above the one
        // before it that is no repeat is below it.
        GameFinding finding = KeyFinding(FindingKind::KeyOrder, entry);
        finding.other = std::string(keys_.back());
        found.push_back(std::move(finding));
    }
    // Added only now, as keys_.back() had to be the preceding key until here. A key with findings
    // is added too, so the next one is compared with it.
    keys_.push_back(entry.id);
    if (entry.idHasHiddenBytes)
        found.push_back(KeyFinding(FindingKind::HiddenKeyBytes, entry));
    if (entry.id.size() > limits_.keyLength) {
        GameFinding finding = KeyFinding(FindingKind::KeyLength, entry);
        finding.value = entry.id.size();
        finding.limit = limits_.keyLength;
        found.push_back(std::move(finding));
    }
    if (std::optional<GameFinding> key = FindKeyFinding(entry.id))
        found.push_back(std::move(*key));
    if (entry.wideUnits > 0) {
        GameFinding finding = KeyFinding(FindingKind::WideUnits, entry);
        finding.value = static_cast<std::uint64_t>(entry.wideUnits);
        found.push_back(std::move(finding));
    }
    if (entry.text.size() > limits_.textLength) {
        GameFinding finding = KeyFinding(FindingKind::TextLength, entry);
        finding.value = entry.text.size();
        finding.limit = limits_.textLength;
        found.push_back(std::move(finding));
    }
    FindFontFinding(limits_, entry, found);
}

} // namespace lexivane
