/*
 * Runs CheckTableFile over small table files built in memory and compares the whole list of
 * findings, so an extra, lacking or misplaced finding fails a case as much as a wrong one. Where a
 * case carries a change, it is applied to a copy of a base file that yields no finding by itself.
 * San Andreas files and Liberty City Stories references have base files and tests of their own,
 * since their keys and lookups differ. FindTagProblems is also tried directly on single texts, and
 * DescribeTableFinding on the words and positions its English must hold.
 */
#include "lang/table_rules.h"

#include "testing/test_table_file.h"

#include <gtest/gtest.h>

#include <functional>

namespace lexivane {
namespace {

using testing::Table;

// Takes the fields in the struct's order, so a case names only those its kind fills. The rest stay
// empty or zero, and as the comparison covers each field, a finding that sets one more of them
// fails.
TableFinding Finding(TableFindingKind kind, std::string table, std::string key = {}, std::uint64_t value = 0,
                     std::uint64_t limit = 0, std::string other = {}, char16_t tag = 0)
{
    return {kind, std::move(table), std::move(key), value, limit, std::move(other), tag};
}

// The name after "~k~" has no space before it, so Liberty City Stories does not take it as a
// reference and Vice City does not take it as a tag of its own: the file has no findings in either
// game. The changes below rely on MAIN at index 0 and BIKE at index 1.
TableFile Clean(Game game)
{
    TableFile file;
    file.game = game;
    file.tables.push_back(
        Table("MAIN", {{"A", u"~r~red ~w~white ~1~ ~a~"}, {"B", u"press ~k~~PED_SPRINT~"}}));
    file.tables.push_back(Table("BIKE", {{"B1", u"plain"}}));
    return file;
}

TEST(CheckTableFile, EveryFindingOfTheFormatIsReportedWithItsTableAndKey)
{
    using Change = std::function<void(TableFile&)>;
    // Four digits throughout, T1000 upwards, so no name starts another and no TableNamePrefix
    // finding joins the one for the count.
    const auto tables = [](Game game, std::size_t count) {
        TableFile file;
        file.game = game;
        for (std::size_t t = 0; t < count; ++t)
            file.tables.push_back(Table("T" + std::to_string(1000 + t), {{"A", u"a"}}));
        return file;
    };
    // One key more than the search reaches. Counting from 100000 keeps six digits up to K132767,
    // so the keys ascend as text and have seven characters, the most allowed; otherwise
    // UnsortedKey or KeyTooLong findings would join in.
    std::vector<std::pair<std::string, std::u16string>> many;
    for (int k = 0; k < 32768; ++k)
        many.push_back({"K" + std::to_string(100000 + k), u""});
    const struct {
        std::string what;
        TableFile file;
        Change change;
        std::vector<TableFinding> findings;
    } cases[] = {
        {"a clean Vice City file", Clean(Game::VC), {}, {}},
        {"a clean LCS file", Clean(Game::LCS), {}, {}},
        {"91 Vice City tables",
         tables(Game::VC, 91),
         {},
         {Finding(TableFindingKind::TooManyTables, "", "", 91, 90)}},
        {"91 LCS tables", tables(Game::LCS, 91), {}, {}},
        {"201 LCS tables",
         tables(Game::LCS, 201),
         {},
         {Finding(TableFindingKind::TooManyTables, "", "", 201, 200)}},
        {"a prefix of a later table",
         Clean(Game::VC),
         [](TableFile& f) {
             // BIKE is at index 1 and BIKE1 lands at index 2. A request for BIKE1 stops at BIKE,
             // so the finding stands under BIKE and its value is 2, the later table's place.
             f.tables.push_back(Table("BIKE1", {{"X", u""}}));
         },
         {Finding(TableFindingKind::TableNamePrefix, "BIKE", "", 2, 0, "BIKE1")}},
        {"a prefix of an earlier table is fine",
         Clean(Game::VC),
         [](TableFile& f) {
             // With BIKE1 first, a request for BIKE passes over it, as the longer name cannot
             // start the shorter one.
             f.tables.insert(f.tables.begin() + 1, Table("BIKE1", {{"X", u""}}));
         },
         {}},
        {"an empty table",
         Clean(Game::VC),
         [](TableFile& f) { f.tables[1].entries.clear(); },
         {Finding(TableFindingKind::EmptyTable, "BIKE")}},
        {"a long table name",
         Clean(Game::VC),
         [](TableFile& f) { f.tables[1].name = "BIKE1234"; },
         {Finding(TableFindingKind::NameTooLong, "BIKE1234", "", 8, 7)}},
        {"32,768 keys",
         Clean(Game::VC),
         [&many](TableFile& f) { f.tables[1] = Table("BIG", many); },
         {Finding(TableFindingKind::KeysBeyondSearch, "BIG", "", 32768, 32767)}},
        {"unsorted keys in record order",
         Clean(Game::VC),
         [](TableFile& f) {
             // Only the key records change places: B's comes first, then A's. The entries keep
             // their order, so the finding shows that the check follows the records.
             f.tables[0].keyRecordOrder = {1, 0};
         },
         {Finding(TableFindingKind::UnsortedKey, "MAIN", "A", 0, 0, "B")}},
        {"an 8-character key",
         Clean(Game::VC),
         [](TableFile& f) { f.tables[1].entries[0].key = "ABCDEFGH"; },
         {Finding(TableFindingKind::KeyTooLong, "BIKE", "ABCDEFGH", 8, 7)}},
        {"a tag Vice City lacks",
         Clean(Game::VC),
         [](TableFile& f) { f.tables[1].entries[0].text = u"a ~Y~b"; },
         {Finding(TableFindingKind::UnknownTag, "BIKE", "B1", 2, 0, "", u'Y')}},
        {"the same tag in LCS",
         Clean(Game::LCS),
         [](TableFile& f) { f.tables[1].entries[0].text = u"a ~Y~b"; },
         {}},
        {"buttons in the entries an LCS reference draws",
         Clean(Game::LCS),
         [](TableFile& f) {
             // Both keys sort after B, so their order brings no finding. The button letters are
             // known here because of the entry's key; the next case puts "~X~" under B1 and gets
             // UnknownTag.
             f.tables[0].entries.push_back({"C0RUN", {}, u"~X~ ~T~ ~O~ ~S~"});
             f.tables[0].entries.push_back({"C1RUN", {}, u"~X~"});
         },
         {}},
        {"the same buttons in another LCS entry",
         Clean(Game::LCS),
         [](TableFile& f) { f.tables[1].entries[0].text = u"~X~ ~o~"; },
         {Finding(TableFindingKind::UnknownTag, "BIKE", "B1", 0, 0, "", u'X')}},
        {"a button in LCS: a known tag, referring to keys too long to be found",
         Clean(Game::LCS),
         [](TableFile& f) { f.tables[1].entries[0].text = u"~k~ ~PED_SPRINT~"; },
         {Finding(TableFindingKind::MissingReference, "BIKE", "B1", 5, 0, "C0PED_SPRINT"),
          Finding(TableFindingKind::MissingReference, "BIKE", "B1", 5, 0, "C1PED_SPRINT")}},
        {"an unclosed tag",
         Clean(Game::VC),
         [](TableFile& f) { f.tables[0].entries[1].text = u"~r~ok ~w"; },
         {Finding(TableFindingKind::UnclosedTag, "MAIN", "B", 6)}},
        {"an unclosed key name",
         Clean(Game::VC),
         [](TableFile& f) { f.tables[0].entries[1].text = u"~k~~PED"; },
         {Finding(TableFindingKind::UnclosedTag, "MAIN", "B", 3)}},
    };
    for (const auto& c : cases) {
        TableFile file = c.file;
        // An empty std::function throws when called, so the cases without a change must be skipped
        // here.
        if (c.change)
            c.change(file);
        EXPECT_EQ(CheckTableFile(file), c.findings) << c.what;
    }
}

// MAIN with FEM_OK (0x9F5E42AB) and CRED212 (0xFB369906) in hash order, a bare hash in BIKE.
TableFile CleanSanAndreas()
{
    TableFile file = Clean(Game::SA);
    // By name CRED212 would come before FEM_OK, but 0x9F5E42AB is below 0xFB369906. The table has
    // no finding only as long as the check goes by hash.
    file.tables[0] = Table("MAIN", {{"FEM_OK", u"~z~OK"}, {"CRED212", u"~s~credits"}});
    // No name, only the hash 0x10, which findings show as the key 0x00000010.
    file.tables[1].entries[0] = {{}, {}, u"~y~bare", 0x10};
    return file;
}

TEST(CheckTableFile, SanAndreasKeysAreCheckedByTheirHashes)
{
    using Change = std::function<void(TableFile&)>;
    TableFile many;
    many.game = Game::SA;
    for (std::size_t t = 0; t < 201; ++t)
        many.tables.push_back(Table("T" + std::to_string(1000 + t), {{"A", u"a"}}));
    const struct {
        std::string what;
        TableFile file;
        Change change;
        std::vector<TableFinding> findings;
    } cases[] = {
        {"a clean file", CleanSanAndreas(), {}, {}},
        {"201 tables", many, {}, {Finding(TableFindingKind::TooManyTables, "", "", 201, 200)}},
        {"an empty table",
         CleanSanAndreas(),
         [](TableFile& f) { f.tables[1].entries.clear(); },
         {Finding(TableFindingKind::EmptyTable, "BIKE")}},
        {"records out of hash order",
         CleanSanAndreas(),
         [](TableFile& f) {
             // CRED212's record now comes first, and FEM_OK's hash is below it. The finding
             // carries that hash as its value, where Vice City's UnsortedKey leaves 0.
             f.tables[0].keyRecordOrder = {1, 0};
         },
         {Finding(TableFindingKind::UnsortedKey, "MAIN", "FEM_OK", 0x9F5E42AB, 0, "CRED212")}},
        {"a hash twice",
         CleanSanAndreas(),
         [](TableFile& f) {
             // An equal hash is reported as shared, not as unsorted, since 0x10 is not below the
             // 0x10 before it.
             f.tables[1].entries.push_back({{}, {}, u"again", 0x10});
         },
         {Finding(TableFindingKind::SharedHash, "BIKE", "0x00000010", 0x10, 0, "0x00000010")}},
        {"a name and its hash",
         CleanSanAndreas(),
         [](TableFile& f) {
             // This is CRED212's own hash, stored without the name. The finding stands under the
             // later key, shown as hex digits, and names the earlier one in `other`.
             f.tables[0].entries.push_back({{}, {}, u"again", 0xFB369906});
         },
         {Finding(TableFindingKind::SharedHash, "MAIN", "0xFB369906", 0xFB369906, 0, "CRED212")}},
        {"a name starting with a space",
         CleanSanAndreas(),
         [](TableFile& f) {
             f.tables[1].entries[0] = {" B", {}, u"x"};
         },
         {Finding(TableFindingKind::UnusableKeyName, "BIKE", " B")}},
        {"an empty name",
         CleanSanAndreas(),
         [](TableFile& f) {
             f.tables[1].entries[0] = {"", {}, u"x"};
         },
         {Finding(TableFindingKind::UnusableKeyName, "BIKE", "")}},
        {"keys longer than 7 characters are fine",
         CleanSanAndreas(),
         [](TableFile& f) {
             // Thirteen characters, over Vice City's limit of 7, but a San Andreas key record
             // holds a four-byte hash, whatever the name's length.
             f.tables[1].entries[0] = {"LONG_KEY_NAME", {}, u"x"};
         },
         {}},
        {"a tag San Andreas lacks, named by hash",
         CleanSanAndreas(),
         [](TableFile& f) { f.tables[1].entries[0].text = u"~e~"; },
         {Finding(TableFindingKind::UnknownTag, "BIKE", "0x00000010", 0, 0, "", u'e')}},
    };
    for (const auto& c : cases) {
        TableFile file = c.file;
        if (c.change)
            c.change(file);
        EXPECT_EQ(CheckTableFile(file), c.findings) << c.what;
    }
}

TEST(FindTagProblems, OnlyTheFirstCharacterCountsAndTheTagRunsToTheNextTilde)
{
    // Positions count units from 0. Each tag of the III text takes four units with its space,
    // hence 0, 4, 8 and so on up to 20. In the last text the unknown tag at 4 does not stop the
    // scan, which goes on to the open "~" at 8.
    const struct {
        std::u16string text;
        Game game;
        std::vector<std::pair<TableFindingKind, std::uint64_t>> found;
    } cases[] = {
        {u"~w ~ works as ~w~", Game::VC, {}},
        {u"~W~", Game::VC, {{TableFindingKind::UnknownTag, 0}}},
        {u"~z~ subtitle", Game::SA, {}},
        {u"~Z~ either case", Game::SA, {}},
        {u"~L~ but not l", Game::SA, {{TableFindingKind::UnknownTag, 0}}},
        {u"~z~", Game::VC, {{TableFindingKind::UnknownTag, 0}}},
        {u"~o~ ~q~ ~t~ ~x~ ~B~ ~f~",
         Game::III,
         {{TableFindingKind::UnknownTag, 0},
          {TableFindingKind::UnknownTag, 4},
          {TableFindingKind::UnknownTag, 8},
          {TableFindingKind::UnknownTag, 12},
          {TableFindingKind::UnknownTag, 16},
          {TableFindingKind::UnknownTag, 20}}},
        {u"~~ empty", Game::VC, {}},
        {u"end ~", Game::LCS, {{TableFindingKind::UnclosedTag, 4}}},
        {u"~q~ ~\u0101~ ~",
         Game::VC,
         {{TableFindingKind::UnknownTag, 4}, {TableFindingKind::UnclosedTag, 8}}},
    };
    for (const auto& c : cases) {
        std::vector<std::pair<TableFindingKind, std::uint64_t>> found;
        for (const TableFinding& f : FindTagProblems(c.text, c.game))
            found.emplace_back(f.kind, f.value);
        EXPECT_EQ(found, c.found) << std::string(c.text.begin(), c.text.end());
    }
}

// MAIN holds both entries of JUMP and only the first controller setup's of RUN.
TableFile LibertyCityReferences()
{
    TableFile file;
    file.game = Game::LCS;
    // The keys ascend, and REF, which the cases add at the end, sorts after them, so no
    // UnsortedKey finding gets in the way.
    file.tables.push_back(Table("MAIN", {{"C0JUMP", u"cross"}, {"C0RUN", u"circle"}, {"C1JUMP", u"square"}}));
    file.tables.push_back(Table("BIKE", {{"B1", u"plain"}}));
    return file;
}

TEST(CheckTableFile, LibertyCityReferencesNeedTheirEntriesInMain)
{
    using Change = std::function<void(TableFile&)>;
    const auto refer = [](std::size_t table, std::u16string text) {
        // Captured by value, since the change runs after `refer` has returned and its parameters
        // are gone.
        return [table, text](TableFile& f) { f.tables[table].entries.push_back({"REF", {}, text}); };
    };
    // `at` is the name's first character, one past its "~": in "Hold ~k~ ~RUN~" that "~" is at 9
    // and the R at 10.
    const auto missing = [](std::string table, std::uint64_t at, std::string key) {
        return Finding(TableFindingKind::MissingReference, std::move(table), "REF", at, 0, std::move(key));
    };
    const struct {
        std::string what;
        Game game;
        Change change;
        std::vector<TableFinding> findings;
    } cases[] = {
        {"both entries held", Game::LCS, refer(1, u"Press ~k~ ~JUMP~"), {}},
        {"from MAIN itself", Game::LCS, refer(0, u"~k~ ~JUMP~"), {}},
        {"one controller setup's entry lacking",
         Game::LCS,
         refer(1, u"Hold ~k~ ~RUN~"),
         {missing("BIKE", 10, "C1RUN")}},
        {"neither held, each reference told",
         Game::LCS,
         refer(0, u"~k~ ~DUCK~ or ~k~ ~DUCK~"),
         {missing("MAIN", 5, "C0DUCK"), missing("MAIN", 5, "C1DUCK"), missing("MAIN", 19, "C0DUCK"),
          missing("MAIN", 19, "C1DUCK")}},
        {"the entries in a mission table are not looked up",
         Game::LCS,
         [](TableFile& f) {
             // BIKE holds the text and both entries, in ascending key order, and still both are
             // reported: only MAIN counts.
             f.tables[1].entries.push_back({"C0DUCK", {}, u"x"});
             f.tables[1].entries.push_back({"C1DUCK", {}, u"x"});
             f.tables[1].entries.push_back({"REF", {}, u"~k~ ~DUCK~"});
         },
         {missing("BIKE", 5, "C0DUCK"), missing("BIKE", 5, "C1DUCK")}},
        {"a key of 8 characters is never found",
         Game::LCS,
         [](TableFile& f) {
             // Goes first because C0CROUCH sorts before C0JUMP. MAIN does hold the entry, but with
             // eight characters it passes the limit of 7, so the reference is reported as missing
             // beside the KeyTooLong finding.
             f.tables[0].entries.insert(f.tables[0].entries.begin(), {"C0CROUCH", {}, u"x"});
             f.tables[0].entries.push_back({"REF", {}, u"~k~ ~CROUCH~"});
         },
         {Finding(TableFindingKind::KeyTooLong, "MAIN", "C0CROUCH", 8, 7), missing("MAIN", 5, "C0CROUCH"),
          missing("MAIN", 5, "C1CROUCH")}},
        {"names are matched exactly",
         Game::LCS,
         refer(1, u"~k~ ~jump~"),
         {missing("BIKE", 5, "C0jump"), missing("BIKE", 5, "C1jump")}},
        {"without the space it is no reference", Game::LCS, refer(1, u"~k~~DUCK~"), {}},
        {"after the tag's other findings",
         Game::LCS,
         refer(1, u"~z~~k~ ~RUN~"),
         {Finding(TableFindingKind::UnknownTag, "BIKE", "REF", 0, 0, "", u'z'), missing("BIKE", 8, "C1RUN")}},
        {"Vice City reads no reference: the name is a tag of its own",
         Game::VC,
         refer(1, u"~k~ ~DUCK~"),
         {Finding(TableFindingKind::UnknownTag, "BIKE", "REF", 4, 0, "", u'D')}},
    };
    for (const auto& c : cases) {
        TableFile file = LibertyCityReferences();
        file.game = c.game;
        // Called without a test for an empty function, so each case in this table must bring a
        // change.
        c.change(file);
        EXPECT_EQ(CheckTableFile(file), c.findings) << c.what;
    }
}

TEST(DescribeTableFinding, NamesTheMissingEntryAndWhereItsReferenceStands)
{
    const std::string text =
        DescribeTableFinding(Finding(TableFindingKind::MissingReference, "T", "K", 10, 0, "C1RUN"));
    // Only fragments are looked for, so the rest of the sentence may be reworded. The position is
    // stored from 0 and told from 1: 10 reads as "character 11".
    EXPECT_NE(text.find("\"C1RUN\""), std::string::npos) << text;
    EXPECT_NE(text.find("character 11"), std::string::npos) << text;
    EXPECT_NE(text.find("MAIN"), std::string::npos) << text;
}

TEST(DescribeTableFinding, NamesTheTagAndWhereItStands)
{
    const std::string text =
        DescribeTableFinding(Finding(TableFindingKind::UnknownTag, "T", "K", 4, 0, "", u'Y'));
    EXPECT_NE(text.find("~Y"), std::string::npos) << text;
    EXPECT_NE(text.find("character 5"), std::string::npos) << text;
}

} // namespace
} // namespace lexivane
