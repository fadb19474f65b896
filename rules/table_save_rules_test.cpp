/*
 * Checks which findings of a file of tables are asked about before it is saved. Each case holds a
 * file as last saved and a change: the findings of the saved file are taken first, the change is
 * applied to a copy, and FindSaveFindings compares the two. The cases cover findings asked about
 * at every save, findings asked about when new, and findings left out. Two further tests cover a
 * file with too many tables and the comparison SameCause makes.
 */
#include "rules/table_save_rules.h"

#include "lang/key_hash.h"
#include "testing/test_table_file.h"

#include <gtest/gtest.h>

#include <functional>

namespace lexivane {
namespace {

using testing::Table;

TableFile FileOf(Game game, std::vector<TableFileTable> tables)
{
    TableFile file;
    file.game = game;
    file.tables = std::move(tables);
    return file;
}

TableFile Clean(Game game)
{
    // Both tables have their keys in order and their tags closed, so a finding in a case built on
    // this comes from its change. The cases address the entries by index: (0, 1) is B in MAIN and
    // (1, 0) is B1 in BIKE.
    return FileOf(game,
                  {Table("MAIN", {{"A", u"~r~red ~1~"}, {"B", u"plain"}}), Table("BIKE", {{"B1", u"b"}})});
}

// Keeps order and repeats, so a case must list a kind as often as it is found.
std::vector<TableFindingKind> KindsOf(const std::vector<TableFinding>& findings)
{
    std::vector<TableFindingKind> kinds;
    for (const TableFinding& finding : findings)
        kinds.push_back(finding.kind);
    return kinds;
}

using Change = std::function<void(TableFile&)>;

// The file as last saved, the change the user made since, and what Save asks about.
struct SaveCase {
    std::string what;
    TableFile saved;
    // Left empty where the file is saved again unchanged.
    Change change;
    std::vector<TableFindingKind> asked;
};

void PrintTo(const SaveCase& c, std::ostream* out)
{
    *out << c.what;
}

// The returned function runs long after this call, so it holds its own copy of the name. The new
// table goes last, which lets BIKE2 follow the BIKE that its name starts with.
const auto addTable = [](const std::string& name) {
    return [name](TableFile& file) { file.tables.push_back(Table(name, {{"X", u"x"}})); };
};
const auto setText = [](std::size_t table, std::size_t entry, const std::u16string& text) {
    // Capturing by value copies the string behind the reference, which may be a temporary gone
    // before the change is applied.
    return [=](TableFile& file) { file.tables[table].entries[entry].text = text; };
};

TableFile ManyKeys(Game game, std::size_t keys)
{
    std::vector<std::pair<std::string, std::u16string>> entries;
    // Counting from 100000 gives the names one width, K100000 and up, so they are made in sorted
    // order and stay within Vice City's 7 characters.
    for (std::size_t k = 0; k < keys; ++k)
        entries.push_back({"K" + std::to_string(100000 + k), u""});
    return FileOf(game, {Table("MAIN", entries)});
}

std::vector<SaveCase> SaveCases()
{
    TableFile sharedHash = FileOf(Game::SA, {Table("MAIN", {{"A", u"a"}, {"B", u"b"}})});
    // The second entry has no name, just a hash, and it is the one "A" gives, so it collides with
    // the first entry. The named variant below has the same hash through its key, which changes
    // how the entry is shown but not the cause.
    sharedHash.tables[0].entries[1] = {{}, {}, u"b", KeyHash("A")};
    TableFile sharedHashNamed = sharedHash;
    sharedHashNamed.tables[0].entries[1].key = "A";
    sharedHashNamed.tables[0].entries[1].hash.reset();
    // In the LCS cases one reference draws two entries, so a new ~DUCK~ brings two findings, while
    // removing C1RUN brings one. Where C1RUN was missing already, putting "Hold " before the
    // reference moves it without making it new.
    return {
        {"nothing changed in a clean file", Clean(Game::VC), {}, {}},
        {"a new table whose name a later one starts",
         Clean(Game::VC),
         addTable("BIKE2"),
         {TableFindingKind::TableNamePrefix}},
        {"an LCS table that a new earlier one is loaded for",
         FileOf(Game::LCS, {Table("MAIN", {{"A", u"a"}}), Table("COKE", {{"C", u"c"}})}),
         [](TableFile& file) {
             // Goes in after MAIN and ahead of COKE: the finding needs the shorter name to come
             // first.
             file.tables.insert(file.tables.begin() + 1, Table("COK", {{"D", u"d"}}));
         },
         {TableFindingKind::TableNamePrefix}},
        {"a prefix the file had, further back now",
         FileOf(Game::VC,
                {Table("MAIN", {{"A", u"a"}}), Table("BIKE", {{"B", u"b"}}), Table("BIKE2", {{"C", u"c"}})}),
         [](TableFile& file) {
             // Pushes BIKE and BIKE2 one place back. Position is no part of a finding's cause, so
             // the prefix counts as one the file had.
             file.tables.insert(file.tables.begin() + 1, Table("ZED", {{"Z", u"z"}}));
         },
         {}},
        {"keys beyond the search, new",
         ManyKeys(Game::VC, SearchableKeys),
         [](TableFile& file) {
             // The saved file holds exactly SearchableKeys keys, so this one is the first beyond.
             // ZZZ sorts after each K name, which keeps the keys in order.
             file.tables[0].entries.push_back({"ZZZ", {}, u""});
         },
         {TableFindingKind::KeysBeyondSearch}},
        {"keys beyond the search the file had, one more now",
         ManyKeys(Game::LCS, SearchableKeys + 1),
         [](TableFile& file) {
             // The saved file was over by one already. The kind and the table stay the same, so a
             // larger excess is no new finding.
             file.tables[0].entries.push_back({"ZZZ", {}, u""});
         },
         {}},
        {"keys out of order: the writer sorts them",
         Clean(Game::VC),
         [](TableFile& file) { file.tables[0].entries[0].key = "Z"; },
         {}},
        {"a tag the game does not know draws nothing", Clean(Game::VC), setText(0, 1, u"~z~ subtitle"), {}},
        {"a tilde left open, new", Clean(Game::VC), setText(1, 0, u"~r"), {TableFindingKind::UnclosedTag}},
        {"a tilde left open that the file had: Vice City reads past the text",
         FileOf(Game::VC, {Table("MAIN", {{"A", u"~r"}})}),
         {},
         {TableFindingKind::UnclosedTag}},
        {"the same in LCS",
         FileOf(Game::LCS, {Table("MAIN", {{"A", u"~k~ ~NAME"}})}),
         {},
         {TableFindingKind::UnclosedTag}},
        {"San Andreas stops at the end of the text: asked when new only",
         FileOf(Game::SA, {Table("MAIN", {{"A", u"~r"}})}),
         {},
         {}},
        {"San Andreas, a tilde left open, new",
         FileOf(Game::SA, {Table("MAIN", {{"A", u"a"}})}),
         setText(0, 0, u"a ~"),
         {TableFindingKind::UnclosedTag}},
        {"San Andreas, a hash shared, new",
         FileOf(Game::SA, {Table("MAIN", {{"A", u"a"}, {"B", u"b"}})}),
         [](TableFile& file) {
             // The name has to go as well, so that the entry is known by the hash set next.
             file.tables[0].entries[1].key.clear();
             file.tables[0].entries[1].hash = KeyHash("A");
         },
         {TableFindingKind::SharedHash}},
        {"San Andreas, a hash shared that the file had, shown by its name now",
         sharedHash,
         [sharedHashNamed](TableFile& file) { file = sharedHashNamed; },
         {}},
        {"LCS, a reference to an entry MAIN lacks, new: asked",
         FileOf(Game::LCS, {Table("MAIN", {{"C0RUN", u"run"}, {"C1RUN", u"run"}, {"R", u"~k~ ~RUN~"}})}),
         setText(0, 2, u"~k~ ~DUCK~"),
         {TableFindingKind::MissingReference, TableFindingKind::MissingReference}},
        {"LCS, an entry a reference draws removed: asked",
         FileOf(Game::LCS, {Table("MAIN", {{"C0RUN", u"run"}, {"C1RUN", u"run"}, {"R", u"~k~ ~RUN~"}})}),
         [](TableFile& file) { file.tables[0].entries.erase(file.tables[0].entries.begin() + 1); },
         {TableFindingKind::MissingReference}},
        {"LCS, a missing entry the file had: a text missing, not asked again",
         FileOf(Game::LCS, {Table("MAIN", {{"C0RUN", u"run"}, {"R", u"~k~ ~RUN~"}})}),
         setText(0, 1, u"Hold ~k~ ~RUN~"),
         {}},
        {"San Andreas, a name that starts with a space, new",
         FileOf(Game::SA, {Table("MAIN", {{"A", u"a"}})}),
         [](TableFile& file) { file.tables[0].entries[0].key = " A"; },
         {TableFindingKind::UnusableKeyName}},
    };
}

class FindSaveFindingsCase : public ::testing::TestWithParam<SaveCase> {};

TEST_P(FindSaveFindingsCase, AsksAboutWhatBreaksTheGameOrIsNew)
{
    const SaveCase& c = GetParam();
    // Taken from the file before the change, as these are the findings that no longer count as
    // new.
    const std::vector<TableFinding> had = CheckTableFile(c.saved);
    TableFile written = c.saved;
    // Calling an empty std::function throws, so the cases without a change must skip it.
    if (c.change)
        c.change(written);
    EXPECT_EQ(KindsOf(FindSaveFindings(written, had)), c.asked);
}

INSTANTIATE_TEST_SUITE_P(Cases, FindSaveFindingsCase, ::testing::ValuesIn(SaveCases()));

TEST(FindSaveFindings, TooManyTablesAreAskedAboutEverySave)
{
    for (const Game game : {Game::VC, Game::LCS, Game::SA}) {
        TableFile file = FileOf(game, {});
        // The <= makes one table more than the limit. The names have one width, T1000 and up, so
        // none is the start of another and no prefix finding joins in.
        for (std::size_t t = 0; t <= TableLimit(game); ++t)
            file.tables.push_back(Table("T" + std::to_string(1000 + t), {{"A", u"a"}}));
        // The same file serves as written and as saved, so nothing is new, and what is still asked
        // about is asked at every save.
        const std::vector<TableFinding> asked = FindSaveFindings(file, CheckTableFile(file));
        // Has to stop the test on failure, since asked[0] is read next.
        ASSERT_EQ(KindsOf(asked), std::vector{TableFindingKind::TooManyTables}) << GameTitle(game);
        EXPECT_TRUE(BreaksTheGame(asked[0], game));
    }
}

TEST(SameCause, CountsAroundAFindingDoNotMakeItAnother)
{
    // The second table's name is in `other`, and 2 is a count that may change: 5 in its place is
    // still the same cause, while BIKE3 or another table is not.
    TableFinding prefix{TableFindingKind::TableNamePrefix, "BIKE", {}, 2, 0, "BIKE2"};
    TableFinding further = prefix;
    further.value = 5;
    EXPECT_TRUE(SameCause(prefix, further));
    further.other = "BIKE3";
    EXPECT_FALSE(SameCause(prefix, further));
    TableFinding otherTable = prefix;
    otherTable.table = "BIK";
    EXPECT_FALSE(SameCause(prefix, otherTable));
    const TableFinding tag{TableFindingKind::UnknownTag, "MAIN", "A", 0, 0, {}, u'z'};
    TableFinding otherTag = tag;
    // Tags are told apart by case, so z and Z in one entry are two causes.
    otherTag.tag = u'Z';
    EXPECT_FALSE(SameCause(tag, otherTag));
    const TableFinding missing{TableFindingKind::MissingReference, "MAIN", "A", 5, 0, "C1RUN"};
    TableFinding moved = missing;
    // Moving the reference within its text from 5 to 12 keeps the cause. The key drawn and the
    // entry that holds the reference both belong to it, as the next two checks show.
    moved.value = 12;
    EXPECT_TRUE(SameCause(missing, moved));
    TableFinding otherSetup = missing;
    otherSetup.other = "C0RUN";
    EXPECT_FALSE(SameCause(missing, otherSetup));
    TableFinding otherEntry = missing;
    otherEntry.key = "B";
    EXPECT_FALSE(SameCause(missing, otherEntry));
}

} // namespace
} // namespace lexivane
