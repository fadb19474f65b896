#pragma once

// Tests only: the steps the overview's tests share: the overview opened as the user opens it,
// Qt's checks on its rows, the user's Enter on a row and a comparison with a source file.

#include "testing/ui/test_editor_window.h"
#include "ui/main_window.h"
#include "ui/overview_model.h"
#include "ui/overview_window.h"

#include <QAbstractItemModelTester>
#include <QAction>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include <string>

namespace lexivane::testing {

// The overview through its menu command, which opens it or brings it up again.
inline OverviewWindow& ShownOverview(TfrmMain& window)
{
    window.actOverview->trigger();
    return *window.frmOverview;
}

// Qt's checks of every change of the overview's rows, failing the test, while it lives.
inline QAbstractItemModelTester CheckedRows(OverviewWindow& overview)
{
    return QAbstractItemModelTester(&overview.rows(), QAbstractItemModelTester::FailureReportingMode::QtTest);
}

// The user's Enter on the overview's row `row`, as shown.
inline void ActivateRow(OverviewWindow& overview, int row)
{
    QTableView& table = *overview.tblEntries;
    table.setFocus();
    table.setCurrentIndex(table.model()->index(row, OverviewModel::TextColumn));
    QTest::keyClick(&table, Qt::Key_Return);
}

// The overview compared with `bytes`, written as source.gxt and picked in the open dialog.
inline void CompareWith(EditorWindow& editor, const std::string& bytes)
{
    editor.dialogs.answerFileDialog(editor.writeFile(QStringLiteral("source.gxt"), bytes));
    ShownOverview(*editor.window).cmdCompare->click();
}

} // namespace lexivane::testing
