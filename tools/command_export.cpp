#include "tools/commands.h"

#include "lang/byte_sink.h"
#include "lang/char_map.h"
#include "tools/gxt_input.h"
#include "tools/table_commands.h"
#include "tools/output_file.h"
#include "tools/text_form.h"
#include "tools/tool_io.h"

#include <optional>

namespace lexivane {

namespace {

// The first entry whose text the map does not bring back on import, its first such byte, and
// how many entries hold one.
struct LostByte {
    std::string id;
    char byte;
    std::size_t entries = 0;
};

// The text form is handed on in pieces of about PieceSize, so that a large file's text never
// stands in memory as a whole.
std::optional<LostByte> ProduceTextForm(const InputFile& input, bool mapped, const ByteSink& sink)
{
    std::optional<LostByte> lost;
    std::string piece;
    piece.reserve(PieceSize + PieceSize / 2);
    piece += TextFormHeader;
    std::string text;
    std::string buffer;
    std::u16string units;
    for (const GxtEntryView& entry : input.view.entries) {
        const std::string_view fileText = FileText(entry, text, units);
        const std::size_t at = mapped ? FirstNotComingBack(fileText) : std::string_view::npos;
        if (at != std::string_view::npos) {
            if (!lost)
                lost = LostByte{std::string(entry.id()), fileText[at]};
            ++lost->entries;
        }
        AppendTextFormLine(piece, entry.id(), ToDisplay(fileText, mapped, buffer), units);
        if (piece.size() >= PieceSize) {
            sink(piece);
            piece.clear();
        }
    }
    sink(piece);
    return lost;
}

void WarnOfLostByte(const std::string& file, const InputFile& input, const std::optional<LostByte>& lost)
{
    if (!lost)
        return;
    std::string message = "warning: entry \"";
    AppendTextFormField(message, lost->id);
    message += "\" holds file byte ";
    AppendByteEscape(message, static_cast<unsigned char>(lost->byte));
    message += ", which the character map does not bring back on import ("
               + std::to_string(lost->entries) + " of " + std::to_string(input.view.entries.size())
               + " entries); --raw gives an exact copy";
    ReportError(file, message);
}

} // namespace

int RunExport(const Invocation& invocation)
{
    const std::string& source = invocation.operands[0];
    const CharMapChoice map = SelectCharMap(invocation);
    InputFile input;
    if (map == CharMapChoice::Failed || !ViewInputFile(source, input, invocation))
        return ExitFailure;
    if (input.tables)
        return ExportTableFile(source, *input.tables, invocation);
    const bool mapped = map == CharMapChoice::Mapped;

    const std::string target = invocation.operands.size() < 2 ? "-" : invocation.operands[1];
    std::optional<LostByte> lost;
    const bool written = WriteOutput(target, source, [&input, mapped, &lost](const ByteSink& sink) {
        lost = ProduceTextForm(input, mapped, sink);
    });
    if (!written)
        return ExitFailure;
    WarnOfLostByte(source, input, lost);
    return ExitSuccess;
}

} // namespace lexivane
