// The text search over all entries that finds nothing: every text is looked at in full.

#include "bench/generated_gxt.h"

#include "lang/char_map.h"
#include "lang/entry_table.h"

#include <benchmark/benchmark.h>

#include <string>
#include <string_view>

namespace lexivane::bench {
namespace {

void FoldAsciiLetters(std::string& text)
{
    for (char& c : text) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
}

// The window's search, step by step: each text to display characters, a-z folded to capitals,
// then the substring search. The window does not expose it apart from its widgets.
std::int32_t FirstSlotContaining(std::string pattern)
{
    FoldAsciiLetters(pattern);
    for (std::int32_t k = 1; k <= EntryCount; ++k) {
        std::string text = MapChars(Entries[static_cast<std::size_t>(k)].Text, MapToDisplay);
        FoldAsciiLetters(text);
        if (std::string_view(text).find(pattern) != std::string_view::npos) {
            return k;
        }
    }
    return 0;
}

void BM_TextSearchMissing(benchmark::State& state)
{
    LoadCharMap(LEXIVANE_SHIPPED_CHAR_TXT);
    FillEntryTable(state.range(0) == LargeFile.entries ? LargeFile : GameFile);
    std::int64_t bytes = 0;
    for (std::int32_t k = 1; k <= EntryCount; ++k) {
        bytes += static_cast<std::int64_t>(Entries[static_cast<std::size_t>(k)].Text.size());
    }
    for (auto _ : state) {
        const std::int32_t found = FirstSlotContaining("Nirgendwo zu finden");
        if (found != 0) {
            state.SkipWithError("the missing text was found");
        }
        benchmark::DoNotOptimize(found);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * bytes);
}
BENCHMARK(BM_TextSearchMissing)->Arg(LargeFile.entries)->Arg(GameFile.entries)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace lexivane::bench
