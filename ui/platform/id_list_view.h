#pragma once

// The identifier list. It tells a pick by the user from a selection the program makes, which
// raises nothing: every change of the selection that the user makes (a click, a drag, a key)
// raises userPicked once, when the gesture ends; so does a click on the selected row. The
// user cannot empty the selection. Only the left button selects.

#include <QListView>
#include <QPersistentModelIndex>

namespace lexivane {

class IdListView final : public QListView {
    Q_OBJECT

public:
    static constexpr int RowHeight = 13;

    explicit IdListView(QWidget* parent = nullptr);

    void setModel(QAbstractItemModel* model) override;

    // The selected row, -1 when nothing is selected.
    int selectedRow() const;
    // Selects `row` (-1: none) without raising userPicked.
    void selectRow(int row);

signals:
    void userPicked();

protected:
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event) const override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void selectionMoved();

    bool selectingByProgram_ = false;
    bool rowsChanging_ = false;
    // From a press in the list to its release: the selection may follow the mouse, and the
    // pick is raised once, at the release.
    bool mouseHeld_ = false;
    bool movedWhileHeld_ = false;
    QPersistentModelIndex pressed_;
    // While a key is handled: Qt selects the row it moves to twice over, and the pick is raised
    // once, after both.
    bool keyHandled_ = false;
    bool movedByKey_ = false;
};

} // namespace lexivane
