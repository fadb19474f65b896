/*
 * Checks how a document follows its file: loading, editing, saving, and telling whether it still
 * differs from what is on disk. The file tests write byte images from GxtBytes into the fixture's
 * directory, load them, and compare what SaveDocument writes byte for byte. Entries are edited
 * directly through table(), which leaves the document's state alone, so the tests call
 * markChanged() themselves. Failures come in two forms: a refused file gives a result with loaded
 * false, an I/O error throws InOutError.
 */
#include "lang/document.h"
#include "lang/entry_order.h"
#include "lang/runtime_error.h"
#include "testing/test_entry_table.h"
#include "testing/test_gxt_bytes.h"
#include "testing/test_temp_dir.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace lexivane {
namespace {

using testing::GxtBytes;
using testing::GxtEntryList;
using testing::ReadBytes;
using testing::WriteBytes;

class DocumentTest : public ::testing::Test {
protected:
    testing::TempDir dir;
};

TEST_F(DocumentTest, NewDocumentIsOneEmptyUnnamedTableFromNowhere)
{
    Document document;
    EXPECT_EQ(document.game, Game::III);
    ASSERT_EQ(document.tables.size(), 1u);
    EXPECT_EQ(document.tables.front().name, "");
    EXPECT_EQ(&document.table(), &document.tables.front().entries);
    EXPECT_EQ(document.table().EntryCount, 0);
    EXPECT_TRUE(document.path.empty());
    EXPECT_FALSE(document.isModified());
    SaveDocument(dir / "empty.gxt", document);
    EXPECT_EQ(ReadBytes(dir / "empty.gxt"), GxtBytes({}));
}

TEST_F(DocumentTest, TwoDocumentsKeepTheirOwnEntriesThroughEditAndSave)
{
    const GxtEntryList first = {{"A", "alpha"}, {"C", "gamma"}};
    const GxtEntryList second = {{"X", "ex"}, {"Y", "why"}, {"Z", "zed"}};
    WriteBytes(dir / "first.gxt", GxtBytes(first));
    WriteBytes(dir / "second.gxt", GxtBytes(second));
    Document one;
    Document two;
    // Asserted, not just expected: the edits below rely on the loaded slots.
    ASSERT_TRUE(LoadDocument(dir / "first.gxt", one).loaded);
    ASSERT_TRUE(LoadDocument(dir / "second.gxt", two).loaded);

    // B goes between A and C, so slot is 2 and C moves up to slot 3; A stays in slot 1, which the
    // next edit but one relies on.
    const std::int32_t slot = InsertEntry(one.table(), "B");
    one.table().Entries[static_cast<std::size_t>(slot)].Text = "beta";
    one.table().Entries[1].Text = "ALPHA";
    one.markChanged();
    EXPECT_TRUE(one.isModified());
    EXPECT_FALSE(two.isModified());
    EXPECT_EQ(testing::TableIds(two.table()), (std::vector<std::string>{"X", "Y", "Z"}));

    SaveDocument(dir / "first-saved.gxt", one);
    SaveDocument(dir / "second-saved.gxt", two);
    EXPECT_EQ(ReadBytes(dir / "first-saved.gxt"), GxtBytes({{"A", "ALPHA"}, {"B", "beta"}, {"C", "gamma"}}));
    EXPECT_EQ(ReadBytes(dir / "second-saved.gxt"), GxtBytes(second));
    // Saving under another name leaves the file the entries were read from untouched.
    EXPECT_EQ(ReadBytes(dir / "first.gxt"), GxtBytes(first));
    EXPECT_FALSE(one.isModified());
    EXPECT_EQ(one.path, dir / "first-saved.gxt");
    EXPECT_EQ(two.path, dir / "second-saved.gxt");
}

TEST_F(DocumentTest, ChangeCountTellsWhetherTheDocumentDiffersFromItsFile)
{
    WriteBytes(dir / "file.gxt", GxtBytes({{"A", "a"}}));
    Document document;
    document.markChanged();
    EXPECT_TRUE(document.isModified());
    ASSERT_TRUE(LoadDocument(dir / "file.gxt", document).loaded);
    EXPECT_FALSE(document.isModified()) << "a load is the file's state";
    EXPECT_EQ(document.path, dir / "file.gxt");
    // Two changes and one markSaved(): the save takes over the current state whole, it does not
    // count changes down.
    document.markChanged();
    document.markChanged();
    EXPECT_TRUE(document.isModified());
    document.markSaved();
    EXPECT_FALSE(document.isModified());
    document.markChanged();
    EXPECT_TRUE(document.isModified());
}

// Traced through the states: the document starts at 0, the change makes 1, and the save is made at
// 1. Going back to 0 therefore differs from the file. The next change takes 2 from the highest
// number given so far, not 0 + 1, which would pass for the saved state.
TEST_F(DocumentTest, ChangesTakenBackReachTheSavedStateOnlyByReturningToIt)
{
    Document document;
    const std::uint64_t saved = document.changeState();
    document.markChanged();
    const std::uint64_t first = document.changeState();
    document.returnToState(saved);
    EXPECT_FALSE(document.isModified()) << "the change taken back";
    document.returnToState(first);
    EXPECT_TRUE(document.isModified()) << "the change made again";
    document.markSaved();
    document.returnToState(saved);
    EXPECT_TRUE(document.isModified()) << "taken back behind the save";
    // Another change from the state before the save is not the saved file, though it
    // follows as many changes as the saved one did.
    document.markChanged();
    EXPECT_NE(document.changeState(), first);
    EXPECT_TRUE(document.isModified());
    document.returnToState(first);
    EXPECT_FALSE(document.isModified());
}

TEST_F(DocumentTest, FailedLoadLeavesAnUnchangedDocumentWithoutEntriesFromNowhere)
{
    WriteBytes(dir / "good.gxt", GxtBytes({{"A", "a"}, {"B", "b"}}));
    WriteBytes(dir / "bad.gxt", std::string(16, 'x'));
    // The document first gets entries, a path and a pending change, so that the refused load has
    // all three to clear.
    Document document;
    ASSERT_TRUE(LoadDocument(dir / "good.gxt", document).loaded);
    document.markChanged();
    EXPECT_FALSE(LoadDocument(dir / "bad.gxt", document).loaded);
    EXPECT_EQ(document.table().EntryCount, 0);
    EXPECT_TRUE(document.path.empty());
    EXPECT_FALSE(document.isModified());
    EXPECT_THROW(LoadDocument(dir / "missing.gxt", document), InOutError);
    EXPECT_EQ(document.table().EntryCount, 0);
}

TEST_F(DocumentTest, FailedSaveKeepsTheChangeAndWhereTheDocumentCameFrom)
{
    WriteBytes(dir / "file.gxt", GxtBytes({{"A", "a"}}));
    Document document;
    ASSERT_TRUE(LoadDocument(dir / "file.gxt", document).loaded);
    document.markChanged();
    // The directory "no" does not exist, so the file cannot be created. The change must still
    // count as unsaved, and the path must still name the file last read.
    EXPECT_THROW(SaveDocument(dir / "no" / "such.gxt", document), InOutError);
    EXPECT_TRUE(document.isModified());
    EXPECT_EQ(document.path, dir / "file.gxt");
}

TEST_F(DocumentTest, LoadingAGtaThreeFileLeavesOneUnnamedTable)
{
    WriteBytes(dir / "file.gxt", GxtBytes({{"A", "a"}}));
    Document document;
    // Game, number of tables and name of the first table all start out different from those of a
    // GTA III file, so each must be reset by the load.
    document.game = Game::SA;
    document.tables.push_back({"MAIN", {}});
    document.tables.front().name = "OTHER";
    ASSERT_TRUE(LoadDocument(dir / "file.gxt", document).loaded);
    EXPECT_EQ(document.game, Game::III);
    ASSERT_EQ(document.tables.size(), 1u);
    EXPECT_EQ(document.tables.front().name, "");
    EXPECT_EQ(testing::TableIds(document.table()), std::vector<std::string>{"A"});
}

} // namespace
} // namespace lexivane
