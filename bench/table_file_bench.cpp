// Reading and writing files of tables: Vice City's shape and size (MAIN and 78 mission tables,
// about 0.5 MB) and San Andreas's (127 tables, 16,588 hashed keys, about 0.7 MB of 8-bit texts),
// San Andreas's written from its document, from a view of its bytes and from a view laid out
// as import lays out what it parses.

#include "bench/generated_table_file.h"

#include "lang/table_file.h"
#include "lang/table_file_view.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace lexivane::bench {
namespace {

const std::string& Bytes(Game game)
{
    static const std::string vc = GenerateTableFileBytes(ViceCityFile);
    static const std::string sa = GenerateTableFileBytes(SanAndreasFile);
    return game == Game::SA ? sa : vc;
}

void Read(benchmark::State& state, Game game)
{
    const std::string& bytes = Bytes(game);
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

// San Andreas's file laid out as import's parser lays out the text form: each table's key
// records in its entries' order, not yet sorted, and its texts one after another as written.
struct ParsedView {
    TableFile file; // the tables' names
    std::vector<std::string> keys;
    std::vector<std::string> texts;
    TableFileView view;
};

const ParsedView& SanAndreasParsedView()
{
    static const ParsedView parsed = [] {
        ParsedView made;
        made.file = GenerateTableFile(SanAndreasFile);
        const TableFile& file = made.file;
        made.view.game = file.game;
        made.view.unitBits = file.unitBits;
        made.keys.resize(file.tables.size());
        made.texts.resize(file.tables.size());
        for (std::size_t t = 0; t < file.tables.size(); ++t) {
            const TableFileTable& table = file.tables[t];
            TableView& view = made.view.tables.emplace_back();
            view.name = table.name;
            for (std::size_t e = 0; e < table.entries.size(); ++e) {
                const TableFileEntry& entry = table.entries[e];
                const auto offset = static_cast<std::uint32_t>(made.texts[t].size());
                for (const std::uint32_t number : {offset, EntryHash(entry)})
                    for (int i = 0; i < 4; ++i)
                        made.keys[t] += static_cast<char>((number >> (8 * i)) & 0xFF);
                for (const char16_t unit : entry.text)
                    made.texts[t] += static_cast<char>(unit);
                made.texts[t] += '\0';
                view.entries.push_back(
                    {offset, static_cast<std::uint32_t>(entry.text.size()), static_cast<std::uint32_t>(e)});
            }
            view.keys = made.keys[t];
            view.data = made.texts[t];
        }
        return made;
    }();
    return parsed;
}

void WriteView(benchmark::State& state, const TableFileView& view)
{
    std::size_t size = 0;
    for (auto _ : state) {
        std::string bytes;
        if (!FindWriteFault(view))
            WriteCheckedTableFileTo(view, [&bytes](std::string_view piece) { bytes += piece; });
        size = bytes.size();
        benchmark::DoNotOptimize(bytes.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(size));
}

// The same check and bytes from a view of the file's texts where they stand: nothing converted
// to a document and back.
void WriteFromView(benchmark::State& state, Game game)
{
    const TableFileView view = *ViewTableFile(Bytes(game), game).view;
    WriteView(state, view);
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

void BM_WriteSanAndreasFileFromView(benchmark::State& state)
{
    WriteFromView(state, Game::SA);
}
BENCHMARK(BM_WriteSanAndreasFileFromView)->Unit(benchmark::kMillisecond);

void BM_WriteSanAndreasFileFromParsedView(benchmark::State& state)
{
    WriteView(state, SanAndreasParsedView().view);
}
BENCHMARK(BM_WriteSanAndreasFileFromParsedView)->Unit(benchmark::kMillisecond);

void BM_LoadSaveSanAndreasFile(benchmark::State& state)
{
    LoadSave(state, Game::SA);
}
BENCHMARK(BM_LoadSaveSanAndreasFile)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace lexivane::bench
