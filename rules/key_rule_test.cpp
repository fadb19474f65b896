/*
 * Runs the key rule over the shared table KeyCases, whose rows give a key, its verdict and the
 * offset of the character concerned. Failure messages print the key in quotes, so that an empty or
 * blank one can be seen.
 */
#include "rules/key_rule.h"

#include "lang/identifier_rule.h"
#include "testing/test_key_cases.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace lexivane {
namespace {

using testing::KeyCases;

TEST(KeyRuleTest, EachCaseHasItsVerdict)
{
    for (const testing::KeyCase& c : KeyCases)
        EXPECT_EQ(JudgeKey(c.key), c.verdict) << '"' << c.key << '"';
}

TEST(KeyRuleTest, AFineKeyIsOneTheWindowWouldName)
{
    for (const testing::KeyCase& c : KeyCases) {
        // This checks the table's verdicts against IsIdentifierCharacter without calling JudgeKey.
        // The empty key is excluded by hand, since all_of is true for an empty range.
        const bool named = !c.key.empty() && std::all_of(c.key.begin(), c.key.end(), IsIdentifierCharacter);
        EXPECT_EQ(c.verdict == KeyVerdict::Fine, named) << '"' << c.key << '"';
    }
}

TEST(KeyRuleTest, FindingNamesTheKeyAndItsFirstCharacterConcerned)
{
    for (const testing::KeyCase& c : KeyCases) {
        const std::optional<GameFinding> finding = FindKeyFinding(c.key);
        // Presence must match both ways: a fine key has no finding and every other key has one.
        ASSERT_EQ(finding.has_value(), c.verdict != KeyVerdict::Fine) << '"' << c.key << '"';
        if (!finding)
            continue;
        const FindingKind expected = c.verdict == KeyVerdict::Empty       ? FindingKind::EmptyKey
                                     : c.verdict == KeyVerdict::Blank     ? FindingKind::KeyBlank
                                     : c.verdict == KeyVerdict::LowerCase ? FindingKind::KeyLowerCase
                                                                          : FindingKind::KeyCharacter;
        EXPECT_EQ(finding->kind, expected) << '"' << c.key << '"';
        EXPECT_EQ(finding->key, std::string(c.key));
        // For an empty key the finding's offset is the default 0.
        EXPECT_EQ(finding->offset, c.offset) << '"' << c.key << '"';
        EXPECT_TRUE(finding->table.empty());
        if (finding->kind == FindingKind::KeyCharacter) {
            EXPECT_EQ(finding->other, std::string(1, c.key[c.offset]));
        }
    }
}

TEST(KeyRuleTest, OnlyEmptyKeysAndKeysWithBlanksAreRefused)
{
    EXPECT_TRUE(KeyIsRefused(KeyVerdict::Empty));
    EXPECT_TRUE(KeyIsRefused(KeyVerdict::Blank));
    // Lower case and other characters give a finding but are no reason to refuse the key.
    EXPECT_FALSE(KeyIsRefused(KeyVerdict::LowerCase));
    EXPECT_FALSE(KeyIsRefused(KeyVerdict::OtherCharacter));
    EXPECT_FALSE(KeyIsRefused(KeyVerdict::Fine));
}

} // namespace
} // namespace lexivane
