// Render and capture on arbitrary markup: the capture of any render succeeds, and rendering
// what it captured shows the same styled text again.
//
// Two differences are by design, both in key names: the capture writes a key name in
// capitals, and the render lowers a capital unless it starts a word, so a name typed in
// lower case comes back with other letter case; and two key names that touch become one,
// in the colour of its first character. The first round therefore compares each underlined
// run without letter case and in the colour of its first character; from then on the
// styled text is a fixed point.

#include "fuzz/fuzz_check.h"
#include "markup/markup.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

using namespace lexivane;

namespace {

char AsciiUpper(char c)
{
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

StyledText KeyNamesAsCaptured(StyledText styled)
{
    for (std::size_t i = 0; i < styled.size(); ++i) {
        if (!styled[i].underline)
            continue;
        styled[i].ch = AsciiUpper(styled[i].ch);
        if (i > 0 && styled[i - 1].underline)
            styled[i].color = styled[i - 1].color;
    }
    return styled;
}

StyledText RenderCaptured(const StyledText& styled)
{
    const CaptureResult captured = CaptureMarkup(styled);
    FUZZ_CHECK(!captured.invalid);
    return RenderMarkup(captured.markup);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view markup(reinterpret_cast<const char*>(data), size);
    const StyledText shown = RenderMarkup(markup);
    for (const StyledChar& c : shown)
        FUZZ_CHECK(!(c.underline && c.italic));

    const StyledText again = RenderCaptured(shown);
    FUZZ_CHECK(KeyNamesAsCaptured(again) == KeyNamesAsCaptured(shown));
    FUZZ_CHECK(RenderCaptured(again) == again);
    return 0;
}
