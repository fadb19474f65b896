// Render and capture on arbitrary markup: the capture of any render succeeds, and rendering
// what it captured shows the same styled text again.
//
// One difference is by design: the capture writes key names in capitals, and the render
// lowers a capital unless it starts a word, so a key name typed in lower case, or two key
// names that touch and become one, come back with other letter case. The first round
// therefore compares key-name letters without case; from then on the text is a fixed point.

#include "fuzz/fuzz_check.h"
#include "markup/markup.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

using namespace lexivane;

namespace {

char AsciiUpper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

bool SameUpToKeyNameCase(const StyledText& a, const StyledText& b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        StyledChar x = a[i];
        StyledChar y = b[i];
        if (x.underline && y.underline) {
            x.ch = AsciiUpper(x.ch);
            y.ch = AsciiUpper(y.ch);
        }
        if (x != y)
            return false;
    }
    return true;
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
    FUZZ_CHECK(SameUpToKeyNameCase(again, shown));
    FUZZ_CHECK(RenderCaptured(again) == again);
    return 0;
}
