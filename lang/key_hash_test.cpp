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
    for (const std::string_view spelled :
         {"0x9F5E42A", "0x9F5E42ABC", "9F5E42AB00", "0X9F5E42AB", "0x9F5E42AG", ""})
        EXPECT_FALSE(HashOfSpelling(spelled)) << spelled;
}

TEST(KeyNames, NameTheHashesTheyMatchAndLeaveTheOthers)
{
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
    EXPECT_EQ(NameHashedKeys(file, names), 1u);
    EXPECT_EQ(file.tables[0].entries[0].key, "FEM_OK");
    EXPECT_EQ(KeyShown(file.tables[0].entries[0]), "FEM_OK");
    EXPECT_EQ(file.tables[0].entries[1].key, "");
    EXPECT_EQ(KeyShown(file.tables[0].entries[1]), "0x12345678");
    EXPECT_EQ(EntryHash(file.tables[0].entries[0]), 0x9F5E42ABu);
}

} // namespace
} // namespace lexivane
