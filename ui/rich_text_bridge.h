#pragma once

// Styled text into and out of the rich-text editor. One document position per display
// character (see display_text.h for line breaks and CR).

#include "markup/styled_text.h"

#include <QString>
#include <QTextCharFormat>

#include <optional>

class QTextCursor;
class QTextDocument;
class QTextEdit;

namespace lexivane {

// Replaces the editor's whole content with `styled` in one edit block, which raises the
// editor's change event once, and leaves an empty undo history. Then selects the last
// character, or puts an empty selection at 0 for an empty text. A character in the default
// colour gets no colour of its own: the editor's text colour shows it. The document wraps as
// entryWrapMode (text_wrapping.h) gives for the text; showing takes time linear in it.
void showStyledText(QTextEdit& editor, const StyledText& styled);

// A character of the editor's text that no Windows-1252 code stands for.
struct ForeignCharacter {
    int position; // in the document, from 0
    int length;   // 2 for a character beyond the 16-bit range
    QString character;
};

struct StyledReading {
    StyledText styled;                       // complete only when `foreign` is empty
    std::optional<ForeignCharacter> foreign; // the first such character
};

// Each character with its colour (DefaultColor where its format sets none), underline,
// italic, bold, token mark and tag letter.
StyledReading readStyledText(const QTextDocument& document);

// The selection's characters as readStyledText reads a document; positions count from the
// selection's start.
StyledReading readStyledSelection(const QTextCursor& selection);

// Puts `styled` in place of the cursor's selection, as one edit, and leaves the cursor after
// it. A character in the default colour takes the colour that typing at the cursor gives, as
// untagged markup continues the colour before it. The document then wraps as showing would
// wrap its whole text.
void insertStyledText(QTextCursor& cursor, const StyledText& styled);

// The dark plate behind a token's characters, which the black editor shows apart.
QColor TokenPlateColour();

// What picking colour `color` of tag letter `tag` merges into the selection: a capture then
// writes that letter even where the game gives another letter the same colour.
QTextCharFormat colourFormat(Color color, char tag);

// Selects `length` characters from `start`, as the user would.
void selectCharacters(QTextEdit& editor, int start, int length);

} // namespace lexivane
