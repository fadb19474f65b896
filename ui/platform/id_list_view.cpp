/*
 * Works out which changes of the selection are picks by the user. selectionMoved judges each
 * change by flags the other methods set: changes made by the program or by moving rows are
 * dropped, those during a mouse press or a key are only noted, and the rest are raised at once.
 * mouseReleaseEvent and keyPressEvent then turn what was noted into a single userPicked. The flags
 * must be set before Qt's own handler is called, because the selection moves inside it.
 */
#include "ui/platform/id_list_view.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QScopedValueRollback>
#include <QStyledItemDelegate>

#include <utility>

namespace lexivane {
namespace {

// Keeps the width the style asks for but fixes the height at RowHeight, whatever the font.
class FixedRowDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        return {QStyledItemDelegate::sizeHint(option, index).width(), IdListView::RowHeight};
    }
};

} // namespace

IdListView::IdListView(QWidget* parent) : QListView(parent)
{
    setUniformItemSizes(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setItemDelegate(new FixedRowDelegate(this));
}

void IdListView::setModel(QAbstractItemModel* model)
{
    // While rows come, go or move, the view and the selection move the selection themselves:
    // no pick of the user's. Marked before their own handlers run and cleared after them.
    const auto begin = [this] { rowsChanging_ = true; };
    const auto end = [this] { rowsChanging_ = false; };
    if (model) {
        connect(model, &QAbstractItemModel::rowsAboutToBeInserted, this, begin);
        connect(model, &QAbstractItemModel::rowsAboutToBeRemoved, this, begin);
        connect(model, &QAbstractItemModel::rowsAboutToBeMoved, this, begin);
    }
    // Qt calls slots in the order of their connection, and this call connects the view's own. That
    // is why `begin` is connected before it and `end` after it.
    QListView::setModel(model);
    if (model) {
        connect(model, &QAbstractItemModel::rowsInserted, this, end);
        connect(model, &QAbstractItemModel::rowsRemoved, this, end);
        connect(model, &QAbstractItemModel::rowsMoved, this, end);
    }
    // QListView::setModel installs a new selection model, so this connection has to be made again
    // for each model.
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, &IdListView::selectionMoved);
}

int IdListView::selectedRow() const
{
    if (!selectionModel())
        return -1;
    const QModelIndexList rows = selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.constFirst().row();
}

void IdListView::selectRow(int row)
{
    if (!model() || !selectionModel())
        return;
    const QScopedValueRollback byProgram(selectingByProgram_, true);
    const QModelIndex index = model()->index(row, 0);
    // Row -1 or a row past the end has no valid index and empties the selection, still marked as
    // the program's doing.
    if (!index.isValid()) {
        selectionModel()->clear();
        return;
    }
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    scrollTo(index);
}

QItemSelectionModel::SelectionFlags IdListView::selectionCommand(const QModelIndex& index,
                                                                 const QEvent* event) const
{
    const QItemSelectionModel::SelectionFlags command = QListView::selectionCommand(index, event);
    // No click beside the rows and no Ctrl+click or Ctrl+Space leaves the list without a row.
    if (!index.isValid() || command.testAnyFlags(QItemSelectionModel::Deselect | QItemSelectionModel::Toggle))
        return QItemSelectionModel::NoUpdate;
    return command;
}

void IdListView::mousePressEvent(QMouseEvent* event)
{
    // Only the left button picks; the right one opens the context menu on the entry shown.
    if (event->button() != Qt::LeftButton) {
        event->accept();
        return;
    }
    mouseHeld_ = true;
    movedWhileHeld_ = false;
    pressed_ = indexAt(event->position().toPoint());
    QListView::mousePressEvent(event);
}

void IdListView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        event->accept();
        return;
    }
    QListView::mouseReleaseEvent(event);
    // Cleared only after Qt's handler, so a selection changed by the release still belongs to the
    // gesture. A release with no press before it in the list ends here.
    if (!std::exchange(mouseHeld_, false))
        return;
    // A click on the row already selected changes no selection, so it is recognised by press and
    // release hitting the same row.
    const bool clicked = pressed_.isValid() && indexAt(event->position().toPoint()) == pressed_;
    if ((movedWhileHeld_ || clicked) && selectedRow() >= 0)
        emit userPicked();
}

void IdListView::keyPressEvent(QKeyEvent* event)
{
    movedByKey_ = false;
    {
        // The inner block ends the marking before userPicked is raised, so it covers Qt's handling
        // of the key alone.
        const QScopedValueRollback handled(keyHandled_, true);
        QListView::keyPressEvent(event);
    }
    if (movedByKey_ && selectedRow() >= 0)
        emit userPicked();
}

void IdListView::selectionMoved()
{
    if (selectingByProgram_ || rowsChanging_ || selectedRow() < 0)
        return;
    if (mouseHeld_)
        movedWhileHeld_ = true;
    else if (keyHandled_)
        movedByKey_ = true;
    else
        emit userPicked();
}

} // namespace lexivane
