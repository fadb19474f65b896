// The language-file load on arbitrary bytes: a result or the run time's error, and a file
// that loads saves to bytes that load again into the same table.

#include "fuzz/fuzz_check.h"
#include "lang/entry_table.h"
#include "lang/gxt_file.h"
#include "lang/runtime_error.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

using namespace lexivane;

namespace {

EntryTable TableOf(const ParsedGxt& parsed)
{
    EntryTable table;
    table.EntryCount = static_cast<std::int32_t>(parsed.entries.size());
    for (std::int32_t k = 1; k <= table.EntryCount; ++k) {
        const ParsedEntry& e = parsed.entries[static_cast<std::size_t>(k - 1)];
        table.Entries[static_cast<std::size_t>(k)] = {e.ID, e.Text, e.units};
    }
    return table;
}

// The little-endian 32-bit field at `at`.
std::uint32_t FieldAt(std::string_view bytes, std::size_t at)
{
    std::uint32_t value = 0;
    for (std::size_t i = 4; i-- > 0;)
        value = (value << 8) | static_cast<std::uint8_t>(bytes[at + i]);
    return value;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    ParsedGxt parsed;
    try {
        parsed = ParseGxt(bytes);
    } catch (const InOutError& e) {
        FUZZ_CHECK(*e.what() != '\0');
        return 0;
    }
    if (parsed.refusal) {
        FUZZ_CHECK(parsed.entries.empty());
        return 0;
    }
    FUZZ_CHECK(parsed.entries.size() <= static_cast<std::size_t>(MaxEntries));

    const EntryTable table = TableOf(parsed);
    const std::string saved = SerializeGxt(table);
    FUZZ_CHECK(saved.size() == SerializedGxtSize(table));
    // The game copies exactly the TDAT size's bytes: every text byte after the field counts.
    const std::size_t dataAt = 16 + 12 * parsed.entries.size();
    FUZZ_CHECK(FieldAt(saved, dataAt - 4) == saved.size() - dataAt);

    const ParsedGxt again = ParseGxt(saved); // a saved file must never throw
    FUZZ_CHECK(!again.refusal);
    // ...and holds exactly the text bytes its keys need.
    FUZZ_CHECK(again.dataSize && *again.dataSize == again.dataNeeded);
    FUZZ_CHECK(again.entries.size() == parsed.entries.size());
    for (std::size_t i = 0; i < parsed.entries.size(); ++i) {
        FUZZ_CHECK(again.entries[i].ID == parsed.entries[i].ID);
        FUZZ_CHECK(again.entries[i].Text == parsed.entries[i].Text);
        // Units above 255 are kept, and saved as they were read.
        FUZZ_CHECK(again.entries[i].wideUnits == parsed.entries[i].wideUnits);
        FUZZ_CHECK(again.entries[i].units == parsed.entries[i].units);
        FUZZ_CHECK(!again.entries[i].idHasHiddenBytes);
    }
    return 0;
}
