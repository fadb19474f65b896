#include "ui/platform/entry_text_edit.h"

#include "ui/platform/whole_letters.h"

#include <QAbstractTextDocumentLayout>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QScopeGuard>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>
#include <QtMath>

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
// italics are kept only where the characters on both sides of the caret have them. Over a
// selection the sides are those of the selection, which the typed text replaces: Qt would take
// the format of the character before the caret, a placeholder's when the selection was made
// backwards after one, or its own when it is overtyped whole.
bool EntryTextEdit::typeOutsideStyledRuns()
{
    QTextCursor caret = textCursor();
    if (caret.hasSelection() && isReadOnly())
        return false;
    const QTextBlock block = document()->findBlock(caret.selectionStart());
    const auto formatAt = [&](int p) -> std::optional<QTextCharFormat> {
        if (p < block.position() || p >= block.position() + block.length() - 1)
            return std::nullopt;
        QTextCursor after(document());
        after.setPosition(p + 1);
        return after.charFormat();
    };
    const std::optional<QTextCharFormat> before = formatAt(caret.selectionStart() - 1);
    const std::optional<QTextCharFormat> next = formatAt(caret.selectionEnd());
    const auto inside = [&](auto has) { return before && next && has(*before) && has(*next); };
    QTextCharFormat typed = caret.charFormat();
    if (typed.fontItalic() && !inside([](const QTextCharFormat& f) { return f.fontItalic(); }))
        typed.clearProperty(QTextFormat::FontItalic);
    if (typed.fontUnderline() && !inside([](const QTextCharFormat& f) { return f.fontUnderline(); })) {
        typed.clearProperty(QTextFormat::TextUnderlineStyle);
        typed.clearProperty(QTextFormat::FontUnderline);
    }
    if (typed == caret.charFormat())
        return false;
    // Given a selection, setCurrentCharFormat would restyle the selected text instead.
    const bool replacing = caret.hasSelection();
    if (replacing) {
        caret.beginEditBlock();
        caret.removeSelectedText();
        setTextCursor(caret);
    }
    setCurrentCharFormat(typed);
    return replacing;
}

void EntryTextEdit::inputMethodEvent(QInputMethodEvent* event)
{
    const bool replacing = !event->commitString().isEmpty() && typeOutsideStyledRuns();
    QTextEdit::inputMethodEvent(event);
    // The selection went with the typing, in one step of the editor's undo.
    if (replacing)
        textCursor().endEditBlock();
}

void EntryTextEdit::keyPressEvent(QKeyEvent* event)
{
    // Control keys (Ctrl+C, Backspace) type nothing over a selection.
    const QString text = event->text();
    const bool types =
        !text.isEmpty()
        && (!textCursor().hasSelection() || text.front().isPrint() || text.front() == QLatin1Char('\r'));
    const bool replacing = types && typeOutsideStyledRuns();
    const auto typed = qScopeGuard([replacing, this] {
        if (replacing)
            textCursor().endEditBlock();
    });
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
