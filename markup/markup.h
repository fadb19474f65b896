#pragma once

// Markup (an entry's text with the game's "~" tags, in display characters) to styled text
// and back. Both keep line breaks as the bytes they are (see StyledText); neither has a
// length limit.

#include "markup/styled_text.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace lexivane {

// Accepts every markup. Tags the editor cannot show as style ("~n~", "~W~", a tag left open)
// are shown as their own characters, so that a capture gives them back.
// The later games' tags are read as the game reads them: its colour letters, "~B~" bold (Vice
// City, Liberty City Stories), "~n~" a line break (Liberty City Stories, San Andreas); every
// other tag shows as a token.
// San Andreas's "~h~" brightens the colour before it, and Liberty City Stories' "~k~ ~NAME~"
// shows its name as a key name.
StyledText RenderMarkup(std::string_view markup, Game game = Game::III);

// Whether the character at `i` is the line break a "~n~" shown before it makes: it stands for
// nothing of its own.
bool IsShownLineBreak(const StyledText& styled, std::size_t i);

// An italic word that is neither "[Zahl]" nor "[Text]".
struct InvalidPlaceholder {
    std::string found;    // up to six characters from `position`, as they stand
    std::size_t position; // 0-based position of its first character: the selection stays there
};

// "Ungültiger Platzhalter! Muss [Zahl] oder [Text] sein." (UTF-8); the dialog shows it
// followed at once by InvalidPlaceholder::found.
extern const char* const InvalidPlaceholderMessage;

struct CaptureResult {
    std::string markup; // valid when `invalid` is empty; empty otherwise
    std::optional<InvalidPlaceholder> invalid;
};

CaptureResult CaptureMarkup(const StyledText& styled, Game game = Game::III);

// The key name that the character at `i` is shown as part of, as a capture writes it back;
// none where the character is not a key name's.
std::optional<std::string> KeyNameAt(const StyledText& styled, std::size_t i);

} // namespace lexivane
