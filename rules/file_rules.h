#pragma once

// What in a language file could make the game misbehave: the file as a whole and each entry's
// key and bytes. The markup's findings are markup_rules.h's.

#include "lang/gxt_file.h"
#include "rules/game_finding.h"
#include "rules/game_rules.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace lexivane {

// A file of `size` bytes is more than the game loads: FileSize.
std::optional<GameFinding> FindFileSizeFinding(Game game, std::uint64_t size);

// FileSize, then DataSize: a TDAT size smaller than the texts need (the game copies exactly
// that many bytes).
std::vector<GameFinding> FindFileFindings(Game game, std::uint64_t fileSize, const ParsedGxt& parsed);

// For each entry, in file order, its findings in this order: DuplicateKey or KeyOrder,
// HiddenKeyBytes, KeyLength, the key rule's, WideUnits, TextLength, FontGlyphs.
std::vector<std::vector<GameFinding>> FindEntryFindings(Game game, const std::vector<ParsedEntry>& entries);

} // namespace lexivane
