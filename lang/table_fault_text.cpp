#include "lang/table_file.h"

#include "lang/message_text.h"

namespace lexivane {

namespace {

// Appended piece by piece: GCC 12 misreads a chain of operator+ on strings in Release.
std::string Quoted(std::string_view name)
{
    std::string quoted = "\"";
    quoted += Windows1252ForMessage(name);
    quoted += '"';
    return quoted;
}

std::string N(std::uint64_t value) { return std::to_string(value); }

// "table "BIKE1"" or "the table list", and the key when there is one.
std::string Where(const TableFault& fault)
{
    std::string where = fault.table.empty() ? std::string("the table list") : "table " + Quoted(fault.table);
    if (!fault.key.empty())
        where += ", key " + Quoted(fault.key);
    return where;
}

} // namespace

std::string DescribeTableFault(const TableFault& f)
{
    const std::string at = " at offset " + N(f.offset);
    switch (f.kind) {
    case TableFaultKind::WrongMagic:
        return Where(f) + ": the chunk expected" + at + " is not there";
    case TableFaultKind::OneTableFile:
        return "a GTA III language file (one table)";
    case TableFaultKind::SanAndreasFile:
        return "a San Andreas language file, which cannot be read yet";
    case TableFaultKind::NotTableGame:
        return "only Vice City and Liberty City Stories files are read and written as tables";
    case TableFaultKind::ChunkCutShort:
        return Where(f) + ": the chunk" + at + " needs " + N(f.value) + " bytes, the file holds " + N(f.limit);
    case TableFaultKind::TableListSize:
        return "the table list's size " + N(f.value) + " is not a multiple of 12";
    case TableFaultKind::OffsetOutsideFile:
        return Where(f) + ": offset " + N(f.value) + " (record" + at + ") lies outside the file of " + N(f.limit)
               + " bytes";
    case TableFaultKind::MainNotAfterList:
        return Where(f) + ": starts at " + N(f.value) + ", not directly after the table list at " + N(f.limit)
               + ", where the game reads it";
    case TableFaultKind::NameNotRepeated:
        return "table " + Quoted(f.table) + ": its name is not repeated" + at + " (" + Quoted(f.key)
               + " stands there)";
    case TableFaultKind::KeyBlockSize:
        return Where(f) + ": key block size " + N(f.value) + at + " is not a multiple of 12";
    case TableFaultKind::OddDataSize:
        return Where(f) + ": text block size " + N(f.value) + at + " is odd";
    case TableFaultKind::KeyOffsetBeyondData:
        return Where(f) + ": text offset " + N(f.value) + " (record" + at + ") lies beyond the " + N(f.limit)
               + " bytes of texts";
    case TableFaultKind::TextWithoutEnd:
        return Where(f) + ": the text from offset " + N(f.value) + " (record" + at + ") has no end within the "
               + N(f.limit) + " bytes of texts";
    case TableFaultKind::TooLarge:
        return Where(f) + ": the texts would take " + N(f.value) + " bytes, at most " + N(f.limit);
    case TableFaultKind::NoTables:
        return "the file has no table";
    case TableFaultKind::TooManyTables:
        return N(f.value) + " tables; the game loads at most " + N(f.limit);
    case TableFaultKind::EmptyTable:
        return Where(f) + ": a table without keys, on which the game never finishes loading";
    case TableFaultKind::NameTooLong:
        return Where(f) + ": a table name of " + N(f.value) + " characters, at most " + N(f.limit);
    case TableFaultKind::NameHoldsZero:
        return Where(f) + ": the table name holds byte 0";
    case TableFaultKind::KeyTooLong:
        return Where(f) + ": a key of " + N(f.value) + " characters, at most " + N(f.limit);
    case TableFaultKind::KeyHoldsZero:
        return Where(f) + ": the key holds byte 0";
    case TableFaultKind::TextHoldsZero:
        return Where(f) + ": unit " + N(f.value + 1) + " of the text is 0, which would end it there";
    }
    return {};
}

} // namespace lexivane
