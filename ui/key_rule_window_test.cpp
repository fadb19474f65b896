// The window's side of the one key rule: it names an entry only what the rule lets pass, from
// the table check and import are tested with, and shows every key it reads visibly.

#include "ui/main_window.h"

#include "testing/test_key_cases.h"
#include "testing/ui/table_cells.h"
#include "testing/ui/test_editor_window.h"
#include "ui/overview_model.h"
#include "ui/overview_window.h"
#include "ui/platform/cp1252.h"

#include <QLineEdit>
#include <QTableView>
#include <QTest>

using namespace lexivane;
using lexivane::testing::ColumnCells;
using lexivane::testing::EditorWindow;
using lexivane::testing::GxtBytes;
using lexivane::testing::GxtEntryList;
using lexivane::testing::KeyCase;
using lexivane::testing::KeyCases;

namespace {

// Keys the rule refuses, as a file may hold them, and one it takes in the middle and at the end.
const GxtEntryList KeysRead = {{"", "empty"},         {"\t", "tab"},        {"\r", "cr"},
                               {" A", "lead"},        {"A B", "inner"},     {"B ", "trail"},
                               {"C\\r", "backslash"}, {"D\x7f\x81", "del"}, {"OK", "fine"}};
const QStringList KeysShown{"\"\"", "\\t", "\\r", "\\x20A", "A B", "B\\x20", "C\\\\r", "D\\x7f\\x81", "OK"};

} // namespace

class KeyRuleWindowTest : public QObject {
    Q_OBJECT

private slots:
    void typedKeyIsTakenOnlyWhenTheRuleLetsItPass()
    {
        for (const KeyCase& c : KeyCases) {
            for (const bool renaming : {false, true}) {
                EditorWindow e;
                e.open({{"B", "bee"}});
                e.click(0);
                const QString typed = fromCp1252(c.key);
                e.dialogs.answerIdentifier(typed);
                // A refused key is asked for again; this time cancelled.
                e.dialogs.answerIdentifier(std::nullopt);
                (renaming ? e.window->actRenameEntry : e.window->actNewEntry)->trigger();
                const bool taken = c.verdict == KeyVerdict::Fine;
                QCOMPARE(e.dialogs.messages.size(), taken ? 0u : 1u);
                if (!taken)
                    QCOMPARE(e.lastMessage().icon, MessageIcon::Error);
                const QStringList expected =
                    taken ? (renaming ? QStringList{typed} : QStringList{typed, "B"}) : QStringList{"B"};
                QStringList listed = e.listedIds();
                listed.sort();
                QStringList sortedExpected = expected;
                sortedExpected.sort();
                QCOMPARE(listed, sortedExpected);
            }
        }
    }

    void keysReadAreShownVisiblyAndKeptAsStored()
    {
        EditorWindow e;
        e.open(KeysRead);
        QCOMPARE(e.listedIds(), KeysShown);
        const QAbstractItemModel& model = *e.window->lstID->model();
        for (int row = 0; row < model.rowCount(); ++row) {
            const bool spelled = row != 4 && row != 8;
            QCOMPARE(model.index(row, 0).data(Qt::ForegroundRole).isValid(), spelled);
        }
        // Each row is its own entry, the stored key unchanged.
        e.click(2);
        QCOMPARE(e.memo(), QStringLiteral("cr"));
        e.click(0);
        QCOMPARE(e.memo(), QStringLiteral("empty"));
        e.dialogs.answerFileDialog(e.path(QStringLiteral("out.gxt")));
        e.window->cmdSave->click();
        QCOMPARE(e.readFile(QStringLiteral("out.gxt")), QByteArray::fromStdString(GxtBytes(KeysRead)));
    }

    // The overview's key column shows each key as lstID does: the same text, and the same colour
    // for a spelled one.
    void theOverviewShowsKeysAsTheListDoes()
    {
        EditorWindow e;
        e.open(KeysRead);
        e.window->actOverview->trigger();
        const QAbstractItemModel& overview = *e.window->frmOverview->tblEntries->model();
        const QAbstractItemModel& list = *e.window->lstID->model();
        QCOMPARE(ColumnCells(overview, OverviewModel::KeyColumn), KeysShown);
        QCOMPARE(overview.rowCount(), list.rowCount());
        for (int row = 0; row < list.rowCount(); ++row) {
            const QVariant listed = list.index(row, 0).data(Qt::ForegroundRole);
            QCOMPARE(overview.index(row, OverviewModel::KeyColumn).data(Qt::ForegroundRole), listed);
            QCOMPARE(listed.isValid(), row != 4 && row != 8);
        }
        // What the column shows is what the filter finds.
        e.window->frmOverview->txtFilter->setText(QStringLiteral("\\x20"));
        QCOMPARE(ColumnCells(overview, OverviewModel::KeyColumn), (QStringList{"\\x20A", "B\\x20"}));
    }
};

QTEST_MAIN(KeyRuleWindowTest)
#include "key_rule_window_test.moc"
