#pragma once

// Keyboard mnemonics for the buttons of one dialog: Alt and a letter presses a button.

#include <QStringList>

namespace lexivane {

// Each label with "&" before its first letter or digit that no label before it took, so that
// the letters differ ("Ja", "Nein" give "&Ja", "&Nein"; "Save", "Save as" give "&Save",
// "S&ave as"). An "&" of a label shows as itself; a label with no free letter gets none.
QStringList withMnemonics(const QStringList& labels);

} // namespace lexivane
