#include "ui/rich_text_bridge.h"

#include "ui/display_text.h"
#include "ui/platform/qcolor_conversion.h"
#include "ui/platform/text_wrapping.h"
#include "ui/platform/whole_letters.h"

#include <QFont>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QTextLayout>

namespace lexivane {
namespace {

constexpr int TokenProperty = QTextFormat::UserProperty;
constexpr int TagLetterProperty = QTextFormat::UserProperty + 1;

QTextCharFormat formatOf(const StyledChar& ch)
{
    QTextCharFormat format;
    if (ch.color != DefaultColor)
        format.setForeground(toQColor(ch.color));
    if (ch.underline)
        format.setFontUnderline(true);
    if (ch.italic)
        format.setFontItalic(true);
    if (ch.bold)
        format.setFontWeight(QFont::Bold);
    if (ch.token) {
        format.setProperty(TokenProperty, true);
        format.setBackground(TokenPlateColour());
    }
    if (ch.tag != 0)
        format.setProperty(TagLetterProperty, static_cast<int>(static_cast<unsigned char>(ch.tag)));
    return format;
}

bool sameLook(const StyledChar& a, const StyledChar& b)
{
    return a.color == b.color && a.underline == b.underline && a.italic == b.italic && a.bold == b.bold
           && a.token == b.token && a.tag == b.tag;
}

StyledChar styledChar(char ch, const QTextCharFormat& format)
{
    const Color color = format.hasProperty(QTextFormat::ForegroundBrush)
                            ? fromQColor(format.foreground().color())
                            : DefaultColor;
    return {ch,
            color,
            format.fontUnderline(),
            format.fontItalic(),
            format.fontWeight() >= QFont::Bold,
            format.boolProperty(TokenProperty),
            static_cast<char>(format.intProperty(TagLetterProperty))};
}

// The format of every position; a block's separator carries the format that the next
// block reports as its own.
std::vector<QTextCharFormat> formatsByPosition(const QTextDocument& document, qsizetype length)
{
    std::vector<QTextCharFormat> formats(static_cast<std::size_t>(length));
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat format = fragment.charFormat();
            for (int p = fragment.position(); p < fragment.position() + fragment.length(); ++p)
                formats[static_cast<std::size_t>(p)] = format;
        }
        const QTextBlock next = block.next();
        if (next.isValid())
            formats[static_cast<std::size_t>(next.position() - 1)] = next.charFormat();
    }
    return formats;
}

ForeignCharacter foreignAt(const QString& text, qsizetype position)
{
    const bool pair =
        text[position].isHighSurrogate() && position + 1 < text.size() && text[position + 1].isLowSurrogate();
    const int length = pair ? 2 : 1;
    return {static_cast<int>(position), length, text.mid(position, length)};
}

// Each run of characters that look alike as one insertion.
void insertRuns(QTextCursor& cursor, const StyledText& styled)
{
    std::size_t runStart = 0;
    while (runStart < styled.size()) {
        std::size_t runEnd = runStart + 1;
        while (runEnd < styled.size() && sameLook(styled[runStart], styled[runEnd]))
            ++runEnd;
        std::string chars;
        for (std::size_t i = runStart; i < runEnd; ++i)
            chars.push_back(styled[i].ch);
        cursor.insertText(toDocumentText(chars), formatOf(styled[runStart]));
        runStart = runEnd;
    }
}

// Qt walks all lines of a paragraph at each change in it: removing or inserting many runs
// where its lines are laid out would cost runs times lines. Dropped before an edit of the
// paragraphs from `start` to `end`, which the edit lays out anew anyway.
void dropLines(const QTextDocument& document, int start, int end)
{
    for (QTextBlock block = document.findBlock(start); block.isValid() && block.position() <= end;
         block = block.next())
        block.layout()->clearLayout();
}

// Inside an edit block, so that a change lays the text out only once, when it ends.
void wrapAsTheTextNeeds(QTextDocument& document, const QString& text)
{
    QTextOption option = document.defaultTextOption();
    const QTextOption::WrapMode mode = entryWrapMode(text);
    if (option.wrapMode() == mode)
        return;
    option.setWrapMode(mode);
    document.setDefaultTextOption(option);
}

} // namespace

QColor TokenPlateColour()
{
    return {60, 60, 96};
}

void showStyledText(QTextEdit& editor, const StyledText& styled)
{
    std::string chars;
    chars.reserve(styled.size());
    for (const StyledChar& ch : styled)
        chars.push_back(ch.ch);

    QTextDocument& document = *editor.document();
    dropLines(document, 0, document.characterCount());
    QTextCursor cursor(&document);
    cursor.beginEditBlock();
    cursor.select(QTextCursor::Document);
    cursor.removeSelectedText();
    // Set while the document is empty: changing it lays out the text there is once more.
    wrapAsTheTextNeeds(document, toDocumentText(chars));
    // What is typed into an empty editor is in the default colour.
    cursor.setBlockCharFormat(QTextCharFormat());
    // Every paragraph, and each one typed later, splits off this one and takes its distance.
    cursor.setBlockFormat(wholeLetterBlockFormat(editor.font()));
    // The layout runs once, when the edit block ends.
    insertRuns(cursor, styled);
    cursor.endEditBlock();
    document.clearUndoRedoStacks();

    const int length = static_cast<int>(styled.size());
    if (length == 0)
        selectCharacters(editor, 0, 0);
    else
        selectCharacters(editor, length - 1, 1);
}

StyledReading readStyledText(const QTextDocument& document)
{
    const QString text = document.toRawText();
    StyledReading reading;
    reading.styled.reserve(static_cast<std::size_t>(text.size()));
    std::string chars;
    chars.reserve(static_cast<std::size_t>(text.size()));
    for (qsizetype p = 0; p < text.size(); ++p) {
        const std::optional<char> ch = fromDocumentChar(text[p]);
        if (!ch) {
            reading.foreign = foreignAt(text, p);
            return reading;
        }
        chars.push_back(*ch);
    }
    const std::vector<QTextCharFormat> formats = formatsByPosition(document, text.size());
    for (std::size_t p = 0; p < chars.size(); ++p)
        reading.styled.push_back(styledChar(chars[p], formats[p]));
    return reading;
}

StyledReading readStyledSelection(const QTextCursor& selection)
{
    QTextDocument copy;
    QTextCursor(&copy).insertFragment(selection.selection());
    return readStyledText(copy);
}

void insertStyledText(QTextCursor& cursor, const StyledText& styled)
{
    QTextDocument& document = *cursor.document();
    dropLines(document, cursor.selectionStart(), cursor.selectionEnd());
    cursor.beginEditBlock();
    cursor.removeSelectedText();
    const Color typed = styledChar(' ', cursor.charFormat()).color;
    StyledText coloured = styled;
    for (StyledChar& ch : coloured) {
        if (ch.color == DefaultColor)
            ch.color = typed;
    }
    insertRuns(cursor, coloured);
    wrapAsTheTextNeeds(document, document.toRawText());
    cursor.endEditBlock();
}

QTextCharFormat colourFormat(Color color, char tag)
{
    QTextCharFormat format;
    format.setForeground(toQColor(color));
    if (tag != 0)
        format.setProperty(TagLetterProperty, static_cast<int>(static_cast<unsigned char>(tag)));
    return format;
}

void selectCharacters(QTextEdit& editor, int start, int length)
{
    QTextCursor cursor(editor.document());
    cursor.setPosition(start);
    cursor.setPosition(start + length, QTextCursor::KeepAnchor);
    editor.setTextCursor(cursor);
}

} // namespace lexivane
