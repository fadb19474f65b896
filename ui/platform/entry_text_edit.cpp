#include "ui/platform/entry_text_edit.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QTextCursor>

namespace lexivane {

EntryTextEdit::EntryTextEdit(QWidget* parent) : QTextEdit(parent)
{
    setAcceptRichText(false);
    // A language file's text takes no tab from the keyboard: Tab moves on, as in a dialog.
    setTabChangesFocus(true);
}

void EntryTextEdit::focusInEvent(QFocusEvent* event)
{
    QTextEdit::focusInEvent(event);
    // Showing an entry leaves its last character selected; arriving by the keyboard, the
    // first key typed would replace it. The caret goes after the selection instead.
    const bool byKeyboard =
        event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason;
    QTextCursor cursor = textCursor();
    if (byKeyboard && cursor.hasSelection()) {
        cursor.setPosition(cursor.selectionEnd());
        setTextCursor(cursor);
    }
}

bool EntryTextEdit::canInsertFromMimeData(const QMimeData* source) const
{
    return source->hasText() && !source->text().isEmpty();
}

void EntryTextEdit::insertFromMimeData(const QMimeData* source)
{
    if (!source->hasText())
        return;
    QTextCursor cursor = textCursor();
    cursor.insertText(source->text());
    setTextCursor(cursor);
}

void EntryTextEdit::keyPressEvent(QKeyEvent* event)
{
    // Shift+Return would insert a soft line break (U+2028), which a language file cannot
    // hold: it breaks the line like Return.
    const bool shiftReturn = (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
                             && event->modifiers() == Qt::ShiftModifier;
    if (shiftReturn) {
        QKeyEvent plainReturn(event->type(), event->key(), Qt::NoModifier, event->text());
        QTextEdit::keyPressEvent(&plainReturn);
        return;
    }
    QTextEdit::keyPressEvent(event);
}

} // namespace lexivane
