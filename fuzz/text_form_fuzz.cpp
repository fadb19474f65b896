// The text-form import on arbitrary bytes: entries or refusals naming their lines. Entries that
// import export, as lexivane-gxt writes them, to a text that imports to the same bytes.

#include "fuzz/fuzz_check.h"
#include "lang/entry_table.h"
#include "tools/text_form.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

using namespace lexivane;

namespace {

// Builds the whole text in memory, the header first and then the entries in their given order, so
// that two exports can be compared byte for byte.
std::string Export(const std::vector<TextFormEntry>& entries)
{
    std::string out(TextFormHeader);
    for (const TextFormEntry& e : entries)
        AppendTextFormLine(out, e.id, e.text, e.units);
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const TextFormParse parsed = ParseTextForm(input, MaxEntries);
    if (!parsed.refusals.empty()) {
        // One refused line is enough to leave no entries: an import is never partial.
        FUZZ_CHECK(parsed.entries.empty());
        const auto& kept = parsed.refusals.kept();
        // The kept refusals may be fewer than those counted, so the count is only an upper bound
        // here.
        FUZZ_CHECK(!kept.empty() && kept.size() <= parsed.refusals.count());
        const std::size_t lines = 1 + static_cast<std::size_t>(std::count(input.begin(), input.end(), '\n'));
        for (std::size_t i = 0; i < kept.size(); ++i) {
            FUZZ_CHECK(kept[i].line >= 1 && kept[i].line <= lines);
            FUZZ_CHECK(i == 0 || kept[i - 1].line < kept[i].line); // one reason a line
            FUZZ_CHECK(!kept[i].reason.empty());
        }
        return 0;
    }
    FUZZ_CHECK(parsed.entries.size() <= static_cast<std::size_t>(MaxEntries));
    for (const TextFormEntry& e : parsed.entries) {
        FUZZ_CHECK(e.id.size() <= TextFormMaxIdentifier);
        FUZZ_CHECK(e.id.find('\0') == std::string::npos);
        FUZZ_CHECK(e.text.find('\0') == std::string::npos);
    }

    const std::string exported = Export(parsed.entries);
    // The limit is the same as for the input, so a table of exactly MaxEntries entries must import
    // again too.
    const TextFormParse again = ParseTextForm(exported, MaxEntries);
    FUZZ_CHECK(again.refusals.empty());
    FUZZ_CHECK(again.entries == parsed.entries);
    // The second export must give the same bytes, so the exported form is already stable after one
    // round.
    FUZZ_CHECK(Export(again.entries) == exported);
    return 0;
}
