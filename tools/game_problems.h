#pragma once

// What in a language file could make the game misbehave, apart from the markup.

#include "lang/gxt_file.h"
#include "tools/finding.h"

#include <cstdint>
#include <string>
#include <vector>

namespace lexivane {

// The messages about the file as a whole: a size past what the game loads, a TDAT size smaller
// than the texts need (the game copies exactly that many bytes).
std::vector<Problem> FindFileProblems(std::uint64_t fileSize, const ParsedGxt& parsed);

// For each entry, in file order, the messages about its key and its file bytes.
std::vector<std::vector<Problem>> FindEntryProblems(const std::vector<ParsedEntry>& entries);

} // namespace lexivane
