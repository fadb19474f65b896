/*
 * Checks the identifier list model over real entry tables: what its rows show, which signals each
 * command raises, and what happens meanwhile to the selection of a live IdListView. A test builds
 * a table from a few identifiers, puts a model over it, runs commands and compares the rows with
 * what is expected, often with the table's own content as well. The signal counts tell a change of
 * one row from a reset, and show that refused commands stay silent. Many tests also run
 * QAbstractItemModelTester beside the model, which fails them when the announced changes do not
 * fit the rows.
 */
#include "ui/platform/id_list_model.h"
#include "ui/platform/id_list_view.h"

#include "testing/test_entry_table.h"

#include <QAbstractItemModelTester>
#include <QPersistentModelIndex>
#include <QSignalSpy>
#include <QTest>

#include <stdexcept>
#include <string>
#include <vector>

using namespace lexivane;

namespace {

// Goes through rowCount, index and data as a view would, so a wrong count and a wrong cell both
// show in the comparison.
QStringList rows(const QAbstractItemModel& model)
{
    QStringList ids;
    for (int row = 0; row < model.rowCount(); ++row)
        ids << model.index(row, 0).data().toString();
    return ids;
}

// Reads the table past the model. Latin-1 is enough for the plain ASCII names compared here; a
// byte such as 0x80 would come out differently from the rows, which show it as the euro sign.
QStringList tableIds(const EntryTable& table)
{
    QStringList ids;
    for (const std::string& id : lexivane::testing::TableIds(table))
        ids << QString::fromLatin1(id);
    return ids;
}

// Each entry's text names its identifier, so a test can tell whose text ended up in which slot.
// The entries keep the order given, sorted or not.
EntryTable tableOf(const std::vector<std::string>& ids)
{
    EntryTable table;
    std::vector<std::pair<std::string, std::string>> entries;
    for (const std::string& id : ids)
        entries.emplace_back(id, "text of " + id);
    lexivane::testing::FillEntryTable(table, entries);
    return table;
}

// Every signal a view hears of a change of rows.
struct RowSignals {
    explicit RowSignals(const IdListModel& model)
        : inserted(&model, &QAbstractItemModel::rowsInserted),
          removed(&model, &QAbstractItemModel::rowsRemoved),
          moved(&model, &QAbstractItemModel::rowsMoved),
          changed(&model, &QAbstractItemModel::dataChanged),
          reset(&model, &QAbstractItemModel::modelReset)
    {}
    QSignalSpy inserted;
    QSignalSpy removed;
    QSignalSpy moved;
    QSignalSpy changed;
    QSignalSpy reset;

    // One sum over all five recorders, so that a single comparison with 0 shows that a view heard
    // nothing.
    int total() const
    {
        return int(inserted.count() + removed.count() + moved.count() + changed.count() + reset.count());
    }
};

} // namespace

class IdListModelTest : public QObject {
    Q_OBJECT

private slots:
    // The identifiers are Windows-1252 bytes: 0xC4 shows as Ä and 0x80 as the euro sign. Only the
    // display role gives a value, and a row has no children.
    void rowsAreTheTablesIdentifiersInWindows1252()
    {
        EntryTable table = tableOf({"A", "\xC4", "\x80X"});
        IdListModel model(table);
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(rows(model), (QStringList{"A", QStringLiteral("Ä"), QStringLiteral("€X")}));
        // Slots above the count are no rows.
        table.Entries[4].ID = "STALE";
        QCOMPARE(model.rowCount(), 3);
        QCOMPARE(model.data(model.index(0, 0), Qt::EditRole), QVariant());
        QCOMPARE(model.rowCount(model.index(0, 0)), 0);
    }

    // The list starts as A, C, E, G. The row `from` gets the name found at after[to], so "down"
    // renames A to F, and the row must go from 0 to 2 in C, E, F, G.
    void renamedRowMoves_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<QStringList>("after");
        QTest::newRow("down") << 0 << 2 << QStringList{"C", "E", "F", "G"};
        QTest::newRow("up") << 3 << 1 << QStringList{"A", "B", "C", "E"};
        QTest::newRow("to the end") << 1 << 3 << QStringList{"A", "E", "G", "Z"};
        QTest::newRow("in place") << 2 << 2 << QStringList{"A", "C", "F", "G"};
    }

    // The entry's text is noted beforehand to show that it travels with the new name. A rename
    // that changes the order raises rowsMoved once and one in place not at all; both raise
    // dataChanged once, for the row where the entry ends up.
    void renamedRowMoves()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QStringList, after);
        EntryTable table = tableOf({"A", "C", "E", "G"});
        const std::string text = table.Entries[static_cast<std::size_t>(from + 1)].Text;
        IdListModel model(table);
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        const QPersistentModelIndex kept = model.index(from);
        RowSignals heard(model);
        QCOMPARE(model.renameEntry(from, after.at(to).toStdString()), to);
        QCOMPARE(rows(model), after);
        QCOMPARE(tableIds(table), after);
        QCOMPARE(table.Entries[static_cast<std::size_t>(to + 1)].Text, text);
        QCOMPARE(heard.moved.count(), from == to ? 0 : 1);
        QCOMPARE(heard.changed.count(), 1);
        QCOMPARE(heard.changed.at(0).at(0).toModelIndex().row(), to);
        QCOMPARE(heard.reset.count(), 0);
        // What a view keeps of the row follows it.
        QCOMPARE(kept.row(), to);
    }

    // D is selected in row 1. Inserting A above pushes it to row 2, adding E at the end leaves it
    // there, and deleting A brings it back to row 1.
    void insertedAndRemovedRowsKeepTheSelectedItem()
    {
        EntryTable table = tableOf({"B", "D"});
        IdListModel model(table);
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        IdListView view;
        view.setModel(&model);
        view.selectRow(1);
        RowSignals heard(model);
        QCOMPARE(model.insertEntry("A"), 0);
        QCOMPARE(rows(model), (QStringList{"A", "B", "D"}));
        QCOMPARE(view.selectedRow(), 2);
        QCOMPARE(model.insertEntry("E"), 3);
        model.deleteEntry(0);
        QCOMPARE(rows(model), (QStringList{"B", "D", "E"}));
        QCOMPARE(tableIds(table), (QStringList{"B", "D", "E"}));
        QCOMPARE(view.selectedRow(), 1);
        QCOMPARE(heard.inserted.count(), 2);
        // Argument 0 of rowsInserted is the parent and argument 1 the first new row; rowsRemoved
        // below has the same layout.
        QCOMPARE(heard.inserted.at(1).at(1).toInt(), 3);
        QCOMPARE(heard.removed.count(), 1);
        QCOMPARE(heard.removed.at(0).at(1).toInt(), 0);
        QCOMPARE(heard.reset.count(), 0);
    }

    void deletedRowComesBackWhereItStood()
    {
        // Not sorted: the row comes back where it stood, not where its name would go.
        EntryTable table = tableOf({"C", "A", "B"});
        IdListModel model(table);
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        IdListView view;
        view.setModel(&model);
        view.selectRow(2);
        TData deleted = table.Entries[2];
        model.deleteEntry(1);
        RowSignals heard(model);
        // Two rows are left, so an entry may go back into 0, 1 or 2, and -1 and 3 lie just
        // outside. These calls get a copy of `deleted`, which the successful one below still
        // needs.
        for (const int row : {-1, 3})
            QVERIFY_THROWS_EXCEPTION(std::out_of_range, model.restoreEntry(row, deleted));
        QCOMPARE(heard.total(), 0);
        model.restoreEntry(1, std::move(deleted));
        QCOMPARE(rows(model), (QStringList{"C", "A", "B"}));
        QCOMPARE(table.Entries[2].Text, std::string("text of A"));
        // B was selected in row 2, slid to row 1 when A went, and is in row 2 again.
        QCOMPARE(view.selectedRow(), 2);
        QCOMPARE(heard.inserted.count(), 1);
        QCOMPARE(heard.inserted.at(0).at(1).toInt(), 1);
        QCOMPARE(heard.reset.count(), 0);
    }

    // When the selected row goes, Qt selects a neighbour by itself, and that must not pass for a
    // pick. The same holds for a row inserted above and for a rename that moves a row: 0 becomes X
    // and goes from the first row to the last.
    void removingTheSelectedRowIsNoPickOfTheUser()
    {
        EntryTable table = tableOf({"A", "B", "C"});
        IdListModel model(table);
        IdListView view;
        view.setModel(&model);
        view.selectRow(1);
        QSignalSpy picked(&view, &IdListView::userPicked);
        model.deleteEntry(1);
        QCOMPARE(picked.count(), 0);
        model.insertEntry("0");
        QCOMPARE(picked.count(), 0);
        model.renameEntry(0, "X");
        QCOMPARE(picked.count(), 0);
        QCOMPARE(rows(model), (QStringList{"A", "C", "X"}));
    }

    void refusedCommandsChangeNothingAndSignalNothing()
    {
        EntryTable table = tableOf({"A", "B"});
        IdListModel model(table);
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        RowSignals heard(model);
        // The nearest rows outside a list of two, one on each side.
        for (const int row : {-1, 2}) {
            QVERIFY_THROWS_EXCEPTION(std::out_of_range, model.deleteEntry(row));
            QVERIFY_THROWS_EXCEPTION(std::out_of_range, model.renameEntry(row, "C"));
            QVERIFY_THROWS_EXCEPTION(std::out_of_range, model.id(row));
        }
        QCOMPARE(heard.total(), 0);
        QCOMPARE(tableIds(table), (QStringList{"A", "B"}));

        std::vector<std::string> full;
        // The names start at K100000, so for up to 900000 entries they are equally long and
        // already in ascending order.
        for (int k = 0; k < MaxEntries; ++k)
            full.push_back("K" + std::to_string(100000 + k));
        // The assignment changes the content of `table` but not its address, so the model's
        // pointer still holds; the reset tells the views.
        model.resetAround([&] { table = tableOf(full); });
        // A new recorder, as the first one has heard the reset that filled the table.
        RowSignals afterFilling(model);
        QVERIFY_THROWS_EXCEPTION(std::length_error, model.insertEntry("A"));
        QCOMPARE(afterFilling.total(), 0);
        QCOMPARE(model.rowCount(), MaxEntries);
    }

    // The change empties the table and then throws. The reset must still end, with no rows left,
    // and the exception must still reach the caller; the next reset then works as usual.
    void resetFollowsTheTableAlsoWhenTheChangeFails()
    {
        EntryTable table = tableOf({"A", "B"});
        IdListModel model(table);
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        RowSignals heard(model);
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, model.resetAround([&] {
            table.EntryCount = 0;
            throw std::runtime_error("load failed");
        }));
        QCOMPARE(heard.reset.count(), 1);
        QCOMPARE(model.rowCount(), 0);
        model.resetAround([&] { table = tableOf({"N"}); });
        QCOMPARE(rows(model), QStringList{"N"});
    }

    void sortingResetsTheRowsInTheTablesNewOrder()
    {
        EntryTable table = tableOf({"D", "B", "C"});
        IdListModel model(table);
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        RowSignals heard(model);
        // The result is indexed by old slot: D goes from slot 1 to 3, B from 2 to 1 and C from 3
        // to 2. Index 0 is the reserved slot, which stays.
        QCOMPARE(model.sortByteWise(), (std::vector<std::int32_t>{0, 3, 1, 2}));
        QCOMPARE(rows(model), (QStringList{"B", "C", "D"}));
        QCOMPARE(heard.reset.count(), 1);
    }

    // A view of every table tells another table shown from a change of the tables.
    void showingAnotherTableSaysSoInsideItsReset()
    {
        EntryTable first = tableOf({"A", "B"});
        EntryTable second = tableOf({"C"});
        IdListModel model(first);
        std::vector<bool> switching;
        // Connected to both ends of a reset, so each reset adds two values to `switching`.
        const auto heard = [&] { switching.push_back(model.switchingTable()); };
        connect(&model, &QAbstractItemModel::modelAboutToBeReset, this, heard);
        connect(&model, &QAbstractItemModel::modelReset, this, heard);
        model.showTable(second);
        QCOMPARE(rows(model), QStringList{"C"});
        QCOMPARE(switching, (std::vector<bool>{true, true}));
        QVERIFY(!model.switchingTable());
        model.resetAround([&] { second = tableOf({"D"}); });
        QCOMPARE(switching, (std::vector<bool>{true, true, false, false}));
        QCOMPARE(model.sortByteWise(), (std::vector<std::int32_t>{0, 1}));
        QCOMPARE(switching.size(), std::size_t{6});
        // Values 4 and 5 come from the sort, which reorders the table shown and so is no switch to
        // another.
        QVERIFY(!switching[4] && !switching[5]);
    }

    // Row 1 is slot 2. Its Units are filled first, so that finding them empty proves something.
    // The view-side signals checked stay silent because the identifiers shown have not changed.
    void storingATextTellsItsRowAndDropsTheUnitsAsRead()
    {
        EntryTable table = tableOf({"A", "B"});
        table.Entries[2].Units.assign(1, u'x');
        IdListModel model(table);
        RowSignals heard(model);
        QSignalSpy stored(&model, &IdListModel::textStored);
        model.storeText(1, "neu");
        QCOMPARE(table.Entries[2].Text, std::string("neu"));
        QVERIFY(table.Entries[2].Units.empty());
        QCOMPARE(stored.count(), 1);
        QCOMPARE(stored.at(0).at(0).toInt(), 1);
        QCOMPARE(heard.changed.count() + heard.inserted.count() + heard.reset.count(), 0);
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, model.storeText(2, "x"));
    }
};

QTEST_MAIN(IdListModelTest)
#include "id_list_model_test.moc"
