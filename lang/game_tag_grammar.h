#pragma once

// How a game's text loader reads the "~" of a text, for the findings of a file (in text units)
// and of an edit (in display characters). Only the first character after "~" counts; the tag
// then runs to the next "~", which may be that character itself ("~~"). A key tag "~k~" is
// followed by its name as "~NAME~"; LCS writes "~k~ ~NAME~". San Andreas reads letters in
// either case.

#include "lang/game.h"

#include <cstddef>
#include <string_view>

namespace lexivane {

// Whether `letter` opens a key tag in `game`.
template <typename Char>
bool IsKeyTagLetter(Char letter, Game game)
{
    return letter == Char('k') || (game == Game::SA && letter == Char('K'));
}

// Whether `text` holds a key tag written whole, "~k~" (San Andreas: "~K~" too).
template <typename Char>
bool HoldsKeyTag(std::basic_string_view<Char> text, Game game)
{
    for (std::size_t i = 0; i + 2 < text.size(); ++i) {
        if (text[i] == Char('~') && IsKeyTagLetter(text[i + 1], game) && text[i + 2] == Char('~'))
            return true;
    }
    return false;
}

// Whether the key name that ScanGameTags gives as starting at `start` is written "~k~ ~NAME~",
// with the space by which Liberty City Stories refers to entries.
template <typename Char>
bool IsSpacedKeyName(std::basic_string_view<Char> text, std::size_t start)
{
    return start >= 2 && text[start - 2] == Char(' ');
}

// Calls, in text order:
//   handler.tag(letter, at)          a tag; `letter` its first character ("~" for "~~"), `at`
//                                    where its "~" stands
//   handler.keyName(start, end)      a key tag's name, the characters [start, end)
//   handler.keyWithoutName()         a key tag that no name follows, or whose name is empty
//   handler.unclosed(at)             the "~" at `at` is never closed; the scan ends there
template <typename Char, typename Handler>
void ScanGameTags(std::basic_string_view<Char> text, Game game, Handler& handler)
{
    constexpr Char Tilde = Char('~');
    constexpr auto none = std::basic_string_view<Char>::npos;
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] != Tilde) {
            ++i;
            continue;
        }
        const std::size_t close = i + 1 < text.size() ? text.find(Tilde, i + 1) : none;
        if (close == none) {
            handler.unclosed(i);
            return;
        }
        const Char letter = text[i + 1];
        handler.tag(letter, i);
        i = close + 1;
        if (!IsKeyTagLetter(letter, game))
            continue;
        std::size_t name = i;
        if (game == Game::LCS && name < text.size() && text[name] == Char(' '))
            ++name;
        if (name >= text.size() || text[name] != Tilde) {
            handler.keyWithoutName();
            continue;
        }
        const std::size_t end = text.find(Tilde, name + 1);
        if (end == none) {
            // A name left open still names its key as far as it runs.
            if (name + 1 < text.size())
                handler.keyName(name + 1, text.size());
            else
                handler.keyWithoutName();
            handler.unclosed(name);
            return;
        }
        if (end == name + 1)
            handler.keyWithoutName();
        else
            handler.keyName(name + 1, end);
        i = end + 1;
    }
}

} // namespace lexivane
