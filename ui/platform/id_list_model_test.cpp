#include "ui/platform/id_list_model.h"
#include "ui/platform/id_list_view.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

#include <string>
#include <vector>

using namespace lexivane;

namespace {

QStringList rows(const IdListModel& model)
{
    QStringList ids;
    for (int row = 0; row < model.rowCount(); ++row)
        ids << model.index(row, 0).data().toString();
    return ids;
}

} // namespace

class IdListModelTest : public QObject {
    Q_OBJECT

private slots:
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

    void renamedRowMoves()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QStringList, after);
        IdListModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.setIds({"A", "C", "E", "G"});
        model.renameId(from, to, after.at(to).toStdString());
        QCOMPARE(rows(model), after);
    }

    void insertedAndRemovedRowsKeepTheSelectedItem()
    {
        IdListModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        IdListView view;
        view.setModel(&model);
        model.setIds({"B", "D"});
        view.selectRow(1);
        model.insertId(0, "A");
        QCOMPARE(rows(model), (QStringList{"A", "B", "D"}));
        QCOMPARE(view.selectedRow(), 2);
        model.insertId(3, "E");
        model.removeId(0);
        QCOMPARE(rows(model), (QStringList{"B", "D", "E"}));
        QCOMPARE(view.selectedRow(), 1);
    }

    void removingTheSelectedRowIsNoPickOfTheUser()
    {
        IdListModel model;
        IdListView view;
        view.setModel(&model);
        model.setIds({"A", "B", "C"});
        view.selectRow(1);
        QSignalSpy picked(&view, &IdListView::userPicked);
        model.removeId(1);
        QCOMPARE(picked.count(), 0);
        model.insertId(0, "0");
        QCOMPARE(picked.count(), 0);
        model.renameId(0, 2, "X");
        QCOMPARE(picked.count(), 0);
    }
};

QTEST_MAIN(IdListModelTest)
#include "id_list_model_test.moc"
