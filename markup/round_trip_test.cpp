// Generated markup, one character a tag, rendered and captured back.

#include "markup/markup.h"
#include "testing/test_styled_runs.h"

#include <gtest/gtest.h>

#include <random>
#include <string_view>

namespace lexivane {
namespace {

// Each of these must have a colour in TagColors: a letter without one would be shown as text, and
// the generator would wrongly treat its tag as invisible.
constexpr std::string_view ColourLetters = "bghprwy";

// Builds a markup and, beside it, the same markup without its redundant colour tags: a tag is
// kept only where the colour of the next shown character changes.
class MarkupGenerator {
public:
    // The engine's sequence is fixed by the standard, so the seed in a failure message rebuilds
    // the same markup.
    explicit MarkupGenerator(unsigned seed) : random_(seed) {}

    void generate(int tokens)
    {
        for (int t = 0; t < tokens; ++t) {
            switch (pick(5)) {
            case 0: colourTag(); break;
            case 1: shown(pick(2) ? "~1~" : "~a~", false); break;
            case 2: keyTag(); break;
            case 3: shown(plainText(), false); break;
            case 4: shown(unknownTag(), false); break;
            }
        }
        // An open tag may only come last: with more markup after it, its "~" would pair with the
        // next one.
        if (pick(4) == 0)
            shown(openTag(), false);
    }

    std::string markup;
    std::string withoutRedundantTags;

private:
    // Gives 0 to n - 1; n must not be 0.
    unsigned pick(unsigned n) { return static_cast<unsigned>(random_() % n); }

    // Writes the tag to markup only. The expected text gets it from shown(), once something is
    // visible in that colour: "~r~~g~x" is expected back as "~g~x", and a colour tag at the very
    // end is not expected at all.
    void colourTag()
    {
        pending_ = ColourLetters[pick(ColourLetters.size())];
        markup += std::string("~") + pending_ + "~";
    }

    void shown(const std::string& text, bool isKey)
    {
        // Both start at 0 and pending_ is only ever set to a letter, so a difference means there
        // is a real colour to write.
        if (pending_ != current_) {
            withoutRedundantTags += std::string("~") + pending_ + "~";
            current_ = pending_;
        }
        markup += text;
        withoutRedundantTags += text;
        lastWasKey_ = isKey;
    }

    // Two key names with nothing shown between them would become one.
    void keyTag()
    {
        // A colour tag in between does not clear lastWasKey_, as it shows nothing; the text added
        // here does.
        if (lastWasKey_)
            shown(plainText(), false);
        std::string name;
        // At least one character, because an empty key name shows nothing and could not be
        // captured.
        const unsigned length = 1 + pick(12);
        for (unsigned i = 0; i < length; ++i)
            name += pick(5) == 0 ? '_' : static_cast<char>('A' + pick(26));
        shown("~k~~" + name + "~", true);
    }

    // Draws from 1 to 255, so never a zero byte, until the character is not excluded; the excluded
    // set must leave some character free.
    char anyCharBut(std::string_view excluded)
    {
        while (true) {
            const char c = static_cast<char>(1 + pick(255));
            if (excluded.find(c) == std::string_view::npos)
                return c;
        }
    }

    std::string plainText()
    {
        std::string text;
        const unsigned length = 1 + pick(8);
        // One draw in six picks a carriage return or a line feed on its own, so line breaks also
        // occur alone and in reverse order.
        for (unsigned i = 0; i < length; ++i)
            text += pick(6) == 0 ? "\r\n"[pick(2)] : anyCharBut("~");
        return text;
    }

    // Excludes all that would make a one-character style tag, and "~", which would close the tag
    // early.
    std::string unknownTag() { return std::string("~") + anyCharBut("~1akbghprwy") + "~"; }

    std::string openTag()
    {
        std::string text = "~";
        // Adds 0 to 3 characters, so the open tag may be a lone "~".
        for (unsigned i = pick(4); i > 0; --i)
            text += anyCharBut("~");
        return text;
    }

    std::mt19937 random_;
    // The letter of the last colour tag written to markup; current_ is the one last written to
    // withoutRedundantTags.
    char pending_ = 0; // 0: the default colour
    char current_ = 0;
    bool lastWasKey_ = false;
};

TEST(RoundTrip, CaptureGivesBackTheMarkupWithoutRedundantTags)
{
    for (unsigned seed = 1; seed <= 2000; ++seed) {
        MarkupGenerator generator(seed);
        // Sizes run from 0 to 39 steps, so the empty markup is covered too.
        generator.generate(static_cast<int>(seed % 40));
        const StyledText rendered = RenderMarkup(generator.markup);
        const CaptureResult captured = CaptureMarkup(rendered);
        ASSERT_FALSE(captured.invalid.has_value()) << "seed " << seed;
        ASSERT_EQ(captured.markup, generator.withoutRedundantTags)
            << "seed " << seed << ", markup " << generator.markup;
        // The dropped tags coloured nothing, so rendering the captured markup must give the same
        // characters and styles again.
        ASSERT_EQ(RenderMarkup(captured.markup), rendered) << "seed " << seed;
    }
}

TEST(RoundTrip, LongGeneratedTextsSurvive)
{
    for (unsigned seed = 1; seed <= 20; ++seed) {
        MarkupGenerator generator(seed);
        generator.generate(400);
        const StyledText rendered = RenderMarkup(generator.markup);
        // Fails if a change to the generator makes these texts too short to count as long.
        ASSERT_GT(rendered.size(), 511u);
        const CaptureResult captured = CaptureMarkup(rendered);
        ASSERT_EQ(captured.markup, generator.withoutRedundantTags) << "seed " << seed;
        ASSERT_EQ(RenderMarkup(captured.markup), rendered) << "seed " << seed;
    }
}

// Texts from the game's own files must come back unchanged when shown and applied untouched.
TEST(RoundTrip, UntouchedTextsComeBackUnchanged)
{
    // Each colour tag here changes the colour of some shown character; a redundant one would be
    // dropped by the capture and fail the comparison.
    for (std::string_view markup : {
             "~w~Miguel: ~y~Hey!",
             "Press ~k~~VEHICLE_ENTER_EXIT~~w~ pour entrer",
             "~g~Bonus ~1~~n~~W~Next line",
             "~G~Old green tag~N~",
             "Use ~k~~PED_FIREWEAPON~ then ~1~ and ~a~.",
             "Line one\r\nLine two\nand a ~ tilde",
             "~r~Red ~h~white ~b~blue ~p~pink",
         }) {
        const CaptureResult captured = CaptureMarkup(RenderMarkup(markup));
        EXPECT_EQ(captured.markup, markup);
    }
}

// Each later game's own texts, and each of them reading the others', come back unchanged: they
// keep even the tags GTA III's reading drops as redundant.
TEST(RoundTrip, UntouchedTextsOfTheLaterGamesComeBackUnchanged)
{
    for (const Game game : {Game::VC, Game::LCS, Game::SA}) {
        // Each game reads every text, so a key tag in another game's form is covered too: "~k~
        // ~PED_SPRINT~" is a key name to Liberty City Stories, and to the others two tags kept as
        // their characters. In "~r~~g~~b~~1~" colour tags that colour nothing must survive as
        // well.
        for (std::string_view markup : {
                 "~w~Miguel: ~y~Hey!",
                 "~B~Tommy~B~: ~f~~r~Wanted~f~ ~o~salmon ~q~~t~~x~",
                 "Press ~k~ ~PED_SPRINT~ to run.~n~~Y~Gold",
                 "~s~Press ~k~~PED_FIREWEAPON~ ~h~now~n~~z~Is that you? ~<~ ~>~",
                 "~r~~h~Mission failed!~N~~R~~H~~H~",
                 "~r~~g~~b~~1~ $~a~ ~",
             }) {
            const CaptureResult captured = CaptureMarkup(RenderMarkup(markup, game), game);
            EXPECT_FALSE(captured.invalid) << GameTitle(game) << " " << markup;
            EXPECT_EQ(captured.markup, markup) << GameTitle(game);
        }
    }
}

} // namespace
} // namespace lexivane
