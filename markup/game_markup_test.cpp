/*
 * Checks that markup rendered for a game and captured for the same game comes back unchanged,
 * first on chosen texts and then on generated ones. The other tests pin the styled text in
 * between: which characters are tokens, bold, underlined or coloured, and how the games differ in
 * that. A few change the styled text by hand before capturing it, to show what the capture takes
 * from the colour, the kept tag letter and the underline.
 */
#include "markup/markup.h"
#include "testing/test_styled_runs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <random>
#include <string_view>

namespace lexivane {
namespace {

// Packs red into the lowest byte, green into the next and blue above it: Rgb(255, 227, 79) is
// 0x4FE3FF. A part above 255 would spill into its neighbour.
constexpr Color Rgb(Color r, Color g, Color b)
{
    return r | g << 8 | b << 16;
}

struct GameText {
    Game game;
    const char* name;
    std::string markup;
};

// The game's title is printed too, since case names such as EveryColour repeat between games.
void PrintTo(const GameText& c, std::ostream* out)
{
    *out << GameTitle(c.game) << ": " << c.name;
}

class GameRoundTrip : public testing::TestWithParam<GameText> {};

TEST_P(GameRoundTrip, CaptureGivesBackTheText)
{
    const CaptureResult captured =
        CaptureMarkup(RenderMarkup(GetParam().markup, GetParam().game), GetParam().game);
    EXPECT_FALSE(captured.invalid);
    EXPECT_EQ(captured.markup, GetParam().markup);
}

// Some of these come back only because the styled text keeps more than colours. In
// SameColourOtherLetter "g" and "r" share a colour, so the second tag survives through its letter
// alone. In LineBreakBesideTypedOne the break shown behind "~n~" is a token that the capture
// drops, while the typed one is copied.
const GameText RoundTripCases[] = {
    {Game::VC, "EveryColour", "~b~b~g~g~h~h~o~o~p~p~q~q~r~r~t~t~w~w~x~x~y~y"},
    {Game::VC, "SameColourOtherLetter", "~g~pink ~r~still pink"},
    {Game::VC, "BoldPair", "Go ~B~now~B~ or never"},
    {Game::VC, "FlashPair", "~f~~r~Wanted~f~"},
    {Game::VC, "BoldThenColour", "~B~~r~x~B~"},
    {Game::VC, "BlackAndEmptyTags", "~l~x~~y"},
    {Game::VC, "NewLineTagHasNoEffect", "a~n~b"},
    {Game::VC, "UnknownLetters", "~s~~z~~Y~~m~x"},
    {Game::VC, "SpaceInsideTag", "~w ~x"},
    {Game::VC, "RepeatedColour", "~r~a~r~b"},
    {Game::VC, "ColourNothingShows", "~r~~g~x~y~"},
    {Game::VC, "PlaceholdersAndKey", "~1~ $~a~ ~k~~PED_SPRINT~ ~k~~~ ~k~~lower~ ~k~"},
    {Game::VC, "OpenTagAtTheEnd", "~r~Hi ~y"},
    {Game::VC, "TypedLineBreaks", "a\nb\r\nc"},
    {Game::VC, "KeyNamesSideBySide", "~k~~PED_SPRINT~~k~~GO_LEFT~"},
    {Game::VC, "ThreeColoursNothingShows", "~r~~g~~b~x"},
    {Game::VC, "ColourBackBeforeAnythingShows", "~r~a~g~~r~b"},
    {Game::VC, "ColourChainEndsTheText", "a~b~~y~~b~~y~"},
    {Game::LCS, "EveryColour", "~b~b~g~g~h~h~o~o~p~p~q~q~r~r~t~t~w~w~x~x~y~y~Y~Y"},
    {Game::LCS, "BoldAndFlash", "~B~bold~B~ ~f~flash~f~"},
    {Game::LCS, "LineBreaks", "One~n~Two~n~~n~Three~n~"},
    {Game::LCS, "LineBreakBesideTypedOne", "a~n~\nb"},
    {Game::LCS, "KeyReference", "Press ~k~ ~PED_SPRINT~ to run"},
    {Game::LCS, "KeyReferencesSideBySide", "~k~ ~PED_SPRINT~~k~ ~GO_LEFT~"},
    {Game::LCS, "KeyReferenceAtTheEnd", "~r~Use ~k~ ~VEHICLE_ENTER_EXIT~"},
    {Game::LCS, "KeyTagWithoutItsSpace", "~k~~PED_SPRINT~ ~k~  ~A~ ~k~ ~a b~ ~k~ ~"},
    {Game::LCS, "UnknownLetters", "~s~~z~~m~x"},
    {Game::SA, "EveryColour", "~b~b~g~g~h~h~l~l~p~p~r~r~s~s~w~w~y~y"},
    {Game::SA, "CapitalLetters", "~B~b~G~g~H~h~P~p~R~r~S~s~W~w~Y~y"},
    {Game::SA, "CapitalLIsNoColour", "~L~x"},
    {Game::SA, "SameColourOtherCase", "~r~red ~R~still red ~s~ ~w~"},
    {Game::SA, "Buttons", "~o~ ~q~ ~t~ ~x~ ~<~ ~>~ ~u~ ~d~ ~m~ ~j~ ~v~ ~a~ ~c~ ~k~"},
    {Game::SA, "CapitalButtons", "~O~~Q~~T~~X~~U~~D~~M~~J~~V~~C~"},
    {Game::SA, "Subtitle", "~z~Is that you?"},
    {Game::SA, "LineBreaks", "a~n~b~N~c"},
    {Game::SA, "ControlKeys", "Use ~k~~PED_FIREWEAPON~ or ~k~~VEHICLE_ENTER_EXIT~."},
    {Game::SA, "BoldAndFlashUnknown", "~B~x~f~y"},
    {Game::SA, "Brighter", "~h~a ~r~b~h~c~h~d~h~e"},
    {Game::SA, "BrighterCapital", "~b~a~H~b~h~c"},
    {Game::SA, "BrighterOnWhite", "~h~a~h~b~H~c"},
    {Game::SA, "BrighterRightAfterAColour", "~r~~h~x ~y~~h~~h~y"},
    {Game::SA, "BrighterThenBackToTheColour", "~g~a~h~b~g~c"},
    {Game::SA, "BrighterAfterColoursNothingShows", "~r~~g~~h~x~R~~r~~h~~H~y~h~~r~~h~"},
    {Game::SA, "SameColourOtherLetterBeforeBrighter", "~R~a~r~~h~b~s~~w~~h~c"},
};

// The cases go by number here: their names repeat between games, and GoogleTest wants unique test
// names.
INSTANTIATE_TEST_SUITE_P(Cases, GameRoundTrip, testing::ValuesIn(RoundTripCases));

// Texts drawn from the characters tags are made of, in every order, come back as they were.
TEST(GameMarkup, GeneratedTextsComeBackUnchanged)
{
    // Four of the 27 characters are "~", so that tags open and close often even in short texts.
    constexpr std::string_view Alphabet = "~~~~rgRsBfnNkKlLzYo1a_A \nhH";
    // The fixed seed and the plain remainder below give the same texts on each run and platform:
    // the standard fixes this engine's sequence, but not the results of its distributions.
    std::mt19937 random(7);
    for (const Game game : {Game::VC, Game::LCS, Game::SA}) {
        for (int round = 0; round < 3000; ++round) {
            std::string markup;
            const std::size_t length = random() % 24;
            for (std::size_t i = 0; i < length; ++i)
                markup += Alphabet[random() % Alphabet.size()];
            const CaptureResult captured = CaptureMarkup(RenderMarkup(markup, game), game);
            ASSERT_FALSE(captured.invalid) << GameTitle(game) << " " << markup;
            ASSERT_EQ(captured.markup, markup) << GameTitle(game);
        }
    }
}

// The characters of a tag shown as a token, in order.
std::string Tokens(const StyledText& styled)
{
    std::string tokens;
    for (const StyledChar& ch : styled)
        if (ch.token)
            tokens += ch.ch;
    return tokens;
}

TEST(GameMarkup, ViceCityBoldTagsShowTheirTextBold)
{
    const StyledText styled = RenderMarkup("a~B~bc~B~d", Game::VC);
    // Tokens are left out, so the test does not settle whether the tags' own characters are bold.
    std::string bold;
    for (const StyledChar& ch : styled)
        if (ch.bold && !ch.token)
            bold += ch.ch;
    EXPECT_EQ(bold, "bc");
    EXPECT_EQ(Tokens(styled), "~B~~B~");
    // GTA III and San Andreas know no bold.
    for (const Game game : {Game::III, Game::SA})
        for (const StyledChar& ch : RenderMarkup("a~B~bc~B~d", game))
            EXPECT_FALSE(ch.bold) << GameTitle(game);
}

TEST(GameMarkup, FlashTagIsAVisibleToken)
{
    EXPECT_EQ(Tokens(RenderMarkup("~f~Run~f~", Game::LCS)), "~f~~f~");
}

TEST(GameMarkup, NewLineTagBreaksTheLineInLibertyCityStoriesAndSanAndreas)
{
    for (const Game game : {Game::LCS, Game::SA}) {
        const StyledText styled = RenderMarkup("a~n~b", game);
        // The "a", the three characters of the tag, the break and the "b": the break stands at
        // index 4, and the size must hold before it is read.
        ASSERT_EQ(styled.size(), 6u) << GameTitle(game);
        EXPECT_EQ(styled[4].ch, '\n');
        EXPECT_TRUE(styled[4].token);
    }
    EXPECT_EQ(RenderMarkup("a~n~b", Game::VC).size(), 5u);
}

TEST(GameMarkup, ButtonsAndSubtitleAreTokensInSanAndreas)
{
    const std::string markup = "~o~~q~~t~~x~~<~~>~~u~~d~~m~~j~~v~~c~~z~";
    EXPECT_EQ(Tokens(RenderMarkup(markup, Game::SA)), markup);
}

TEST(GameMarkup, ColourTagsShowTheGamesColours)
{
    const struct {
        Game game;
        const char* markup;
        Color color;
    } cases[] = {
        {Game::VC, "~y~x", Rgb(255, 227, 79)},  {Game::VC, "~o~x", Rgb(229, 125, 126)},
        {Game::VC, "~b~x", Rgb(27, 89, 130)},   {Game::LCS, "~r~x", Rgb(174, 0, 0)},
        {Game::LCS, "~Y~x", Rgb(255, 227, 79)}, {Game::LCS, "~w~x", Rgb(225, 225, 225)},
        {Game::SA, "~R~x", Rgb(180, 25, 29)},   {Game::SA, "~s~x", Rgb(225, 225, 225)},
        {Game::SA, "~g~x", Rgb(54, 104, 44)},   {Game::III, "~r~x", Red},
    };
    for (const auto& c : cases) {
        const StyledText styled = RenderMarkup(c.markup, c.game);
        // A colour tag with text behind it leaves no characters of its own; only the x remains,
        // carrying the colour.
        ASSERT_EQ(styled.size(), 1u) << c.markup;
        EXPECT_EQ(styled[0].color, c.color) << GameTitle(c.game) << " " << c.markup;
        EXPECT_FALSE(styled[0].token);
    }
}

// San Andreas's "~h~" draws the colour before it half again as bright, each time it stands.
TEST(GameMarkup, SanAndreasBrighterTagBrightensTheColourBeforeIt)
{
    // The expected parts are 1.5 times the old ones, rounded down and capped at 255: red (180, 25,
    // 29) becomes (255, 37, 43), as 270 is capped. A second tag starts from the brightened colour:
    // blue goes from (75, 90, 190) to (112, 135, 255).
    const struct {
        const char* markup;
        Color color; // of the last character
    } cases[] = {
        {"~h~x", Rgb(255, 255, 255)},       {"~r~a~h~x", Rgb(255, 37, 43)},
        {"~b~a~H~x", Rgb(75, 90, 190)},     {"~b~a~h~b~h~x", Rgb(112, 135, 255)},
        {"~g~a~h~b~g~x", Rgb(54, 104, 44)}, {"~r~~h~x", Rgb(255, 37, 43)},
        {"~r~~g~~h~x", Rgb(81, 156, 66)},
    };
    for (const auto& c : cases) {
        const StyledText styled = RenderMarkup(c.markup, Game::SA);
        ASSERT_FALSE(styled.empty()) << c.markup;
        EXPECT_EQ(styled.back().color, c.color) << c.markup;
        EXPECT_FALSE(styled.back().token) << c.markup;
    }
    // The colour tag nothing but the brighter tag shows stands as a token in its own colour.
    const StyledText afterRed = RenderMarkup("~r~~h~x", Game::SA);
    // No text shows the plain red, so the tag's own characters carry it. The capture copies these
    // three without adding another "~r~", then finds the x in the brightened red and writes "~h~"
    // for it.
    EXPECT_EQ(Tokens(afterRed), "~r~");
    EXPECT_EQ(afterRed.front().color, Rgb(180, 25, 29));
    // The other games draw "~h~" in a colour of its own.
    EXPECT_EQ(RenderMarkup("~r~a~h~x", Game::VC).back().color, Rgb(225, 225, 225));
    EXPECT_EQ(RenderMarkup("~r~a~h~x", Game::LCS).back().color, Rgb(255, 255, 255));
}

// The characters shown underlined as a key name, and those shown as a token.
std::string Underlined(const StyledText& styled)
{
    std::string underlined;
    for (const StyledChar& ch : styled)
        if (ch.underline)
            underlined += ch.ch;
    return underlined;
}

TEST(GameMarkup, KeyNamesAsEachGameReadsThem)
{
    // Liberty City Stories wants a blank between key tag and name, Vice City wants none. In the
    // wrong form nothing is underlined and both tags are tokens; the blank between them is not
    // one, so `tokens` lacks it.
    const struct {
        Game game;
        const char* markup;
        const char* underlined;
        const char* tokens;
    } cases[] = {
        {Game::LCS, "Press ~k~ ~PED_SPRINT~!", "Ped-Sprint", ""},
        {Game::LCS, "Press ~k~~PED_SPRINT~!", "", "~k~~PED_SPRINT~"},
        {Game::VC, "Press ~k~~PED_SPRINT~!", "Ped-Sprint", ""},
        {Game::VC, "Press ~k~ ~PED_SPRINT~!", "", "~k~~PED_SPRINT~"},
        {Game::SA, "Press ~k~~PED_SPRINT~!", "Ped-Sprint", ""},
    };
    for (const auto& c : cases) {
        const StyledText styled = RenderMarkup(c.markup, c.game);
        EXPECT_EQ(Underlined(styled), c.underlined) << GameTitle(c.game) << " " << c.markup;
        EXPECT_EQ(Tokens(styled), c.tokens) << GameTitle(c.game) << " " << c.markup;
    }
}

TEST(GameMarkup, KeyNameTypedIsWrittenAsTheGameReadsIt)
{
    // No key tag is rendered here; underlining alone makes the name. The capture supplies the
    // capitals and the form of the tag for the game it is given.
    StyledText styled = RenderMarkup("Run", Game::VC);
    for (StyledChar& ch : styled)
        ch.underline = true;
    EXPECT_EQ(CaptureMarkup(styled, Game::LCS).markup, "~k~ ~RUN~");
    EXPECT_EQ(CaptureMarkup(styled, Game::VC).markup, "~k~~RUN~");
    EXPECT_EQ(CaptureMarkup(styled, Game::SA).markup, "~k~~RUN~");
}

TEST(GameMarkup, KeyNameAtGivesTheWholeNameAsTheCaptureWritesIt)
{
    // "Run ~k~ ~PED_SPRINT~!" shows "Run Ped-Sprint!"; the name stands at 4 to 13.
    const StyledText styled = RenderMarkup("Run ~k~ ~PED_SPRINT~!", Game::LCS);
    // 3 is the blank before the name, 14 the exclamation mark, and 99 lies past the end, which
    // KeyNameAt answers with none.
    const struct {
        std::size_t at;
        std::optional<std::string> name;
    } cases[] = {
        {3, std::nullopt},  {4, "PED_SPRINT"},  {7, "PED_SPRINT"},
        {13, "PED_SPRINT"}, {14, std::nullopt}, {99, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(KeyNameAt(styled, c.at), c.name) << c.at;
    // Italic as well is no key name: the capture writes it as neither.
    StyledText both = styled;
    both[4].italic = true;
    EXPECT_EQ(KeyNameAt(both, 4), std::nullopt);
    // The walk back from 5 stops at 4, which no longer counts as part of the name.
    EXPECT_EQ(KeyNameAt(both, 5), "ED_SPRINT");
}

TEST(GameMarkup, TagColoursPerGame)
{
    EXPECT_EQ(&TagColorsOf(Game::III), &TagColors);
    EXPECT_EQ(TagColorsOf(Game::VC)['g'], TagColorsOf(Game::VC)['r']);
    EXPECT_EQ(TagColorsOf(Game::SA)['Y'], TagColorsOf(Game::SA)['y']);
    // 0 marks a letter without a colour; the capture's search through the alphabet passes over it.
    EXPECT_EQ(TagColorsOf(Game::SA)['L'], 0u);
    EXPECT_EQ(TagColorsOf(Game::LCS)['s'], 0u);
    EXPECT_NE(TagColorsOf(Game::VC)['x'], 0u);
    EXPECT_EQ(TagColorsOf(Game::SA)['x'], 0u);
}

TEST(GameMarkup, RecolouredTextTakesTheFirstLetterOfItsColour)
{
    StyledText styled = RenderMarkup("x", Game::VC);
    // The x was shown with no letter of this colour, so the capture searches a to z and meets "g"
    // before "r", which has the same colour.
    styled[0].color = TagColorsOf(Game::VC)['r'];
    EXPECT_EQ(CaptureMarkup(styled, Game::VC).markup, "~g~x");
    styled[0].color = TagColorsOf(Game::VC)['y'];
    // A kept letter counts only while its colour matches: "r" does not fit the new colour, so the
    // search decides.
    styled[0].tag = 'r';
    EXPECT_EQ(CaptureMarkup(styled, Game::VC).markup, "~y~x");
}

TEST(GameMarkup, GtaThreeReadsAsBefore)
{
    // The second call takes the default game, so the comparison fails if that default moves to a
    // game that reads one of these texts differently.
    for (const char* markup : {"~r~a~n~b", "~B~x~f~", "~rg~x", "~k~~PED_SPRINT~"})
        EXPECT_EQ(RenderMarkup(markup, Game::III), RenderMarkup(markup)) << markup;
}

} // namespace
} // namespace lexivane
