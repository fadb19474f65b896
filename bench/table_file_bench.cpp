// Reading and writing files of tables: Vice City's shape and size (MAIN and 78 mission tables,
// about 0.5 MB) and San Andreas's (127 tables, 16,588 hashed keys, about 0.7 MB of 8-bit texts).

#include "bench/generated_gxt.h"
#include "bench/generated_table_file.h"

#include "lang/table_file.h"

#include <benchmark/benchmark.h>

#include <string>

namespace lexivane::bench {
namespace {

struct TablesShape {
    Game game;
    int mainKeys;
    int missionTables;
    int missionKeys; // each, the first `extraKeyTables` one more
    int extraKeyTables;
    std::size_t minTextLength;
    std::size_t textLengthSpread;
};

// 5,428 keys in MAIN, 11,160 in the 126 others.
constexpr TablesShape SanAndreas{Game::SA, 5428, 126, 88, 72, 20, 30};

// Keys in order, texts of the generated shape, the texts stored in another order than the
// keys as the shipped files have them.
TableFile MakeFile(const TablesShape& shape)
{
    TableFile file;
    file.game = shape.game;
    std::uint32_t seed = 1;
    const auto table = [&](std::string name, int keys) {
        TableFileTable t;
        t.name = std::move(name);
        for (int k = keys; k-- > 0;) {
            const std::string text =
                GenerateText(shape.minTextLength + (seed * 37) % shape.textLengthSpread, seed);
            ++seed;
            std::string key = std::to_string(100000 + k);
            std::u16string units;
            for (const char c : text)
                units.push_back(static_cast<unsigned char>(c));
            t.entries.push_back({t.name.substr(0, 2) + key.substr(1), {}, std::move(units)});
        }
        return t;
    };
    file.tables.push_back(table("MAIN", shape.mainKeys));
    for (int m = 0; m < shape.missionTables; ++m) {
        // Appended piece by piece: GCC 12 misreads a chain of operator+ on strings in Release.
        std::string name = "M";
        name += std::to_string(1000 + m).substr(1);
        file.tables.push_back(table(std::move(name), shape.missionKeys + (m < shape.extraKeyTables ? 1 : 0)));
    }
    return file;
}

const std::string& Bytes(Game game)
{
    static const std::string vc = GenerateTableFileBytes(ViceCityFile);
    static const std::string sa = [] {
        std::optional<TableFault> fault;
        return WriteTableFile(MakeFile(SanAndreas), fault);
    }();
    return game == Game::SA ? sa : vc;
}

void Read(benchmark::State& state, Game game)
{
    const std::string& bytes = Bytes(game);
    if (bytes.empty())
        state.SkipWithError("the generated file is refused");
    for (auto _ : state) {
        TableFileRead read = ReadTableFile(bytes, game);
        benchmark::DoNotOptimize(read);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations())
                            * static_cast<std::int64_t>(bytes.size()));
}

void Write(benchmark::State& state, Game game)
{
    const TableFile file = *ReadTableFile(Bytes(game), game).file;
    std::size_t size = 0;
    for (auto _ : state) {
        std::optional<TableFault> fault;
        const std::string bytes = WriteTableFile(file, fault);
        size = bytes.size();
        benchmark::DoNotOptimize(bytes.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(size));
}

// Load and save, as opening and saving a file does.
void LoadSave(benchmark::State& state, Game game)
{
    const std::string& bytes = Bytes(game);
    for (auto _ : state) {
        TableFileRead read = ReadTableFile(bytes, game);
        std::optional<TableFault> fault;
        const std::string written = WriteTableFile(*read.file, fault);
        benchmark::DoNotOptimize(written.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations())
                            * static_cast<std::int64_t>(bytes.size()));
}

void BM_ReadTableFile(benchmark::State& state)
{
    Read(state, Game::VC);
}
BENCHMARK(BM_ReadTableFile)->Unit(benchmark::kMillisecond);

void BM_WriteTableFile(benchmark::State& state)
{
    Write(state, Game::VC);
}
BENCHMARK(BM_WriteTableFile)->Unit(benchmark::kMillisecond);

void BM_LoadSaveTableFile(benchmark::State& state)
{
    LoadSave(state, Game::VC);
}
BENCHMARK(BM_LoadSaveTableFile)->Unit(benchmark::kMillisecond);

void BM_ReadSanAndreasFile(benchmark::State& state)
{
    Read(state, Game::SA);
}
BENCHMARK(BM_ReadSanAndreasFile)->Unit(benchmark::kMillisecond);

void BM_WriteSanAndreasFile(benchmark::State& state)
{
    Write(state, Game::SA);
}
BENCHMARK(BM_WriteSanAndreasFile)->Unit(benchmark::kMillisecond);

void BM_LoadSaveSanAndreasFile(benchmark::State& state)
{
    LoadSave(state, Game::SA);
}
BENCHMARK(BM_LoadSaveSanAndreasFile)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace lexivane::bench
