// Render and capture of the later games' markup: the first byte picks Vice City, Liberty City
// Stories or San Andreas, the rest is the text. Untouched, every text comes back exactly as it
// was, each tag as it stood.

#include "fuzz/fuzz_check.h"
#include "markup/markup.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

using namespace lexivane;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    constexpr Game Games[] = {Game::VC, Game::LCS, Game::SA};
    const Game game = Games[data[0] % 3];
    const std::string_view markup(reinterpret_cast<const char*>(data + 1), size - 1);
    const CaptureResult captured = CaptureMarkup(RenderMarkup(markup, game), game);
    FUZZ_CHECK(!captured.invalid);
    FUZZ_CHECK(captured.markup == markup);
    return 0;
}
