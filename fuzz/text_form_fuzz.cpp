// The text-form import on arbitrary bytes: entries or a refusal naming a line. Entries that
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

std::string Export(const std::vector<TextFormEntry>& entries)
{
    std::string out(TextFormHeader);
    for (const TextFormEntry& e : entries)
        AppendTextFormLine(out, e.id, e.text);
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const TextFormParse parsed = ParseTextForm(input, MaxEntries);
    if (parsed.refusal) {
        FUZZ_CHECK(parsed.entries.empty());
        FUZZ_CHECK(parsed.refusal->line >= 1);
        FUZZ_CHECK(parsed.refusal->line <= 1 + static_cast<std::size_t>(
                       std::count(input.begin(), input.end(), '\n')));
        FUZZ_CHECK(!parsed.refusal->reason.empty());
        return 0;
    }
    FUZZ_CHECK(parsed.entries.size() <= static_cast<std::size_t>(MaxEntries));
    for (const TextFormEntry& e : parsed.entries) {
        FUZZ_CHECK(e.id.size() <= TextFormMaxIdentifier);
        FUZZ_CHECK(e.id.find('\0') == std::string::npos);
        FUZZ_CHECK(e.text.find('\0') == std::string::npos);
    }

    const std::string exported = Export(parsed.entries);
    const TextFormParse again = ParseTextForm(exported, MaxEntries);
    FUZZ_CHECK(!again.refusal);
    FUZZ_CHECK(again.entries == parsed.entries);
    FUZZ_CHECK(Export(again.entries) == exported);
    return 0;
}
