#pragma once

// The texts of the entry commands (new, rename, delete), of the table commands of a file of
// tables, and of the sort question before a save, in the interface language.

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
// A names list gave hash `hash` to `kept` and to `other` as well, and to `more` further names.
QString KeyNameClashNote(const QString& other, const QString& hash, const QString& kept, long long more);

QString IdentifierRefusal(IdentifierFault fault, const QString& typed, const QString& other = {});

QString TableFullMessage();
QString DeleteEntryQuestion(const QString& id);

// The table commands, their dialogs' captions and the question before a table with entries goes.
QString NewTableCommandText();
QString RenameTableCommandText();
QString DeleteTableCommandText();
QString NewTableCaption();
QString RenameTableCaption();
QString DeleteTableQuestion(const QString& name, long long entries);
QString SortBeforeSaveQuestion();

} // namespace lexivane
