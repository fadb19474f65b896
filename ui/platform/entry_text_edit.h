#pragma once

// The editor of an entry's text: a rich-text editor whose text only the program styles.
// Underlined and italic runs (key names, placeholders) grow only from inside: what is typed
// at their edge takes their colour but not their underline or italics.

#include <QTextEdit>

namespace lexivane {

class EntryTextEdit : public QTextEdit {
    Q_OBJECT

public:
    explicit EntryTextEdit(QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;

private:
    // Sets the format the next typed character gets at the caret. Over a selection whose
    // format it changes, removes the selection first, in an edit block the caller ends once
    // the typed text is in; true then.
    bool typeOutsideStyledRuns();
};

} // namespace lexivane
