#include "markup/markup.h"
#include "markup/markup_scanner.h"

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

} // namespace

StyledText RenderMarkup(std::string_view markup)
{
    StyledBuilder builder(markup.size());
    detail::ScanMarkup(markup, builder);
    return builder.take();
}

} // namespace lexivane
