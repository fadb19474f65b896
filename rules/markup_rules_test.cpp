#include "rules/markup_rules.h"

#include <gtest/gtest.h>

namespace lexivane {
namespace {

TEST(MarkupRulesTest, FileMarkupNamesEveryUnknownKeyNameWhereItStands)
{
    std::vector<GameFinding> found;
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
    EXPECT_TRUE(FindEditFindings(Game::III, "~1~", "~r~~1~ ~k~~GO_LEFT~" + std::string(235, 'x')).empty());
}

} // namespace
} // namespace lexivane
