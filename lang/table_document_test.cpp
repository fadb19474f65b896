/*
 * Checks Vice City and LCS files through the document: loading, editing, saving and refusing. Two
 * sample shapes hold the irregularities a save has to preserve, such as duplicate keys, odd
 * padding and bytes hidden behind a 0. TableFileBytes builds both the input and the expected
 * output, so an edit is made once in the document and once in the spec before the bytes are
 * compared. The last tests cover what remains of a document, or of a target file, when loading or
 * saving is refused.
 */
#include "lang/document.h"
#include "lang/entry_order.h"
#include "testing/test_entry_table.h"
#include "testing/test_table_bytes.h"
#include "testing/test_temp_dir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace lexivane {
namespace {

using testing::NumberedTable;
using testing::ReadBytes;
using testing::TableBytesSpec;
using testing::TableFileBytes;
using testing::WriteBytes;

class TableDocumentTest : public ::testing::Test {
protected:
    std::filesystem::path write(const std::string& name, const std::string& bytes)
    {
        WriteBytes(dir / name, bytes);
        return dir / name;
    }
    // A member of the fixture, so each test has a directory object of its own.
    testing::TempDir dir;
};

// A Vice City shape: names sorted after MAIN, key records sorted while the texts are not, a key
// field with bytes after its 0, a 2-byte gap to the next multiple of 4.
std::vector<TableBytesSpec> ViceCityShape()
{
    // The records 1, 2, 0 list ABC, HID, ZED, which is key order, while the texts keep the order
    // written here. The HID key is given with its length 6 because it contains a 0.
    TableBytesSpec main{
        "MAIN",
        {{"ZED", u"last key, first text"}, {"ABC", u"~r~red"}, {std::string("HID\0xy", 6), u"h"}},
        {1, 2, 0}};
    TableBytesSpec bank = NumberedTable("BANK", 3);
    bank.entries[1].text = u"odd"; // TDAT ends on 2 mod 4
    return {main, bank, NumberedTable("COK", 2)};
}

// An LCS shape: unsorted names, a duplicate key whose records stand in another order than its
// texts, a unit above 255, a table name with bytes after its 0, padding of its own.
std::vector<TableBytesSpec> LibertyShape()
{
    // The records 2, 1, 0 put the second DUP before the first. Sorting by key and then by position
    // would give 2, 0, 1, so this file survives only if the order read is kept.
    TableBytesSpec main{"MAIN", {{"DUP", u"first"}, {"DUP", u"second"}, {"A", u"\u0101wide"}}, {2, 1, 0}};
    TableBytesSpec zoo = NumberedTable(std::string("ZOO\0q", 5), 2);
    zoo.padding = std::string("\0\0\0\0\0\0", 6);
    TableBytesSpec ape = NumberedTable("APE", 1);
    // No padding at all here, against six zeros for ZOO: the amount has to come from the file and
    // not from a rule.
    ape.padding = "";
    return {main, zoo, ape};
}

TEST_F(TableDocumentTest, UnchangedFilesOfEachShapeSaveByteForByte)
{
    struct Case {
        const char* name;
        std::vector<TableBytesSpec> tables;
        Game game;
    };
    const std::vector<Case> cases = {{"vc", ViceCityShape(), Game::VC}, {"lcs", LibertyShape(), Game::LCS}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string bytes = TableFileBytes(c.tables).bytes;
        Document document;
        const GxtLoadResult result = LoadDocument(write(std::string(c.name) + ".gxt", bytes), document);
        ASSERT_TRUE(result.loaded);
        EXPECT_EQ(document.game, c.game);
        // Guards the comparison that follows against a table lost or split on loading.
        ASSERT_EQ(document.tables.size(), c.tables.size());
        EXPECT_FALSE(document.isModified());
        // Saved under a second name, so the bytes compared are surely those of the save and not of
        // the input.
        SaveDocument(dir / (std::string(c.name) + "-saved.gxt"), document);
        EXPECT_EQ(ReadBytes(dir / (std::string(c.name) + "-saved.gxt")), bytes);
    }
}

TEST_F(TableDocumentTest, EntriesStandInTheOrderOfTheirTextsWithTheKeyAsTheGameReadsIt)
{
    Document document;
    ASSERT_TRUE(LoadDocument(write("vc.gxt", TableFileBytes(ViceCityShape()).bytes), document).loaded);
    EXPECT_EQ(document.tables[0].name, "MAIN");
    EXPECT_EQ(document.tables[1].name, "BANK");
    // Slots follow the texts, so ZED comes first although its record is last. HID appears without
    // the xy behind its 0, as those bytes live on in the layout alone.
    EXPECT_EQ(testing::TableIds(document.tables[0].entries), (std::vector<std::string>{"ZED", "ABC", "HID"}));
    EXPECT_EQ(document.tables[0].entries.Entries[2].Text, "~r~red");
    EXPECT_EQ(document.path, dir / "vc.gxt");

    Document wide;
    const GxtLoadResult result = LoadDocument(write("lcs.gxt", TableFileBytes(LibertyShape()).bytes), wide);
    ASSERT_TRUE(result.loaded);
    // Only U+0101 counts; the letters of "wide" fit in a byte.
    EXPECT_EQ(result.wideUnits, 1);
    EXPECT_EQ(wide.tables[1].name, "ZOO");
    const TData& entry = wide.tables[0].entries.Entries[3];
    EXPECT_EQ(entry.Text, std::string(1, WideUnitStandIn) + "wide");
    EXPECT_EQ(entry.Units, u"\u0101wide");
}

TEST_F(TableDocumentTest, AnEditInAMissionTableLandsExactlyThere)
{
    std::vector<TableBytesSpec> tables = ViceCityShape();
    Document document;
    ASSERT_TRUE(LoadDocument(write("vc.gxt", TableFileBytes(tables).bytes), document).loaded);
    // A text of another length shifts what follows it, so the expected file is built anew below
    // and not patched in place.
    document.tables[1].entries.Entries[2].Text = "a longer text than before";
    document.markChanged();
    SaveDocument(dir / "saved.gxt", document);

    tables[1].entries[1].text = u"a longer text than before";
    EXPECT_EQ(ReadBytes(dir / "saved.gxt"), TableFileBytes(tables).bytes);
    // A successful save makes the new file the document's own and clears the modified mark.
    EXPECT_FALSE(document.isModified());
    EXPECT_EQ(document.path, dir / "saved.gxt");
}

TEST_F(TableDocumentTest, NewEntriesAreSortedIntoTheKeyRecordsAndHiddenKeyBytesStayWithTheirKey)
{
    std::vector<TableBytesSpec> tables = ViceCityShape();
    Document document;
    ASSERT_TRUE(LoadDocument(write("vc.gxt", TableFileBytes(tables).bytes), document).loaded);
    EntryTable& main = document.tables[0].entries;
    // From here the table has four entries against three key fields read, so the old record order
    // no longer applies.
    const std::int32_t slot = InsertEntry(main, "AAA");
    main.Entries[static_cast<std::size_t>(slot)].Text = "new";
    SaveDocument(dir / "saved.gxt", document);

    // The entry goes where InsertEntry put it among the texts; its record sorts first.
    ASSERT_EQ(slot, 1);
    tables[0].entries.insert(tables[0].entries.begin(), {"AAA", u"new"});
    // Positions are now AAA 0, ZED 1, ABC 2, HID 3, which in key order gives 0, 2, 3, 1. The
    // comparison also covers the xy bytes of HID, which must follow it to its new slot.
    tables[0].records = {0, 2, 3, 1};
    EXPECT_EQ(ReadBytes(dir / "saved.gxt"), TableFileBytes(tables).bytes);
}

TEST_F(TableDocumentTest, TheGameChosenOrGuessedIsKept)
{
    const std::filesystem::path path = write("vc.gxt", TableFileBytes(ViceCityShape()).bytes);
    Document document;
    ASSERT_TRUE(LoadDocument(path, document).loaded);
    EXPECT_EQ(document.game, Game::VC);
    // Guessed without a clue: nothing in these bytes speaks for either game, and Vice City is what
    // results.
    EXPECT_TRUE(document.gameGuessed);
    EXPECT_EQ(document.gameClue, GameClue::None);

    // Naming the game settles it for the same bytes, and the document no longer counts as guessed.
    ASSERT_TRUE(LoadDocument(path, document, Game::LCS).loaded);
    EXPECT_EQ(document.game, Game::LCS);
    EXPECT_FALSE(document.gameGuessed);

    ASSERT_TRUE(LoadDocument(write("lcs.gxt", TableFileBytes(LibertyShape()).bytes), document).loaded);
    EXPECT_EQ(document.game, Game::LCS);
    EXPECT_TRUE(document.gameGuessed);
    EXPECT_NE(document.gameClue, GameClue::None);

    ASSERT_TRUE(LoadDocument(path, document).loaded);
    // Changed after loading, so the save has to write for the document's current game while still
    // using the layout read for the other.
    document.game = Game::LCS;
    SaveDocument(dir / "as-lcs.gxt", document);
    EXPECT_EQ(ReadBytes(dir / "as-lcs.gxt"), ReadBytes(path)) << "the layout is the same";
}

TEST_F(TableDocumentTest, RefusedFilesLeaveAnEmptyGtaThreeDocumentAndSayWhy)
{
    testing::TableBytes damaged = TableFileBytes(ViceCityShape());
    // Index 1 is BANK, the second table, so the refusal must name that table and not the file's
    // first.
    testing::PutLe32(damaged.bytes, damaged.keysAt[1] + 4, 13);
    struct Case {
        const char* name;
        std::string bytes;
        FileErrorKind kind;
        const char* said;
    };
    // The explicit length 8 keeps the zero bytes that lie inside the literal.
    const std::vector<Case> cases = {
        {"sa", std::string("\x04\x00\x08\x00TABL", 8) + std::string(8, '\0'), FileErrorKind::BadTables, ""},
        {"damaged", damaged.bytes, FileErrorKind::BadTables, "BANK"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Document document;
        // A good document with changes is loaded first, so that the checks below prove its tables,
        // path and modified mark are cleared by the refusal.
        ASSERT_TRUE(LoadDocument(write("good.gxt", TableFileBytes(ViceCityShape()).bytes), document).loaded);
        document.markChanged();
        const GxtLoadResult result = LoadDocument(write(c.name, c.bytes), document);
        EXPECT_FALSE(result.loaded);
        EXPECT_EQ(result.refusal.kind, c.kind);
        EXPECT_EQ(result.refusal.path, (dir / c.name).string());
        EXPECT_NE(result.refusal.block.find(c.said), std::string::npos) << result.refusal.block;
        EXPECT_EQ(document.game, Game::III);
        // An empty document still has one table; table() is called only once that is certain.
        ASSERT_EQ(document.tables.size(), 1u);
        EXPECT_EQ(document.table().EntryCount, 0);
        EXPECT_TRUE(document.path.empty());
        EXPECT_FALSE(document.isModified());
    }
}

TEST_F(TableDocumentTest, ADocumentTheGameCouldNotLoadIsNotWritten)
{
    Document document;
    ASSERT_TRUE(LoadDocument(write("vc.gxt", TableFileBytes(ViceCityShape()).bytes), document).loaded);
    EntryTable& cok = document.tables[2].entries;
    // Slot 1 is deleted twice because the second entry moves up into it, which leaves COK with
    // none.
    DeleteEntry(cok, 1);
    DeleteEntry(cok, 1);
    document.markChanged();
    const std::optional<TableFault> fault = FindDocumentWriteFault(document);
    // Must hold before the fault is dereferenced below.
    ASSERT_TRUE(fault);
    EXPECT_EQ(fault->kind, TableFaultKind::EmptyTable);
    EXPECT_EQ(fault->table, "COK");
    // Known content in the target shows whether a refused save had already opened or shortened the
    // file.
    WriteBytes(dir / "target.gxt", "kept");
    try {
        SaveDocument(dir / "target.gxt", document);
        ADD_FAILURE() << "saved";
    } catch (const WriteFault& refused) {
        // SaveDocument must report the same fault that the search found beforehand.
        EXPECT_EQ(refused.fault(), *fault);
    }
    EXPECT_EQ(ReadBytes(dir / "target.gxt"), "kept");
    // The refused save leaves the mark and the old path alone, so the user can still correct the
    // table and save again.
    EXPECT_TRUE(document.isModified());
    EXPECT_EQ(document.path, dir / "vc.gxt");
}

} // namespace
} // namespace lexivane
