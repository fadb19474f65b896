#include "tools/commands.h"

#include "lang/char_map.h"
#include "tools/gxt_input.h"
#include "tools/text_form.h"
#include "tools/tool_io.h"

#include <algorithm>
#include <array>
#include <functional>

namespace lexivane {

namespace {

char FoldAsciiLetter(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// File character to folded display character in one step; MapChars maps each byte alone.
std::array<char, 256> FoldedDisplayTable(bool mapped)
{
    std::string codes(256, '\0');
    for (int b = 0; b < 256; ++b)
        codes[b] = static_cast<char>(b);
    if (mapped)
        codes = MapChars(codes, MapToDisplay);
    std::array<char, 256> table{};
    for (int b = 0; b < 256; ++b)
        table[b] = FoldAsciiLetter(codes[b]);
    return table;
}

} // namespace

int RunFind(const Invocation& invocation)
{
    const std::string& file = invocation.operands[0];
    std::string pattern;
    if (const auto reason = DecodeTextFormField(invocation.operands[1], pattern)) {
        ReportUsage("search text: " + *reason, "find");
        return ExitFailure;
    }
    const CharMapChoice map = SelectCharMap(invocation);
    InputFile input;
    if (map == CharMapChoice::Failed || !ViewInputFile(file, input))
        return ExitFailure;
    const bool mapped = map == CharMapChoice::Mapped;

    // The search text is taken as typed: folded, never mapped.
    for (char& c : pattern)
        c = FoldAsciiLetter(c);
    const std::array<char, 256> fold = FoldedDisplayTable(mapped);
    const std::boyer_moore_horspool_searcher searcher(pattern.begin(), pattern.end());

    std::string out;
    std::string text;
    std::string folded;
    std::string buffer;
    bool any = false;
    for (const GxtEntryView& entry : input.view.entries) {
        const std::string_view fileText = FileText(entry, text);
        folded.resize(fileText.size());
        for (std::size_t i = 0; i < fileText.size(); ++i)
            folded[i] = fold[static_cast<unsigned char>(fileText[i])];
        if (!pattern.empty() && std::search(folded.begin(), folded.end(), searcher) == folded.end())
            continue;
        any = true;
        AppendTextFormLine(out, entry.id(), ToDisplay(fileText, mapped, buffer));
    }
    if (!WriteStdout(out))
        return ExitFailure;
    return any ? ExitSuccess : ExitNothing;
}

} // namespace lexivane
