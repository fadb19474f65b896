#pragma once

// The window's words for the errors the language files meet: the run time's German message
// as the program has always shown it, the plain reason in the interface language.

#include "lang/char_map.h"
#include "lang/file_error.h"
#include "lang/table_file.h"

#include <QString>

namespace lexivane {

class ConvertError;

// The run time's message: "Datei nicht gefunden", "E/A-Fehler 112",
// "Datei zu groß: 70000000 Bytes (höchstens 67108864)".
QString RunTimeText(const FileError& error);

// The plain reason in the interface language ("Datenträger voll" / "disk full"); empty where
// the run time's message says it all. The system's own words exist in English only.
QString ReasonText(const FileError& error);

// The exception box's text: "E/A-Fehler 112.\r\r/home/x/german.gxt: Datenträger voll".
QString FileErrorBoxText(const FileError& error);

// The plain message box for a file refused at loading:
// "Ungültige Sprachdatei!\r\rTKEY nicht gefunden!".
QString RefusalText(const FileError& refusal);

// Why a file of tables is not saved: what the game could not load, and where.
QString TableWriteFaultText(const TableFault& fault);

// "'%s' ist kein gültiger Integerwert" (the field's bytes as Windows-1252).
QString ConvertText(const ConvertError& error);

// A warning about the character map `fileName` read in part, in the interface language.
QString CharMapWarningText(const CharMapWarning& warning,
                           const QString& fileName = QStringLiteral("char.txt"));

} // namespace lexivane
