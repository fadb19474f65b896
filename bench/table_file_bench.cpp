// Reading and writing a file of tables of Vice City's shape and size: MAIN and 78 mission tables.

#include "bench/generated_table_file.h"

#include "lang/table_file.h"

#include <benchmark/benchmark.h>

#include <string>

namespace lexivane::bench {
namespace {

const std::string& ViceCityBytes()
{
    static const std::string bytes = GenerateTableFileBytes(ViceCityFile);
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
