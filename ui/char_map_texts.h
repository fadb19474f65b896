#pragma once

// The texts of a user's character map for a file of tables (a fan translation's letters), in
// the interface language. A map file is named by its name, not its folder.

#include <QString>

namespace lexivane {

QString LoadCharMapCommandText();
QString CharMapFileFilter();

// Why the map file `fileName` is not loaded: `reason`, the run time's or the system's words.
QString CharMapNotLoadedMessage(const QString& fileName, const QString& reason);

// The reason for a line of the map file that does not convert: `field` as the run time words it.
QString CharMapLineReason(int line, const QString& field);

// Apply's refusal of a character the user's map cannot store; the character follows.
QString CharMapUnstorableMessage(const QString& fileName);

// The warning label's text while an entry with units the user's map does not name is shown.
QString CharMapKeptEntryWarning(const QString& fileName);

// cmdGame's hint while the user's map is in use.
QString CharMapInUseText(const QString& fileName);

} // namespace lexivane
