#pragma once

// rtfMain's control: a rich-text editor whose text only the program styles. What is pasted
// or dropped comes in as plain text in the style at the cursor, so fonts, sizes and images
// never enter it.

#include <QTextEdit>

namespace lexivane {

class EntryTextEdit final : public QTextEdit {
    Q_OBJECT

public:
    explicit EntryTextEdit(QWidget* parent = nullptr);

protected:
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

} // namespace lexivane
