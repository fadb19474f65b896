/*
 * Writes a language file out as tab or CSV text. RunExport views the input and passes files of
 * tables to their own exporter; for the rest, ProduceTextForm turns one entry after another into
 * text and hands it to the output's sink in pieces. Bytes that the character map may lose are
 * noted on the way and warned about once the output is written.
 */
#include "tools/commands.h"

#include "lang/byte_sink.h"
#include "tools/csv_text_form.h"
#include "tools/gxt_input.h"
#include "tools/lost_bytes.h"
#include "tools/output_file.h"
#include "tools/table_commands.h"
#include "tools/text_form.h"
#include "tools/tool_io.h"

namespace lexivane {

namespace {

// The text form is handed on in pieces of about PieceSize, so that a large file's text never
// stands in memory as a whole.
LostBytes ProduceTextForm(const InputFile& input, bool mapped, TextFormat format, const ByteSink& sink)
{
    LostBytes lost;
    std::string piece;
    // A piece is handed on only after the entry that fills it, so it can outgrow PieceSize; the
    // extra half spares a reallocation unless that entry is long.
    piece.reserve(PieceSize + PieceSize / 2);
    if (format == TextFormat::Csv)
        AppendCsvHeader(piece);
    else
        piece += TextFormHeader;
    std::string text;
    std::string buffer;
    std::u16string units;
    for (const GxtEntryView& entry : input.view.entries) {
        const std::string_view fileText = FileText(entry, text, units);
        // The loss is judged on the file's bytes, before the map turns them into display
        // characters.
        if (mapped)
            lost.note(entry.id(), fileText);
        const std::string_view display = ToDisplay(fileText, mapped, buffer);
        if (format == TextFormat::Csv)
            AppendCsvEntry(piece, entry.id(), display, units);
        else
            AppendTextFormLine(piece, entry.id(), display, units);
        if (piece.size() >= PieceSize) {
            sink(piece);
            piece.clear();
        }
    }
    // The last piece is mostly a partial one; for a file without entries it holds the header
    // alone.
    sink(piece);
    return lost;
}

} // namespace

int RunExport(const Invocation& invocation)
{
    const std::string& source = invocation.operands[0];
    const CharMapChoice map = SelectCharMap(invocation);
    InputFile input;
    if (map == CharMapChoice::Failed || !ViewInputFile(source, input, invocation, TableNeed::View))
        return ExitFailure;
    if (input.tableView)
        return ExportTableFile(source, input, invocation);
    const bool mapped = map == CharMapChoice::Mapped;

    const std::string target = invocation.operands.size() < 2 ? "-" : invocation.operands[1];
    LostBytes lost;
    const TextFormat format = invocation.textFormat;
    // The losses are known only once the producer has run, so it leaves them in `lost` for the
    // warning below.
    const bool written = WriteOutput(target, source, [&input, mapped, format, &lost](const ByteSink& sink) {
        lost = ProduceTextForm(input, mapped, format, sink);
    });
    if (!written)
        return ExitFailure;
    lost.warn(source, input.view.entries.size());
    return ExitSuccess;
}

} // namespace lexivane
