#include "markup/markup.h"
#include "markup/markup_scanner.h"

#include <algorithm>
#include <optional>

namespace lexivane {

namespace {

char LowerAsciiLetter(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

class StyledBuilder {
public:
    explicit StyledBuilder(std::size_t sizeHint) { styled_.reserve(sizeHint); }

    void plainText(std::string_view chars)
    {
        for (char c : chars)
            styled_.push_back({c, color_, false, false});
    }
    void literal(std::string_view chars) { plainText(chars); }
    void color(Color c) { color_ = c; }
    void placeholder(char which)
    {
        for (char c : std::string_view(which == '1' ? "[Zahl]" : "[Text]"))
            styled_.push_back({c, color_, false, true});
    }
    void keyNameOpen(std::size_t) {}
    // Key names are written in capitals with "_"; they show as words: "Vehicle-Enter-Exit".
    void keyChar(char c, char before)
    {
        char shown = c == '_' ? '-' : c;
        if (before != ' ' && before != '-' && before != '_' && before != '~')
            shown = LowerAsciiLetter(shown);
        styled_.push_back({shown, color_, true, false});
    }
    void keyNameClose() {}

    StyledText take() { return std::move(styled_); }

private:
    StyledText styled_;
    Color color_ = DefaultColor;
};

// The later games' reading: a tag is one letter the game knows, a placeholder or a key tag with
// its name. Every other tag, and a colour tag nothing shows the effect of, is a token, so that a
// capture writes each tag back as it stood.
class LaterGameRender {
public:
    LaterGameRender(std::string_view markup, Game game)
        : markup_(markup), colors_(TagColorsOf(game)), game_(game)
    {
        styled_.reserve(markup.size());
    }

    StyledText take()
    {
        std::size_t i = 0;
        while (i < markup_.size())
            i = readFrom(i);
        flushPending();
        return std::move(styled_);
    }

private:
    struct Pending {
        std::string_view text;
        Color color;
        char tag;
    };

    std::size_t readFrom(std::size_t i)
    {
        if (markup_[i] != '~') {
            push(markup_[i], false, false, false);
            return i + 1;
        }
        const std::size_t close = markup_.find('~', i + 1);
        if (close == std::string_view::npos) {
            token(markup_.substr(i));
            return markup_.size();
        }
        const std::string_view text = markup_.substr(i, close - i + 1);
        const char t = close == i + 2 ? markup_[i + 1] : '\0';
        if (t == '1' || t == 'a') {
            for (char c : std::string_view(t == '1' ? "[Zahl]" : "[Text]"))
                push(c, false, true, false);
            return close + 1;
        }
        if (t == 'k')
            return keyName(i, close);
        if (t != 0 && colors_[static_cast<unsigned char>(t)] != 0) {
            const bool brightens = IsBrighteningTag(t, game_);
            // "~r~~h~" brightens red: the red tag shows as a token in its own colour, which a
            // capture takes for the tag it is.
            if (brightens && pending_ && !IsBrighteningTag(tag_, game_)) {
                token(pending_->text);
            } else {
                flushPending();
            }
            const Color color = brightens ? BrightenedColor(color_) : colors_[static_cast<unsigned char>(t)];
            // A tag that changes neither colour nor letter would not be written back.
            if (t != tag_ || color != color_) {
                pending_ = Pending{text, color_, tag_};
                color_ = color;
                tag_ = t;
                return close + 1;
            }
        }
        token(text);
        if (t == 'B' && (game_ == Game::VC || game_ == Game::LCS))
            bold_ = !bold_;
        const bool breaksTheLine =
            game_ == Game::LCS ? t == 'n' : game_ == Game::SA && (t == 'n' || t == 'N');
        if (breaksTheLine)
            push('\n', false, false, true);
        return close + 1;
    }

    // "~k~~NAME~" with a name a capture writes back (capitals, digits, "_") shows the name as
    // GTA III's does; anything else is a token. Liberty City Stories reads "~k~ ~NAME~": the
    // entry the name refers to.
    std::size_t keyName(std::size_t i, std::size_t close)
    {
        // Where the name's "~" stands.
        const std::size_t open = game_ == Game::LCS ? close + 2 : close + 1;
        const bool opens = open < markup_.size() && markup_[open] == '~'
                           && (game_ != Game::LCS || markup_[close + 1] == ' ');
        const std::size_t nameEnd = opens ? markup_.find('~', open + 1) : std::string_view::npos;
        const auto writtenBack = [](char c) {
            return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
        };
        // Two key names with nothing between them would be captured as one.
        const bool besideKeyName = !styled_.empty() && styled_.back().underline;
        if (nameEnd == std::string_view::npos || nameEnd == open + 1 || besideKeyName
            || !std::all_of(markup_.begin() + static_cast<std::ptrdiff_t>(open + 1),
                            markup_.begin() + static_cast<std::ptrdiff_t>(nameEnd), writtenBack)) {
            token(markup_.substr(i, close - i + 1));
            return close + 1;
        }
        for (std::size_t p = open + 1; p < nameEnd; ++p) {
            const char before = markup_[p - 1];
            char shown = markup_[p] == '_' ? '-' : markup_[p];
            if (before != ' ' && before != '-' && before != '_' && before != '~')
                shown = LowerAsciiLetter(shown);
            push(shown, true, false, false);
        }
        return nameEnd + 1;
    }

    void token(std::string_view text)
    {
        for (char c : text)
            push(c, false, false, true);
    }

    // A colour tag whose effect no character shows would be lost to a capture: it is a token,
    // in the colour before it, which the text goes on in.
    void flushPending()
    {
        if (!pending_)
            return;
        const Pending pending = *pending_;
        pending_.reset();
        color_ = pending.color;
        tag_ = pending.tag;
        token(pending.text);
    }

    void push(char c, bool underline, bool italic, bool isToken)
    {
        pending_.reset();
        styled_.push_back({c, color_, underline, italic, bold_, isToken, tag_});
    }

    std::string_view markup_;
    const std::array<Color, 256>& colors_;
    Game game_;
    StyledText styled_;
    std::optional<Pending> pending_;
    Color color_ = DefaultColor;
    char tag_ = 0;
    bool bold_ = false;
};

} // namespace

StyledText RenderMarkup(std::string_view markup, Game game)
{
    if (game != Game::III)
        return LaterGameRender(markup, game).take();
    StyledBuilder builder(markup.size());
    detail::ScanMarkup(markup, builder);
    return builder.take();
}

} // namespace lexivane
