// The editor, offscreen: Open of the large file until the list is filled, the text search that
// finds nothing, and showing one entry.

#include "bench/bench_files.h"
#include "bench/generated_table_file.h"

#include "lang/entry_table.h"
#include "lang/gxt_file.h"
#include "testing/ui/scripted_dialogs.h"
#include "ui/main_window.h"
#include "ui/overview_filter.h"
#include "ui/overview_model.h"
#include "ui/overview_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QTextEdit>

#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>
#include <string>

namespace lexivane::bench {
namespace {

QString QtPath(const std::filesystem::path& path)
{
    return QString::fromLocal8Bit(path.c_str());
}

// A shown window with a scripted answerer, so that no dialog waits for a user.
class BenchWindow {
public:
    BenchWindow()
        : window_(std::make_unique<TfrmMain>(dialogs_,
                                             std::vector<std::filesystem::path>{LEXIVANE_SHIPPED_CHAR_TXT}))
    {
        window_->show();
        QCoreApplication::processEvents();
    }

    TfrmMain& window() { return *window_; }

    void open(const std::filesystem::path& path)
    {
        dialogs_.answerFileDialog(QtPath(path));
        window_->cmdOpenClick(window_->cmdOpen);
        dialogs_.messages.clear();
        dialogs_.fileDialogs.clear();
        // The view lays out and paints the new rows.
        QCoreApplication::processEvents();
    }

    void clearMessages() { dialogs_.messages.clear(); }

    // Answers the next question yes.
    void answerYes()
    {
        dialogs_.answerQuestion(true);
        dialogs_.questions.clear();
    }

private:
    ScriptedDialogs dialogs_;
    std::unique_ptr<TfrmMain> window_;
};

void BM_EditorOpen(benchmark::State& state)
{
    const std::filesystem::path& path = GeneratedFilePath(LargeFile);
    BenchWindow bench;
    for (auto _ : state) {
        bench.open(path);
    }
    if (bench.window().lstIDItems().rowCount() != LargeFile.entries) {
        state.SkipWithError("the list was not filled");
    }
}
BENCHMARK(BM_EditorOpen)->Unit(benchmark::kMillisecond);

// The window's text search for a text no entry holds, from the top: every text is mapped,
// folded and searched, then the not-found message is shown.
void BM_EditorTextSearchMissing(benchmark::State& state)
{
    BenchWindow bench;
    bench.open(GeneratedFilePath(state.range(0) == LargeFile.entries ? LargeFile : GameFile));
    TfrmMain& w = bench.window();
    w.txtSearch->setText(QStringLiteral("Nirgendwo zu finden"));
    for (auto _ : state) {
        w.lstID->selectRow(-1);
        w.cmdGoSearchClick(w.cmdGoSearch);
        bench.clearMessages();
    }
    if (w.lstID->selectedRow() != -1) {
        state.SkipWithError("the missing text was found");
    }
}
BENCHMARK(BM_EditorTextSearchMissing)
    ->Arg(LargeFile.entries)
    ->Arg(GameFile.entries)
    ->Unit(benchmark::kMillisecond);

// The first entry whose text is at least 250 characters long, as a list row.
int RowOfLongText(const EntryTable& table)
{
    for (std::int32_t k = 1; k <= table.EntryCount; ++k) {
        if (table.Entries[static_cast<std::size_t>(k)].Text.size() >= 250) {
            return k - 1;
        }
    }
    return -1;
}

void BM_EditorShowEntry(benchmark::State& state)
{
    BenchWindow bench;
    bench.open(GeneratedFilePath(LargeFile));
    TfrmMain& w = bench.window();
    const EntryTable& table = w.document().table();
    const int row = RowOfLongText(table);
    // Alternating with the row next to it, so that every click shows a different entry.
    const QModelIndex shown = w.lstIDItems().index(row);
    const QModelIndex other = w.lstIDItems().index(row + 1);
    bool first = true;
    for (auto _ : state) {
        w.lstID->setCurrentIndex(first ? shown : other);
        w.lstIDClick(w.lstID);
        bench.clearMessages();
        first = !first;
    }
    state.counters["characters"] =
        static_cast<double>(table.Entries[static_cast<std::size_t>(row + 1)].Text.size());
    if (w.rtfMain->toPlainText().isEmpty()) {
        state.SkipWithError("nothing was rendered into rtfMain");
    }
}
BENCHMARK(BM_EditorShowEntry)->Unit(benchmark::kMicrosecond);

// A file of two entries: "~r~a~g~b" `repeats` times, the colour changing at every letter,
// and a short text to show in between.
std::filesystem::path ColourChangesFile(int repeats)
{
    std::string text;
    for (int i = 0; i < repeats; ++i) {
        text += "~r~a~g~b";
    }
    EntryTable table;
    table.EntryCount = 2;
    table.Entries[1] = {"COLOURS", text, {}};
    table.Entries[2] = {"SHORT", "Kurz", {}};
    const std::filesystem::path path = ScratchFolder() / ("colours-" + std::to_string(repeats) + ".gxt");
    SaveGxtFile(path, table);
    return path;
}

// Showing that entry until the window has laid it out and painted it: it stays linear in the
// colour changes however many there are.
void BM_EditorShowColourChanges(benchmark::State& state)
{
    BenchWindow bench;
    bench.open(ColourChangesFile(static_cast<int>(state.range(0))));
    TfrmMain& w = bench.window();
    const QModelIndex colours = w.lstIDItems().index(0);
    const QModelIndex other = w.lstIDItems().index(1);
    for (auto _ : state) {
        w.lstID->setCurrentIndex(colours);
        w.lstIDClick(w.lstID);
        QCoreApplication::processEvents();
        state.PauseTiming();
        w.lstID->setCurrentIndex(other);
        w.lstIDClick(w.lstID);
        QCoreApplication::processEvents();
        bench.clearMessages();
        state.ResumeTiming();
    }
    w.lstID->setCurrentIndex(colours);
    w.lstIDClick(w.lstID);
    if (w.rtfMain->toPlainText().size() != 2 * state.range(0)) {
        state.SkipWithError("the entry was not shown");
    }
}
BENCHMARK(BM_EditorShowColourChanges)->Arg(1000)->Arg(20000)->Unit(benchmark::kMillisecond);

// Apply of that entry: captured from the editor, stored and shown again. Its length is
// warned about and applied anyway.
void BM_EditorApplyColourChanges(benchmark::State& state)
{
    BenchWindow bench;
    bench.open(ColourChangesFile(static_cast<int>(state.range(0))));
    TfrmMain& w = bench.window();
    w.lstID->setCurrentIndex(w.lstIDItems().index(0));
    w.lstIDClick(w.lstID);
    bench.clearMessages();
    std::int64_t shown = 0;
    QObject::connect(w.rtfMain, &QTextEdit::textChanged, [&shown] { ++shown; });
    for (auto _ : state) {
        bench.answerYes();
        w.cmdApplyClick(w.cmdApply);
        QCoreApplication::processEvents();
    }
    if (shown < state.iterations()) {
        state.SkipWithError("the entry was not shown again");
    }
    if (w.document().table().Entries[1].Text.size() != 8 * static_cast<std::size_t>(state.range(0))) {
        state.SkipWithError("the entry was not stored as it was");
    }
}
BENCHMARK(BM_EditorApplyColourChanges)->Arg(1000)->Arg(20000)->Unit(benchmark::kMillisecond);

// Typing in the overview's filter over every row of the large file: each text case-folded
// once, then matched, and the table repainted. The goal is 50 ms.
void BM_EditorOverviewFilter(benchmark::State& state)
{
    BenchWindow bench;
    bench.open(GeneratedFilePath(LargeFile));
    TfrmMain& w = bench.window();
    w.actOverviewTriggered(w.actOverview);
    OverviewWindow& overview = *w.frmOverview;
    QCoreApplication::processEvents();
    // Two needles no text holds, in turn, so that every step filters all rows again.
    const QString needles[] = {QStringLiteral("Nirgendwo zu finden"), QStringLiteral("Nirgends zu sehen")};
    overview.txtFilter->setText(needles[1]);
    QCoreApplication::processEvents();
    bool first = true;
    for (auto _ : state) {
        overview.txtFilter->setText(needles[first ? 0 : 1]);
        QCoreApplication::processEvents();
        first = !first;
    }
    if (overview.shownRows().rowCount() != 0 || overview.rows().rowCount() != LargeFile.entries) {
        state.SkipWithError("the filter did not go over every row");
    }
}
BENCHMARK(BM_EditorOverviewFilter)->Unit(benchmark::kMillisecond);

// The overview opened on the large file and filtered once: every row's findings and folded
// texts derived for the first time.
void BM_EditorOverviewOpen(benchmark::State& state)
{
    BenchWindow bench;
    bench.open(GeneratedFilePath(LargeFile));
    TfrmMain& w = bench.window();
    for (auto _ : state) {
        delete w.frmOverview;
        w.frmOverview = nullptr;
        w.actOverviewTriggered(w.actOverview);
        w.frmOverview->txtFilter->setText(QStringLiteral("Nirgendwo zu finden"));
        QCoreApplication::processEvents();
    }
    if (w.frmOverview->shownRows().rowCount() != 0) {
        state.SkipWithError("the filter found a text");
    }
}
BENCHMARK(BM_EditorOverviewOpen)->Unit(benchmark::kMillisecond);

// About as many rows as the large file, in as many tables as Vice City loads: each row found
// among them.
constexpr GeneratedTablesShape ManyTablesFile{Game::VC, 89, 8000, 80, 99, 48};
constexpr int ManyTablesRows = 15000;

const std::filesystem::path& ManyTablesPath()
{
    static const std::filesystem::path path = [] {
        std::filesystem::path written = ScratchFolder() / "tables.gxt";
        std::ofstream(written, std::ios::binary) << GenerateTableFileBytes(ManyTablesFile);
        return written;
    }();
    return path;
}

// The overview of a file of many tables filtered, or opened and filtered: every row's folded
// texts and findings, the keys' among their table's too, derived first. The needle goes first,
// so that the view drops the rows at once, as in the large file's benchmarks.
void BM_EditorOverviewOfTables(benchmark::State& state)
{
    BenchWindow bench;
    bench.open(ManyTablesPath());
    TfrmMain& w = bench.window();
    const bool opening = state.range(0) == 1;
    const QString needles[] = {QStringLiteral("Nirgendwo zu finden"), QStringLiteral("Nirgends zu sehen")};
    const auto filter = [&w](const QString& needle) {
        w.frmOverview->txtFilter->setText(needle);
        // Each row's findings asked for too.
        w.frmOverview->chkFindingsOnly->setChecked(true);
        QCoreApplication::processEvents();
    };
    w.actOverviewTriggered(w.actOverview);
    filter(needles[1]);
    bool first = true;
    for (auto _ : state) {
        if (opening) {
            delete w.frmOverview;
            w.frmOverview = nullptr;
            w.actOverviewTriggered(w.actOverview);
        }
        filter(needles[first ? 0 : 1]);
        first = !first;
    }
    if (w.frmOverview->shownRows().rowCount() != 0 || w.frmOverview->rows().rowCount() < ManyTablesRows) {
        state.SkipWithError("the filter did not go over every row");
    }
}
BENCHMARK(BM_EditorOverviewOfTables)->ArgName("open")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace lexivane::bench

int main(int argc, char** argv)
{
    // Benchmarks of the editor always run offscreen.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
