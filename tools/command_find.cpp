/*
 * Prints the entries whose text holds the search text, ignoring the case of letters. RunFind folds
 * the search text to capitals once and builds a searcher from it, then walks each file's entries
 * through FoldedChars, which maps and folds a character at the moment it is read. Only entries
 * that match are decoded for printing, in their original case. Files of tables take the same
 * folded search text to their own search.
 */
#include "tools/commands.h"

#include "lang/char_map.h"
#include "tools/each_file.h"
#include "tools/gxt_input.h"
#include "tools/table_commands.h"
#include "tools/text_form.h"
#include "tools/tool_io.h"

#include <algorithm>
#include <array>
#include <functional>
#include <iterator>
#include <span>
#include <utility>

namespace lexivane {

namespace {

// Only a to z change, whatever the locale: 'q' is 113 - 97 + 65 = 81, 'Q'.
char FoldAsciiLetter(char c)
{
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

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

// A text's characters folded, read straight from its 16-bit units as the byte text has them:
// neither a decoded nor a folded copy is made for the search.
class FoldedChars {
public:
    using iterator_category = std::random_access_iterator_tag;
    using value_type = char;
    using difference_type = std::ptrdiff_t;
    using pointer = void;
    using reference = char;

    FoldedChars() = default;
    // Both pointers are borrowed, so the text's bytes and the fold table must outlive the
    // iterator.
    FoldedChars(const char* unit, const std::array<char, 256>& fold) : unit_(unit), fold_(&fold) {}

    // The cast to unsigned char keeps the index within 0 to 255; where char is signed, byte 0xE4
    // would index at -28.
    char operator*() const { return (*fold_)[static_cast<unsigned char>(TextByteOfUnit(unit_))]; }
    char operator[](difference_type n) const { return *(*this + n); }

    FoldedChars& operator+=(difference_type n)
    {
        // A unit is two bytes, so moving by 3 characters moves the pointer by 6.
        unit_ += 2 * n;
        return *this;
    }
    FoldedChars& operator-=(difference_type n) { return *this += -n; }
    FoldedChars& operator++() { return *this += 1; }
    FoldedChars& operator--() { return *this -= 1; }
    // The exchange stores the advanced position and returns the old one, as a postfix step must.
    FoldedChars operator++(int) { return std::exchange(*this, *this + 1); }
    FoldedChars operator--(int) { return std::exchange(*this, *this - 1); }
    FoldedChars operator+(difference_type n) const { return FoldedChars(*this) += n; }
    FoldedChars operator-(difference_type n) const { return FoldedChars(*this) -= n; }
    // Halving the byte distance gives characters, the inverse of the step in operator+=.
    difference_type operator-(const FoldedChars& other) const { return (unit_ - other.unit_) / 2; }
    bool operator==(const FoldedChars& other) const { return unit_ == other.unit_; }
    auto operator<=>(const FoldedChars& other) const { return unit_ <=> other.unit_; }

private:
    const char* unit_ = nullptr;
    const std::array<char, 256>* fold_ = nullptr;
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
    // The searcher keeps iterators into `pattern`, so the string must be folded before this and
    // stay unchanged until the last file is done.
    const std::boyer_moore_horspool_searcher search(pattern.begin(), pattern.end());

    return RunForEachFile(files, true, [&](const std::string& file, std::string& out) {
        InputFile input;
        if (!ViewInputFile(file, input, invocation))
            return ExitFailure;
        if (input.tables) {
            const std::optional<UnitCharMap> tableMap = SelectUnitCharMap(invocation, input.tables->game);
            return tableMap ? FindInTableFile(*input.tables, *tableMap, pattern, out) : ExitFailure;
        }
        std::string text;
        std::string buffer;
        std::u16string units;
        bool any = false;
        for (const GxtEntryView& entry : input.view.entries) {
            const FoldedChars begin(entry.units, fold);
            // The end comes from the unit count, so no terminator is looked for; an empty text
            // gives begin == end.
            const FoldedChars end = begin + static_cast<std::ptrdiff_t>(entry.unitCount);
            // An empty search text is in every text, the empty ones too.
            if (!pattern.empty() && std::search(begin, end, search) == end)
                continue;
            any = true;
            // Decoding waits until a match is certain, which spares the work for the other
            // entries.
            const std::string_view fileText = FileText(entry, text, units);
            AppendTextFormLine(out, entry.id(), ToDisplay(fileText, mapped, buffer), units);
        }
        return any ? ExitSuccess : ExitNothing;
    });
}

} // namespace lexivane
