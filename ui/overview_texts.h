#pragma once

// The overview window's texts in the interface language.

#include <QString>

#include <cstdint>

namespace lexivane {

QString OverviewTitle();
// The command that opens the overview, in lstID's context menu.
QString OverviewCommandText();
// The title of column `column` of OverviewModel::Column.
QString OverviewColumnTitle(int column);
// SourceMark flags as words, joined by ", "; empty for none.
QString MarkWords(std::uint8_t marks);
// "%1 von %2 Einträgen"
QString MatchCountText(int matches, int rows);

QString FilterPlaceholder();
QString FindingsOnlyText();
QString RawTagsText();
QString CompareWithText();
// The source file's caption in the window, and the title of its open dialog.
QString SourceFileText(const QString& fileName);
QString NoSourceText();
// A source file `fileName` of the other kind than the open file, which `tables` tells.
QString OtherKindOfSourceText(const QString& fileName, bool tables);
QString MissingText();
QString UntranslatedText();
QString PlaceholdersChangedText();

} // namespace lexivane
