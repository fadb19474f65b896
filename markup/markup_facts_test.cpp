/*
 * Holds AnalyseMarkup and IsKnownKeyName to written-out answers. Two tables drive parameterised
 * tests: one for GTA III, which compares names, placeholders and the two flags, and one for the
 * later games, which also compares the positions and the tag letters. Single tests cover where GTA
 * III's key names start, its empty tag list and the exact matching of key names. A row is filled
 * by position, so its values must follow the order of the struct's members.
 */
#include "markup/markup_facts.h"

#include <gtest/gtest.h>

#include <set>

namespace lexivane {
namespace {

struct FactsCase {
    // Becomes part of the test's name, so it must be unique in its table and hold only letters and
    // digits.
    const char* name;
    std::string markup;
    std::vector<std::string> keyNames;
    std::string placeholders;
    bool openTilde;
    bool keyTagWithoutName;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// FactsCase; without it a failure would print the row as raw bytes.
void PrintTo(const FactsCase& c, std::ostream* out)
{
    *out << c.name;
}

class AnalyseMarkupCase : public testing::TestWithParam<FactsCase> {};

TEST_P(AnalyseMarkupCase, FindsTheFacts)
{
    const FactsCase& c = GetParam();
    const MarkupFacts facts = AnalyseMarkup(c.markup, Game::III);
    EXPECT_EQ(facts.keyNames, c.keyNames);
    EXPECT_EQ(facts.placeholders, c.placeholders);
    EXPECT_EQ(facts.openTilde, c.openTilde);
    EXPECT_EQ(facts.keyTagWithoutName, c.keyTagWithoutName);
}

// In "~r1a1~" each character of the tag counts, giving "1a1"; in "~n1~" the "n" makes the whole
// tag plain text, so its "1" is no placeholder. In "~k~~~ x" the third "~" opens a key name and
// the fourth closes it at once: no name is recorded and keyTagWithoutName is set. "~k~~" ends
// inside such an empty name, so both flags are set.
const FactsCase FactsCases[] = {
    {"Plain", "Hello", {}, "", false, false},
    {"KeysAndPlaceholdersInOrder",
     "~r~Press ~k~~PED_SPRINT~ for ~a~, ~1~ ~k~~GO_LEFT~",
     {"PED_SPRINT", "GO_LEFT"},
     "a1",
     false,
     false},
    {"PlaceholdersInsideOneTag", "~r1a1~", {}, "1a1", false, false},
    {"UnknownTagHoldsNoPlaceholder", "~n1~ ~A~", {}, "", false, false},
    {"KeyNameAsWritten", "~k~~ped_Sprint~", {"ped_Sprint"}, "", false, false},
    {"PlainTextBeforeTheKeyName", "~k~ then ~GO_BACK~", {"GO_BACK"}, "", false, false},
    {"TagLeftOpen", "abc ~r", {}, "", true, false},
    {"PlaceholderInOpenTagDoesNotCount", "abc ~1", {}, "", true, false},
    {"KeyNameLeftOpen", "~k~~PED_FIRE", {"PED_FIRE"}, "", true, false},
    {"EmptyKeyName", "~k~~~ x", {}, "", false, true},
    {"KeyTagAtTheEnd", "Press ~k~", {}, "", false, true},
    {"KeyTagThenTextToTheEnd", "Press ~k~ now", {}, "", false, true},
    {"EmptyKeyNameLeftOpen", "~k~~", {}, "", true, true},
    {"CapitalKIsNoKeyTag", "~K~~X~", {}, "", false, false},
    {"EmptyTag", "a~~b", {}, "", false, false},
    {"LineBreaksAreText", "a\r\n~1~\n", {}, "1", false, false},
};

INSTANTIATE_TEST_SUITE_P(Cases, AnalyseMarkupCase, testing::ValuesIn(FactsCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Positions count from 0 in the whole markup and point past the opening "~": in "~k~~GO_LEFT~"
// that "~" is at 3 and the name at 4. An empty key name adds no position, so "~k~~~ ~k~~OPEN"
// gives only 10.
TEST(AnalyseMarkup, FindsWhereEachKeyNameStarts)
{
    struct Case {
        std::string markup;
        std::vector<std::size_t> starts;
    };
    const Case cases[] = {
        {"~k~~GO_LEFT~", {4}},
        {"ab ~r~~k~~A~ x ~k~~B~", {10, 19}},
        {"~k~ then ~GO_BACK~", {10}},
        {"~k~~~ ~k~~OPEN", {10}},
        {"~k~~ped", {4}},
        {"no key", {}},
    };
    for (const Case& c : cases) {
        const MarkupFacts facts = AnalyseMarkup(c.markup, Game::III);
        EXPECT_EQ(facts.keyNameStarts, c.starts) << c.markup;
        // Must stop the test on a mismatch: the loop below indexes keyNames by the size of the
        // expected starts.
        ASSERT_EQ(facts.keyNames.size(), c.starts.size()) << c.markup;
        // Cutting the markup at each position must give the name itself, which ties the two
        // parallel lists together, also for a name left open at the end.
        for (std::size_t k = 0; k < c.starts.size(); ++k)
            EXPECT_EQ(c.markup.substr(c.starts[k], facts.keyNames[k].size()), facts.keyNames[k]) << c.markup;
    }
}

// The later games read a tag by its first character, as their loaders do.
struct GameFactsCase {
    const char* name;
    Game game;
    std::string markup;
    std::vector<std::string> keyNames;
    std::vector<std::size_t> keyNameStarts;
    std::string placeholders;
    // Runs parallel to tagStarts: the letter at an index belongs to the tag whose "~" stands at
    // the position with that index.
    std::string tagLetters;
    std::vector<std::size_t> tagStarts;
    bool openTilde;
    bool keyTagWithoutName;
};

void PrintTo(const GameFactsCase& c, std::ostream* out)
{
    *out << c.name;
}

class AnalyseGameMarkupCase : public testing::TestWithParam<GameFactsCase> {};

TEST_P(AnalyseGameMarkupCase, FindsTheFactsAsTheGameReadsThem)
{
    const GameFactsCase& c = GetParam();
    const MarkupFacts facts = AnalyseMarkup(c.markup, c.game);
    EXPECT_EQ(facts.keyNames, c.keyNames);
    EXPECT_EQ(facts.keyNameStarts, c.keyNameStarts);
    EXPECT_EQ(facts.placeholders, c.placeholders);
    EXPECT_EQ(facts.tagLetters, c.tagLetters);
    EXPECT_EQ(facts.tagStarts, c.tagStarts);
    EXPECT_EQ(facts.openTilde, c.openTilde);
    EXPECT_EQ(facts.keyTagWithoutName, c.keyTagWithoutName);
}

// "~r1a~" counts as "r" alone, so only "~1~" adds a placeholder. A key name is not listed as a
// tag: "Press ~k~~PED_SPRINT~ now" gives just "k" at 6, with the name at 10. In Vice City text
// after "~k~" cancels the key tag, and "~X~" becomes a tag of its own. San Andreas takes "~A~" as
// a placeholder, recorded as "a", while tagLetters keeps the capital.
const GameFactsCase GameFactsCases[] = {
    {"ViceCityPlain", Game::VC, "Hello", {}, {}, "", "", {}, false, false},
    {"ViceCityTagsByTheirFirstCharacter",
     Game::VC,
     "~B~bold~B~ ~r1a~ ~1~",
     {},
     {},
     "1",
     "BBr1",
     {0, 7, 11, 17},
     false,
     false},
    {"ViceCityKeyName",
     Game::VC,
     "Press ~k~~PED_SPRINT~ now",
     {"PED_SPRINT"},
     {10},
     "",
     "k",
     {6},
     false,
     false},
    {"ViceCityKeyTagWithTextBeforeItsName", Game::VC, "~k~ then ~X~", {}, {}, "", "kX", {0, 9}, false, true},
    {"ViceCityEmptyKeyName", Game::VC, "~k~~~", {}, {}, "", "k", {0}, false, true},
    {"ViceCityKeyNameLeftOpen", Game::VC, "~k~~PED_FIRE", {"PED_FIRE"}, {4}, "", "k", {0}, true, false},
    {"ViceCityTagLeftOpen", Game::VC, "a ~1", {}, {}, "", "", {}, true, false},
    {"ViceCityEmptyTag", Game::VC, "a~~b", {}, {}, "", "~", {1}, false, false},
    {"LibertyCityStoriesKeyAfterABlank",
     Game::LCS,
     "~k~ ~PAD_X~ ~Y~",
     {"PAD_X"},
     {5},
     "",
     "kY",
     {0, 12},
     false,
     false},
    {"ViceCityTakesNoBlankBeforeTheName", Game::VC, "~k~ ~PAD_X~", {}, {}, "", "kP", {0, 4}, false, true},
    {"SanAndreasLettersInEitherCase",
     Game::SA,
     "~K~~GO_LEFT~ ~A~ ~z~",
     {"GO_LEFT"},
     {4},
     "a",
     "KAz",
     {0, 13, 17},
     false,
     false},
    {"SanAndreasLeftOpenAtTheEnd", Game::SA, "~n~ ~", {}, {}, "", "n", {0}, true, false},
};

INSTANTIATE_TEST_SUITE_P(Cases, AnalyseGameMarkupCase, testing::ValuesIn(GameFactsCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(AnalyseMarkup, GtaIIIReportsNoTagsOfItsOwn)
{
    // Mixes a tag GTA III shows as style, "~r~", with two it shows as text; neither kind is
    // listed.
    EXPECT_TRUE(AnalyseMarkup("~B~ ~z~ ~r~", Game::III).tagLetters.empty());
}

TEST(IsKnownKeyName, KnowsEachControllerActionExactly)
{
    // A set drops duplicates, so equal sizes prove that no name is listed twice.
    const std::set<std::string_view> distinct(KnownKeyNames.begin(), KnownKeyNames.end());
    EXPECT_EQ(distinct.size(), KnownKeyNames.size());
    for (std::string_view name : KnownKeyNames)
        EXPECT_TRUE(IsKnownKeyName(name)) << name;
    // Written out by hand, since the loop above would also pass with a name misspelt in the array
    // itself.
    EXPECT_TRUE(IsKnownKeyName("PED_1RST_PERSON_LOOK_DOWN"));
    EXPECT_TRUE(IsKnownKeyName("TAKE_SCREEN_SHOT"));
}

// The near misses are the empty name, small letters, a trailing blank, a missing last letter, "-"
// for "_", "FIRST" for "1RST", and a name in the form the render shows it.
TEST(IsKnownKeyName, RefusesNearMisses)
{
    for (std::string_view name : {"", "ped_sprint", "PED_SPRINT ", "PED_SPRIN", "PED-SPRINT",
                                  "PED_FIRSTPERSON_LOOK_LEFT", "Vehicle-Enter-Exit"})
        EXPECT_FALSE(IsKnownKeyName(name)) << name;
}

} // namespace
} // namespace lexivane
