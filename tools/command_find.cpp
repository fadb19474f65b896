#include "tools/commands.h"

#include "lang/char_map.h"
#include "tools/each_file.h"
#include "tools/gxt_input.h"
#include "tools/text_form.h"
#include "tools/tool_io.h"

#include <array>
#include <span>

namespace lexivane {

namespace {

char FoldAsciiLetter(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// File character to folded display character in one step.
std::array<char, 256> FoldTable(bool mapped)
{
    if (mapped)
        return CapitalDisplayTable();
    std::array<char, 256> table{};
    for (std::size_t b = 0; b < table.size(); ++b)
        table[b] = FoldAsciiLetter(static_cast<char>(b));
    return table;
}

// Horspool's search for a folded pattern straight in a text's 16-bit units, whose low bytes
// are the text: neither a decoded nor a folded copy is made.
class UnitSearch {
public:
    UnitSearch(std::string_view pattern, const std::array<char, 256>& fold) : pattern_(pattern), fold_(fold)
    {
        shift_.fill(pattern.size());
        for (std::size_t i = 0; i + 1 < pattern.size(); ++i)
            shift_[static_cast<unsigned char>(pattern[i])] = pattern.size() - 1 - i;
    }

    bool foundIn(const GxtEntryView& entry) const
    {
        const std::size_t m = pattern_.size();
        if (m == 0)
            return true;
        const std::size_t last = m - 1;
        for (std::size_t at = 0; at + m <= entry.unitCount;) {
            const char c = charAt(entry, at + last);
            if (c == pattern_[last]) {
                std::size_t i = 0;
                while (i < last && charAt(entry, at + i) == pattern_[i])
                    ++i;
                if (i == last)
                    return true;
            }
            at += shift_[static_cast<unsigned char>(c)];
        }
        return false;
    }

private:
    char charAt(const GxtEntryView& entry, std::size_t i) const
    {
        return fold_[static_cast<unsigned char>(entry.units[2 * i])];
    }

    std::string_view pattern_;
    const std::array<char, 256>& fold_;
    std::array<std::size_t, 256> shift_{};
};

} // namespace

int RunFind(const Invocation& invocation)
{
    // The search text comes last, after the files.
    const std::span<const std::string> files(invocation.operands.data(), invocation.operands.size() - 1);
    std::string pattern;
    if (const auto reason = DecodeTextFormField(invocation.operands.back(), pattern)) {
        ReportUsage("search text: " + *reason, "find");
        return ExitFailure;
    }
    const CharMapChoice map = SelectCharMap(invocation);
    if (map == CharMapChoice::Failed)
        return ExitFailure;
    const bool mapped = map == CharMapChoice::Mapped;

    // The search text is taken as typed: folded, never mapped.
    for (char& c : pattern)
        c = FoldAsciiLetter(c);
    const std::array<char, 256> fold = FoldTable(mapped);
    const UnitSearch search(pattern, fold);

    return RunForEachFile(files, true, [&search, mapped](const std::string& file, std::string& out) {
        InputFile input;
        if (!ViewInputFile(file, input))
            return ExitFailure;
        std::string text;
        std::string buffer;
        bool any = false;
        for (const GxtEntryView& entry : input.view.entries) {
            if (!search.foundIn(entry))
                continue;
            any = true;
            AppendTextFormLine(out, entry.id(), ToDisplay(FileText(entry, text), mapped, buffer));
        }
        return any ? ExitSuccess : ExitNothing;
    });
}

} // namespace lexivane
