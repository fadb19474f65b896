/*
 * Tests the file-wide checks and the entry finder under GTA III's limits: 262143 bytes a file, 7
 * characters a key, 255 a text and glyphs for the codes 32 to 223. FindEntryFindings feeds a whole
 * list of entries to one finder, because duplicate and order findings depend on the keys given
 * before. Each entry gets its own result list, so a test can tell which entry a finding belongs
 * to.
 */
#include "rules/file_rules.h"

#include <gtest/gtest.h>

namespace lexivane {
namespace {

EntryBytes Entry(std::string_view id, std::string_view text)
{
    // The remaining fields keep their defaults: no units above 255 and no hidden key bytes.
    return {id, text};
}

// The findings of each entry, the entries given to one finder in order.
std::vector<std::vector<GameFinding>> FindEntryFindings(const std::vector<EntryBytes>& entries)
{
    EntryFindingsFinder finder(Game::III);
    std::vector<std::vector<GameFinding>> found(entries.size());
    for (std::size_t k = 0; k < entries.size(); ++k)
        finder.find(entries[k], found[k]);
    return found;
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
    // The limit itself is still accepted, so the first size reported is 262144.
    const std::optional<GameFinding> over = FindFileSizeFinding(Game::III, limit + 1);
    ASSERT_TRUE(over);
    EXPECT_EQ(over->kind, FindingKind::FileSize);
    EXPECT_EQ(over->value, limit + 1);
    EXPECT_EQ(over->limit, limit);
    EXPECT_FALSE(over->key);
}

TEST(FileRulesTest, DataSizeSmallerThanNeededCarriesBothNumbers)
{
    GxtView view;
    view.dataSize = 8;
    view.dataNeeded = 10;
    const std::vector<GameFinding> found = FindFileFindings(Game::III, 300000, view);
    EXPECT_EQ(Kinds(found), (std::vector{FindingKind::FileSize, FindingKind::DataSize}));
    EXPECT_EQ(found[1].value, 8u);
    EXPECT_EQ(found[1].limit, 10u);
    // An exact fit is no finding.
    view.dataSize = 10;
    EXPECT_TRUE(FindFileFindings(Game::III, 100, view).empty());
}

TEST(FileRulesTest, EntryFindingsInTheirOrderWithTheirNumbers)
{
    // 0x1F and 0xE0 are the codes just outside 32 to 223, so both lack a glyph, the first of them
    // at offset 256. Together with the 256 letters they make 258 characters.
    const std::string longText = std::string(256, 'x') + "\x1f\xe0";
    EntryBytes hidden = Entry("b", longText);
    hidden.idHasHiddenBytes = true;
    // "b" rises above "ABCDEFGH" since lower-case letters have higher codes, so it gets no
    // KeyOrder. The last "C" is below "b" but repeats entry 1, and a repeat is reported as
    // DuplicateKey alone.
    const std::vector<EntryBytes> entries = {Entry("C", "ok"), Entry("ABCDEFGH", ""), hidden, Entry("C", "")};
    const auto found = FindEntryFindings(entries);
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
            EXPECT_EQ(finding.key, std::string(entries[k].id));
    }
}

TEST(FileRulesTest, ARepeatedKeyNamesItsFirstEntryWhereverItStands)
{
    struct Expected {
        std::vector<FindingKind> kinds;
        std::size_t entry = 0;
        std::string other{};
    };
    // The second C equals its predecessor, the third rises above A and the second B falls below C:
    // all three are repeats and name the first entry of their key, 2, 2 and 1. D is new and above
    // B, so it has no finding even after the order was broken.
    const std::vector<std::string_view> keys = {"B", "C", "C", "A", "C", "B", "D"};
    const std::vector<Expected> expected = {{},
                                            {},
                                            {{FindingKind::DuplicateKey}, 2},
                                            {{FindingKind::KeyOrder}, 0, "C"},
                                            {{FindingKind::DuplicateKey}, 2},
                                            {{FindingKind::DuplicateKey}, 1},
                                            {}};
    std::vector<EntryBytes> entries;
    for (std::string_view key : keys)
        entries.push_back(Entry(key, "ok"));
    const auto found = FindEntryFindings(entries);
    for (std::size_t k = 0; k < keys.size(); ++k) {
        ASSERT_EQ(Kinds(found[k]), expected[k].kinds) << k;
        if (found[k].empty())
            continue;
        EXPECT_EQ(found[k][0].entry, expected[k].entry) << k;
        EXPECT_EQ(found[k][0].other, expected[k].other) << k;
    }
}

TEST(FileRulesTest, UnitsAboveTheByteRangeAreCountedNotTakenForBytes)
{
    // The literal is split because `b` is a hex digit and would otherwise be read as part of the
    // escape. 0x1A is below 32, yet its unit is above 255, so there is no FontGlyphs.
    EntryBytes wide = Entry("W", "a\x1A"
                                 "b");
    wide.wideUnits = 1;
    wide.units = u"a\u0410b";
    const auto found = FindEntryFindings({wide});
    EXPECT_EQ(Kinds(found[0]), (std::vector{FindingKind::WideUnits}));
    EXPECT_EQ(found[0][0].value, 1u);
}

TEST(FileRulesTest, BytesWithoutAGlyphAreCountedFromTheFirstThatIsNoUnitAboveTheByteRange)
{
    EntryBytes wide = Entry("W", "\x1A"
                                 "a\x01\x1A\x02");
    wide.wideUnits = 2;
    // Offsets 0 and 3 are units above 255 and are skipped; the bytes 0x01 and 0x02 at offsets 2
    // and 4 count, so the value is 2 and the offset 2.
    wide.units = u"\u0410a\u0001\u0411\u0002";
    const auto found = FindEntryFindings({wide});
    ASSERT_EQ(Kinds(found[0]), (std::vector{FindingKind::WideUnits, FindingKind::FontGlyphs}));
    EXPECT_EQ(found[0][1].value, 2u);
    EXPECT_EQ(found[0][1].offset, 2u);
    EXPECT_EQ(found[0][1].other, "\x01");
}

} // namespace
} // namespace lexivane
