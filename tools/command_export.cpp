#include "tools/commands.h"

#include "lang/byte_sink.h"
#include "tools/gxt_input.h"
#include "tools/output_file.h"
#include "tools/text_form.h"
#include "tools/tool_io.h"

namespace lexivane {

namespace {

// The text form is handed on in pieces of about PieceSize, so that a large file's text never
// stands in memory as a whole.
void ProduceTextForm(const InputFile& input, bool mapped, const ByteSink& sink)
{
    std::string piece;
    piece.reserve(PieceSize + PieceSize / 2);
    piece += TextFormHeader;
    std::string text;
    std::string buffer;
    for (const GxtEntryView& entry : input.view.entries) {
        AppendTextFormLine(piece, entry.id(), ToDisplay(FileText(entry, text), mapped, buffer));
        if (piece.size() >= PieceSize) {
            sink(piece);
            piece.clear();
        }
    }
    sink(piece);
}

} // namespace

int RunExport(const Invocation& invocation)
{
    const CharMapChoice map = SelectCharMap(invocation);
    InputFile input;
    if (map == CharMapChoice::Failed || !ViewInputFile(invocation.operands[0], input))
        return ExitFailure;
    const bool mapped = map == CharMapChoice::Mapped;

    const std::string target = invocation.operands.size() < 2 ? "-" : invocation.operands[1];
    const bool written = WriteOutput(target, invocation.operands[0], [&input, mapped](const ByteSink& sink) {
        ProduceTextForm(input, mapped, sink);
    });
    return written ? ExitSuccess : ExitFailure;
}

} // namespace lexivane
