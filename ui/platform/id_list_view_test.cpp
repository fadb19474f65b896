/*
 * Plays mouse and key gestures on a visible list and checks which row ends up selected and how
 * often userPicked is raised. Each gesture is a function kept in the test data, next to the
 * expected row and number of picks. Before each one, init refills the five rows and selects row 1
 * in a new view, so no gesture sees what an earlier one left behind.
 */
#include "ui/platform/id_list_model.h"
#include "ui/platform/id_list_view.h"

#include "testing/test_entry_table.h"

#include <QSignalSpy>
#include <QTest>

#include <functional>

using namespace lexivane;

namespace {

// What the user does to a list of five rows whose row 1 is selected.
using Gesture = std::function<void(IdListView&)>;

QPoint centreOf(IdListView& list, int row)
{
    return list.visualRect(list.model()->index(row, 0)).center();
}

// The view is 200 high and five rows of 13 take only 65, so a point two pixels above the lower
// edge lies clear of the last row.
QPoint belowTheRows(IdListView& list)
{
    return {centreOf(list, 4).x(), list.viewport()->height() - 2};
}

// `path` needs at least one point: the first is pressed, the last is released, and the ones after
// the first are moved through in order.
void drag(IdListView& list, const QList<QPoint>& path)
{
    QWidget* area = list.viewport();
    QTest::mousePress(area, Qt::LeftButton, {}, path.constFirst());
    for (const QPoint& point : path.mid(1))
        QTest::mouseMove(area, point);
    QTest::mouseRelease(area, Qt::LeftButton, {}, path.constLast());
}

} // namespace

// Lets a Gesture be the type of a test data column, which QTest stores by its meta type.
Q_DECLARE_METATYPE(Gesture)

class IdListViewTest : public QObject {
    Q_OBJECT

private:
    // The order of these members matters: the model points to the table and the view uses the
    // model, and members are destroyed from the last to the first.
    EntryTable table_;
    IdListModel model_{table_};
    std::unique_ptr<IdListView> list_;

private slots:
    void init()
    {
        // The model lives on from test to test, so it has to hear of the refill.
        model_.resetAround([this] {
            lexivane::testing::FillEntryTable(table_,
                                              {{"A", ""}, {"B", ""}, {"C", ""}, {"D", ""}, {"E", ""}});
        });
        list_ = std::make_unique<IdListView>();
        list_->setModel(&model_);
        list_->resize(120, 200);
        list_->show();
        list_->selectRow(1);
    }
    void cleanup() { list_.reset(); }

    void eachUserPickIsRaisedOnce_data()
    {
        QTest::addColumn<Gesture>("gesture");
        QTest::addColumn<int>("selected");
        QTest::addColumn<int>("picks");
        QTest::newRow("click on another row") << Gesture([](IdListView& l) {
            QTest::mouseClick(l.viewport(), Qt::LeftButton, {}, centreOf(l, 3));
        }) << 3 << 1;
        QTest::newRow("click on the selected row") << Gesture([](IdListView& l) {
            QTest::mouseClick(l.viewport(), Qt::LeftButton, {}, centreOf(l, 1));
        }) << 1 << 1;
        QTest::newRow("press on one row, release on another") << Gesture([](IdListView& l) {
            drag(l, {centreOf(l, 0), centreOf(l, 2)});
        }) << 2 << 1;
        QTest::newRow("drag over three rows") << Gesture([](IdListView& l) {
            drag(l, {centreOf(l, 1), centreOf(l, 2), centreOf(l, 3), centreOf(l, 4)});
        }) << 4 << 1;
        // The selection ends where it began, but it moved while the button was held, and that
        // makes it a pick.
        QTest::newRow("drag away and back") << Gesture([](IdListView& l) {
            drag(l, {centreOf(l, 1), centreOf(l, 3), centreOf(l, 1)});
        }) << 1 << 1;
        // The toggle is turned down, so the row stays selected, yet press and release on one row
        // still count as a click.
        QTest::newRow("ctrl+click on the selected row keeps it") << Gesture([](IdListView& l) {
            QTest::mouseClick(l.viewport(), Qt::LeftButton, Qt::ControlModifier, centreOf(l, 1));
        }) << 1 << 1;
        QTest::newRow("click below the last row") << Gesture([](IdListView& l) {
            QTest::mouseClick(l.viewport(), Qt::LeftButton, {}, belowTheRows(l));
        }) << 1 << 0;
        // The press alone has moved the selection to row 3, so the pick is raised although the
        // release hits no row.
        QTest::newRow("drag below the last row") << Gesture([](IdListView& l) {
            drag(l, {centreOf(l, 3), belowTheRows(l)});
        }) << 3 << 1;
        QTest::newRow("key down") << Gesture([](IdListView& l) {
            l.setFocus();
            QTest::keyClick(&l, Qt::Key_Down);
        }) << 2 << 1;
        QTest::newRow("ctrl+space keeps the row") << Gesture([](IdListView& l) {
            l.setFocus();
            QTest::keyClick(&l, Qt::Key_Space, Qt::ControlModifier);
        }) << 1 << 0;
        QTest::newRow("the program's selection") << Gesture([](IdListView& l) { l.selectRow(4); }) << 4 << 0;
    }

    void eachUserPickIsRaisedOnce()
    {
        QFETCH(Gesture, gesture);
        QFETCH(int, selected);
        QFETCH(int, picks);
        QSignalSpy picked(list_.get(), &IdListView::userPicked);
        // The row is read while the signal is being raised, to show that the selection is already
        // final by then.
        std::vector<int> rowsAtPick;
        connect(list_.get(), &IdListView::userPicked, this,
                [&] { rowsAtPick.push_back(list_->selectedRow()); });
        gesture(*list_);
        QCOMPARE(list_->selectedRow(), selected);
        QCOMPARE(picked.count(), picks);
        for (const int row : rowsAtPick)
            QCOMPARE(row, selected);
    }
};

QTEST_MAIN(IdListViewTest)
#include "id_list_view_test.moc"
