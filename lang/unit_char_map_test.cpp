/*
 * Checks the maps between units and characters in both directions: fixed examples for each game's
 * built-in map, a round trip over the units below 0x200, and a user's map file written to a
 * temporary folder and loaded. Two helpers turn the optional results into plain ints, so that one
 * table column can hold a character or its absence. Each test builds its own maps, so none depends
 * on another.
 */
#include "lang/unit_char_map.h"

#include "testing/test_temp_dir.h"

#include <gtest/gtest.h>

#include <fstream>

namespace lexivane {
namespace {

constexpr int NoChar = -1;

int Display(const UnitCharMap& map, char16_t unit)
{
    const auto d = map.display(unit);
    // The unsigned char widens to int here, so ü stays 252 and cannot meet NoChar.
    return d ? *d : NoChar;
}

int Unit(const UnitCharMap& map, unsigned char display)
{
    const auto u = map.unit(display);
    return u ? *u : NoChar;
}

TEST(UnitCharMap, EachGameDrawsItsOwnLettersAtItsUnits)
{
    const struct {
        Game game;
        char16_t unit;
        int display; // Windows-1252, or NoChar
    } cases[] = {
        {Game::VC, u'A', 'A'},     {Game::VC, 0x80, 0xC0}, // À
        {Game::VC, 0x96, 0xDF},                            // ß
        {Game::VC, 0xAC, 0xFC},                            // ü
        {Game::VC, 0xAD, 0xD1},                            // Ñ
        {Game::VC, u'^', 0xA1},                            // ¡ at ^
        {Game::VC, 0xB0, NoChar},                          // III's ¡, drawn as nothing in VC
        {Game::VC, 0xB1, 0xB4},                            // ´
        {Game::VC, 0xB2, NoChar},  {Game::VC, 0x410, NoChar}, {Game::III, 0xB0, 0xA1},
        {Game::III, u'^', '^'},    {Game::SA, u'^', 0xA1},    {Game::LCS, 0xA9, 0xE9}, // é
        {Game::LCS, 0xB6, 0xF6},                                                       // ö
        {Game::LCS, 0x9F, 0xDF},                                                       // ß
        {Game::LCS, 0xBC, 0xFC},                                                       // ü
        {Game::LCS, 0x91, 0xD1},                                                       // Ñ
        {Game::LCS, 0xB1, 0xF1},                                                       // ñ
        {Game::LCS, 0xBF, 0xFF},                                                       // ÿ
        {Game::LCS, 0xCF, 0xA1},                                                       // ¡
        {Game::LCS, 0xDE, 0xBF},                                                       // ¿
        {Game::LCS, 0xC7, 0x92},                                                       // ’
        {Game::LCS, 0xCB, 0x99},                                                       // ™
        {Game::LCS, 0xD7, 0xA9},                                                       // ©
        {Game::LCS, 0xD8, 0xBA},                                                       // º
        {Game::LCS, 0xDA, 0xAE},                                                       // ®
        {Game::LCS, 0xDB, 0xB0},                                                       // °
        {Game::LCS, 0xE0, NoChar},                                                     // a button glyph
        {Game::LCS, u'^', '^'},    {Game::LCS, 0, NoChar},
    };
    for (const auto& c : cases) {
        const UnitCharMap map = UnitCharMap::BuiltIn(c.game);
        EXPECT_EQ(Display(map, c.unit), c.display) << static_cast<int>(c.game) << " unit " << int{c.unit};
        // A row without a character has no way back to check: NoChar cast to a byte is 0xFF, which
        // is ÿ in LCS and would answer with unit 0xBF.
        if (c.display != NoChar) {
            EXPECT_EQ(Unit(map, static_cast<unsigned char>(c.display)), c.unit) << static_cast<int>(c.game);
        }
    }
    // Vice City has no unit for '^' itself: it draws ¡ there.
    EXPECT_EQ(Unit(UnitCharMap::BuiltIn(Game::VC), '^'), NoChar);
    EXPECT_EQ(Unit(UnitCharMap::BuiltIn(Game::VC), 0xE3), NoChar); // ã has no code
}

TEST(UnitCharMap, EveryNamedUnitComesBackThroughItsCharacter)
{
    for (const Game game : {Game::III, Game::VC, Game::LCS, Game::SA}) {
        const UnitCharMap map = UnitCharMap::BuiltIn(game);
        int named = 0;
        // Runs past 0xFF so that units beyond the arrays are asked for too; they and unit 0 give
        // no character.
        for (char16_t u = 0; u < 0x200; ++u) {
            if (const auto d = map.display(u)) {
                ++named;
                EXPECT_EQ(map.unit(*d), u);
            }
        }
        // The round trip skips unnamed units, so a map that lost its letters would pass it. III
        // names 127 ASCII units and 50 letters, VC and SA one fewer, LCS 199.
        EXPECT_GT(named, 127 + 40);
    }
}

TEST(UnitCharMap, AUserMapFileReplacesTheGamesMap)
{
    testing::TempDir dir;
    const auto path = dir.path() / "char.txt";
    // Display 0xC0 (À) at unit 0x80, display 0xE0 at unit 0x80 later: the later pair wins.
    std::ofstream(path, std::ios::binary) << "192 128 first\r\n193 129 second\r\n224 128 later\r\n";
    // The unnamed stream above is destroyed with its statement, so the file is complete before it
    // is loaded.
    const UnitCharMap map = LoadUnitCharMap(path);
    EXPECT_EQ(Display(map, 0x80), 0xE0);
    EXPECT_EQ(Display(map, 0x81), 0xC1);
    // No pair names 'A', so it keeps standing for itself.
    EXPECT_EQ(Display(map, u'A'), 'A');
    // 0xC0 was sent to 0x80 and 0x80 now shows another: it has no unit, and 0xC1's own unit none.
    EXPECT_EQ(Unit(map, 0xC0), NoChar);
    // Unit 0xC1 still points at display 0xC1, but that display now leads to 0x81; the sides
    // disagree, so the unit stays unnamed.
    EXPECT_EQ(Display(map, 0xC1), NoChar);
    EXPECT_EQ(Display(map, 0x410), NoChar);
}

} // namespace
} // namespace lexivane
