#pragma once

// What in a language file could make the game misbehave, apart from the markup.

#include "lang/gxt_file.h"
#include "tools/finding.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace lexivane {

std::optional<Problem> FindFileSizeProblem(std::uint64_t fileSize);

// A TDAT size smaller than the texts need: the game copies exactly that many bytes.
std::optional<Problem> FindDataSizeProblem(const ParsedGxt& parsed);

// For each entry, in file order, the messages about its key and its file bytes.
std::vector<std::vector<Problem>> FindEntryProblems(const std::vector<ParsedEntry>& entries);

} // namespace lexivane
