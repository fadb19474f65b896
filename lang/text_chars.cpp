/*
 * Converts texts between stored bytes and display characters, one byte for one character, so
 * positions agree in both. Without a map, as for GTA III, the calls go to the char.txt functions;
 * otherwise the held map decides. A byte or character the map does not name passes through
 * unchanged, and firstUnstorable and keptAsRead are the ways to detect that.
 */
#include "lang/text_chars.h"

#include "lang/char_map.h"

#include <algorithm>

namespace lexivane {

TextChars::TextChars(Game game)
{
    if (game != Game::III)
        map_ = UnitCharMap::BuiltIn(game);
}

std::string TextChars::display(const TData& entry) const
{
    if (!map_)
        return MapChars(entry.Text, MapToDisplay);
    std::string shown = entry.Text;
    for (char& ch : shown) {
        // Without the cast a signed char would widen wrongly: byte 0xE9 would become unit 0xFFE9.
        if (const auto display = map_->display(static_cast<unsigned char>(ch)))
            ch = static_cast<char>(*display);
    }
    return shown;
}

std::string TextChars::stored(std::string_view display) const
{
    if (!map_)
        return MapChars(display, MapToFile);
    std::string bytes(display);
    for (char& ch : bytes) {
        // The game's maps name units below 256 only.
        if (const auto unit = map_->unit(static_cast<unsigned char>(ch)))
            ch = static_cast<char>(*unit);
    }
    return bytes;
}

std::size_t TextChars::firstUnstorable(std::string_view display) const
{
    if (!map_)
        return FirstUnstorable(display);
    const auto found = std::find_if(display.begin(), display.end(),
                                    [this](char ch) { return !map_->unit(static_cast<unsigned char>(ch)); });
    return found == display.end() ? std::string_view::npos
                                  : static_cast<std::size_t>(found - display.begin());
}

std::array<char, 256> TextChars::capitalDisplayTable() const
{
    if (!map_)
        return CapitalDisplayTable();
    std::array<char, 256> table{};
    for (std::size_t b = 0; b < table.size(); ++b) {
        const unsigned char c =
            map_->display(static_cast<char16_t>(b)).value_or(static_cast<unsigned char>(b));
        // Only a to z change, so an accented small letter keeps its own display character.
        table[b] = static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
    }
    return table;
}

bool TextChars::keptAsRead(const TData& entry) const
{
    if (!entry.Units.empty())
        return true;
    // Without a map this is false, so for GTA III a non-empty Units alone decides.
    return map_ && std::any_of(entry.Text.begin(), entry.Text.end(), [this](char ch) {
               return !map_->display(static_cast<unsigned char>(ch));
           });
}

} // namespace lexivane
