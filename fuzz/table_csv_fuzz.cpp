// A CSV table of tables on arbitrary bytes: refused by line, or tables the writer takes or
// refuses; a file written from it exports to a CSV table that reads as the same file.

#include "fuzz/fuzz_check.h"
#include "lang/table_file.h"
#include "tools/table_csv.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

using namespace lexivane;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view csv(reinterpret_cast<const char*>(data), size);
    const UnitCharMap map = UnitCharMap::BuiltIn(Game::VC);
    const TableTextFormParse parsed = ReadTableCsv(csv, Game::VC, map);
    if (!parsed.refusals.empty()) {
        FUZZ_CHECK(parsed.refusals.kept().size() <= TextFormRefusals::Kept);
        FUZZ_CHECK(parsed.refusals.kept().front().line >= 1);
        return 0;
    }
    std::optional<TableFault> fault;
    const std::string bytes = WriteTableFile(parsed.file, fault);
    if (fault)
        return 0;
    const TableFileRead read = ReadTableFile(bytes, Game::VC);
    FUZZ_CHECK(read.file.has_value());
    std::string again;
    AppendTableCsv(again, *read.file, map);
    FUZZ_CHECK(IsTableCsv(again));
    const TableTextFormParse reparsed = ReadTableCsv(again, Game::VC, map);
    FUZZ_CHECK(reparsed.refusals.empty());
    std::optional<TableFault> secondFault;
    FUZZ_CHECK(WriteTableFile(reparsed.file, secondFault) == bytes);
    return 0;
}
