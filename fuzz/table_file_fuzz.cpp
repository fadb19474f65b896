// The table-file reader on arbitrary bytes (Vice City, LCS and San Andreas layouts): a file or a
// fault, never a crash; a file it reads gives the same text form, the same write fault and the
// same written bytes from its view as from its document (also with its texts cut short or run
// on), and one the writer takes comes back from its bytes, and from its text form, as the same
// file.

#include "fuzz/fuzz_check.h"
#include "lang/table_file.h"
#include "lang/table_file_view.h"
#include "tools/table_text_form.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

using namespace lexivane;

namespace {

// The same tables, names and entries, and key records written in the same order.
bool SameContent(const TableFile& a, const TableFile& b)
{
    if (a.game != b.game || a.unitBits != b.unitBits || a.tables.size() != b.tables.size())
        return false;
    for (std::size_t t = 0; t < a.tables.size(); ++t) {
        const TableFileTable& x = a.tables[t];
        const TableFileTable& y = b.tables[t];
        if (x.name != y.name || FieldFor(x.name, x.nameField) != FieldFor(y.name, y.nameField))
            return false;
        if (t > 0 && FieldFor(x.name, x.repeatedField) != FieldFor(y.name, y.repeatedField))
            return false;
        if (x.entries.size() != y.entries.size()
            || WrittenRecordOrder(x, a.game) != WrittenRecordOrder(y, b.game))
            return false;
        for (std::size_t e = 0; e < x.entries.size(); ++e) {
            const TableFileEntry& p = x.entries[e];
            const TableFileEntry& q = y.entries[e];
            if (p.key != q.key || p.text != q.text
                || FieldFor(p.key, p.keyField) != FieldFor(q.key, q.keyField) || p.hash != q.hash)
                return false;
        }
    }
    return true;
}

template <typename File>
std::string Written(const File& file)
{
    std::string bytes;
    WriteCheckedTableFileTo(file, [&bytes](std::string_view piece) { bytes += piece; });
    return bytes;
}

// A view is checked, and written, as the document made of it.
void CheckAsItsDocument(const TableFileView& view)
{
    const std::optional<TableFault> fault = FindWriteFault(view);
    const TableFile document = TableFileOfView(view);
    FUZZ_CHECK(fault == FindWriteFault(document));
    if (!fault)
        FUZZ_CHECK(Written(view) == Written(document));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const TableFileRead read = ReadTableFile(bytes);
    if (!read.file) {
        FUZZ_CHECK(read.fault.has_value());
        FUZZ_CHECK(!DescribeTableFault(*read.fault).empty());
        return 0;
    }
    const TableFile& file = *read.file;
    // The text form written straight from the bytes is the one written from their document.
    const TableFileViewRead viewed = ViewTableFile(bytes);
    FUZZ_CHECK(viewed.view.has_value());
    const UnitCharMap map = UnitCharMap::BuiltIn(file.game);
    std::string fromBytes;
    WriteTableTextForm(*viewed.view, nullptr, map,
                       [&fromBytes](std::string_view piece) { fromBytes += piece; });
    std::string fromDocument;
    AppendTableTextForm(fromDocument, file, map);
    FUZZ_CHECK(fromBytes == fromDocument);

    std::optional<TableFault> fault;
    const std::string written = WriteTableFile(file, fault);
    FUZZ_CHECK(FindWriteFault(*viewed.view) == fault);
    if (!fault)
        FUZZ_CHECK(Written(*viewed.view) == written);
    // Views a caller could build over the same bytes: each text cut to its first half, so that
    // TDAT no longer holds the texts as written, or taking its ending 0 unit in.
    using UnitsChange = std::uint32_t (*)(std::uint32_t);
    const UnitsChange changes[] = {[](std::uint32_t units) { return units / 2; },
                                   [](std::uint32_t units) { return units + 1; }};
    for (const UnitsChange change : changes) {
        TableFileView changed = *viewed.view;
        for (TableView& table : changed.tables)
            for (TableEntryView& entry : table.entries)
                entry.units = change(entry.units);
        CheckAsItsDocument(changed);
    }
    if (fault) {
        FUZZ_CHECK(written.empty());
        FUZZ_CHECK(FindWriteFault(file) == fault);
        return 0;
    }
    // A file whose texts are stored one after another, as the writer stores them, is its bytes.
    const TableFileRead again = ReadTableFile(written, file.game); // a written file must read
    FUZZ_CHECK(again.file.has_value());
    FUZZ_CHECK(SameContent(file, *again.file));
    std::optional<TableFault> secondFault;
    FUZZ_CHECK(WriteTableFile(*again.file, secondFault) == written);

    std::string text;
    AppendTableTextForm(text, *again.file, UnitCharMap::BuiltIn(file.game));
    const TableTextFormParse parsed = ParseTableTextForm(text);
    FUZZ_CHECK(parsed.refusals.empty());
    std::optional<TableFault> importFault;
    FUZZ_CHECK(WriteTableFile(parsed.file, importFault) == written);
    return 0;
}
