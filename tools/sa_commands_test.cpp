// The built tool on San Andreas files, end to end: hashed keys, names from a list, 8-bit texts.

#include "lang/key_hash.h"
#include "testing/test_sa_bytes.h"
#include "testing/tool_test_fixture.h"

namespace lexivane::testing {
namespace {

using SaCommandsTest = ToolTest;

constexpr std::uint32_t FemOk = 0x9F5E42AB;
constexpr std::uint32_t Cred212 = 0xFB369906;

// MAIN holds FEM_OK, CRED212 and a key no list names; BIKE1 holds FEM_OK too.
std::string MenuFile()
{
    SaBytesSpec main{"MAIN", {{FemOk, u"OK \u0080 ^"}, {Cred212, u"credits"}, {0x12345678, u"~e~ unknown"}}};
    return SaFileBytes({main, {"BIKE1", {{FemOk, u"bike ok"}}}}).bytes;
}

constexpr std::string_view Names = "# the menu's\nFEM_OK\n\nCRED212\nNOT_IN_FILE\n";

TEST_F(SaCommandsTest, KeysAreShownByNameFromTheListElseByHash)
{
    Write("sa.gxt", MenuFile());
    Write("names.txt", std::string(Names));
    const ToolRun bare = Run({"list", "sa.gxt"});
    EXPECT_EQ(bare.exitCode, 0);
    EXPECT_EQ(bare.err, "");
    EXPECT_EQ(bare.out, "MAIN\t0x9F5E42AB\nMAIN\t0xFB369906\nMAIN\t0x12345678\nBIKE1\t0x9F5E42AB\n");
    EXPECT_EQ(Run({"list", "--names", "names.txt", "sa.gxt"}).out,
              "MAIN\tFEM_OK\nMAIN\tCRED212\nMAIN\t0x12345678\nBIKE1\tFEM_OK\n");
    const ToolRun found = Run({"find", "--names=names.txt", "sa.gxt", "ok"});
    EXPECT_EQ(found.out, "MAIN\tFEM_OK\tOK \u00C0 \u00A1\nBIKE1\tFEM_OK\tbike ok\n");

    // Two names of one hash: the first names it, and the user is told.
    Write("clash.txt", "K29685295\nFEM_OK\nK32060020\n");
    const ToolRun clash = Run({"list", "--names", "clash.txt", "sa.gxt"});
    EXPECT_EQ(clash.exitCode, 0);
    EXPECT_EQ(clash.err, "lexivane-gxt: clash.txt: note: \"K32060020\" has the hash 0x447DA509 of \"K29685295\", "
                         "which names it; the game finds only one\n");
    EXPECT_EQ(clash.out, "MAIN\tFEM_OK\nMAIN\t0xFB369906\nMAIN\t0x12345678\nBIKE1\tFEM_OK\n");

    const ToolRun missing = Run({"list", "--names", "none.txt", "sa.gxt"});
    EXPECT_EQ(missing.exitCode, 2);
    EXPECT_NE(missing.err.find("none.txt"), std::string::npos) << missing.err;
}

TEST_F(SaCommandsTest, ShowFindsAKeyByHashingItsName)
{
    Write("sa.gxt", MenuFile());
    const struct {
        std::vector<std::string> args;
        int exitCode;
        std::string out;
    } cases[] = {
        {{"show", "sa.gxt", "FEM_OK"}, 0, "MAIN\tOK \u00C0 \u00A1\n"},
        {{"show", "sa.gxt", "fem_ok"}, 0, "MAIN\tOK \u00C0 \u00A1\n"},
        {{"show", "--table", "BIKE1", "sa.gxt", "FEM_OK"}, 0, "BIKE1\tbike ok\n"},
        {{"show", "sa.gxt", "0xFB369906"}, 0, "MAIN\tcredits\n"},
        {{"show", "--game", "sa", "sa.gxt", "0x12345678"}, 0, "MAIN\t~e~ unknown\n"},
        {{"show", "sa.gxt", "CRED213"}, 1, ""},
    };
    for (const auto& c : cases) {
        const ToolRun run = Run(c.args);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.args.back() << run.err;
        EXPECT_EQ(run.out, c.out) << c.args.back();
    }
}

TEST_F(SaCommandsTest, HashPrintsTheGamesHashOfEachName)
{
    const ToolRun run = Run({"hash", "FEM_OK", "CRED212", "fem_ok"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, "FEM_OK\t0x9F5E42AB\nCRED212\t0xFB369906\nfem_ok\t0x9F5E42AB\n");
    for (const std::string name : {"", " FEM_OK"}) {
        const ToolRun refused = Run({"hash", name});
        EXPECT_EQ(refused.exitCode, 2) << name;
        EXPECT_EQ(refused.out, "") << name;
    }
}

TEST_F(SaCommandsTest, ExportAndImportGiveBackTheSameBytesWithNamesOrWithout)
{
    std::vector<SaBytesSpec> tables;
    for (std::size_t t = 0; t < 12; ++t) {
        SaBytesSpec table{t == 0 ? "MAIN" : "M" + std::to_string(t)};
        for (std::size_t k = 0; k < 2 + t % 3; ++k)
            table.entries.push_back({KeyHash(table.name + std::to_string(k)),
                                     std::u16string(k, u'x') + static_cast<char16_t>(0x97 + t) + u"^"});
        tables.push_back(table);
    }
    tables[3].dataPadding = std::string("\0\0\0\0", 4);
    const std::string bytes = SaFileBytes(tables).bytes;
    Write("sa.gxt", bytes);
    Write("names.txt", "MAIN0\nM31\n");
    for (const std::vector<std::string>& options : {std::vector<std::string>{}, {"--names", "names.txt"}}) {
        std::vector<std::string> args{"export"};
        args.insert(args.end(), options.begin(), options.end());
        args.insert(args.end(), {"sa.gxt", "sa.txt"});
        const ToolRun exported = Run(args);
        ASSERT_EQ(exported.exitCode, 0) << exported.err;
        const std::string text = Read("sa.txt");
        EXPECT_EQ(text.rfind("# lexivane-gxt text 2 game=sa ", 0), 0u) << text;
        EXPECT_NE(text.find("\n@table M3 tdat-padding=00000000\n"), std::string::npos) << text;
        EXPECT_EQ(text.find("\nMAIN0\t") != std::string::npos, !options.empty()) << text;
        const ToolRun imported = Run({"import", "sa.txt", "back.gxt"});
        ASSERT_EQ(imported.exitCode, 0) << imported.err;
        EXPECT_TRUE(Read("back.gxt") == bytes);
    }
}

TEST_F(SaCommandsTest, AnEditedOrAddedEntryIsFoundAtItsHash)
{
    Write("sa.gxt", MenuFile());
    ASSERT_EQ(Run({"export", "sa.gxt", "sa.txt"}).exitCode, 0);
    std::string text = Read("sa.txt");
    const std::size_t at = text.find("0xFB369906\tcredits\n");
    ASSERT_NE(at, std::string::npos) << text;
    text.replace(at, 19, "CRED212 0xFB369906\tthe credits\nNEW_KEY\tnew\n");
    Write("sa.txt", text);
    const ToolRun imported = Run({"import", "sa.txt", "new.gxt"});
    ASSERT_EQ(imported.exitCode, 0) << imported.err;
    EXPECT_EQ(Run({"show", "new.gxt", "CRED212"}).out, "MAIN\tthe credits\n");
    EXPECT_EQ(Run({"show", "new.gxt", "new_key"}).out, "MAIN\tnew\n");
    EXPECT_EQ(Run({"show", "new.gxt", "FEM_OK"}).out, "MAIN\tOK \u00C0 \u00A1\n");
}

TEST_F(SaCommandsTest, ImportRefusesKeysTheGameCannotFindNamingTheLine)
{
    const std::string head = "# lexivane-gxt text 2 game=sa\n@table MAIN\n";
    const struct {
        std::string text;
        std::string err;
    } cases[] = {
        {head + "A\ta\nFEM_OK 0x12345678\tb\n",
         "lexivane-gxt: in.txt:4: key: the name's hash is 0x9F5E42AB, not 0x12345678\n"},
        {head + "K29685295\ta\nK32060020\tb\n",
         "lexivane-gxt: in.txt:4: key: its hash 0x447DA509 is also that of \"K29685295\", line 3; the game "
         "finds only one\n"},
        {head + "A\ta\n@table EMPTY\n",
         "lexivane-gxt: in.txt: table \"EMPTY\": a table without keys, on which the game never finishes loading\n"},
    };
    for (const auto& c : cases) {
        Write("in.txt", c.text);
        const ToolRun run = Run({"import", "in.txt", "out.gxt"});
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_EQ(run.err, c.err);
        EXPECT_FALSE(Exists("out.gxt"));
    }
}

TEST_F(SaCommandsTest, CheckNamesTheKeysByTheList)
{
    SaBytesSpec main{"MAIN", {{FemOk, u"~e~"}, {Cred212, u"fine ~z~"}}};
    main.records = {1, 0};
    Write("sa.gxt", SaFileBytes({main}).bytes);
    Write("names.txt", std::string(Names));
    const ToolRun run = Run({"check", "--names", "names.txt", "sa.gxt"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out, "MAIN\tFEM_OK: key not in ascending order, after \"CRED212\"; the game's search may miss it\n"
                       "MAIN\tFEM_OK: tag \"~e\" at character 1 is not one the game knows; it draws nothing\n");
}


TEST_F(SaCommandsTest, TheTranslatorsFormatsRefuseItByName)
{
    Write("sa.gxt", MenuFile());
    Write("in.po", "msgid \"\"\nmsgstr \"Content-Type: text/plain; charset=UTF-8\\n\"\n");
    const struct {
        std::vector<std::string> args;
        std::string err;
    } cases[] = {
        {{"po", "sa.gxt"}, "lexivane-gxt: sa.gxt: a San Andreas file, which po does not take yet\n"},
        {{"po-import", "in.po", "sa.gxt", "out.gxt"},
         "lexivane-gxt: sa.gxt: a San Andreas file, which po-import does not take yet\n"},
        {{"compare", "sa.gxt", "sa.gxt"}, "lexivane-gxt: sa.gxt: a San Andreas file, which compare does not take yet\n"},
        {{"export", "--format", "csv", "sa.gxt"},
         "lexivane-gxt: sa.gxt: a San Andreas file, which export --format csv does not take yet\n"},
    };
    for (const auto& c : cases) {
        const ToolRun run = Run(c.args);
        EXPECT_EQ(run.exitCode, 2) << c.err;
        EXPECT_EQ(run.err, c.err);
        EXPECT_EQ(run.out, "");
    }
    EXPECT_FALSE(Exists("out.gxt"));
}

} // namespace
} // namespace lexivane::testing
