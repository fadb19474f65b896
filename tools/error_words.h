#pragma once

// lexivane-gxt's words for the errors the language files meet: English, or German where the
// locale asks for it.

#include "lang/char_map.h"
#include "lang/file_error.h"

#include <string>

namespace lexivane {

class ConvertError;

enum class ToolLanguage { English, German };

// The language of the first of LC_ALL, LC_MESSAGES and LANG that is set and not empty:
// German when it starts with "de", else English. Null stands for a variable not set.
ToolLanguage LanguageOfLocale(const char* lcAll, const char* lcMessages, const char* lang);
// The same from this process's environment.
ToolLanguage MessageLanguage();

// The error without the file's name: "file not found", "I/O error 112 (disk full)".
std::string FileErrorWords(const FileError& error, ToolLanguage language);

// A language file refused: "not a language file: TKEY not found".
std::string RefusalWords(const FileError& refusal, ToolLanguage language);

// "'x' is not a valid number"; with the line first where it is known.
std::string ConvertWords(const ConvertError& error, ToolLanguage language);

// "warning: line 128 and those after it are ignored: only the first 127 lines are read".
std::string CharMapWarningWords(const CharMapWarning& warning, ToolLanguage language);

} // namespace lexivane
