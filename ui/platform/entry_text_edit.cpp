#include "ui/platform/entry_text_edit.h"

#include "ui/platform/whole_letters.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>
#include <QtMath>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QTextCursor>

#include <optional>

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

// Qt types in the format of the character before the caret, so a key name or placeholder
// would swallow what follows it ("-Taste" after a key, " Uhr" after "[Zahl]"). Underline and
// italics are kept only where the characters on both sides of the caret have them.
void EntryTextEdit::typeOutsideStyledRuns()
{
    const QTextCursor caret = textCursor();
    if (caret.hasSelection())
        return;
    const QTextBlock block = caret.block();
    const int position = caret.position();
    const auto formatAt = [&](int p) -> std::optional<QTextCharFormat> {
        if (p < block.position() || p >= block.position() + block.length() - 1)
            return std::nullopt;
        QTextCursor after(document());
        after.setPosition(p + 1);
        return after.charFormat();
    };
    const std::optional<QTextCharFormat> before = formatAt(position - 1);
    const std::optional<QTextCharFormat> next = formatAt(position);
    const auto inside = [&](auto has) { return before && next && has(*before) && has(*next); };
    QTextCharFormat typed = caret.charFormat();
    if (typed.fontItalic() && !inside([](const QTextCharFormat& f) { return f.fontItalic(); }))
        typed.clearProperty(QTextFormat::FontItalic);
    if (typed.fontUnderline() && !inside([](const QTextCharFormat& f) { return f.fontUnderline(); })) {
        typed.clearProperty(QTextFormat::TextUnderlineStyle);
        typed.clearProperty(QTextFormat::FontUnderline);
    }
    if (typed != caret.charFormat())
        setCurrentCharFormat(typed);
}

void EntryTextEdit::inputMethodEvent(QInputMethodEvent* event)
{
    if (!event->commitString().isEmpty())
        typeOutsideStyledRuns();
    QTextEdit::inputMethodEvent(event);
}

void EntryTextEdit::keyPressEvent(QKeyEvent* event)
{
    if (!event->text().isEmpty())
        typeOutsideStyledRuns();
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
