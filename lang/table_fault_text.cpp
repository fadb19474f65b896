/*
 * Turns a TableFault into one English message. DescribeTableFault switches on the kind, because
 * `value`, `limit`, `key` and `other` mean different things from kind to kind, and joins fixed
 * words with the numbers and names. Where puts the table and key in front, while Quoted and Unit
 * pass names and text units through the message escapes. Nothing here keeps state, so equal faults
 * give equal messages.
 */
#include "lang/table_file.h"

#include "lang/key_hash.h"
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

std::string N(std::uint64_t value)
{
    return std::to_string(value);
}

// Takes the raw number because a fault carries the game in its 64-bit `value`.
std::string_view GameTitle(std::uint64_t game)
{
    switch (static_cast<Game>(game)) {
    case Game::III: return "GTA III";
    case Game::VC: return "Vice City";
    case Game::LCS: return "Liberty City Stories";
    case Game::SA: return "San Andreas";
    }
    // The cast checks nothing, so a number that matches no enumerator ends up here and still gives
    // a readable sentence.
    return "this game";
}

std::string Unit(std::uint64_t unit)
{
    std::string spelled;
    // The cast keeps the low 16 bits, which is a whole text unit: the 0x100 of a UnitTooWide fault
    // passes unchanged.
    AppendUnitEscape(spelled, static_cast<char16_t>(unit));
    return spelled;
}

// "table "BIKE1"" or "the table list", and the key when there is one.
std::string Where(const TableFault& fault)
{
    std::string where = fault.table.empty() ? std::string("the table list") : "table " + Quoted(fault.table);
    // A fault without a key, such as EmptyKeyName, names the table alone.
    if (!fault.key.empty())
        where += ", key " + Quoted(fault.key);
    return where;
}

} // namespace

std::string DescribeTableFault(const TableFault& f)
{
    // Meant for the reading kinds; the messages of the writing kinds leave it out.
    const std::string at = " at offset " + N(f.offset);
    switch (f.kind) {
    case TableFaultKind::WrongMagic: return Where(f) + ": the chunk expected" + at + " is not there";
    case TableFaultKind::OneTableFile: return "a GTA III language file (one table)";
    case TableFaultKind::NotTableGame:
        return std::string(GameTitle(f.value)) + " has no language files of this layout";
    case TableFaultKind::UnitBits:
        return "the header gives " + N(f.value) + " bits a text unit; San Andreas reads 8 or 16";
    case TableFaultKind::ChunkCutShort:
        // A San Andreas file cut to 10 bytes gives offset 4, `value` 8 and `limit` 6: the list's
        // header needs 8 bytes and 6 are left from there.
        return Where(f) + ": the chunk" + at + " needs " + N(f.value) + " bytes, the file holds "
               + N(f.limit);
    case TableFaultKind::TableListSize:
        // Each record of the list takes 12 bytes, an 8-byte name and a 4-byte offset.
        return "the table list's size " + N(f.value) + " is not a multiple of 12";
    case TableFaultKind::OffsetOutsideFile:
        return Where(f) + ": offset " + N(f.value) + " (record" + at + ") lies outside the file of "
               + N(f.limit) + " bytes";
    case TableFaultKind::MainNotAfterList:
        return Where(f) + ": starts at " + N(f.value) + ", not directly after the table list at " + N(f.limit)
               + ", where the game reads it";
    case TableFaultKind::NameNotRepeated:
        // Where is not used, since `key` holds the name found at the offset and would be announced
        // as a key.
        return "table " + Quoted(f.table) + ": its name is not repeated" + at + " (" + Quoted(f.key)
               + " stands there)";
    case TableFaultKind::KeyBlockSize:
        return Where(f) + ": key block size " + N(f.value) + at + " is not a multiple of " + N(f.limit);
    case TableFaultKind::OddDataSize: return Where(f) + ": text block size " + N(f.value) + at + " is odd";
    case TableFaultKind::KeyOffsetBeyondData:
        // Two offsets of different origin: `value` counts from the start of the table's texts,
        // `at` is the record's place in the file.
        return Where(f) + ": text offset " + N(f.value) + " (record" + at + ") lies beyond the " + N(f.limit)
               + " bytes of texts";
    case TableFaultKind::TextWithoutEnd:
        return Where(f) + ": the text from offset " + N(f.value) + " (record" + at
               + ") has no end within the " + N(f.limit) + " bytes of texts";
    case TableFaultKind::TooLarge:
        return Where(f) + ": the texts would take " + N(f.value) + " bytes, at most " + N(f.limit);
    case TableFaultKind::NoTables: return "the file has no table";
    case TableFaultKind::TooManyTables: return N(f.value) + " tables; the game loads at most " + N(f.limit);
    case TableFaultKind::EmptyTable:
        return Where(f) + ": a table without keys, on which the game never finishes loading";
    case TableFaultKind::NameTooLong:
        return Where(f) + ": a table name of " + N(f.value) + " characters, at most " + N(f.limit);
    case TableFaultKind::NameHoldsZero: return Where(f) + ": the table name holds byte 0";
    case TableFaultKind::KeyTooLong:
        return Where(f) + ": a key of " + N(f.value) + " characters, at most " + N(f.limit);
    case TableFaultKind::KeyHoldsZero: return Where(f) + ": the key holds byte 0";
    case TableFaultKind::TextHoldsZero:
        // `value` counts units from 0 and the message from 1, so a 0 unit at index 3 is called
        // unit 4.
        return Where(f) + ": unit " + N(f.value + 1) + " of the text is 0, which would end it there";
    case TableFaultKind::EmptyKeyName:
        return Where(f) + ": an entry with an empty key name and no hash, which the game never looks up";
    case TableFaultKind::KeyNameBlankStart:
        return Where(f) + ": the key name starts with a space, which the game never looks up";
    case TableFaultKind::NameHashMismatch:
        // Hashes are 32 bits wide and travel in 64-bit fields, so narrowing them back loses
        // nothing.
        return Where(f) + ": the hash " + HashSpelling(static_cast<std::uint32_t>(f.value))
               + " is not the name's hash " + HashSpelling(static_cast<std::uint32_t>(f.limit));
    case TableFaultKind::HashShared:
        return Where(f) + ": its hash " + HashSpelling(static_cast<std::uint32_t>(f.value))
               + " is also that of " + Quoted(f.other) + "; the game finds only one of them";
    case TableFaultKind::UnitTooWide:
        // `limit` is the offending unit itself here, not a bound.
        return Where(f) + ": unit " + N(f.value + 1) + " of the text is " + Unit(f.limit)
               + ", more than the file's 8-bit units hold";
    }
    // Reached for a kind without a case above. With no default label, a compiler that checks enum
    // switches can point out a kind added without a message.
    return {};
}

} // namespace lexivane
