/*
 * Feeds short markup strings to FindMarkupFindings and FindEditFindings and checks the kinds,
 * their order, the names and the offsets that come back. Two tables of cases carry most of the
 * differences between the games: one without a lookup for referenced entries, one with HeldInMain
 * as that lookup. The last test pins the limits the findings rest on, through LimitsOf and
 * FindFileSizeFinding. The offsets are counted by hand from the literals, so changing a string
 * means counting again.
 */
#include "rules/markup_rules.h"

#include "lang/whole_file.h"
#include "rules/file_rules.h"

#include <gtest/gtest.h>

namespace lexivane {
namespace {

TEST(MarkupRulesTest, FileMarkupNamesEveryUnknownKeyNameWhereItStands)
{
    std::vector<GameFinding> found;
    // The open "~r" stands last in the text and the nameless "~k~~~" just before it, yet both come
    // ahead of the names, since findings are grouped by kind. A name's offset is that of its first
    // letter, past the tilde: the first NOPE starts at 4, the second at 27. GO_LEFT is known and
    // adds nothing.
    FindMarkupFindings(Game::III, "K", "~k~~NOPE~ ~k~~GO_LEFT~ ~k~~NOPE~ ~k~~~ ~r", found);
    ASSERT_EQ(found.size(), 4u);
    EXPECT_EQ(found[0].kind, FindingKind::OpenTilde);
    EXPECT_EQ(found[1].kind, FindingKind::KeyTagWithoutName);
    EXPECT_EQ(found[2].kind, FindingKind::UnknownKeyName);
    EXPECT_EQ(found[2].other, "NOPE");
    EXPECT_EQ(found[2].offset, 4u);
    EXPECT_EQ(found[3].offset, 27u);
    for (const GameFinding& finding : found)
        EXPECT_EQ(finding.key, "K");
}

TEST(MarkupRulesTest, EditFindingsInTheirOrder)
{
    // NOPE stands twice and is told once. The edited text is 24 characters up to the x's, then 240
    // of them, then the 2 of " ~", which makes the 266 expected below.
    const std::vector<GameFinding> found =
        FindEditFindings(Game::III, "~1~ ~a~", "~k~~NOPE~ ~a~ ~k~~NOPE~ " + std::string(240, 'x') + " ~");
    ASSERT_EQ(found.size(), 4u);
    EXPECT_EQ(found[0].kind, FindingKind::UnknownKeyName);
    EXPECT_EQ(found[0].other, "NOPE");
    EXPECT_EQ(found[1].kind, FindingKind::PlaceholdersChanged);
    EXPECT_EQ(found[1].before, "1a");
    EXPECT_EQ(found[1].after, "a");
    EXPECT_EQ(found[2].kind, FindingKind::OpenTilde);
    EXPECT_EQ(found[3].kind, FindingKind::TextLength);
    EXPECT_EQ(found[3].value, 266u);
    EXPECT_EQ(found[3].limit, 255u);
    for (const GameFinding& finding : found)
        EXPECT_FALSE(finding.key);
}

TEST(MarkupRulesTest, AnEditWithinTheRulesHasNoFinding)
{
    // The markup before the x's takes 19 characters, so the text is 254 long, one below GTA III's
    // limit. Lengthening it by two would bring a TextLength finding.
    EXPECT_TRUE(FindEditFindings(Game::III, "~1~", "~r~~1~ ~k~~GO_LEFT~" + std::string(235, 'x')).empty());
}

// One edit and what it should bring. `kinds` and `others` run in step, one element for each
// finding, with an empty string where the kind sets no `other`.
struct EditCase {
    std::string what;
    Game game;
    std::string stored;
    std::string edited;
    std::vector<FindingKind> kinds;
    std::vector<std::string> others; // each finding's `other`
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// EditCase. A failing case is then shown by its description.
void PrintTo(const EditCase& c, std::ostream* out)
{
    *out << c.what;
}

class EditFindingsOfEachGame : public testing::TestWithParam<EditCase> {};

TEST_P(EditFindingsOfEachGame, FollowTheGamesReading)
{
    const EditCase& c = GetParam();
    std::vector<FindingKind> kinds;
    std::vector<std::string> others;
    // No `referable` is passed, so the LCS references in the table bring no MissingReference.
    for (const GameFinding& finding : FindEditFindings(c.game, c.stored, c.edited)) {
        kinds.push_back(finding.kind);
        others.push_back(finding.other);
    }
    EXPECT_EQ(kinds, c.kinds);
    EXPECT_EQ(others, c.others);
}

// Longer than GTA III's 255. It has to be defined above EditCases, which copies it while the
// file's globals are initialised in order.
const std::string Long(300, 'x');
using K = FindingKind;

// The same markup is judged differently by game: ~f~ passes in Vice City and is unknown in San
// Andreas. A longer tag is read by its first character, so ~zr~ counts as z and ~rz~ as r, and
// "~1a~ ~a~" has the placeholders 1 and a where the stored text had 1 alone.
const EditCase EditCases[] = {
    {"GTA III: a tag its editor shows as text is no finding", Game::III, "", "~B~ ~z~ ~f~", {}, {}},
    {"GTA III: its text limit", Game::III, "", Long, {K::TextLength}, {""}},
    {"Vice City: its own tags", Game::VC, "", "~B~bold~B~ ~f~ ~o~ ~t~ ~x~ ~q~ ~n~", {}, {}},
    {"Vice City: a tag it does not know, once",
     Game::VC,
     "",
     "~z~ ~s~ ~z~",
     {K::UnknownTag, K::UnknownTag},
     {"z", "s"}},
    {"Vice City: only the first character counts", Game::VC, "", "~zr~ ~rz~", {K::UnknownTag}, {"z"}},
    {"Vice City: a tag the stored text held is no change", Game::VC, "~z~ old", "~z~ new", {}, {}},
    {"Vice City: key names are not checked", Game::VC, "", "~k~~NOPE~", {}, {}},
    {"Vice City: no text limit", Game::VC, "", Long, {}, {}},
    {"Vice City: placeholders by the first character",
     Game::VC,
     "~1~",
     "~1a~ ~a~",
     {K::PlaceholdersChanged},
     {""}},
    {"Vice City: a tilde left open", Game::VC, "", "a ~r", {K::OpenTilde}, {""}},
    {"LCS: ~Y~ and ~k~ ~NAME~", Game::LCS, "", "~Y~ ~k~ ~PAD_X~", {}, {}},
    {"LCS: its reference left open", Game::LCS, "", "~k~ ~PAD_X", {K::OpenTilde}, {""}},
    {"San Andreas: buttons, subtitles and capitals", Game::SA, "", "~z~ ~<~ ~K~~GO_LEFT~ ~R~ ~n~", {}, {}},
    {"San Andreas: a capital L is no black", Game::SA, "", "~L~ ~l~", {K::UnknownTag}, {"L"}},
    {"San Andreas: Vice City's flash", Game::SA, "", "~f~ ~B~", {K::UnknownTag}, {"f"}},
    {"everything, in order",
     Game::VC,
     "~1~",
     "~z~ ~a~ ~",
     {K::UnknownTag, K::PlaceholdersChanged, K::OpenTilde},
     {"z", "", ""}},
};

INSTANTIATE_TEST_SUITE_P(Cases, EditFindingsOfEachGame, testing::ValuesIn(EditCases));

// MAIN holds C0RUN and C1RUN, and C0JUMP only.
bool HeldInMain(std::string_view key)
{
    // A reference draws one entry for each of two controller setups, C0 and C1 before the name.
    // RUN thus has both, JUMP lacks C1JUMP, and DUCK lacks both.
    return key == "C0RUN" || key == "C1RUN" || key == "C0JUMP";
}

struct ReferenceCase {
    std::string what;
    Game game;
    std::string stored;
    std::string edited;
    std::vector<std::string> missing;    // each MissingReference's key
    // Runs in step with `missing`. One name can bring two keys, so its offset can appear twice, as
    // 5 does for DUCK.
    std::vector<std::size_t> offsets;    // and where its name starts
    std::vector<FindingKind> kinds = {}; // every finding's kind, where more than these
};

TEST(MarkupRulesTest, AnEditsNewReferencesNeedTheirEntries)
{
    using K = FindingKind;
    const ReferenceCase cases[] = {
        {"both held", Game::LCS, "", "Run: ~k~ ~RUN~", {}, {}},
        {"one controller setup's lacking", Game::LCS, "", "Jump: ~k~ ~JUMP~", {"C1JUMP"}, {11}},
        {"neither held, told once", Game::LCS, "", "~k~ ~DUCK~ ~k~ ~DUCK~", {"C0DUCK", "C1DUCK"}, {5, 5}},
        {"a reference the stored text held is no change", Game::LCS, "~k~ ~DUCK~", "Now ~k~ ~DUCK~", {}, {}},
        {"without the space it is no reference", Game::LCS, "", "~k~~DUCK~", {}, {}},
        {"Vice City reads no references", Game::VC, "", "~k~~DUCK~", {}, {}},
        {"before unknown tags and the rest",
         Game::LCS,
         "",
         "~z~ ~k~ ~JUMP~ ~",
         {"C1JUMP"},
         {9},
         {K::MissingReference, K::UnknownTag, K::OpenTilde}},
    };
    for (const ReferenceCase& c : cases) {
        std::vector<std::string> missing;
        std::vector<std::size_t> offsets;
        std::vector<FindingKind> kinds;
        for (const GameFinding& finding : FindEditFindings(c.game, c.stored, c.edited, HeldInMain)) {
            kinds.push_back(finding.kind);
            if (finding.kind != K::MissingReference)
                continue;
            missing.push_back(finding.other);
            offsets.push_back(finding.offset);
        }
        EXPECT_EQ(missing, c.missing) << c.what;
        EXPECT_EQ(offsets, c.offsets) << c.what;
        // An empty `kinds` means the case does not check them, not that no finding is expected.
        if (!c.kinds.empty()) {
            EXPECT_EQ(kinds, c.kinds) << c.what;
        }
    }
    // Without a file to look in, nothing is told.
    EXPECT_TRUE(FindEditFindings(Game::LCS, "", "~k~ ~DUCK~").empty());
}

TEST(MarkupRulesTest, TheEntriesAnLcsReferenceDrawsKnowItsButtonTags)
{
    for (const std::string_view key : {"C0RUN", "C1RUN"})
        EXPECT_TRUE(FindEditFindings(Game::LCS, "run", "~X~ ~T~ ~O~ ~S~ run", {}, key).empty()) << key;
    // The same ~X~ that passes under C0RUN and C1RUN is unknown under RUN: the entry's key decides
    // which tags are known, not the text.
    const std::vector<GameFinding> elsewhere = FindEditFindings(Game::LCS, "run", "~X~ run", {}, "RUN");
    ASSERT_EQ(elsewhere.size(), 1u);
    EXPECT_EQ(elsewhere[0].kind, FindingKind::UnknownTag);
    EXPECT_EQ(elsewhere[0].other, "X");
    // Vice City draws no such buttons, whatever the key.
    EXPECT_EQ(FindEditFindings(Game::VC, "run", "~X~ run", {}, "C0RUN").size(), 1u);
}

TEST(MarkupRulesTest, FileMarkupOfALaterGameNamesEachUnknownTagWhereItStands)
{
    std::vector<GameFinding> found;
    // A tag's offset is that of its opening tilde, 3 for ~z~ and 11 for ~s~, unlike a key name's,
    // which is past the tilde. NOPE is not told, as Vice City's key names are not checked.
    FindMarkupFindings(Game::VC, "K", "ok ~z~ ~B~ ~s~ ~k~~NOPE~", found);
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0].kind, FindingKind::UnknownTag);
    EXPECT_EQ(found[0].other, "z");
    EXPECT_EQ(found[0].offset, 3u);
    EXPECT_EQ(found[1].other, "s");
    EXPECT_EQ(found[1].offset, 11u);
    EXPECT_EQ(found[1].key, "K");
}

TEST(LimitsOf, OnlyGtaIIIHasAFileAndTextLimit)
{
    EXPECT_EQ(LimitsOf(Game::III).textLength, 255u);
    // Neither the largest input nor a text of 100000 characters brings a finding in these games,
    // while one byte over GTA III's file limit does.
    for (const Game game : {Game::VC, Game::LCS, Game::SA}) {
        EXPECT_FALSE(FindFileSizeFinding(game, MaxInputSize)) << GameTitle(game);
        EXPECT_TRUE(FindEditFindings(game, "", std::string(100000, 'x')).empty()) << GameTitle(game);
    }
    EXPECT_EQ(LimitsOf(Game::VC).keyLength, 7u);
    EXPECT_TRUE(FindFileSizeFinding(Game::III, LimitsOf(Game::III).fileSize + 1));
}

} // namespace
} // namespace lexivane
