/*
 * Runs CaptureMarkup over styled runs built by hand and compares the markup, or the reported word
 * and its position, with the expected one. One table holds text that captures, the other italic
 * words that are refused. No game is passed, so the cases follow the default, GTA III.
 */
#include "markup/markup.h"
#include "testing/test_styled_runs.h"

#include <gtest/gtest.h>

#include <cstring>

namespace lexivane {
namespace {

struct CaptureCase {
    const char* name;
    std::vector<StyledRun> styled;
    std::string expected;
};

// GoogleTest finds this by argument-dependent lookup and prints a case by its name, so it must
// stay in the namespace of the type.
void PrintTo(const CaptureCase& c, std::ostream* out)
{
    *out << c.name;
}

class CaptureMarkupCase : public testing::TestWithParam<CaptureCase> {};

TEST_P(CaptureMarkupCase, WritesTheMarkup)
{
    const CaptureResult result = CaptureMarkup(Styled(GetParam().styled));
    // A refused capture returns empty markup, so the test stops here; the message is evaluated
    // only on failure, when `invalid` is set.
    ASSERT_FALSE(result.invalid.has_value()) << result.invalid->found;
    EXPECT_EQ(result.markup, GetParam().expected);
}

// Colour changes inside a key name wait until it closes: in AdjacentKeyRunsBecomeOne the green of
// "Cd" is written by the end pass, hence the trailing "~g~". A colour without a letter still
// counts as the previous one, so the red after 0x123456 gets its tag again.
const CaptureCase CaptureCases[] = {
    {"Empty", {}, ""},
    {"DefaultTextGetsNoTag", {Plain("Hello")}, "Hello"},
    {"RedText", {Plain("Hello", Red)}, "~r~Hello"},
    {"RedPlaceholder", {Italic("[Zahl]", Red)}, "~r~~1~"},
    {"TwoPlaceholders", {Italic("[Zahl][Text]")}, "~1~~a~"},
    {"KeyNameBetweenText",
     {Plain("Press "), Key("Vehicle-Enter-Exit"), Plain(" now")},
     "Press ~k~~VEHICLE_ENTER_EXIT~ now"},
    {"GreyIsWrittenAsGrey", {Plain("Hi", Grey)}, "~w~Hi"},
    {"RedundantColourDisappears", {Plain("ab", Red), Plain("cd", Red)}, "~r~abcd"},
    {"BackToDefaultWritesNoTag", {Plain("a"), Plain("b", Red), Plain("c")}, "a~r~bc"},
    {"ColourWithoutLetterBecomesPrevColor",
     {Plain("a", Red), Plain("b", 0x123456), Plain("c", Red)},
     "~r~ab~r~c"},
    {"BlackWritesNoTags", {Plain("a", Red), Plain("b", Black), Plain("c", Black)}, "~r~abc"},
    {"KeyNameTakesItsFirstColour", {Key("A", Red), Key("b", Green), Plain(" x", Red)}, "~r~~k~~AB~ x"},
    {"ColourBehindAKeyNameIsKept", {Key("X"), Plain(" pour", Grey)}, "~k~~X~~w~ pour"},
    {"AdjacentKeyRunsBecomeOne", {Key("Ab", Red), Key("Cd", Green)}, "~r~~k~~ABCD~~g~"},
    {"KeyNameAtTheEndIsClosed", {Plain("Press "), Key("Ped-Fireweapon")}, "Press ~k~~PED_FIREWEAPON~"},
    {"KeyNameKeepsOtherCharacters", {Key("\xE4 b-c")}, "~k~~\xE4 B_C~"},
    {"ItalicBlankIsPlainAndClosesKey", {Key("A"), Italic(" ")}, "~k~~A~ "},
    {"PlaceholderBehindAKeyName", {Key("A"), Italic("[Zahl]")}, "~k~~A~~1~"},
    {"PlaceholderInAnyCase", {Italic("[zahl]"), Italic("[tExT]")}, "~1~~a~"},
    {"OnlyThePlaceholdersFirstCharNeedsStyle",
     {Italic("["), Plain("Text]", Red), Plain("x", Red)},
     "~a~~r~x"},
    {"ItalicAndUnderlinedIsPlain", {{"ab", DefaultColor, true, true}}, "ab"},
    {"TypedTildeCopied", {Plain("a~r~b")}, "a~r~b"},
    {"LineBreaksCopied", {Plain("a\r\n"), Italic("\n"), Plain("b")}, "a\r\n\nb"},
};

// The case names become part of the test names, so they must be unique within the table and hold
// no blanks or punctuation.
INSTANTIATE_TEST_SUITE_P(Cases, CaptureMarkupCase, testing::ValuesIn(CaptureCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct InvalidCase {
    const char* name;
    std::vector<StyledRun> styled;
    std::string found;
    // Counts styled characters, not markup: ChangedPlaceholder gives 1 although "~r~x" has been
    // written by then.
    std::size_t position;
};

void PrintTo(const InvalidCase& c, std::ostream* out)
{
    *out << c.name;
}

class InvalidPlaceholderCase : public testing::TestWithParam<InvalidCase> {};

TEST_P(InvalidPlaceholderCase, ReportsWordAndPosition)
{
    const CaptureResult result = CaptureMarkup(Styled(GetParam().styled));
    ASSERT_TRUE(result.invalid.has_value());
    EXPECT_EQ(result.invalid->found, GetParam().found);
    EXPECT_EQ(result.invalid->position, GetParam().position);
}

const InvalidCase InvalidCases[] = {
    {"ShortWordAtTheEnd", {Plain("ab"), Italic("Zahl")}, "Zahl", 2},
    {"ChangedPlaceholder", {Plain("x", Red), Italic("[Zahx]"), Plain("y")}, "[Zahx]", 1},
    {"LongWordTakesSixCharacters", {Italic("[Zahlen]")}, "[Zahle", 0},
    {"SecondPlaceholderWrong", {Italic("[Text]"), Plain(" "), Italic("[Txet]")}, "[Txet]", 7},
};

INSTANTIATE_TEST_SUITE_P(Cases, InvalidPlaceholderCase, testing::ValuesIn(InvalidCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(InvalidPlaceholderMessage, IsTheGermanSentenceInUtf8)
{
    // The bytes of the umlaut are spelled out, so the check does not depend on this file's own
    // encoding.
    EXPECT_STREQ(InvalidPlaceholderMessage, "Ung\xC3\xBCltiger Platzhalter! Muss [Zahl] oder [Text] sein.");
}

TEST(CaptureMarkup, LongTextIsCapturedInFull)
{
    std::string expected;
    std::vector<StyledRun> runs;
    // The colours alternate, so each round opens with a tag, and the key name shares its round's
    // colour. A round shows 10 characters and writes 18: the 3600 in all outgrow the 2500 reserved
    // up front.
    for (int i = 0; i < 200; ++i) {
        runs.push_back(Plain("abc", i % 2 ? Red : Green));
        runs.push_back(Key("Go-Left", i % 2 ? Red : Green));
        expected += i % 2 ? "~r~abc~k~~GO_LEFT~" : "~g~abc~k~~GO_LEFT~";
    }
    EXPECT_EQ(CaptureMarkup(Styled(runs)).markup, expected);
}

} // namespace
} // namespace lexivane
