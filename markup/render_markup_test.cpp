/*
 * Checks RenderMarkup, called without a game, against text written as runs of one style each,
 * which Styled turns into the styled text to compare with. The table covers colours, placeholders,
 * key names and tags left open; a longer text repeats the common ones. The last tests pin the
 * colour table the scanner relies on and the colour in which default text is shown.
 */
#include "markup/markup.h"
#include "testing/test_styled_runs.h"

#include <gtest/gtest.h>

namespace lexivane {
namespace {

struct RenderCase {
    const char* name;
    std::string markup;
    // An empty list stands for a text that shows nothing.
    std::vector<StyledRun> expected;
};

void PrintTo(const RenderCase& c, std::ostream* out)
{
    *out << c.name;
}

class RenderMarkupCase : public testing::TestWithParam<RenderCase> {};

TEST_P(RenderMarkupCase, ShowsTheStyledText)
{
    EXPECT_EQ(RenderMarkup(GetParam().markup), Styled(GetParam().expected));
}

// "~kr~~AB~x" ends its first tag in "r", so no key name is announced: "~AB~" is an unknown tag,
// shown as text in red. Capitals in a key name turn small except after "~", "_", "-" or a blank,
// and small letters are never raised: "a_b-cD dE" shows as "a-b-cd de". A line break does not
// start a new word, so the "B" after it turns small.
const RenderCase RenderCases[] = {
    {"Empty", "", {}},
    {"PlainTextInDefaultColour", "Hello, world.", {Plain("Hello, world.")}},
    {"GreyTagIsNotTheDefault", "~w~Hi", {Plain("Hi", Grey)}},
    {"ColourLastsUntilTheNextColour", "a~r~bc~g~d", {Plain("a"), Plain("bc", Red), Plain("d", Green)}},
    {"UnknownTagShownAsText", "a~n~b", {Plain("a~n~b")}},
    {"CapitalTagShownInColourInForce", "~r~a~W~b", {Plain("a~W~b", Red)}},
    {"CapitalKAnnouncesNoKeyName", "~K~~X~", {Plain("~K~~X~")}},
    {"DigitOtherThanOneShownAsText", "~2~x", {Plain("~2~x")}},
    {"UnknownCharacterSpoilsTheWholeTag", "~rn1~x", {Plain("~rn1~x")}},
    {"SeveralColourLettersLastWins", "~rg~x", {Plain("x", Green)}},
    {"PlaceholderInColourInForce", "~r1~", {Italic("[Zahl]", Red)}},
    {"TwoPlaceholdersInOneTag", "~1a~", {Italic("[Zahl][Text]")}},
    {"PlaceholderKeepsTheColour", "~y~~1~x", {Italic("[Zahl]", 0x00FFFF), Plain("x", 0x00FFFF)}},
    {"ColourThenKAnnouncesKeyName", "~rk~~AB~", {Key("Ab", Red)}},
    {"KThenColourAnnouncesNone", "~kr~~AB~x", {Plain("~AB~x", Red)}},
    {"PlainTextBeforeTheKeyName", "~k~ x ~PED_SPRINT~", {Plain(" x "), Key("Ped-Sprint")}},
    {"KeyNameWords",
     "Press ~k~~VEHICLE_ENTER_EXIT~ now",
     {Plain("Press "), Key("Vehicle-Enter-Exit"), Plain(" now")}},
    {"KeyNameCaseRules", "~k~~a_b-cD dE~", {Key("a-b-cd de")}},
    {"KeyNameLowersOnlyAsciiCapitals", "~k~~X\xC4Y~", {Key("X\xC4y")}},
    {"KeyNameInColourInForce", "~g~~k~~AB~", {Key("Ab", Green)}},
    {"EmptyTagShowsNothing", "a~~b", {Plain("ab")}},
    {"EmptyTagAnnouncesNoKeyName", "~~~AB~", {Plain("~AB~")}},
    {"EmptyKeyName", "~k~~~x", {Plain("x")}},
    {"TagLeftOpenShownAsText", "ab~r1", {Plain("ab~r1")}},
    {"TagLeftOpenInColourInForce", "~r~ab~g", {Plain("ab~g", Red)}},
    {"KeyNameLeftOpenRunsToTheEnd", "~k~~VEHICLE_ENTER", {Key("Vehicle-Enter")}},
    {"KeyTagAtTheEndShowsNothing", "x~k~", {Plain("x")}},
    {"LineBreaksAsTheyAre", "a\r\nb\n", {Plain("a\r\nb\n")}},
    {"LineBreakInsideAKeyName", "~k~~A\nB~", {Key("A\nb")}},
};

INSTANTIATE_TEST_SUITE_P(Cases, RenderMarkupCase, testing::ValuesIn(RenderCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RenderMarkup, LongTextIsRenderedInFull)
{
    std::string markup;
    std::vector<StyledRun> expected;
    // Each round goes from red to green, so the next one has to set red again.
    for (int i = 0; i < 100; ++i) {
        markup += "~r~abc~1~~g~de";
        expected.push_back(Plain("abc", Red));
        expected.push_back(Italic("[Zahl]", Red));
        expected.push_back(Plain("de", Green));
    }
    const StyledText styled = RenderMarkup(markup);
    // Each round shows 3 + 6 + 2 = 11 characters, "abc", "[Zahl]" and "de"; its three tags add
    // none of their own.
    ASSERT_EQ(styled.size(), 1100u);
    EXPECT_EQ(styled, Styled(expected));
}

// The letters and colours match by index, with red in the lowest byte: "r" is 0x0000FF. Zero is
// how IsStyleTag recognises a character that is no colour letter, so no tag's colour can be black.
TEST(TagColors, SevenLettersHaveColoursAllElseBlack)
{
    const std::string letters = "bghprwy";
    const Color colours[] = {0xFF0000, 0x008000, 0xFFFFFF, 0xFF00FF, 0x0000FF, 0xC0C0C0, 0x00FFFF};
    // Runs over all 256 codes because the scanner indexes the table with whatever byte a tag
    // holds.
    for (int code = 0; code < 256; ++code) {
        const auto at = letters.find(static_cast<char>(code));
        const Color expected = at == std::string::npos ? 0 : colours[at];
        EXPECT_EQ(TagColors[code], expected) << "code " << code;
    }
}

TEST(ShownColor, DefaultIsShownGrey)
{
    EXPECT_EQ(ShownColor(DefaultColor), Grey);
    EXPECT_EQ(ShownColor(Red), Red);
    // The two must differ although they look alike, or a capture could not tell "~w~Hi" from "Hi".
    EXPECT_NE(DefaultColor, Grey);
}

} // namespace
} // namespace lexivane
