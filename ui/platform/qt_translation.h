#pragma once

// Qt's own texts (the file dialog's buttons and labels, the editors' context menus) in the
// interface language: German from Debian's Qt translations, English as Qt writes them.

namespace lexivane {

// Installs the translation of the language `English` names, in place of the one before.
// Where the translations are not installed Qt's own English stays.
void followInterfaceLanguageInQt();

} // namespace lexivane
