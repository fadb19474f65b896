#pragma once

// The texts of the entry commands (new, rename, delete) and of the sort question before a
// save, in the interface language.

#include "lang/identifier_rule.h"

#include <QString>

namespace lexivane {

QString NewEntryCommandText();
QString RenameEntryCommandText();
QString DeleteEntryCommandText();

// The identifier dialog's captions, prompt and its Cancel button.
QString NewEntryCaption();
QString RenameEntryCaption();
QString IdentifierPrompt();
QString CancelButtonText();

// Why `typed` is refused; `fault` is not IdentifierFault::None.
// San Andreas's keys: names from a list.
QString LoadKeyNamesCommandText();
QString KeyNamesFileFilter();
QString KeyNamesLoadedMessage(long long named);

QString IdentifierRefusal(IdentifierFault fault, const QString& typed, const QString& other = {});

QString TableFullMessage();
QString DeleteEntryQuestion(const QString& id);
QString SortBeforeSaveQuestion();

} // namespace lexivane
