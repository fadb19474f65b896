/*
 * Checks hashing, the text form of hashes and the naming of hashed keys against fixed values. The
 * spelling tests go both ways, from number to text and back, and try near misses that must give no
 * hash. The last test follows a name list through ParseKeyNames and NameHashedKeys into a small
 * table, then reads the result through KeyShown and EntryHash.
 */
#include "lang/key_hash.h"
#include "lang/key_names.h"

#include <gtest/gtest.h>

namespace lexivane {
namespace {

TEST(KeyHash, IsTheGamesHashOfTheUpperCasedName)
{
    const struct {
        std::string name;
        std::uint32_t hash;
    } cases[] = {
        {"FEM_OK", 0x9F5E42AB},  {"CRED212", 0xFB369906}, {"fem_ok", 0x9F5E42AB},
        {"Cred212", 0xFB369906}, {"", 0xFFFFFFFF},
    };
    // Names in other cases must share the hash of their upper-case form, and an empty name leaves
    // the start value 0xFFFFFFFF untouched.
    for (const auto& c : cases) {
        EXPECT_EQ(KeyHash(c.name), c.hash) << c.name;
        EXPECT_EQ(HashOfSpelling(HashSpelling(c.hash)), c.hash) << c.name;
    }
    EXPECT_EQ(HashSpelling(0x9F5E42AB), "0x9F5E42AB");
    EXPECT_EQ(HashSpelling(0x0000000A), "0x0000000A");
    std::string line = "KEY ";
    AppendHashSpelling(line, 0xFB369906);
    EXPECT_EQ(line, "KEY 0xFB369906");
}

TEST(KeyHash, OnlyTenCharactersOfHexSpellAHash)
{
    EXPECT_EQ(HashOfSpelling("0x9f5e42ab"), 0x9F5E42ABu);
    // In turn: nine characters, eleven, ten without the prefix, an upper-case X, a G past the last
    // hex digit, and nothing.
    for (const std::string_view spelled :
         {"0x9F5E42A", "0x9F5E42ABC", "9F5E42AB00", "0X9F5E42AB", "0x9F5E42AG", ""})
        EXPECT_FALSE(HashOfSpelling(spelled)) << spelled;
}

TEST(KeyHash, EveryDigitOfAHashIsSpelledInItsPlace)
{
    const struct {
        std::uint32_t hash;
        std::string_view spelled;
    } cases[] = {
        {0x00000000, "0x00000000"}, {0xFFFFFFFF, "0xFFFFFFFF"}, {0x01234567, "0x01234567"},
        {0x89ABCDEF, "0x89ABCDEF"}, {0x80000001, "0x80000001"}, {0x0F0F00F0, "0x0F0F00F0"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(HashSpelling(c.hash), c.spelled);
        std::string appended = "\t";
        AppendHashSpelling(appended, c.hash);
        EXPECT_EQ(appended, "\t" + std::string(c.spelled));
        EXPECT_EQ(HashOfSpelling(c.spelled), c.hash) << c.spelled;
    }
}

TEST(KeyHash, OnlyHexDigitsOfEitherCaseAfterALowerCaseXSpellAHash)
{
    // The characters / : @ ` and g stand directly beside the ranges 0-9, A-F and a-f in ASCII, so
    // a bound off by one would accept one of them. The text with a zero byte gives its length of
    // 10, since a plain literal would end at the zero and fail on size alone.
    const struct {
        std::string_view spelled;
        std::optional<std::uint32_t> hash;
    } cases[] = {
        {"0xffffffff", 0xFFFFFFFF},
        {"0xAbCdEf09", 0xABCDEF09},
        {"0x00000000", 0},
        {"0x1234567 ", std::nullopt},
        {" 0x1234567", std::nullopt},
        {"0x-1234567", std::nullopt},
        {"0x+1234567", std::nullopt},
        {"0x1234567g", std::nullopt},
        {"0x1234567:", std::nullopt},
        {"0x1234567/", std::nullopt},
        {"0x1234567@", std::nullopt},
        {"0x1234567`", std::nullopt},
        {std::string_view("0x1234\0"
                          "678",
                          10),
         std::nullopt},
        {"0x\xC1"
         "1234567",
         std::nullopt},
        {"1x12345678", std::nullopt},
        {"x012345678", std::nullopt},
        {"0x", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(HashOfSpelling(c.spelled), c.hash) << c.spelled;
}

TEST(KeyNames, NameTheHashesTheyMatchAndLeaveTheOthers)
{
    // Six lines leave two hashes: the comments and the empty line are skipped, and fem_ok hashes
    // like FEM_OK.
    const KeyNames names = ParseKeyNames("# menu\r\nFEM_OK\r\n\n  CRED212  \n#CRED999\nfem_ok\n");
    EXPECT_EQ(names.byHash.size(), 2u);
    // The same hash by another spelling: the first is kept, the clash told.
    ASSERT_EQ(names.clashes.size(), 1u);
    EXPECT_EQ(names.clashes[0], (KeyNameClash{"FEM_OK", "fem_ok", 0x9F5E42AB}));

    TableFile file;
    file.game = Game::SA;
    TableFileTable main{"MAIN"};
    main.entries.push_back({{}, {}, u"OK", 0x9F5E42AB});
    main.entries.push_back({{}, {}, u"unknown", 0x12345678});
    main.entries.push_back({"CRED212", {}, u"kept", 0xFB369906});
    file.tables.push_back(main);
    // Only the first entry counts: the second one's hash is not in the list, and the third already
    // has a key.
    EXPECT_EQ(NameHashedKeys(file, names), 1u);
    EXPECT_EQ(file.tables[0].entries[0].key, "FEM_OK");
    EXPECT_EQ(KeyShown(file.tables[0].entries[0]), "FEM_OK");
    EXPECT_EQ(file.tables[0].entries[1].key, "");
    EXPECT_EQ(KeyShown(file.tables[0].entries[1]), "0x12345678");
    EXPECT_EQ(EntryHash(file.tables[0].entries[0]), 0x9F5E42ABu);
}

} // namespace
} // namespace lexivane
