#include "ui/markup_text_edit.h"

#include "markup/markup.h"
#include "ui/platform/cp1252.h"
#include "ui/rich_text_bridge.h"

#include <QHelpEvent>
#include <QMimeData>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <QToolTip>

#include <optional>
#include <string>

namespace lexivane {
namespace {

// The markup that `source` carries in display characters; nothing when it carries none or
// holds a character Windows-1252 has no code for.
std::optional<std::string> markupOf(const QMimeData& source)
{
    if (source.hasFormat(QLatin1String(MarkupMimeType)))
        return source.data(QLatin1String(MarkupMimeType)).toStdString();
    if (!source.hasText())
        return std::nullopt;
    // Line breaks from other programs come in any of the three conventions; each is one LF.
    QString text = source.text();
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return toCp1252Exactly(text);
}

} // namespace

MarkupTextEdit::MarkupTextEdit(QWidget* parent) : EntryTextEdit(parent) {}

QString MarkupTextEdit::keyNameTipAt(const QPoint& point) const
{
    if (!keyNameTip_)
        return {};
    const int position = cursorForPosition(point).position();
    const StyledText styled = readStyledText(*document()).styled;
    // The caret stands between two characters; the mouse rests on either.
    for (const int at : {position, position - 1}) {
        if (at < 0)
            continue;
        if (const std::optional<std::string> name = KeyNameAt(styled, static_cast<std::size_t>(at)))
            return keyNameTip_(*name);
    }
    return {};
}

bool MarkupTextEdit::viewportEvent(QEvent* event)
{
    if (event->type() != QEvent::ToolTip)
        return EntryTextEdit::viewportEvent(event);
    const auto* help = static_cast<QHelpEvent*>(event);
    const QString tip = keyNameTipAt(help->pos());
    if (tip.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(help->globalPos(), tip, viewport());
    return true;
}

QMimeData* MarkupTextEdit::createMimeDataFromSelection() const
{
    auto* data = new QMimeData;
    const QTextCursor selection = textCursor();
    const StyledReading reading = readStyledSelection(selection);
    const CaptureResult capture = reading.foreign ? CaptureResult{} : CaptureMarkup(reading.styled, game_);
    // Half a placeholder or a foreign character has no markup: the text alone goes.
    if (reading.foreign || capture.invalid) {
        data->setText(selection.selection().toPlainText());
        return data;
    }
    data->setData(QLatin1String(MarkupMimeType), QByteArray::fromStdString(capture.markup));
    data->setText(fromCp1252(capture.markup));
    return data;
}

bool MarkupTextEdit::canInsertFromMimeData(const QMimeData* source) const
{
    return source->hasFormat(QLatin1String(MarkupMimeType))
           || (source->hasText() && !source->text().isEmpty());
}

void MarkupTextEdit::insertFromMimeData(const QMimeData* source)
{
    QTextCursor cursor = textCursor();
    if (const std::optional<std::string> markup = markupOf(*source)) {
        insertStyledText(cursor, RenderMarkup(*markup, game_));
    } else if (source->hasText()) {
        // Applying names the character that cannot be stored; until then it stays as pasted.
        cursor.insertText(source->text());
    }
    setTextCursor(cursor);
}

} // namespace lexivane
