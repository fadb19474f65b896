#pragma once

// Where a command's output goes: standard output for "-" (or another name of it), else the
// file OUT, saved as the editor saves, and never over the command's own input.

#include "lang/byte_sink.h"

#include <functional>
#include <string>

namespace lexivane {

// Writes what `produce` hands on to `target`. Reports why and returns false when it cannot,
// and when `target` is the file `source` read from ("-": standard input) under any name.
bool WriteOutput(const std::string& target, const std::string& source,
                 const std::function<void(const ByteSink&)>& produce);

} // namespace lexivane
