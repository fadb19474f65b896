#pragma once

// The texts about the open file changed on disk by another program, in the interface language.

#include <QString>

namespace lexivane {

// Before Save writes over `fileName`, which another program has changed.
QString ChangedBeforeSaveQuestion(const QString& fileName);
QString OverwriteButtonText();

// While `fileName` is open without unsaved changes.
QString ReloadQuestion(const QString& fileName);
QString ReloadButtonText();
QString KeepShownButtonText();

// In the warning label, while there are unsaved changes.
QString ChangedOnDiskNotice(const QString& fileName);

} // namespace lexivane
