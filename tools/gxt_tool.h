#pragma once

// lexivane-gxt's command line: picks the command, parses its options, runs it.

#include <span>
#include <string_view>

namespace lexivane {

// `args` without the program name; returns the exit code.
int RunGxtTool(std::span<const std::string_view> args);

} // namespace lexivane
