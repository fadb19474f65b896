#pragma once

// Markup (an entry's text with the game's "~" tags, in display characters) to styled text
// and back.

#include "markup/styled_text.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace lexivane {

StyledText RenderMarkup(std::string_view markup);

// An italic word that is neither "[Zahl]" nor "[Text]".
struct InvalidPlaceholder {
    std::string found;      // up to six characters from `position`, as they stand
    std::size_t position;   // 0-based position of its first character: the selection stays there
};

// "Ungültiger Platzhalter! Muss [Zahl] oder [Text] sein." (UTF-8); the dialog shows it
// followed at once by InvalidPlaceholder::found.
extern const char* const InvalidPlaceholderMessage;

struct CaptureResult {
    std::string markup;                       // valid when `invalid` is empty
    std::optional<InvalidPlaceholder> invalid;
};

CaptureResult CaptureMarkup(const StyledText& styled);

} // namespace lexivane
