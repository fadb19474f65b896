// Loading, saving and mapping whole language files.

#include "bench/bench_files.h"

#include "lang/char_map.h"
#include "lang/entry_table.h"
#include "lang/gxt_file.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

namespace lexivane::bench {
namespace {

// The benchmark argument is an entry count; a count other than LargeFile's selects GameFile.
GeneratedShape ShapeOf(const benchmark::State& state)
{
    return state.range(0) == LargeFile.entries ? LargeFile : GameFile;
}

void SetFileBytes(benchmark::State& state, const std::filesystem::path& path)
{
    // The size is read from disk at the time of the call, so this comes after the loop, when a
    // saved file exists too.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations())
                            * static_cast<std::int64_t>(std::filesystem::file_size(path)));
}

// Into a table, as Open does.
void BM_LoadGxtFile(benchmark::State& state)
{
    // Fetched before the loop, so that generating the file on first use is not timed.
    const std::filesystem::path& path = GeneratedFilePath(ShapeOf(state));
    // One table serves all iterations: from the second on, a load meets a table that is already
    // filled.
    EntryTable table;
    for (auto _ : state) {
        const GxtLoadResult result = LoadGxtFile(path, table);
        benchmark::DoNotOptimize(result);
        benchmark::DoNotOptimize(table.Entries.data());
    }
    SetFileBytes(state, path);
}
BENCHMARK(BM_LoadGxtFile)->Arg(LargeFile.entries)->Arg(GameFile.entries)->Unit(benchmark::kMillisecond);

void BM_SaveGxtFile(benchmark::State& state)
{
    EntryTable table;
    FillEntryTable(table, ShapeOf(state));
    // Both sizes save to this one path, so from the second iteration on a save meets an existing
    // file.
    const std::filesystem::path target = ScratchFolder() / "saved.gxt";
    for (auto _ : state) {
        SaveGxtFile(target, table);
    }
    SetFileBytes(state, target);
}
BENCHMARK(BM_SaveGxtFile)->Arg(LargeFile.entries)->Arg(GameFile.entries)->Unit(benchmark::kMillisecond);

// Every text to display characters, as showing each entry in turn would.
void BM_MapCharsAllTexts(benchmark::State& state)
{
    // Loaded ahead of the loop, so that only the mapping is timed.
    LoadCharMap(LEXIVANE_SHIPPED_CHAR_TXT);
    EntryTable table;
    FillEntryTable(table, ShapeOf(state));
    std::int64_t bytes = 0;
    for (auto _ : state) {
        // Reset on each pass, so that bytes ends as the total of one pass, which is multiplied by
        // the iterations below. Without the reset the passes would be counted over and over. It
        // counts mapped bytes, not those stored in the table.
        bytes = 0;
        for (std::int32_t k = 1; k <= table.EntryCount; ++k) {
            const std::string shown = MapChars(table.Entries[static_cast<std::size_t>(k)].Text, MapToDisplay);
            benchmark::DoNotOptimize(shown.data());
            bytes += static_cast<std::int64_t>(shown.size());
        }
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * bytes);
}
BENCHMARK(BM_MapCharsAllTexts)->Arg(LargeFile.entries)->Arg(GameFile.entries)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace lexivane::bench
