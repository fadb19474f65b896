#pragma once

// Messages and standard output for lexivane-gxt.

#include <string>
#include <string_view>

namespace lexivane {

inline constexpr std::string_view ToolName = "lexivane-gxt";

// "lexivane-gxt: FILE: message" on standard error. The core's message-box line breaks (CR)
// become blanks, so that each message stays one line.
void ReportError(std::string_view file, std::string_view message);

// "lexivane-gxt: message" and a hint where to find the usage, on standard error.
void ReportUsage(std::string_view message, std::string_view command);

// Writes everything to standard output; false when that fails.
bool WriteStdout(std::string_view bytes);

} // namespace lexivane
