#pragma once

// The interface texts that follow the language switch.

#include <QString>

namespace lexivane {

// The interface language: false (German) at every start; only the language switch writes it.
extern bool English;

// The text of `id` (1 to 15) in the current language; the empty text for any other id.
QString LangText(int id);

// `german` or `english` (UTF-8), following the language: for texts beyond the numbered ones.
QString InInterfaceLanguage(const char* german, const char* english);

// The warning after an Open whose file held 16-bit characters; "%d" stands for their number.
QString WideCharsWarningFormat();

} // namespace lexivane
