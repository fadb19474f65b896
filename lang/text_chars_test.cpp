#include "lang/text_chars.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace lexivane {
namespace {

TData Entry(const std::string& text)
{
    return {"KEY", text, {}};
}

TEST(TextCharsTest, EachGameShowsAndStoresItsOwnLetters)
{
    struct Case {
        Game game;
        std::string stored; // a byte a unit
        std::string shown;  // Windows-1252
    };
    const std::vector<Case> cases = {
        {Game::VC, "gr\xAC\xDF", "gr\xFC\xDF"},  // ü at 0xAC; ß 0xDF has no unit in VC: shown as its byte
        {Game::VC, "^Hola!", "\xA1Hola!"},       // VC draws ¡ at '^'
        {Game::LCS, "gr\xBC\x9F", "gr\xFC\xDF"}, // Latin-1 moved down by 0x40
        {Game::LCS, "\xCFHola!", "\xA1Hola!"},   {Game::LCS, "~r~x", "~r~x"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        const TextChars chars(c.game);
        EXPECT_EQ(chars.display(Entry(c.stored)), c.shown);
    }
    EXPECT_EQ(TextChars(Game::VC).stored("gr\xFC\xDF\xA1"), "gr\xAC\x96^");
    EXPECT_EQ(TextChars(Game::LCS).stored("gr\xFC\xDF\xA1"), "gr\xBC\x9F\xCF");
}

TEST(TextCharsTest, ALetterTheGameCannotDrawIsNotStored)
{
    struct Case {
        Game game;
        std::string shown;
        std::size_t unstorable;
    };
    const std::vector<Case> cases = {
        {Game::VC, "ok \xFC", std::string::npos},
        {Game::VC, "ok \xC3", 3},                  // Ã: no unit in Vice City
        {Game::LCS, "ok \xC3", std::string::npos}, // 0x83 in LCS
        {Game::LCS, "ok \x80", 3},                 // €: none
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        EXPECT_EQ(TextChars(c.game).firstUnstorable(c.shown), c.unstorable);
    }
}

TEST(TextCharsTest, ATextWithAUnitOutsideTheMapIsKeptAsRead)
{
    struct Case {
        Game game;
        TData entry;
        bool kept;
    };
    const std::vector<Case> cases = {
        {Game::VC, {"K", "plain \xAC", {}}, false},
        {Game::VC, {"K", "above \xC0", {}}, true}, // Vice City draws nothing above 0xBB
        {Game::LCS, {"K", "button \xE0", {}}, true},
        {Game::LCS, {"K", "\xCF", {}}, false},
        {Game::VC, {"K", "\x1A", u"\u0411"}, true},
        {Game::III, {"K", "\x1A", u"\u0411"}, true},
        {Game::III, {"K", "above \xC0", {}}, false}, // every byte shows through char.txt
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry.Text);
        EXPECT_EQ(TextChars(c.game).keptAsRead(c.entry), c.kept);
    }
}

TEST(TextCharsTest, AUsersMapReplacesTheGamesMap)
{
    CharMapTable pairs{};
    pairs[0] = {0xE4, 0xB0}; // a fan font's ä at 0xB0
    const TextChars chars(UnitCharMap::FromPairs(pairs));
    // 0xAC is Vice City's ü; the user's map leaves it standing for itself.
    EXPECT_EQ(chars.display(Entry("\xB0\xAC^")), "\xE4\xAC^");
    EXPECT_EQ(chars.stored("\xE4\xFC"), "\xB0\xFC");
    EXPECT_EQ(chars.firstUnstorable("ok \xE4"), std::string::npos);
    // ° has no unit left: the user's map gave its byte to ä.
    EXPECT_EQ(chars.firstUnstorable("ok \xB0"), 3u);
    EXPECT_EQ(chars.capitalDisplayTable()[0xB0], '\xE4');
}

} // namespace
} // namespace lexivane
