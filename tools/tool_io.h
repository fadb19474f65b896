#pragma once

// Messages and standard output for lexivane-gxt.

#include "lang/file_error.h"

#include <exception>
#include <string>
#include <string_view>

namespace lexivane {

inline constexpr std::string_view ToolName = "lexivane-gxt";

// "lexivane-gxt: FILE: message" on standard error. The core's message-box line breaks (CR)
// become blanks, so that each message stays one line; other control characters, of the file's
// name too, are written as \xhh.
void ReportError(std::string_view file, std::string_view message);

// ReportError with the error in the locale's language and, where a file could not be read or
// written, the plain reason: "lexivane-gxt: FILE: I/O error 112 (disk full)".
void ReportFailure(std::string_view file, const std::exception& error);

// ReportError for a language file refused: "lexivane-gxt: FILE: not a language file: ...".
void ReportRefusal(std::string_view file, const FileError& refusal);

// "lexivane-gxt: message" and a hint where to find the usage, on standard error.
void ReportUsage(std::string_view message, std::string_view command);

// Writes everything to standard output; false when that fails.
bool WriteStdout(std::string_view bytes);

} // namespace lexivane
