#pragma once

// The interface language, which the language switch sets and the platform's own texts (the
// buttons of a question) follow as well.

#include <QString>

namespace lexivane {

// The interface language: false (German) at every start; only the language switch writes it.
extern bool English;

// `german` or `english` (UTF-8), following the language.
QString InInterfaceLanguage(const char* german, const char* english);

} // namespace lexivane
