#include "ui/platform/entry_text_edit.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QTextCursor>

namespace lexivane {

EntryTextEdit::EntryTextEdit(QWidget* parent) : QTextEdit(parent)
{
    setAcceptRichText(false);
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
