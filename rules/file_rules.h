#pragma once

// What in a language file could make the game misbehave: the file as a whole and each entry's
// key and bytes. The markup's findings are markup_rules.h's.

#include "lang/gxt_view.h"
#include "rules/game_finding.h"
#include "rules/game_rules.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace lexivane {

// A file of `size` bytes is more than the game loads: FileSize.
std::optional<GameFinding> FindFileSizeFinding(Game game, std::uint64_t size);

// FileSize, then DataSize: a TDAT size smaller than the texts need (the game copies exactly
// that many bytes).
std::vector<GameFinding> FindFileFindings(Game game, std::uint64_t fileSize, const GxtView& view);

// One entry of a file as the rules read it; the views are the caller's.
struct EntryBytes {
    std::string_view id;
    std::string_view text;          // the byte text, without the ending unit
    std::u16string_view units = {}; // every unit of the text when one is above 255, else empty
    std::int32_t wideUnits = 0;     // units of the text above 255
    bool idHasHiddenBytes = false;  // the key field held bytes after its first 0 byte
};

// The findings of a file's entries, given one after another in file order, so that a large
// file's texts need not stand in memory at once. Each key is compared with those before it: the
// bytes of every key given stay in place while the finder is used.
class EntryFindingsFinder {
public:
    explicit EntryFindingsFinder(Game game);

    // Appends the next entry's findings in this order: DuplicateKey or KeyOrder, HiddenKeyBytes,
    // KeyLength, the key rule's, WideUnits, TextLength, FontGlyphs.
    void find(const EntryBytes& entry, std::vector<GameFinding>& found);

private:
    const GameLimits& limits_;
    std::vector<std::string_view> keys_;
    // The first entry of each key, made only once a key is not above the one before it: keys
    // in rising order cannot repeat.
    std::unordered_map<std::string_view, std::size_t> firstSeen_;
    bool rising_ = true;
};

} // namespace lexivane
