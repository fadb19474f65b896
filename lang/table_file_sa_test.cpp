/*
 * Tests reading and writing of San Andreas files, whose keys are stored as hashes. Most tests
 * build a file image with SaFileBytes, read it, perhaps change the structures, write it and
 * compare bytes, so reader and writer are held against a builder of their own. Two tests run
 * tables of cases that each expect one exact fault, or none, and the last one also compares
 * CheckTableFile's findings for records that share a hash.
 */
#include "lang/key_hash.h"
#include "lang/table_file.h"
#include "lang/table_rules.h"
#include "testing/test_sa_bytes.h"

#include <gtest/gtest.h>

#include <functional>

namespace lexivane {
namespace {

using testing::Le32;
using testing::Le32At;
using testing::PutLe32;
using testing::SaBytesEntry;
using testing::SaBytesSpec;
using testing::SaFileBytes;
using testing::TableBytes;

// Two names of one hash: CRC-32 is no more than 32 bits.
constexpr std::string_view Clash1 = "K29685295";
constexpr std::string_view Clash2 = "K32060020";

// A refusal fails the test with its message but does not stop it; the caller then goes on with an
// empty TableFile.
TableFile ReadOrFail(const std::string& bytes, std::optional<Game> game = std::nullopt)
{
    TableFileRead read = ReadTableFile(bytes, game);
    EXPECT_FALSE(read.fault) << (read.fault ? DescribeTableFault(*read.fault) : "");
    return read.file.value_or(TableFile{});
}

// A refusal is reported here; a byte comparison in the caller then works on the string the writer
// returned.
std::string WriteOrFail(const TableFile& file)
{
    std::optional<TableFault> fault;
    std::string bytes = WriteTableFile(file, fault);
    EXPECT_FALSE(fault) << (fault ? DescribeTableFault(*fault) : "");
    return bytes;
}

// A table of `keys` named keys, texts of every length mod 4 with the 8-bit map's letters
// (0x80-0xB1, '^' for the inverted exclamation mark), stored in name order as the shipped
// files are while the records go by hash.
SaBytesSpec NamedTable(const std::string& name, std::size_t keys)
{
    SaBytesSpec table{name};
    for (std::size_t k = 0; k < keys; ++k) {
        const std::string key = name + "_" + std::to_string(k);
        // With the five units added below, texts run from 5 units (k = 0) to 11 (k = 6), which
        // moves the following text to every position mod 4.
        std::u16string text(k % 7, u'a');
        // Letters run from 0x80 to 0xB1 and start again at k = 50; MAIN's 40 keys reach 0xA7.
        text += static_cast<char16_t>(0x80 + k % 0x32);
        text += u"^~z~";
        // The builder gets the hash alone, so a key's length does not matter here.
        table.entries.push_back({KeyHash(key), text});
    }
    return table;
}

std::vector<SaBytesSpec> ShippedShape(std::size_t tables)
{
    std::vector<SaBytesSpec> specs{NamedTable("MAIN", 40)};
    // Tables after MAIN hold 1 to 9 keys: two for t = 1, nine for t = 8, one for t = 9. At least
    // MAIN is made, whatever the count.
    for (std::size_t t = 1; t < tables; ++t)
        specs.push_back(NamedTable("M" + std::to_string(100 + t), 1 + t % 9));
    return specs;
}

TEST(ReadSanAndreasFile, ReadsHashesAndEightBitTextsInStoredOrder)
{
    // The hashes fall while the texts are stored, so stored order and record order are exact
    // opposites. U+00A5 lies above 0x7F and would come out wrong if the byte were widened with its
    // sign.
    SaBytesSpec main{"MAIN", {{0xFB369906, u"credits \u00A5"}, {0x9F5E42AB, u"OK"}, {0x00000001, u""}}};
    // A hash with the top bit set, which a signed comparison or conversion would take for a
    // negative number.
    const TableBytes bytes = SaFileBytes({main, {"BIKE1", {{0x80000000, u"high ~k~~PED_SPRINT~"}}}});

    const TableFileRead read = ReadTableFile(bytes.bytes);
    ASSERT_TRUE(read.file) << DescribeTableFault(*read.fault);
    EXPECT_EQ(read.choice.game, Game::SA);
    EXPECT_FALSE(read.choice.guessed);
    EXPECT_EQ(read.file->game, Game::SA);
    EXPECT_EQ(read.file->unitBits, 8);
    ASSERT_EQ(read.file->tables.size(), 2u);
    const TableFileTable& first = read.file->tables[0];
    ASSERT_EQ(first.entries.size(), 3u);
    EXPECT_EQ(first.entries[0].hash, 0xFB369906u);
    // The file holds no names, so the key stays empty and KeyShown falls back to the hash.
    EXPECT_EQ(first.entries[0].key, "");
    EXPECT_EQ(KeyShown(first.entries[0]), "0xFB369906");
    EXPECT_EQ(first.entries[0].text, u"credits \u00A5");
    EXPECT_EQ(first.entries[2].text, u"");
    // By hash: 0x00000001, 0x9F5E42AB, 0xFB369906.
    EXPECT_EQ(first.keyRecordOrder, (std::vector<std::uint32_t>{2, 1, 0}));
    EXPECT_EQ(read.file->tables[1].name, "BIKE1");
    EXPECT_EQ(read.file->tables[1].entries[0].hash, 0x80000000u);
    // Nothing was changed, so the same bytes must come out.
    EXPECT_EQ(WriteOrFail(*read.file), bytes.bytes);
}

TEST(WriteSanAndreasFile, FilesOfTheShippedShapeComeBackByteForByte)
{
    // Both unit sizes the header may give, each with the same tables.
    for (const int bits : {8, 16}) {
        const std::string bytes = SaFileBytes(ShippedShape(60), bits).bytes;
        const TableFile file = ReadOrFail(bytes);
        EXPECT_EQ(file.unitBits, bits);
        ASSERT_EQ(file.tables.size(), 60u);
        EXPECT_FALSE(file.tables[0].dataPadding) << "zeros to 4 are the default";
        EXPECT_EQ(WriteOrFail(file), bytes) << bits << " bits";
        // The size is computed apart from the writing, so the two have to agree.
        EXPECT_EQ(WrittenTableFileSize(file), bytes.size()) << bits << " bits";
    }
}

TEST(WriteSanAndreasFile, TheFilesOwnPaddingAndTextOrderAreKept)
{
    // The text of the higher hash is stored first, so sorting the entries by hash would move it.
    SaBytesSpec odd{"MAIN", {{0x30, u"b"}, {0x20, u"a"}}};
    // The length is given because the string holds zeros. The two texts end at 4, where the
    // default is no padding, so these six bytes have to be kept explicitly.
    odd.dataPadding = std::string("\0\x7F\0\0\0\0", 6);
    SaBytesSpec none{"NOPAD", {{0x10, u"x"}}};
    // The text and its 0 take two bytes and the default would add two zeros. Set but empty means
    // no padding, which differs from an unset one.
    none.dataPadding = "";
    const std::string bytes = SaFileBytes({odd, none}).bytes;
    const TableFile file = ReadOrFail(bytes);
    EXPECT_EQ(file.tables[0].dataPadding, std::string("\0\x7F\0\0\0\0", 6));
    EXPECT_EQ(file.tables[1].dataPadding, "");
    EXPECT_EQ(file.tables[0].entries[0].text, u"b");
    EXPECT_EQ(WriteOrFail(file), bytes);
}

TEST(WriteSanAndreasFile, PaddingOfPartUnitsGivesWayToZerosSoThatTdatStaysReadable)
{
    TableFile file;
    file.game = Game::SA;
    file.unitBits = 16;
    file.tables.push_back({"MAIN", {}, {}, {{{}, {}, u"ab", 0x10}}});
    // Three bytes are one and a half 16-bit units. After the 6 bytes of "ab" and its 0 they would
    // make TDAT 9 bytes long, which the reader refuses as odd.
    file.tables[0].dataPadding = std::string(3, '\x7F');
    const TableFile again = ReadOrFail(WriteOrFail(file));
    ASSERT_EQ(again.tables.size(), 1u);
    EXPECT_EQ(again.tables[0].entries[0].text, u"ab");
    // The writer filled up with two zeros to 8 bytes instead, which reads back as the default.
    EXPECT_FALSE(again.tables[0].dataPadding);
}

TEST(WriteSanAndreasFile, AnEditedOrNewEntryLandsAtItsHash)
{
    TableFile file = ReadOrFail(SaFileBytes(ShippedShape(3)).bytes);
    TableFileTable& main = file.tables[0];
    // A longer text in the middle shifts the offset of every text stored after it.
    main.entries[5].text = u"changed, and longer than before";
    // No hash is given, so it has to come from the name.
    main.entries.push_back({"FEM_OK", {}, u"new by name"});
    // Near the top of the unsigned range, so its record belongs at the end although a signed order
    // would put it before small hashes.
    main.entries.push_back({{}, {}, u"new by hash", 0xFFFFFFF0});

    const std::string bytes = WriteOrFail(file);
    const TableFile again = ReadOrFail(bytes);
    const TableFileTable& read = again.tables[0];
    ASSERT_EQ(read.entries.size(), main.entries.size());
    for (std::size_t e = 0; e < main.entries.size(); ++e) {
        // Entries come back in the order they were given; only the key records are sorted.
        EXPECT_EQ(read.entries[e].hash, EntryHash(main.entries[e])) << e;
        EXPECT_EQ(read.entries[e].text, main.entries[e].text) << e;
    }
    // The next to last entry is the one added by name; this is the hash of "FEM_OK" spelled out.
    EXPECT_EQ(read.entries[main.entries.size() - 2].hash, 0x9F5E42ABu);
    // The key records in the bytes: ascending unsigned hashes, each pointing at its text.
    const std::size_t keysAt = 4 + 8 + 12 * 3;
    const std::size_t count = static_cast<std::size_t>(Le32At(bytes, keysAt + 4)) / 8;
    ASSERT_EQ(count, main.entries.size());
    // Past the key block's 8-byte header, its 8-byte records and the 8-byte header of TDAT.
    const std::size_t textsAt = keysAt + 8 + 8 * count + 8;
    std::uint32_t previous = 0;
    bool sawNew = false;
    for (std::size_t r = 0; r < count; ++r) {
        const auto hash = static_cast<std::uint32_t>(Le32At(bytes, keysAt + 8 + 8 * r + 4));
        // Compared as unsigned numbers; equal neighbours would pass.
        EXPECT_LE(previous, hash) << r;
        previous = hash;
        if (hash == 0x9F5E42AB) {
            const auto offset = static_cast<std::size_t>(Le32At(bytes, keysAt + 8 + 8 * r));
            // Eleven characters and the 0 that ends them.
            EXPECT_EQ(bytes.substr(textsAt + offset, 12), std::string("new by name\0", 12));
            sawNew = true;
        }
    }
    // Without this the test would pass even if no record had the new hash.
    EXPECT_TRUE(sawNew);
    EXPECT_EQ(Le32At(bytes, keysAt + 8 + 8 * count + 4) % 4, 0) << "TDAT padded to 4";
}

TEST(ReadSanAndreasFile, WhatCannotBeReadIsRefusedNamingTableKeyAndOffset)
{
    // BIKE1's text takes 3 bytes with its 0 and one more of padding, which is why the faults below
    // speak of 4 bytes of texts.
    const TableBytes good = SaFileBytes({{"MAIN", {{0x10, u"ab"}}}, {"BIKE1", {{0x20, u"cd"}}}});
    const std::size_t bikeKeys = good.keysAt[1];
    const std::size_t bikeData = good.dataAt[1];
    using Damage = std::function<void(std::string&)>;
    // Each case damages a copy of the good file in one place and gives the exact fault expected.
    // For MAIN, the record at 12 has its offset field at 20; the list's two records end at 36, so
    // an offset of 4 is refused. Cutting the file to 10 bytes leaves 6 from the list's start at 4,
    // two short of a header.
    const struct {
        std::string what;
        Damage damage;
        std::optional<Game> game;
        TableFault fault;
    } cases[] = {
        {"key block not of 8-byte records",
         [&](std::string& b) { PutLe32(b, bikeKeys + 4, 12); },
         {},
         {TableFaultKind::KeyBlockSize, "BIKE1", "", bikeKeys, 12, 8}},
        {"text without its 0 byte",
         [&](std::string& b) { b.replace(bikeData + 8 + 2, 2, "xy"); },
         {},
         {TableFaultKind::TextWithoutEnd, "BIKE1", "0x00000020", bikeKeys + 8, 0, 4}},
        {"key offset beyond TDAT",
         [&](std::string& b) { PutLe32(b, bikeKeys + 8, 4); },
         {},
         {TableFaultKind::KeyOffsetBeyondData, "BIKE1", "0x00000020", bikeKeys + 8, 4, 4}},
        {"MAIN not after the list",
         [&](std::string& b) { PutLe32(b, 4 + 8 + 8, 4); },
         {},
         {TableFaultKind::MainNotAfterList, "MAIN", "", 4 + 8, 4, 4 + 8 + 24}},
        {"header cut short",
         [](std::string& b) { b.resize(10); },
         {},
         {TableFaultKind::ChunkCutShort, "", "", 4, 8, 6}},
        {"Vice City asked for",
         {},
         Game::VC,
         {TableFaultKind::NotTableGame, "", "", 0, static_cast<std::uint64_t>(Game::VC)}},
    };
    for (const auto& c : cases) {
        std::string bytes = good.bytes;
        // A case without damage has an empty function, and calling that would throw.
        if (c.damage)
            c.damage(bytes);
        const TableFileRead read = ReadTableFile(bytes, c.game);
        EXPECT_FALSE(read.file) << c.what;
        ASSERT_TRUE(read.fault) << c.what;
        // Compares the whole fault, so a wrong offset, value or limit fails as well as a wrong
        // kind.
        EXPECT_EQ(*read.fault, c.fault) << c.what << ": " << DescribeTableFault(*read.fault);
        EXPECT_FALSE(DescribeTableFault(*read.fault).empty());
    }
    // The list is empty too, yet the fault is about the game, since that is checked before the
    // list is looked at.
    const TableFileRead asSa = ReadTableFile("TABL" + Le32(0), Game::SA);
    ASSERT_TRUE(asSa.fault);
    EXPECT_EQ(asSa.fault->kind, TableFaultKind::NotTableGame);
    EXPECT_EQ(DescribeTableFault(*asSa.fault), "San Andreas has no language files of this layout");
}

TEST(WriteSanAndreasFile, WhatTheGameCannotLoadOrFindIsRefusedNamingWhatAndWhere)
{
    // The case of two names with one hash means nothing unless these two really clash, so the test
    // stops here if they do not.
    ASSERT_EQ(KeyHash(Clash1), KeyHash(Clash2));
    // A valid file with one entry known by name and one by hash alone, so each case can spoil
    // either sort.
    const auto base = [] {
        TableFile file;
        file.game = Game::SA;
        file.tables.push_back({"MAIN", {}, {}, {{"FEM_OK", {}, u"a"}}});
        file.tables.push_back({"BIKE", {}, {}, {{{}, {}, u"b", 0x1234}}});
        return file;
    };
    // Valid tables of one key each, to try the table limit from both sides: 200 pass and 201 do
    // not.
    const auto tables = [](std::size_t count) {
        TableFile file;
        file.game = Game::SA;
        for (std::size_t t = 0; t < count; ++t)
            file.tables.push_back({"T" + std::to_string(t), {}, {}, {{"A", {}, u"a"}}});
        return file;
    };
    const auto add = [](std::size_t table, const TableFileEntry& entry) {
        // Captured by copy, because the returned function runs in the loop below, long after the
        // entry passed to `add` is gone.
        return [table, entry](TableFile& f) { f.tables[table].entries.push_back(entry); };
    };
    using Change = std::function<void(TableFile&)>;
    const std::uint32_t clash = KeyHash(Clash1);
    // Each case changes a valid file and gives the fault expected, or none. Where a text holds
    // both a unit above 8 bits at index 1 and a 0 unit at index 3, the 0 is the one reported.
    // Where two names clash, the later entry is named as the key and the earlier one as `other`.
    const struct {
        std::string what;
        TableFile file;
        Change change;
        std::optional<TableFault> fault;
    } cases[] = {
        {"201 tables", tables(201), {}, TableFault{TableFaultKind::TooManyTables, "", "", 0, 201, 200}},
        {"200 tables", tables(200), {}, std::nullopt},
        {"empty table", base(), [](TableFile& f) { f.tables[1].entries.clear(); },
         TableFault{TableFaultKind::EmptyTable, "BIKE"}},
        {"two names of one hash", base(),
         [&](TableFile& f) {
             add(1, {std::string(Clash1), {}, u"x"})(f);
             add(1, {std::string(Clash2), {}, u"y"})(f);
         },
         TableFault{TableFaultKind::HashShared, "BIKE", std::string(Clash2), 0, clash, 0,
                    std::string(Clash1)}},
        {"one name twice", base(), add(0, {"FEM_OK", {}, u"again"}), std::nullopt},
        {"a name and its bare hash", base(), add(1, {"B", {}, u"c", std::nullopt}), std::nullopt},
        {"empty key name", base(), add(0, {"", {}, u"x"}), TableFault{TableFaultKind::EmptyKeyName, "MAIN"}},
        {"name starting with a space", base(), add(0, {" FEM", {}, u"x"}),
         TableFault{TableFaultKind::KeyNameBlankStart, "MAIN", " FEM"}},
        {"name and hash that differ", base(), add(0, {"FEM_OK", {}, u"x", 0x1234}),
         TableFault{TableFaultKind::NameHashMismatch, "MAIN", "FEM_OK", 0, 0x1234, 0x9F5E42AB}},
        {"a long name", base(), add(0, {"A_NAME_OF_MANY_CHARACTERS", {}, u"x"}), std::nullopt},
        {"unit above 8 bits", base(), [](TableFile& f) { f.tables[1].entries[0].text = u"ab\u0100"; },
         TableFault{TableFaultKind::UnitTooWide, "BIKE", "0x00001234", 0, 2, 0x100}},
        {"a 0 unit after one above 8 bits", base(),
         [](TableFile& f) { f.tables[1].entries[0].text = std::u16string(u"a\u0100b") + u'\0'; },
         TableFault{TableFaultKind::TextHoldsZero, "BIKE", "0x00001234", 0, 3, 0}},
        {"unit above 8 bits, 16-bit file", base(),
         [](TableFile& f) {
             // The same unit that is too wide for 8 bits fits once the file has 16-bit units.
             f.unitBits = 16;
             f.tables[1].entries[0].text = u"ab\u0100";
         },
         std::nullopt},
        {"12 bits a unit", base(), [](TableFile& f) { f.unitBits = 12; },
         TableFault{TableFaultKind::UnitBits, "", "", 0, 12}},
    };
    for (const auto& c : cases) {
        TableFile file = c.file;
        if (c.change)
            c.change(file);
        std::optional<TableFault> fault;
        const std::string bytes = WriteTableFile(file, fault);
        // Compares optionals, so a fault where none is expected fails as well.
        EXPECT_EQ(fault, c.fault) << c.what << (fault ? ": " + DescribeTableFault(*fault) : "");
        // The result is empty exactly when the file is refused.
        EXPECT_EQ(bytes.empty(), c.fault.has_value()) << c.what;
        if (fault) {
            EXPECT_FALSE(DescribeTableFault(*fault).empty()) << c.what;
        }
    }
}

// The game loads records of one hash and finds one of them, as it finds one of a key stored
// twice in the other games: the file is written as it stands and check reports the hash, also
// where records out of order hold it apart.
TEST(WriteSanAndreasFile, RecordsOfOneHashAreKeptAndReported)
{
    const std::uint32_t fem = KeyHash("FEM_OK");
    // Builds the finding expected for a record whose hash an earlier one already has; `other` is
    // how that earlier one is shown.
    const auto shared = [](const std::string& key, std::uint32_t hash, const std::string& other) {
        TableFinding finding{TableFindingKind::SharedHash, "MAIN", key, hash};
        finding.other = other;
        return finding;
    };
    // Each record after the first of a hash gives one finding, so a hash stored three times gives
    // two. In the case out of order the records run 0x10, 0x20, 0x10: the last is reported as
    // unsorted after 0x20 and also as shared with the first. An entry without a name is shown by
    // its hash.
    const struct {
        std::string what;
        SaBytesSpec main;
        std::vector<std::string> names; // given to the entries in stored order ("": none)
        std::vector<TableFinding> findings;
    } cases[] = {
        {"a hash stored twice",
         {"MAIN", {{0x10, u"a"}, {0x10, u"b"}, {0x20, u"c"}}},
         {},
         {shared("0x00000010", 0x10, "0x00000010")}},
        {"a hash stored three times",
         {"MAIN", {{0x10, u"a"}, {0x10, u"b"}, {0x10, u"c"}}},
         {},
         {shared("0x00000010", 0x10, "0x00000010"), shared("0x00000010", 0x10, "0x00000010")}},
        {"a hash twice, apart in records out of order",
         {"MAIN", {{0x10, u"a"}, {0x20, u"b"}, {0x10, u"c"}}, {0, 1, 2}},
         {},
         {TableFinding{TableFindingKind::UnsortedKey, "MAIN", "0x00000010", 0x10, 0, "0x00000020"},
          shared("0x00000010", 0x10, "0x00000010")}},
        {"a name and a record of its hash",
         {"MAIN", {{fem, u"a"}, {fem, u"b"}}},
         {"FEM_OK"},
         {shared(HashSpelling(fem), fem, "FEM_OK")}},
        {"a name twice",
         {"MAIN", {{fem, u"a"}, {fem, u"b"}}},
         {"FEM_OK", "FEM_OK"},
         {shared("FEM_OK", fem, "FEM_OK")}},
    };
    for (const auto& c : cases) {
        const std::string bytes = SaFileBytes({c.main, {"BIKE", {{0x30, u"d"}}}}).bytes;
        TableFile file = ReadOrFail(bytes);
        ASSERT_EQ(file.tables.size(), 2u) << c.what;
        // The list may be shorter than the entries; those beyond it stay without a name.
        for (std::size_t e = 0; e < c.names.size(); ++e)
            file.tables[0].entries[e].key = c.names[e];
        // Written as read, its records sorted by hash as the game's search needs them.
        SaBytesSpec sorted = c.main;
        // Drops the case's own record order, so that the expected bytes have the records sorted by
        // hash.
        sorted.records.clear();
        EXPECT_EQ(WriteOrFail(file), SaFileBytes({sorted, {"BIKE", {{0x30, u"d"}}}}).bytes) << c.what;
        // The check gets the structures as read, where the kept record order still shows what the
        // writer has sorted away.
        EXPECT_EQ(CheckTableFile(file), c.findings) << c.what;
    }
}

} // namespace
} // namespace lexivane
