#include "rules/file_rules.h"

#include <gtest/gtest.h>

namespace lexivane {
namespace {

ParsedEntry Entry(std::string id, std::string text)
{
    ParsedEntry entry;
    entry.ID = std::move(id);
    entry.Text = std::move(text);
    return entry;
}

std::vector<FindingKind> Kinds(const std::vector<GameFinding>& found)
{
    std::vector<FindingKind> kinds;
    for (const GameFinding& finding : found)
        kinds.push_back(finding.kind);
    return kinds;
}

TEST(FileRulesTest, FileSizeAboveTheGameLimitOnly)
{
    const std::uint64_t limit = LimitsOf(Game::III).fileSize;
    EXPECT_EQ(limit, 262143u);
    EXPECT_FALSE(FindFileSizeFinding(Game::III, limit));
    const std::optional<GameFinding> over = FindFileSizeFinding(Game::III, limit + 1);
    ASSERT_TRUE(over);
    EXPECT_EQ(over->kind, FindingKind::FileSize);
    EXPECT_EQ(over->value, limit + 1);
    EXPECT_EQ(over->limit, limit);
    EXPECT_FALSE(over->key);
}

TEST(FileRulesTest, DataSizeSmallerThanNeededCarriesBothNumbers)
{
    ParsedGxt parsed;
    parsed.dataSize = 8;
    parsed.dataNeeded = 10;
    const std::vector<GameFinding> found = FindFileFindings(Game::III, 300000, parsed);
    EXPECT_EQ(Kinds(found), (std::vector{FindingKind::FileSize, FindingKind::DataSize}));
    EXPECT_EQ(found[1].value, 8u);
    EXPECT_EQ(found[1].limit, 10u);
    parsed.dataSize = 10;
    EXPECT_TRUE(FindFileFindings(Game::III, 100, parsed).empty());
}

TEST(FileRulesTest, EntryFindingsInTheirOrderWithTheirNumbers)
{
    ParsedEntry hidden = Entry("b", std::string(256, 'x') + "\x1f\xe0");
    hidden.idHasHiddenBytes = true;
    const std::vector<ParsedEntry> entries = {Entry("C", "ok"), Entry("ABCDEFGH", ""), hidden,
                                              Entry("C", "")};
    const auto found = FindEntryFindings(Game::III, entries);
    ASSERT_EQ(found.size(), 4u);
    EXPECT_TRUE(found[0].empty());
    EXPECT_EQ(Kinds(found[1]), (std::vector{FindingKind::KeyOrder, FindingKind::KeyLength}));
    EXPECT_EQ(found[1][0].other, "C");
    EXPECT_EQ(found[1][1].value, 8u);
    EXPECT_EQ(found[1][1].limit, 7u);
    EXPECT_EQ(Kinds(found[2]), (std::vector{FindingKind::HiddenKeyBytes, FindingKind::KeyLowerCase,
                                            FindingKind::TextLength, FindingKind::FontGlyphs}));
    EXPECT_EQ(found[2][2].value, 258u);
    EXPECT_EQ(found[2][2].limit, 255u);
    EXPECT_EQ(found[2][3].value, 2u);
    EXPECT_EQ(found[2][3].offset, 256u);
    EXPECT_EQ(found[2][3].other, "\x1f");
    EXPECT_EQ(Kinds(found[3]), (std::vector{FindingKind::DuplicateKey}));
    EXPECT_EQ(found[3][0].entry, 1u);
    for (std::size_t k = 0; k < found.size(); ++k) {
        for (const GameFinding& finding : found[k])
            EXPECT_EQ(finding.key, entries[k].ID);
    }
}

TEST(FileRulesTest, UnitsAboveTheByteRangeAreCountedNotTakenForBytes)
{
    ParsedEntry wide = Entry("W", "a\x1A"
                                  "b");
    wide.wideUnits = 1;
    wide.units = u"a\u0410b";
    const auto found = FindEntryFindings(Game::III, {wide});
    EXPECT_EQ(Kinds(found[0]), (std::vector{FindingKind::WideUnits}));
    EXPECT_EQ(found[0][0].value, 1u);
}

} // namespace
} // namespace lexivane
