// Reading and writing a file of tables of Vice City's shape: MAIN and 78 mission tables.

#include "bench/generated_gxt.h"

#include "lang/table_file.h"

#include <benchmark/benchmark.h>

#include <string>

namespace lexivane::bench {
namespace {

constexpr int MissionTables = 78;
constexpr int MainKeys = 3400;
constexpr int MissionKeys = 70;

// Keys in order, texts of the generated shape, the texts stored in another order than the
// keys as the shipped files have them.
TableFile ViceCityShape()
{
    TableFile file;
    file.game = Game::VC;
    std::uint32_t seed = 1;
    const auto table = [&seed](std::string name, int keys) {
        TableFileTable t;
        t.name = std::move(name);
        for (int k = keys; k-- > 0;) {
            const std::string text = GenerateText(20 + (seed * 37) % 60, seed);
            ++seed;
            std::string key = std::to_string(100000 + k);
            t.entries.push_back({t.name.substr(0, 2) + key.substr(1), {}, std::u16string(text.begin(), text.end())});
        }
        return t;
    };
    file.tables.push_back(table("MAIN", MainKeys));
    for (int m = 0; m < MissionTables; ++m)
        file.tables.push_back(table("M" + std::to_string(1000 + m).substr(1), MissionKeys));
    return file;
}

const std::string& ViceCityBytes()
{
    static const std::string bytes = [] {
        std::optional<TableFault> fault;
        return WriteTableFile(ViceCityShape(), fault);
    }();
    return bytes;
}

void BM_ReadTableFile(benchmark::State& state)
{
    const std::string& bytes = ViceCityBytes();
    for (auto _ : state) {
        TableFileRead read = ReadTableFile(bytes, Game::VC);
        benchmark::DoNotOptimize(read);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(bytes.size()));
}
BENCHMARK(BM_ReadTableFile)->Unit(benchmark::kMillisecond);

void BM_WriteTableFile(benchmark::State& state)
{
    const TableFile file = *ReadTableFile(ViceCityBytes(), Game::VC).file;
    std::size_t size = 0;
    for (auto _ : state) {
        std::optional<TableFault> fault;
        const std::string bytes = WriteTableFile(file, fault);
        size = bytes.size();
        benchmark::DoNotOptimize(bytes.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(size));
}
BENCHMARK(BM_WriteTableFile)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace lexivane::bench
