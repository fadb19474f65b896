#pragma once

// Messages and standard output for lexivane-gxt.

#include <exception>
#include <string>
#include <string_view>

namespace lexivane {

inline constexpr std::string_view ToolName = "lexivane-gxt";

// "lexivane-gxt: FILE: message" on standard error. The core's message-box line breaks (CR)
// become blanks, so that each message stays one line; other control characters, of the file's
// name too, are written as \xhh.
void ReportError(std::string_view file, std::string_view message);

// ReportError with the error's message and, where a file could not be read or written, the
// plain reason: "lexivane-gxt: FILE: E/A-Fehler 112 (disk full)".
void ReportFailure(std::string_view file, const std::exception& error);

// "lexivane-gxt: message" and a hint where to find the usage, on standard error.
void ReportUsage(std::string_view message, std::string_view command);

// Writes everything to standard output; false when that fails.
bool WriteStdout(std::string_view bytes);

} // namespace lexivane
