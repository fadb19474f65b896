/*
 * Checks that a table file survives reading into a TableFile and writing back, and that bytes or
 * models that cannot be handled yield one exact TableFault. Most input comes from TableFileBytes,
 * which turns TableBytesSpec values into file bytes and reports where each table, key block and
 * data block starts, so a test can patch a single number with PutLe32. A file is a TABL list of
 * 12-byte records (8-byte name, offset), then for each table a TKEY block of 12-byte records (text
 * offset, 8-byte key) and a TDAT block of zero-ended 16-bit texts. The model holds entries in the
 * order of their texts and remembers the order of the key records separately in keyRecordOrder;
 * the round trips depend on both orders.
 */
#include "lang/table_file.h"
#include "testing/test_table_bytes.h"

#include <gtest/gtest.h>

#include <functional>

namespace lexivane {
namespace {

using testing::Field8;
using testing::Le32;
using testing::NumberedTable;
using testing::PutLe32;
using testing::TableBytes;
using testing::TableBytesSpec;
using testing::TableFileBytes;

// Reports a fault as a non-fatal failure and hands back an empty TableFile, so the calling test
// runs on without dereferencing a missing file. Callers that index into the tables therefore rely
// on the read having succeeded.
TableFile ReadOrFail(const std::string& bytes, std::optional<Game> game = std::nullopt)
{
    TableFileRead read = ReadTableFile(bytes, game);
    EXPECT_FALSE(read.fault) << (read.fault ? DescribeTableFault(*read.fault) : "");
    return read.file.value_or(TableFile{});
}

std::string WriteOrFail(const TableFile& file)
{
    // WriteTableFile reports through this out parameter and not through its result, so it has to
    // be checked even when bytes come back.
    std::optional<TableFault> fault;
    std::string bytes = WriteTableFile(file, fault);
    EXPECT_FALSE(fault) << (fault ? DescribeTableFault(*fault) : "");
    return bytes;
}

TEST(TableFileLayout, TheFirstBytesTellTheLayout)
{
    // The literals with zero bytes are given an explicit length of 8, since a plain conversion to
    // std::string would stop at the first zero. For the hashed layout both halves count: a third
    // byte of 8 or 0x10 is accepted and 9 is not, and TABL must follow, not TKEY. Input shorter
    // than four bytes, even empty, must give Unknown.
    const struct {
        std::string bytes;
        FileLayout layout;
    } cases[] = {
        {"TKEY" + Le32(0), FileLayout::OneTable},
        {"TABL" + Le32(0), FileLayout::Tables},
        {std::string("\x04\x00\x08\x00TABL", 8), FileLayout::HashedTables},
        {std::string("\x04\x00\x10\x00TABL", 8), FileLayout::HashedTables},
        {std::string("\x04\x00\x09\x00TABL", 8), FileLayout::Unknown},
        {std::string("\x04\x00\x08\x00TKEY", 8), FileLayout::Unknown},
        {"TAB", FileLayout::Unknown},
        {"", FileLayout::Unknown},
    };
    // PrintToString escapes the zero and control bytes, so a failing case can be recognised in the
    // output.
    for (const auto& c : cases)
        EXPECT_EQ(LayoutOfFirstBytes(c.bytes), c.layout) << ::testing::PrintToString(c.bytes);
}

TEST(ReadTableFile, ReadsEveryTableAtItsOffsetWithTextsInStoredOrder)
{
    TableBytesSpec main{"MAIN", {{"ZED", u"last key, first text"}, {"ABC", u"a\u0101b"}}};
    // The key records are written as ABC, ZED while the texts stay as ZED, ABC, so the test can
    // tell text order from record order.
    main.records = {1, 0};
    TableBytesSpec mission{"BIKE1", {{"B1_A", u""}, {"B1_B", u"~r~go"}}};
    const TableBytes file = TableFileBytes({main, mission});

    const TableFileRead read = ReadTableFile(file.bytes);
    ASSERT_TRUE(read.file);
    ASSERT_EQ(read.file->tables.size(), 2u);
    const TableFileTable& first = read.file->tables[0];
    EXPECT_EQ(first.name, "MAIN");
    ASSERT_EQ(first.entries.size(), 2u);
    EXPECT_EQ(first.entries[0].key, "ZED");
    EXPECT_EQ(first.entries[0].text, u"last key, first text");
    EXPECT_EQ(first.entries[1].key, "ABC");
    EXPECT_EQ(first.entries[1].text, u"a\u0101b");
    // Each element is the index in entries of the key record at that position: the first record,
    // ABC, belongs to entry 1 and the second, ZED, to entry 0.
    EXPECT_EQ(first.keyRecordOrder, (std::vector<std::uint32_t>{1, 0}));
    const TableFileTable& second = read.file->tables[1];
    EXPECT_EQ(second.name, "BIKE1");
    // Tables after MAIN repeat their name in 8 bytes before TKEY. The reader keeps that field
    // whole, zero fill included, so it can be written back as it was.
    EXPECT_EQ(std::string(second.repeatedField.data(), 8), Field8("BIKE1"));
    ASSERT_EQ(second.entries.size(), 2u);
    EXPECT_EQ(second.entries[1].key, "B1_B");
    EXPECT_EQ(second.entries[1].text, u"~r~go");
    // Unset padding stands for the usual fill up to a multiple of four; only a table that departs
    // from it has to store its bytes.
    EXPECT_FALSE(second.padding);
}

TEST(ReadTableFile, ATextTwoKeyRecordsShareIsReadForEachInTheRecordsOrder)
{
    // Records C, B, D, A; B's and A's point at C's text, which is stored first.
    TableBytesSpec main{"MAIN", {{"C", u"shared"}, {"B", u"own"}, {"D", u"d"}, {"A", u"a"}}};
    main.records = {0, 1, 2, 3};
    TableBytes file = TableFileBytes({main});
    // Skips the TKEY magic and the block size to reach the first record. Each record starts with
    // its text offset, so record n's offset lies at 12 * n from here.
    const std::size_t records = file.keysAt[0] + 8;
    PutLe32(file.bytes, records + 12 * 1, 0);
    PutLe32(file.bytes, records + 12 * 3, 0);

    const TableFileRead read = ReadTableFile(file.bytes);
    ASSERT_TRUE(read.file) << (read.fault ? DescribeTableFault(*read.fault) : "");
    const TableFileTable& table = read.file->tables[0];
    std::vector<std::pair<std::string, std::u16string>> entries;
    for (const TableFileEntry& entry : table.entries)
        entries.emplace_back(entry.key, entry.text);
    // Entries are ordered by text offset, and records with the same offset keep their record
    // order. C, B and A all point at 0 and come first in that order; D's text lies behind "shared"
    // and "own" at 14 + 8 = 22 and comes last.
    const std::vector<std::pair<std::string, std::u16string>> expected{
        {"C", u"shared"}, {"B", u"shared"}, {"A", u"shared"}, {"D", u"d"}};
    EXPECT_EQ(entries, expected);
    // Records C, B, D, A map to entries 0, 1, 3, 2, because D moved behind A among the entries.
    EXPECT_EQ(table.keyRecordOrder, (std::vector<std::uint32_t>{0, 1, 3, 2}));
}

TEST(ReadTableFile, OtherLayoutsAreRefusedByWhatTheyAre)
{
    // The hashed-layout bytes carry a table list of size 0 and expect NoTables, a single-table
    // file has a fault kind of its own, and only an unknown start counts as a wrong magic.
    const struct {
        std::string bytes;
        TableFaultKind kind;
    } cases[] = {
        {std::string("\x04\x00\x08\x00TABL", 8) + Le32(0), TableFaultKind::NoTables},
        {"TKEY" + Le32(0) + "TDAT" + Le32(0), TableFaultKind::OneTableFile},
        {"GXT!", TableFaultKind::WrongMagic},
    };
    for (const auto& c : cases) {
        const TableFileRead read = ReadTableFile(c.bytes);
        EXPECT_FALSE(read.file);
        // Has to be an ASSERT: the next line dereferences the fault, and an empty optional must
        // not get that far.
        ASSERT_TRUE(read.fault);
        EXPECT_EQ(read.fault->kind, c.kind);
    }
}

// Gives MAIN followed by T001, T002 and so on, count tables in all, with names in ascending byte
// order. MAIN is there even for a count of 0.
std::vector<TableBytesSpec> SortedTables(std::size_t count)
{
    std::vector<TableBytesSpec> tables{NumberedTable("MAIN", 2)};
    for (std::size_t t = 1; t < count; ++t) {
        // Adding 1000 and dropping the first digit pads the number to three digits: 7 becomes
        // 1007, then "007". Without the padding T10 would sort before T2 and the names would no
        // longer be in order. This holds up to T999.
        const std::string number = std::to_string(1000 + t);
        tables.push_back(NumberedTable("T" + number.substr(1), 1));
    }
    return tables;
}

TEST(ReadTableFile, TheGameIsTakenFromTheFileAndSaysWhetherItWasAGuess)
{
    // Each variant departs from five sorted tables in one respect, so the clue it produces can
    // only come from that change.
    std::vector<TableBytesSpec> unsorted = SortedTables(5);
    std::swap(unsorted[2], unsorted[3]);
    std::vector<TableBytesSpec> duplicates = SortedTables(5);
    // Both keys of MAIN now have the same field, which puts the duplicates in neighbouring
    // records. The variant below needs more than a comparison of neighbours: its records are B, A,
    // B.
    duplicates[0].entries[1].keyField = duplicates[0].entries[0].keyField;
    // Key records out of key order: a key twice, apart from each other, and no key twice.
    std::vector<TableBytesSpec> apart = SortedTables(5);
    apart[2].entries = {{"B", u"b"}, {"A", u"a"}, {"B", u"again"}};
    std::vector<TableBytesSpec> unsortedRecords = SortedTables(5);
    // The counterpart to the variant above: records just as unsorted but without a repeated key.
    // It must stay Vice City, so record order alone is no clue.
    unsortedRecords[2].entries = {{"B", u"b"}, {"A", u"a"}, {"C", u"c"}};
    // More than 90 tables settles the game and is not called a guess, while unsorted names and
    // duplicate keys only suggest one. Without any clue the choice falls on VC, still marked as
    // guessed. A game passed in wins over everything found in the file, even for 91 tables given
    // as VC.
    const struct {
        std::string what;
        std::vector<TableBytesSpec> tables;
        std::optional<Game> given;
        GameChoice choice;
    } cases[] = {
        {"79 sorted tables", SortedTables(79), {}, {Game::VC, true, GameClue::None}},
        {"90 tables", SortedTables(90), {}, {Game::VC, true, GameClue::None}},
        {"91 tables", SortedTables(91), {}, {Game::LCS, false, GameClue::MoreTablesThanVc}},
        {"unsorted names", unsorted, {}, {Game::LCS, true, GameClue::NamesUnsorted}},
        {"duplicate keys", duplicates, {}, {Game::LCS, true, GameClue::DuplicateKeys}},
        {"duplicate keys apart in unsorted records", apart, {}, {Game::LCS, true, GameClue::DuplicateKeys}},
        {"unsorted records, no key twice", unsortedRecords, {}, {Game::VC, true, GameClue::None}},
        {"given over the count", SortedTables(91), Game::VC, {Game::VC, false, GameClue::Given}},
        {"given", SortedTables(3), Game::LCS, {Game::LCS, false, GameClue::Given}},
    };
    for (const auto& c : cases) {
        const TableFileRead read = ReadTableFile(TableFileBytes(c.tables).bytes, c.given);
        ASSERT_TRUE(read.file) << c.what;
        EXPECT_EQ(read.choice.game, c.choice.game) << c.what;
        EXPECT_EQ(read.choice.guessed, c.choice.guessed) << c.what;
        EXPECT_EQ(read.choice.clue, c.choice.clue) << c.what;
        // The file must carry the chosen game as well, because WriteTableFile takes its table
        // limit from there.
        EXPECT_EQ(read.file->game, c.choice.game) << c.what;
    }
    // The bytes are sound here; the given game alone causes the refusal, because GTA III is not a
    // game with table files.
    const TableFileRead third = ReadTableFile(TableFileBytes(SortedTables(2)).bytes, Game::III);
    ASSERT_TRUE(third.fault);
    EXPECT_EQ(third.fault->kind, TableFaultKind::NotTableGame);
}

// MAIN with two keys, then "BIKE1" with two: each case damages it in one place.
TEST(ReadTableFile, WhatCannotBeReadIsRefusedNamingTableAndOffset)
{
    // With two tables the list takes 8 + 2 * 12 = 32 bytes. MAIN's record starts at 8 with its
    // offset at 16, BIKE1's at 20 with its offset at 28, and MAIN itself starts at 32. The literal
    // positions in the cases below rest on this.
    const TableBytes good = TableFileBytes({NumberedTable("MAIN", 2), NumberedTable("BIKE1", 2)});
    const std::size_t size = good.bytes.size();
    const std::size_t mainKeys = good.keysAt[0];
    const std::size_t bikeStart = good.starts[1];
    const std::size_t bikeKeys = good.keysAt[1];
    const std::size_t bikeData = good.dataAt[1];
    const std::uint32_t bikeDataSize = static_cast<std::uint32_t>(testing::Le32At(good.bytes, bikeData + 4));
    using Damage = std::function<void(std::string&)>;
    // The numbers in a fault are the position in the file, the value found and the limit or
    // expected value. When MAIN's offset is set to 40, for example, the fault gives its record at
    // 8, the 40 found and the 32 expected. Oversized values are chosen to pass the earlier checks:
    // 12000 and 1200 are multiples of 12 and 0x7FFFFFF0 is even, so the missing bytes are what
    // gets reported. A block cut inside its 8-byte header reports 8 needed against the bytes left.
    const struct {
        std::string what;
        Damage damage;
        TableFault fault;
    } cases[] = {
        {"list cut short",
         [](std::string& b) { b.resize(6); },
         {TableFaultKind::ChunkCutShort, "", "", 0, 8, 6}},
        {"list size not a multiple of 12",
         [](std::string& b) { PutLe32(b, 4, 25); },
         {TableFaultKind::TableListSize, "", "", 0, 25, 0}},
        {"list larger than the file",
         [size](std::string& b) { PutLe32(b, 4, 12 * 1000); },
         {TableFaultKind::ChunkCutShort, "", "", 0, 12000, size - 8}},
        {"no tables", [](std::string& b) { PutLe32(b, 4, 0); }, {TableFaultKind::NoTables, "", "", 0, 0, 0}},
        {"MAIN elsewhere",
         [](std::string& b) { PutLe32(b, 16, 40); },
         {TableFaultKind::MainNotAfterList, "MAIN", "", 8, 40, 32}},
        {"offset outside the file",
         [size](std::string& b) { PutLe32(b, 28, static_cast<std::int64_t>(size)); },
         {TableFaultKind::OffsetOutsideFile, "BIKE1", "", 20, size, size}},
        {"offset far outside",
         [size](std::string& b) { PutLe32(b, 28, 0xFFFFFFF0); },
         {TableFaultKind::OffsetOutsideFile, "BIKE1", "", 20, 0xFFFFFFF0, size}},
        {"name not repeated",
         [bikeStart](std::string& b) { b[bikeStart] = 'X'; },
         {TableFaultKind::NameNotRepeated, "BIKE1", "XIKE1", bikeStart, 0, 0}},
        {"wrong key magic",
         [mainKeys](std::string& b) { b[mainKeys] = 'K'; },
         {TableFaultKind::WrongMagic, "MAIN", "", mainKeys, 0, 0}},
        {"wrong data magic",
         [bikeData](std::string& b) { b[bikeData + 3] = 'X'; },
         {TableFaultKind::WrongMagic, "BIKE1", "", bikeData, 0, 0}},
        {"key block not a multiple of 12",
         [bikeKeys](std::string& b) { PutLe32(b, bikeKeys + 4, 23); },
         {TableFaultKind::KeyBlockSize, "BIKE1", "", bikeKeys, 23, 12}},
        {"key block past the end",
         [bikeKeys, size](std::string& b) { PutLe32(b, bikeKeys + 4, 1200); },
         {TableFaultKind::ChunkCutShort, "BIKE1", "", bikeKeys, 1200, size - bikeKeys - 8}},
        {"odd data size",
         [bikeData, bikeDataSize](std::string& b) { PutLe32(b, bikeData + 4, bikeDataSize - 1); },
         {TableFaultKind::OddDataSize, "BIKE1", "", bikeData, bikeDataSize - 1, 0}},
        {"data past the end",
         [bikeData, size](std::string& b) { PutLe32(b, bikeData + 4, 0x7FFFFFF0); },
         {TableFaultKind::ChunkCutShort, "BIKE1", "", bikeData, 0x7FFFFFF0, size - bikeData - 8}},
        {"file cut in the data",
         [bikeData](std::string& b) { b.resize(bikeData + 10); },
         {TableFaultKind::ChunkCutShort, "BIKE1", "", bikeData, bikeDataSize, 2}},
        {"file cut before the data",
         [bikeData](std::string& b) { b.resize(bikeData + 3); },
         {TableFaultKind::ChunkCutShort, "BIKE1", "", bikeData, 8, 3}},
        {"key offset beyond the data",
         [bikeKeys, bikeDataSize](std::string& b) { PutLe32(b, bikeKeys + 8 + 12, bikeDataSize); },
         {TableFaultKind::KeyOffsetBeyondData, "BIKE1", "K001", bikeKeys + 20, bikeDataSize, bikeDataSize}},
        {"text without its end",
         [bikeData, bikeDataSize](std::string& b) { b[bikeData + 8 + bikeDataSize - 2] = 'x'; },
         {TableFaultKind::TextWithoutEnd, "BIKE1", "K001", bikeKeys + 20, bikeDataSize / 2, bikeDataSize}},
    };
    // Each case damages its own copy, so no damage carries over to the next one.
    for (const auto& c : cases) {
        std::string bytes = good.bytes;
        c.damage(bytes);
        const TableFileRead read = ReadTableFile(bytes);
        EXPECT_FALSE(read.file) << c.what;
        ASSERT_TRUE(read.fault) << c.what;
        EXPECT_EQ(*read.fault, c.fault) << c.what << ": " << DescribeTableFault(*read.fault);
        const std::string message = DescribeTableFault(*read.fault);
        // Faults in the table list itself have no table name, so the message is searched for a
        // quoted name only when the expected fault has one.
        if (!c.fault.table.empty()) {
            EXPECT_NE(message.find('"' + c.fault.table + '"'), std::string::npos) << message;
        }
    }
}

TEST(ReadTableFile, KeysSharingALongTextAreRefusedBeforeTheyTakeMoreThanTheLimit)
{
    // One text of 2000 units plus its zero takes 4002 bytes in the file, but it is counted again
    // for each key that refers to it.
    TableBytesSpec main{"MAIN", {{"A", std::u16string(2000, u'a')}}};
    TableBytes file = TableFileBytes({main});
    // 20,000 records of one text: 80 MB of texts from a file of a quarter megabyte.
    std::string records;
    for (int k = 0; k < 20000; ++k)
        records += Le32(0) + Field8("K" + std::to_string(k));
    const std::string data = file.bytes.substr(file.dataAt[0]);
    // Swaps only the key block. The list and MAIN's offset stay valid because the new TKEY starts
    // where the old one did, and TDAT is found right behind the 20,000 records. All of them have
    // offset 0, which is within the data, so no other check refuses the file first.
    const std::string bytes =
        file.bytes.substr(0, file.keysAt[0]) + "TKEY" + Le32(12 * 20000) + records + data;
    const TableFileRead read = ReadTableFile(bytes);
    ASSERT_TRUE(read.fault);
    EXPECT_EQ(read.fault->kind, TableFaultKind::TooLarge);
    EXPECT_EQ(read.fault->table, "MAIN");
}

TEST(TableFileRoundTrip, FilesOfTheShippedShapesComeBackByteForByte)
{
    std::vector<TableBytesSpec> padded = SortedTables(79);
    padded[3].entries[0].text = u"odd"; // TDAT ends on 2 mod 4: two bytes of padding
    std::vector<TableBytesSpec> unpadded = SortedTables(6);
    for (TableBytesSpec& table : unpadded)
        table.padding = "";
    // With its zero the text takes 6 bytes, so the data size is no multiple of four, and the next
    // table must still follow directly.
    unpadded[2].entries[0].text = u"ab";
    std::vector<TableBytesSpec> varied = SortedTables(4);
    // Four zero bytes where the usual rule adds at most three, then bytes that are not zero, then
    // 14 bytes behind the last table. The reader has to store such bytes, since the writer could
    // not work them out again.
    varied[1].padding = std::string("\0\0\0\0", 4);
    varied[2].padding = "xy";
    varied[3].padding = "trailing bytes";
    std::vector<TableBytesSpec> unsortedNames = SortedTables(5);
    // The writer has to keep the tables in the order of the model; sorting them by name would
    // change these bytes.
    std::swap(unsortedNames[1], unsortedNames[4]);
    TableBytesSpec duplicates{"MAIN", {{"DUP", u"first text"}, {"AAA", u"x"}, {"DUP", u"second text"}}};
    // The records become AAA, DUP with the second text, DUP with the first. A stable sort by key
    // would put the first text's record before the second's, so only the keyRecordOrder kept from
    // reading brings the same bytes back.
    duplicates.records = {1, 2, 0}; // the duplicates' records in the reverse of their texts' order
    TableBytesSpec hidden{std::string("MM\0Zq", 5), {{std::string("KEY\0junk", 8), u"k"}, {"KEZ", u"z"}}};
    // The repeated name has other bytes after its zero than the name in the list. Only the part
    // before the zero has to match, and both fields must be kept apart to be written back
    // unchanged.
    hidden.repeated = std::string("MM\0other", 8);
    // Texts are carried as plain 16-bit units without conversion, so even 0xFFFF must come
    // through.
    TableBytesSpec wide{"W", {{"A", u"\u0410\u0411 \u00E0\u00FF"}, {"B", u"\xFFFF"}}};
    TableBytesSpec textsReversed{"MAIN", {{"C", u"c"}, {"B", u"b"}, {"A", u"a"}}};
    // The records are in key order A, B, C, while their offsets run backwards as 8, 4, 0. The
    // writer must not rearrange the texts to match the keys.
    textsReversed.records = {2, 1, 0};

    const struct {
        std::string what;
        std::vector<TableBytesSpec> tables;
    } cases[] = {
        {"79 tables padded to 4", padded},
        {"no padding", unpadded},
        {"varied padding and trailing bytes", varied},
        {"unsorted table names", unsortedNames},
        {"duplicate keys in reversed record order", {duplicates, NumberedTable("M1", 1)}},
        {"hidden bytes after the names' zero", {NumberedTable("MAIN", 3), hidden}},
        {"units outside any map", {NumberedTable("MAIN", 1), wide}},
        {"texts in another order than keys", {textsReversed}},
        {"a 7-character name and key", {{"MAIN", {{"ABCDEFG", u"7"}}}, {"ABCDEFG", {{"K", u"k"}}}}},
    };
    for (const auto& c : cases) {
        const std::string bytes = TableFileBytes(c.tables).bytes;
        const TableFile file = ReadOrFail(bytes);
        // Compares inside EXPECT_TRUE, so a mismatch prints the case's name and not two long
        // binary strings.
        EXPECT_TRUE(WriteOrFail(file) == bytes) << c.what;
        // The size computed in advance must agree with what is written, padding and trailing bytes
        // included.
        EXPECT_EQ(WrittenTableFileSize(file), bytes.size()) << c.what;
    }
}

TEST(WriteTableFile, KeyRecordsAreSortedStablyAndNewTablesPadToFour)
{
    TableFile file;
    file.game = Game::VC;
    // Only names, keys and texts are filled in, as for a table made from scratch, so the writer
    // must derive the 8-byte fields, the record order and the padding. The texts stay in entry
    // order at 0, 4 and 10, while the records come out as A at 4, A at 10, B at 0: equal keys keep
    // their entry order.
    file.tables.push_back({"MAIN", {}, {}, {{"B", {}, u"b"}, {"A", {}, u"a1"}, {"A", {}, u"a2"}}});
    // Keys are compared as unsigned bytes: Z is 0x5A and comes before 0xE9. With signed char the
    // second would be negative and sort first.
    file.tables.push_back({"T", {}, {}, {{"\xE9", {}, u"hi"}, {"Z", {}, u"z"}}});
    const std::string bytes = WriteOrFail(file);

    // TABL and its records; MAIN at 32: keys of 36 bytes, texts of 16, ending on 100: no padding.
    const std::string expected =
        "TABL" + Le32(24) + Field8("MAIN") + Le32(32) + Field8("T") + Le32(100) + "TKEY" + Le32(36) + Le32(4)
        + Field8("A") + Le32(10) + Field8("A") + Le32(0) + Field8("B") + "TDAT" + Le32(16)
        + testing::UnitBytes(u"b") + std::string(2, '\0') + testing::UnitBytes(u"a1") + std::string(2, '\0')
        + testing::UnitBytes(u"a2")
        + std::string(2, '\0')
        // T: its name again, keys of 24 bytes, texts of 10, ending on 158: two bytes of padding.
        + Field8("T") + "TKEY" + Le32(24) + Le32(6) + Field8("Z") + Le32(0) + Field8("\xE9") + "TDAT"
        + Le32(10) + testing::UnitBytes(u"hi") + std::string(2, '\0') + testing::UnitBytes(u"z")
        + std::string(2, '\0') + std::string(2, '\0');
    EXPECT_EQ(bytes, expected);
}

TEST(WriteTableFile, AnEditedTextLandsAtItsKeyAlone)
{
    std::vector<TableBytesSpec> tables = SortedTables(4);
    // Five entries leave one behind the edited entry 3, so the longer text has to move the offset
    // of a later key too.
    tables[2] = NumberedTable("T002", 5);
    TableFile file = ReadOrFail(TableFileBytes(tables).bytes);
    // The file as read stays untouched as the baseline for the keys and for the last check.
    TableFile edited = file;
    edited.tables[2].entries[3].text = u"a much longer text than before";
    edited.tables[2].entries[1].key = "K001"; // unchanged key: its field stays
    const TableFile again = ReadOrFail(WriteOrFail(edited));
    ASSERT_EQ(again.tables.size(), file.tables.size());
    for (std::size_t t = 0; t < file.tables.size(); ++t) {
        ASSERT_EQ(again.tables[t].entries.size(), file.tables[t].entries.size());
        for (std::size_t e = 0; e < file.tables[t].entries.size(); ++e) {
            EXPECT_EQ(again.tables[t].entries[e].key, file.tables[t].entries[e].key);
            EXPECT_EQ(again.tables[t].entries[e].text, edited.tables[t].entries[e].text);
        }
    }
    // Makes sure the edit took effect; the loop alone compares with the edited copy and would also
    // pass if both texts were the same.
    EXPECT_NE(again.tables[2].entries[3].text, file.tables[2].entries[3].text);
}

TEST(WriteTableFile, ARenamedKeyOrTableDropsTheHiddenBytesOfItsOldField)
{
    TableBytesSpec hidden{"MAIN", {{std::string("OLD\0junk", 8), u"t"}}};
    TableFile file = ReadOrFail(TableFileBytes({hidden}).bytes);
    // A stored key field is reused only while the part before its zero equals the key. After the
    // rename the writer must build a new field, NEW and five zero bytes, so that "junk" does not
    // end up behind the new key.
    file.tables[0].entries[0].key = "NEW";
    const TableFile again = ReadOrFail(WriteOrFail(file));
    EXPECT_EQ(std::string(again.tables[0].entries[0].keyField.data(), 8), Field8("NEW"));
}

TEST(WriteTableFile, WhatTheLoaderCannotLoadIsRefusedNamingWhatAndWhere)
{
    // Gives a file that can be written, so the one change made by a case is the only reason for
    // its refusal.
    const auto base = [] {
        TableFile file;
        file.game = Game::VC;
        file.tables.push_back({"MAIN", {}, {}, {{"A", {}, u"a"}}});
        file.tables.push_back({"BIKE", {}, {}, {{"B", {}, u"b"}}});
        return file;
    };
    // Used for the limits on both sides: 90 and 200 tables must pass, 91 and 201 must not. The
    // names run from T0 without padding and none is MAIN, and the passing cases are written all
    // the same.
    const auto tables = [](Game game, std::size_t count) {
        TableFile file;
        file.game = game;
        for (std::size_t t = 0; t < count; ++t)
            file.tables.push_back({"T" + std::to_string(t), {}, {}, {{"A", {}, u"a"}}});
        return file;
    };
    using Change = std::function<void(TableFile&)>;
    // For a name or key that is too long the fault gives its length and the limit of 7, which
    // leaves room for a zero in the 8-byte field. For an embedded zero it gives the index: 1 in A,
    // zero, B and 2 in the text "ab", zero, "c". Those strings have explicit lengths, or they
    // would end at the zero and the case would test nothing.
    const struct {
        std::string what;
        TableFile file;
        Change change;
        std::optional<TableFault> fault;
    } cases[] = {
        {"empty table", base(), [](TableFile& f) { f.tables[1].entries.clear(); },
         TableFault{TableFaultKind::EmptyTable, "BIKE"}},
        {"8-character key", base(), [](TableFile& f) { f.tables[1].entries[0].key = "ABCDEFGH"; },
         TableFault{TableFaultKind::KeyTooLong, "BIKE", "ABCDEFGH", 0, 8, 7}},
        {"8-character table name", base(), [](TableFile& f) { f.tables[1].name = "BIKE1234"; },
         TableFault{TableFaultKind::NameTooLong, "BIKE1234", "", 0, 8, 7}},
        {"key with a zero", base(), [](TableFile& f) { f.tables[0].entries[0].key = std::string("A\0B", 3); },
         TableFault{TableFaultKind::KeyHoldsZero, "MAIN", std::string("A\0B", 3), 0, 1, 0}},
        {"text with a zero unit", base(),
         [](TableFile& f) { f.tables[0].entries[0].text = std::u16string(u"ab\0c", 4); },
         TableFault{TableFaultKind::TextHoldsZero, "MAIN", "A", 0, 2, 0}},
        {"no tables", base(), [](TableFile& f) { f.tables.clear(); }, TableFault{TableFaultKind::NoTables}},
        {"91 Vice City tables",
         tables(Game::VC, 91),
         {},
         TableFault{TableFaultKind::TooManyTables, "", "", 0, 91, 90}},
        {"90 Vice City tables", tables(Game::VC, 90), {}, std::nullopt},
        {"201 LCS tables",
         tables(Game::LCS, 201),
         {},
         TableFault{TableFaultKind::TooManyTables, "", "", 0, 201, 200}},
        {"200 LCS tables", tables(Game::LCS, 200), {}, std::nullopt},
        {"a GTA III document", base(), [](TableFile& f) { f.game = Game::III; },
         TableFault{TableFaultKind::NotTableGame, "", "", 0, static_cast<std::uint64_t>(Game::III), 0}},
    };
    for (const auto& c : cases) {
        TableFile file = c.file;
        // The table-count cases have no change, and calling an empty std::function would throw.
        if (c.change)
            c.change(file);
        std::optional<TableFault> fault;
        const std::string bytes = WriteTableFile(file, fault);
        EXPECT_EQ(fault, c.fault) << c.what << (fault ? ": " + DescribeTableFault(*fault) : "");
        // Bytes come back exactly when there is no fault, so a refused file never yields partial
        // output that a caller could save.
        EXPECT_EQ(bytes.empty(), c.fault.has_value()) << c.what;
    }
}

} // namespace
} // namespace lexivane
