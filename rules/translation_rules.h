#pragma once

// How the translation of an entry differs from its source text in ways that matter: the text
// left as it was, or placeholders and key names that the game or the player would miss. The
// texts are markup in display characters.

#include "markup/markup_facts.h"

#include <string>
#include <string_view>

namespace lexivane {

// A text of an entry, with every unit when one is above 255 (empty otherwise).
struct ComparedText {
    std::string_view text;
    std::u16string_view units{};
};

struct TranslationComparison {
    // The same, non-empty text: nothing was translated, and nothing else is told.
    bool sameText = false;
    // The game fills the placeholders in their order from the same values in every language.
    bool placeholdersDiffer = false;
    // Each key tag stands alone, so the key names may come in another order.
    bool keyNamesDiffer = false;
    MarkupFacts source;
    MarkupFacts translation;
};

// Both texts read as `game` reads them.
TranslationComparison CompareTranslation(ComparedText source, ComparedText translation,
                                         Game game = Game::III);

} // namespace lexivane
