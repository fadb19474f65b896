#include "markup/markup.h"

#include <optional>

namespace lexivane {

const char* const InvalidPlaceholderMessage = "Ungültiger Platzhalter! Muss [Zahl] oder [Text] sein.";

namespace {

constexpr std::size_t PlaceholderLength = 6;

char UpperAsciiLetter(char c)
{
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

// A key name's character as the game has it: shown "Ped-Sprint", written PED_SPRINT.
char KeyNameChar(char shown)
{
    const char c = UpperAsciiLetter(shown);
    return c == '-' ? '_' : c;
}

bool IsKeyNameChar(const StyledChar& ch)
{
    return ch.underline && !ch.italic;
}

// Only the letters with a colour of their own are written: the letters without one would all
// match black, and among them are "a" (a placeholder) and "k" (a key tag). Where the game gives
// two letters one colour, the letter the character was shown with is kept; San Andreas's "~h~"
// is kept where the colour is the one before it brightened.
std::optional<char> TagLetterOf(Color color, Color before, char shownWith, Game game)
{
    const std::array<Color, 256>& colors = TagColorsOf(game);
    if (IsBrighteningTag(shownWith, game) && color == BrightenedColor(before))
        return shownWith;
    if (shownWith != 0 && colors[static_cast<unsigned char>(shownWith)] == color)
        return shownWith;
    for (const char first : {'a', 'A'}) {
        for (char x = first; x < first + 26; ++x) {
            const Color tagColor = colors[static_cast<unsigned char>(x)];
            if (tagColor != 0 && tagColor == color)
                return x;
        }
    }
    return std::nullopt;
}

// A colour tag shown as its own characters in its own colour and letter: it sets the colour
// itself (San Andreas's "~r~~h~", where the brighter red follows), so no tag is written for it.
bool IsOwnColourToken(const StyledText& styled, std::size_t i, Game game)
{
    if (i + 2 >= styled.size() || !styled[i].token || !styled[i + 1].token || !styled[i + 2].token
        || styled[i].ch != '~' || styled[i + 2].ch != '~')
        return false;
    const char letter = styled[i + 1].ch;
    return !IsBrighteningTag(letter, game) && styled[i].tag == letter
           && TagColorsOf(game)[static_cast<unsigned char>(letter)] == styled[i].color;
}

// '1' for "[Zahl]", 'a' for "[Text]", in any case; nothing for any other word.
std::optional<char> PlaceholderTagOf(const std::string& word)
{
    std::string upper;
    for (char c : word)
        upper += UpperAsciiLetter(c);
    if (upper == "[ZAHL]")
        return '1';
    if (upper == "[TEXT]")
        return 'a';
    return std::nullopt;
}

} // namespace

bool IsShownLineBreak(const StyledText& styled, std::size_t i)
{
    if (!styled[i].token || styled[i].ch != '\n' || i < 3)
        return false;
    const auto tokenChar = [&styled](std::size_t at, char c) {
        return styled[at].token && styled[at].ch == c;
    };
    return tokenChar(i - 3, '~') && (tokenChar(i - 2, 'n') || tokenChar(i - 2, 'N')) && tokenChar(i - 1, '~');
}

// One pass per character and an end pass behind the last one, which sees the last character's
// colour and no style: it closes a key name that ends the text and writes nothing else new.
CaptureResult CaptureMarkup(const StyledText& styled, Game game)
{
    CaptureResult result;
    std::string& markup = result.markup;
    markup.reserve(styled.size() + styled.size() / 4);
    Color prevColor = DefaultColor;
    char prevTag = 0;
    bool inKey = false;

    const std::size_t n = styled.size();
    std::size_t i = 0;
    while (true) {
        const bool endPass = i == n;
        const Color color = endPass ? (n == 0 ? DefaultColor : styled[n - 1].color) : styled[i].color;
        const char tag = endPass ? (n == 0 ? '\0' : styled[n - 1].tag) : styled[i].tag;
        const bool underlined = !endPass && IsKeyNameChar(styled[i]);
        const bool italic = !endPass && styled[i].italic && !styled[i].underline;

        // Closing first keeps the colour of the character behind a key name.
        if (inKey && !underlined) {
            markup += '~';
            inKey = false;
        }
        if (!inKey && (color != prevColor || tag != prevTag)) {
            // The default colour has no tag; text in it stays untagged.
            const auto letter = TagLetterOf(color, prevColor, tag, game);
            if (letter && (color != prevColor || *letter == tag) && !IsOwnColourToken(styled, i, game)) {
                markup += '~';
                markup += *letter;
                markup += '~';
            }
            prevColor = color;
            prevTag = tag;
        }
        if (endPass)
            break;
        if (IsShownLineBreak(styled, i)) {
            ++i;
            continue;
        }

        char c = styled[i].ch;
        if (italic && static_cast<unsigned char>(c) > 32) {
            std::string word;
            for (std::size_t j = i; j < n && j < i + PlaceholderLength; ++j)
                word += styled[j].ch;
            const auto tag = PlaceholderTagOf(word);
            if (!tag) {
                result.markup.clear();
                result.invalid = InvalidPlaceholder{word, i};
                return result;
            }
            markup += '~';
            markup += *tag;
            markup += '~';
            i += PlaceholderLength;
            continue;
        }
        if (underlined) {
            if (!inKey) {
                // Liberty City Stories names the entry it shows with a space between.
                markup += game == Game::LCS ? "~k~ ~" : "~k~~";
                inKey = true;
            }
            c = KeyNameChar(c);
        }
        // Everything else, tokens, a typed "~" and line breaks included, is copied as it stands.
        markup += c;
        ++i;
    }
    return result;
}

std::optional<std::string> KeyNameAt(const StyledText& styled, std::size_t i)
{
    if (i >= styled.size() || !IsKeyNameChar(styled[i]))
        return std::nullopt;
    std::size_t start = i;
    while (start > 0 && IsKeyNameChar(styled[start - 1]))
        --start;
    std::string name;
    for (std::size_t p = start; p < styled.size() && IsKeyNameChar(styled[p]); ++p)
        name += KeyNameChar(styled[p].ch);
    return name;
}

} // namespace lexivane
