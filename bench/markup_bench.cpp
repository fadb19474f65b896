// Rendering and capturing one text: linear in its length, so long texts stay as quick per character.

#include "bench/generated_gxt.h"

#include "lang/char_map.h"
#include "markup/markup.h"

#include <benchmark/benchmark.h>

#include <string>

namespace lexivane::bench {
namespace {

// A text of that length in display characters, as the editor renders it.
std::string MarkupOfLength(std::size_t length)
{
    LoadCharMap(LEXIVANE_SHIPPED_CHAR_TXT);
    return MapChars(GenerateText(length), MapToDisplay);
}

void BM_RenderMarkup(benchmark::State& state)
{
    const std::string markup = MarkupOfLength(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        StyledText styled = RenderMarkup(markup);
        benchmark::DoNotOptimize(styled.data());
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * state.range(0));
}
BENCHMARK(BM_RenderMarkup)->Arg(250)->Arg(5000);

void BM_CaptureMarkup(benchmark::State& state)
{
    const StyledText styled = RenderMarkup(MarkupOfLength(static_cast<std::size_t>(state.range(0))));
    for (auto _ : state) {
        CaptureResult captured = CaptureMarkup(styled);
        benchmark::DoNotOptimize(captured.markup.data());
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * state.range(0));
}
BENCHMARK(BM_CaptureMarkup)->Arg(250)->Arg(5000);

} // namespace
} // namespace lexivane::bench
