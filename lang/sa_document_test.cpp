/*
 * Checks San Andreas files from bytes to document and back, then the rules for identifiers typed
 * by hand. Each document test describes a file as SaBytesSpec, turns it into bytes with
 * SaFileBytes, loads those, and compares what SerializeDocument gives with the bytes expected. An
 * edit is made twice, in the document and in the spec, so the expected file is built independently
 * of the code that saves. Keys are stored as hashes, which is why a loaded entry shows a spelled
 * hash rather than a name.
 */
#include "lang/document.h"
#include "lang/entry_order.h"
#include "lang/identifier_rule.h"
#include "lang/key_hash.h"
#include "lang/table_document.h"
#include "testing/test_sa_bytes.h"
#include "testing/test_temp_dir.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace lexivane {
namespace {

using testing::ReadBytes;
using testing::SaBytesSpec;
using testing::SaFileBytes;
using testing::WriteBytes;

class SaDocumentTest : public ::testing::Test {
protected:
    // Returns the path so that a call can stand directly as the argument of LoadDocument.
    std::filesystem::path write(const std::string& name, const std::string& bytes)
    {
        WriteBytes(dir / name, bytes);
        return dir / name;
    }
    testing::TempDir dir;
};

// Texts stored out of hash order, padding within TDAT that is not zeros, a mission table after
// MAIN.
std::vector<SaBytesSpec> SanAndreasShape()
{
    // Entry i here becomes slot i+1 after loading. The key 0x00000010 is given as a bare hash, and
    // its text has units above 127, which must come through as single bytes.
    SaBytesSpec main{
        "MAIN", {{KeyHash("FEM_OK"), u"OK"}, {0x00000010u, u"\x97t\xe9"}, {KeyHash("CRED212"), u"credits"}}};
    SaBytesSpec mission{"INTRO", {{0xABCDEF01u, u"~r~red"}, {KeyHash("IN_A"), u"a"}}};
    return {main, mission};
}

TEST_F(SaDocumentTest, UnchangedFilesSaveByteForByteAtEitherUnitSize)
{
    std::vector<SaBytesSpec> shape = SanAndreasShape();
    // The length 4 is passed because the literal begins with a zero byte and would otherwise end
    // there. The 0x7f shows that padding is carried over and not written anew as zeros.
    shape[1].dataPadding = std::string("\0\x7f\0\0", 4);
    for (const int bits : {8, 16}) {
        SCOPED_TRACE(bits);
        const std::string bytes = SaFileBytes(shape, bits).bytes;
        Document document;
        const GxtLoadResult loaded = LoadDocument(write("sa.gxt", bytes), document);
        ASSERT_TRUE(loaded.loaded) << loaded.refusal.block;
        EXPECT_EQ(document.game, Game::SA);
        EXPECT_FALSE(document.gameGuessed);
        EXPECT_EQ(document.unitBits, bits);
        // Checked in memory first, then through a real file, so a failure shows which of the two
        // steps changed a byte.
        EXPECT_EQ(SerializeDocument(document), bytes);
        SaveDocument(dir / "out.gxt", document);
        EXPECT_EQ(ReadBytes(dir / "out.gxt"), bytes);
    }
}

TEST_F(SaDocumentTest, KeysShowTheirHashUntilNamedAndNamingChangesNoByte)
{
    const std::string bytes = SaFileBytes(SanAndreasShape()).bytes;
    Document document;
    ASSERT_TRUE(LoadDocument(write("sa.gxt", bytes), document).loaded);
    const EntryTable& main = document.tables[0].entries;
    // Stops the test before the slots below are read if the table came out shorter.
    ASSERT_EQ(main.EntryCount, 3);
    EXPECT_EQ(main.Entries[1].ID, HashSpelling(KeyHash("FEM_OK")));
    EXPECT_EQ(main.Entries[2].ID, "0x00000010");
    EXPECT_EQ(main.Entries[2].Text, std::string("\x97t\xe9"));
    // Both new names hash to the values read, so the table still counts as unchanged and keeps its
    // record order. An identifier with another hash would lose that order.
    document.tables[0].entries.Entries[1].ID = "FEM_OK";
    document.tables[1].entries.Entries[2].ID = "in_a"; // the game upper-cases before hashing
    EXPECT_EQ(SerializeDocument(document), bytes);
}

TEST_F(SaDocumentTest, AnEditLandsAtItsHash)
{
    std::vector<SaBytesSpec> shape = SanAndreasShape();
    Document document;
    ASSERT_TRUE(LoadDocument(write("sa.gxt", SaFileBytes(shape).bytes), document).loaded);
    EntryTable& mission = document.tables[1].entries;
    ASSERT_EQ(mission.Entries[1].ID, "0xABCDEF01");
    // Slot 1 of the document is entries[0] of the spec, as slots count from 1.
    mission.Entries[1].Text = "~g~green";
    document.markChanged();
    shape[1].entries[0].text = u"~g~green";
    EXPECT_EQ(SerializeDocument(document), SaFileBytes(shape).bytes);
}

TEST_F(SaDocumentTest, NewEntriesByNameOrHashAreStoredByTheirHash)
{
    std::vector<SaBytesSpec> shape = SanAndreasShape();
    Document document;
    ASSERT_TRUE(LoadDocument(write("sa.gxt", SaFileBytes(shape).bytes), document).loaded);
    EntryTable& mission = document.tables[1].entries;
    mission.Entries[InsertEntry(mission, "NEW_KEY")].Text = "named";
    mission.Entries[InsertEntry(mission, "0x00000001")].Text = "hashed";
    document.markChanged();
    // Leads each identifier back to the hash it must be stored under. The entry IN_A is listed by
    // its spelled hash because the file held no name for it.
    const std::map<std::string, std::uint32_t> hashOf = {{"0xABCDEF01", 0xABCDEF01u},
                                                         {HashSpelling(KeyHash("IN_A")), KeyHash("IN_A")},
                                                         {"NEW_KEY", KeyHash("NEW_KEY")},
                                                         {"0x00000001", 1u}};
    // The expected table is rebuilt in the document's slot order, so the test does not depend on
    // where InsertEntry puts the new entries.
    shape[1].entries.clear();
    for (std::int32_t slot = 1; slot <= mission.EntryCount; ++slot) {
        const TData& data = mission.Entries[slot];
        // Has to come before at(), which throws on an identifier missing from the map.
        ASSERT_EQ(hashOf.count(data.ID), 1u) << data.ID;
        shape[1].entries.push_back({hashOf.at(data.ID), std::u16string(data.Text.begin(), data.Text.end())});
    }
    // Two entries read and two inserted; a lost one would otherwise shorten both sides alike.
    ASSERT_EQ(shape[1].entries.size(), 4u);
    EXPECT_EQ(SerializeDocument(document), SaFileBytes(shape).bytes);
}

TEST(HashedIdentifierTest, NamesAndHashesAreCheckedByTheHashTheyStandFor)
{
    // Filled by hand from slot 1, with EntryCount set to match the two slots in use.
    EntryTable table;
    table.Entries[1].ID = "FEM_OK";
    table.Entries[2].ID = "0x00000010";
    table.EntryCount = 2;
    struct Case {
        std::string typed;
        std::string kept;
        IdentifierFault fault;
        std::string other;
    };
    // Typing 0Xabcdef01 is kept as 0xABCDEF01: small x, capital digits. Typing the hash of FEM_OK
    // is HashShared and names FEM_OK as the other entry, whereas typing FEM_OK itself is Exists
    // and names none.
    const std::vector<Case> cases = {
        {"new_key", "NEW_KEY", IdentifierFault::None, ""},
        {"0Xabcdef01", "0xABCDEF01", IdentifierFault::None, ""},
        {"FEM_OK", "FEM_OK", IdentifierFault::Exists, ""},
        {HashSpelling(KeyHash("FEM_OK")), HashSpelling(KeyHash("FEM_OK")), IdentifierFault::HashShared,
         "FEM_OK"},
        {"0x00000010", "0x00000010", IdentifierFault::Exists, ""},
        {"TOOLONGK", "TOOLONGK", IdentifierFault::TooLong, ""},
        {"A-B", "A-B", IdentifierFault::BadCharacter, ""},
        {"", "", IdentifierFault::Empty, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // The spelling is settled first, since the check is given the kept form and not the typed
        // one.
        const std::string kept = HashedIdentifierOf(c.typed);
        EXPECT_EQ(kept, c.kept);
        const HashedIdentifierCheck check = CheckHashedIdentifier(table, kept);
        EXPECT_EQ(check.fault, c.fault);
        EXPECT_EQ(check.other, c.other);
    }
    // Its own slot does not refuse an entry renamed to itself.
    EXPECT_EQ(CheckHashedIdentifier(table, "FEM_OK", 1).fault, IdentifierFault::None);
}

} // namespace
} // namespace lexivane
