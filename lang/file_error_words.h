#pragma once

// The phrases for a file error that the window and the command line share, in both of the
// program's languages; each caller picks the language and puts the phrase in its sentence.

#include "lang/file_error.h"

#include <optional>

namespace lexivane {

struct BilingualWords {
    const char* english;
    const char* german;
};

// The run time's message for the error's code ("file not found"), where the code has one;
// otherwise callers say "I/O error" and the code.
std::optional<BilingualWords> RunTimeWords(const FileError& error);

// The plain reason of the error's kind ("disk full"), where the kind has one of its own. A
// System error's reason is the system's own message, which exists in English only.
std::optional<BilingualWords> ReasonWords(const FileError& error);

} // namespace lexivane
