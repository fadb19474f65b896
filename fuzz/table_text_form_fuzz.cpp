// Text form 2 on arbitrary text: refused by line, or tables the writer takes or refuses; a file
// written from it reads back, and exports to a text that imports as the same file. Read straight
// into the bytes a file stores, it gives the same refusals and the same file.

#include "fuzz/fuzz_check.h"
#include "lang/table_file.h"
#include "lang/table_file_view.h"
#include "tools/table_text_form.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

using namespace lexivane;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const TableTextFormParse parsed = ParseTableTextForm(text);
    const StoredTableTextParse stored = ParseStoredTableText(text);
    FUZZ_CHECK(stored.refusals.count() == parsed.refusals.count());
    FUZZ_CHECK(stored.refusals.kept() == parsed.refusals.kept());
    if (!parsed.refusals.empty()) {
        FUZZ_CHECK(parsed.refusals.kept().size() <= TextFormRefusals::Kept);
        FUZZ_CHECK(parsed.refusals.kept().front().line >= 1);
        return 0;
    }
    std::optional<TableFault> fault;
    const std::string bytes = WriteTableFile(parsed.file, fault);
    std::optional<TableFault> storedFault;
    FUZZ_CHECK(WriteTableFile(TableFileOfView(stored.view), storedFault) == bytes);
    FUZZ_CHECK(storedFault == fault);
    if (fault)
        return 0;
    const TableFileRead read = ReadTableFile(bytes, parsed.file.game);
    FUZZ_CHECK(read.file.has_value());
    std::string again;
    AppendTableTextForm(again, *read.file, UnitCharMap::BuiltIn(read.file->game));
    const TableTextFormParse reparsed = ParseTableTextForm(again);
    FUZZ_CHECK(reparsed.refusals.empty());
    std::optional<TableFault> secondFault;
    FUZZ_CHECK(WriteTableFile(reparsed.file, secondFault) == bytes);
    return 0;
}
