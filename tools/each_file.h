#pragma once

// Commands that take several language files, as grep does.

#include <functional>
#include <span>
#include <string>

namespace lexivane {

// Fills `out` with whole lines for one file and returns its exit code (having reported why
// when it fails).
using OneFile = std::function<int(const std::string& file, std::string& out)>;

// Runs `one` for each file in turn and writes its lines to standard output as it goes; with
// more than one file and `prefixLines`, each line starts with the file's name and a colon.
// Returns the worst exit code of them.
int RunForEachFile(std::span<const std::string> files, bool prefixLines, const OneFile& one);

} // namespace lexivane
