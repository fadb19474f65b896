#include "ui/platform/entry_text_edit.h"

#include "ui/platform/whole_letters.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>
#include <QtMath>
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

void EntryTextEdit::paintEvent(QPaintEvent* event)
{
    QTextEdit::paintEvent(event);
    // Where a paragraph holds the selection, Qt clips its text to the paragraph's lines, and
    // accents reaching above the first line are lost. They are drawn again, unselected.
    const QTextCursor cursor = textCursor();
    if (!cursor.hasSelection())
        return;
    QAbstractTextDocumentLayout& layout = *document()->documentLayout();
    const int overhang = letterOverhang(font()) + 1;
    const QPoint scrolled(horizontalScrollBar()->value(), verticalScrollBar()->value());
    QRegion strips;
    for (QTextBlock block = document()->findBlock(cursor.selectionStart());
         block.isValid() && block.position() <= cursor.selectionEnd(); block = block.next()) {
        const QTextLine first = block.layout()->lineAt(0);
        if (!first.isValid())
            continue;
        const int top = qFloor(layout.blockBoundingRect(block).top() + first.y());
        strips += QRect(0, top - overhang, viewport()->width() + scrolled.x(), overhang);
    }
    QPainter painter(viewport());
    painter.translate(-scrolled);
    painter.setClipRegion(strips);
    QAbstractTextDocumentLayout::PaintContext unselected;
    unselected.palette = palette();
    unselected.clip = strips.boundingRect();
    layout.draw(&painter, unselected);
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
