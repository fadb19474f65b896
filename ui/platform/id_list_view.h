#pragma once

// The identifier list. It tells a pick by the user (a click, or a keyboard move of the
// selection) from a selection the program makes, which raises nothing.

#include <QListView>

namespace lexivane {

class IdListView final : public QListView {
    Q_OBJECT

public:
    static constexpr int RowHeight = 13;

    explicit IdListView(QWidget* parent = nullptr);

    // The selected row, -1 when nothing is selected.
    int selectedRow() const;
    // Selects `row` (-1: none) without raising userPicked.
    void selectRow(int row);

signals:
    void userPicked();

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace lexivane
