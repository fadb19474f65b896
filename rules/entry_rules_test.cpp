/*
 * Runs FindStoredEntryFindings on hand-built entries under GTA III's limits and compares the
 * kinds, their order and the numbers they carry.
 */
#include "rules/entry_rules.h"

#include <gtest/gtest.h>

namespace lexivane {
namespace {

std::vector<FindingKind> Kinds(const std::vector<GameFinding>& found)
{
    std::vector<FindingKind> kinds;
    for (const GameFinding& finding : found)
        kinds.push_back(finding.kind);
    return kinds;
}

TEST(EntryRulesTest, AFineEntryHasNoFindings)
{
    EXPECT_TRUE(
        FindStoredEntryFindings(Game::III, {"KEY", "Fine ~1~ ~k~~GO_LEFT~", {}}, "Fine ~1~ ~k~~GO_LEFT~")
            .empty());
}

TEST(EntryRulesTest, KeyTextAndMarkupInTheirOrder)
{
    // 300 + 12 = 312 characters, above the limit of 255, and the 10-character key is above 7. The
    // markup holds an unknown key name and, after it, a tag left open; OpenTilde is still expected
    // first, so the markup's findings do not follow text position.
    const std::string text = std::string(300, 'x') + "~k~~NOPE~ ~r";
    const std::vector<GameFinding> found = FindStoredEntryFindings(Game::III, {"KEY_LONGER", text, {}}, text);
    const std::vector<FindingKind> expected = {FindingKind::KeyLength, FindingKind::TextLength,
                                               FindingKind::OpenTilde, FindingKind::UnknownKeyName};
    EXPECT_EQ(Kinds(found), expected);
    EXPECT_EQ(found[0].value, 10u);
    EXPECT_EQ(found[1].value, text.size());
    EXPECT_EQ(found[1].limit, 255u);
    EXPECT_EQ(found[3].other, "NOPE");
    for (const GameFinding& finding : found)
        EXPECT_EQ(finding.key, "KEY_LONGER");
}

TEST(EntryRulesTest, LowerCaseKeyAndWideUnits)
{
    // Two of the three units are above 255, and each has the one byte 0x1A in the byte text.
    const TData entry{"key", "A\x1A\x1A", u"A\u4E00\u4E01"};
    const std::vector<GameFinding> found = FindStoredEntryFindings(Game::III, entry, "A\x1A\x1A");
    const std::vector<FindingKind> expected = {FindingKind::KeyLowerCase, FindingKind::WideUnits};
    EXPECT_EQ(Kinds(found), expected);
    EXPECT_EQ(found[1].value, 2u);
}

} // namespace
} // namespace lexivane
