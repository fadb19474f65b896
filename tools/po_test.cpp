// The built tool's po and po-import: a PO file made, edited through the gettext library as a
// translator's tool edits it, checked by msgfmt, and read back into a language file.

#include "testing/test_sa_bytes.h"
#include "testing/test_table_bytes.h"
#include "testing/tool_test_fixture.h"

#include <gettext-po.h>

#include <cstdlib>
#include <functional>
#include <memory>

namespace lexivane::testing {
namespace {

// The gettext library's problems fail the test.
void NoProblem(int severity, po_message_t, const char* file, std::size_t line, std::size_t, int,
               const char* text)
{
    // The library may have no file to name, and streaming a null char pointer is undefined, so an
    // empty string takes its place.
    ADD_FAILURE() << "gettext (" << severity << ") " << (file ? file : "") << ":" << line << ": " << text;
}
// gettext calls this form for a problem that involves two messages. The first position and text
// are passed on and the second are dropped; the zeros fill parameters NoProblem leaves unnamed and
// unused.
void NoProblem2(int severity, po_message_t, const char* file, std::size_t line, std::size_t, int,
                const char* text, po_message_t, const char*, std::size_t, std::size_t, int, const char*)
{
    NoProblem(severity, nullptr, file, line, 0, 0, text);
}
// Neither callback looks at the severity except to print it, so a mere warning from reading or
// writing a PO file fails the test just as an error does.
const po_xerror_handler Strict = {NoProblem, NoProblem2};

// Each message of the PO file by its context, changed by `edit`, and the file written back.
void EditPo(const std::filesystem::path& path,
            const std::function<void(const std::string&, po_message_t)>& edit)
{
    // po_file_t is itself a pointer type, hence the remove_pointer_t. The deleter frees the file
    // on each way out, including the early returns the ASSERT macros make.
    std::unique_ptr<std::remove_pointer_t<po_file_t>, void (*)(po_file_t)> file(
        po_file_read(path.c_str(), &Strict), po_file_free);
    // A fatal assertion returns from this function alone, which is why it returns void; the
    // calling test records the failure and runs on.
    ASSERT_TRUE(file);
    // A null domain name selects the default domain, where the messages of a PO file without
    // domain lines stand.
    po_message_iterator_t it = po_message_iterator(file.get(), nullptr);
    while (po_message_t message = po_next_message(it)) {
        // The header entry has an empty msgid and no msgctxt, so it is passed over here: `edit`
        // never sees it, and Messages has no element for it.
        if (const char* context = po_message_msgctxt(message))
            edit(context, message);
    }
    po_message_iterator_free(it);
    // The file is written even when `edit` changed nothing, so each call also leaves the PO file
    // in the library's own layout.
    ASSERT_NE(po_file_write(file.get(), path.c_str(), &Strict), nullptr);
}

// Both texts are held as the library returns them, with PO quoting undone but the tool's own
// escapes still spelled out: a tab in the game text is a backslash and a t here. An empty
// translation means the message has none.
struct Message {
    std::string source;
    std::string translation;
    bool fuzzy;
    friend bool operator==(const Message&, const Message&) = default;
};

// Reads through EditPo with a callback that changes nothing, so the file is also written back.
// Being a map, the result says nothing of the order of messages in the file, and of two messages
// with one context it keeps the later.
std::map<std::string, Message> Messages(const std::filesystem::path& path)
{
    std::map<std::string, Message> messages;
    EditPo(path, [&messages](const std::string& context, po_message_t m) {
        // The strings belong to the PO file, which is freed when EditPo returns, so they are
        // copied into the Message rather than kept as pointers.
        messages[context] = {po_message_msgid(m), po_message_msgstr(m), po_message_is_fuzzy(m) != 0};
    });
    return messages;
}

// Asks GNU msgfmt for its verdict by exit status and discards the compiled catalog. The quotes
// keep a path with spaces together as one argument. A msgfmt that is not installed gives false as
// well, since the shell then returns a nonzero status.
bool MsgfmtAccepts(const std::filesystem::path& path)
{
    const std::string command = "msgfmt --check -o /dev/null '" + path.string() + "'";
    return std::system(command.c_str()) == 0;
}

class PoTest : public ToolTest {
protected:
    void SetUp() override
    {
        // Entries are chosen for what the tests need of them: HELLO has a placeholder, quotes and
        // a second entry under the same key, BYE a tab, EMPTY no text, KEYS a key name, and #HASH
        // a backslash.
        Write("american.gxt", GxtBytes({{"HELLO", "Hello ~1~, \"friend\""},
                                        {"BYE", "Bye\ttab"},
                                        {"SAME", "OK"},
                                        {"EMPTY", ""},
                                        {"KEYS", "Press ~k~~PED_SPRINT~"},
                                        {"#HASH", "a\\b"},
                                        {"HELLO", "second of a key"}}));
        // BYE is absent here and ONLYDE is absent from the source, while SAME and #HASH read alike
        // in both files. The KEYS literal is split after \xfc because the c of "cke" is a hex
        // digit and would otherwise be taken into the escape.
        Write("german.gxt", GxtBytes({{"HELLO", "Hallo ~1~, \"Freund\""},
                                      {"SAME", "OK"},
                                      {"EMPTY", "leer"},
                                      {"KEYS", "Dr\xfc"
                                               "cke ~k~~PED_SPRINT~"},
                                      {"#HASH", "a\\b"},
                                      {"ONLYDE", "nur"}}));
    }
};

TEST_F(PoTest, MakesOneMessagePerEntryWithTheTranslationBeside)
{
    // The source decides which messages exist. Its seven entries give five: EMPTY has no message,
    // the second HELLO adds none, and German's ONLYDE does not appear.
    const ToolRun run =
        Run({"po", "--raw", "--language", "de", "--fuzzy-same", "american.gxt", "german.gxt", "-o", "de.po"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, "");
    EXPECT_TRUE(MsgfmtAccepts(dir_ / "de.po"));
    EXPECT_NE(Read("de.po").find("\"Language: de\\n\""), std::string::npos);
    // In BYE the tab has become a backslash and a t, and in #HASH the single backslash is doubled,
    // so both can be told apart on import. SAME and #HASH are the fuzzy ones, as their
    // translations equal their sources; German's byte \xfc arrives as the UTF-8 letter.
    const std::map<std::string, Message> expected = {
        {"HELLO", {"Hello ~1~, \"friend\"", "Hallo ~1~, \"Freund\"", false}},
        {"BYE", {"Bye\\ttab", "", false}},
        {"SAME", {"OK", "OK", true}},
        {"KEYS", {"Press ~k~~PED_SPRINT~", "Dr\u00FCcke ~k~~PED_SPRINT~", false}},
        {"#HASH", {"a\\\\b", "a\\\\b", true}},
    };
    EXPECT_EQ(Messages(dir_ / "de.po"), expected);

    // Without --fuzzy-same nothing is fuzzy; without a translation every msgstr is empty.
    ASSERT_EQ(Run({"po", "--raw", "american.gxt", "german.gxt", "-o", "plain.po"}).exitCode, 0);
    EXPECT_FALSE(Messages(dir_ / "plain.po").at("SAME").fuzzy);
    // With neither a translation nor -o the template goes to standard output, so it is saved to a
    // file before msgfmt and the library can read it.
    const ToolRun pot = Run({"po", "--raw", "american.gxt"});
    ASSERT_EQ(pot.exitCode, 0) << pot.err;
    Write("template.pot", pot.out);
    EXPECT_TRUE(MsgfmtAccepts(dir_ / "template.pot"));
    for (const auto& [context, message] : Messages(dir_ / "template.pot"))
        EXPECT_EQ(message.translation, "") << context;
    // Standard output by "-o -" too, and the source from standard input.
    EXPECT_EQ(Run({"po", "--raw", "american.gxt", "-o", "-"}).out.substr(pot.out.find("\n\n")),
              pot.out.substr(pot.out.find("\n\n")));
    // Each output is cut at its own first blank line, which ends the header, so only the messages
    // have to match and a difference in the header does not count.
    const ToolRun piped = RunToolWithInput({"po", "--raw", "-"}, dir_.path(), dir_ / "american.gxt");
    EXPECT_EQ(piped.out.substr(piped.out.find("\n\n")), pot.out.substr(pot.out.find("\n\n")));
}

TEST_F(PoTest, ImportsWhatATranslatorEditedEntryByEntry)
{
    // Made without --fuzzy-same, so SAME is an ordinary translation and the only fuzzy message
    // later on is the one the edit marks.
    ASSERT_EQ(Run({"po", "--raw", "--language", "de", "american.gxt", "german.gxt", "-o", "de.po"}).exitCode,
              0);
    EditPo(dir_ / "de.po", [](const std::string& context, po_message_t m) {
        // The text holds the tool's escape, a backslash and a t, which the import must turn into a
        // real tab byte; the quotes are plain characters.
        if (context == "BYE")
            po_message_set_msgstr(m, "Tsch\u00FCss\\t\"Tab\""); // filled in
        if (context == "KEYS") {
            po_message_set_msgstr(m, "Dr\u00FCcke ~k~~PED_JUMPING~"); // a key name changed, marked fuzzy
            po_message_set_fuzzy(m, 1);
        }
        if (context == "HELLO")
            po_message_set_msgstr(m, "Hallo, Freund"); // the placeholder lost
    });
    // The lost ~1~ is no error to msgfmt, which has no rule for such placeholders. Only the tool's
    // own comparison of msgid and msgstr tells of it below.
    EXPECT_TRUE(MsgfmtAccepts(dir_ / "de.po"));

    // BYE is not in german.gxt: refused by name, nothing written.
    Write("out.gxt", "old");
    // The output file already holds "old", so a refused run that truncated or replaced it would be
    // noticed.
    const ToolRun refused = Run({"po-import", "--raw", "de.po", "german.gxt", "out.gxt"});
    EXPECT_EQ(refused.exitCode, 2);
    EXPECT_NE(refused.err.find("de.po: msgctxt \"BYE\": the base file has no such key"), std::string::npos)
        << refused.err;
    EXPECT_EQ(Read("out.gxt"), "old");

    const ToolRun run = Run({"po-import", "--raw", "--add", "de.po", "german.gxt", "out.gxt"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // The whole of standard error is compared, so BYE, SAME and #HASH must cause no warning. They
    // come in message order, and for KEYS the fuzzy warning stands before the one on key names
    // because Translate adds it before it decodes the text.
    EXPECT_EQ(run.err,
              "lexivane-gxt: de.po: warning: msgctxt \"HELLO\": placeholders ~1~ in msgid, none in msgstr\n"
              "lexivane-gxt: de.po: warning: msgctxt \"KEYS\": fuzzy, imported all the same (--skip-fuzzy "
              "leaves it out)\n"
              "lexivane-gxt: de.po: warning: msgctxt \"KEYS\": key names PED_SPRINT in msgid, "
              "PED_JUMPING in msgstr\n");
    // German's own entries in its order, ONLYDE and EMPTY kept as they were, BYE added last.
    EXPECT_EQ(Read("out.gxt"), GxtBytes({{"HELLO", "Hallo, Freund"},
                                         {"SAME", "OK"},
                                         {"EMPTY", "leer"},
                                         {"KEYS", "Dr\xfc"
                                                  "cke ~k~~PED_JUMPING~"},
                                         {"#HASH", "a\\b"},
                                         {"ONLYDE", "nur"},
                                         {"BYE", "Tsch\xfcss\t\"Tab\""}}));

    ASSERT_EQ(
        Run({"po-import", "--raw", "--add", "--skip-fuzzy", "de.po", "german.gxt", "skip.gxt"}).exitCode, 0);
    // Only KEYS differs from the run before: its fuzzy text is left out, so the base's PED_SPRINT
    // stays. HELLO and BYE are not fuzzy and are still taken.
    EXPECT_EQ(Read("skip.gxt"), GxtBytes({{"HELLO", "Hallo, Freund"},
                                          {"SAME", "OK"},
                                          {"EMPTY", "leer"},
                                          {"KEYS", "Dr\xfc"
                                                   "cke ~k~~PED_SPRINT~"},
                                          {"#HASH", "a\\b"},
                                          {"ONLYDE", "nur"},
                                          {"BYE", "Tsch\xfcss\t\"Tab\""}}));
}

TEST_F(PoTest, AddedKeysTakeTheirPlaceInABaseWhoseKeysAscend)
{
    // The same two entries in both orders. Only the first base ascends by key, so only there has
    // an added key a place of its own.
    Write("sorted.gxt", GxtBytes({{"A", "a"}, {"C", "c"}}));
    Write("unsorted.gxt", GxtBytes({{"C", "c"}, {"A", "a"}}));
    // D comes before B on purpose: if the keys were simply appended, the result would end in D, B,
    // which is what the unsorted base is expected to give. The header states the charset by which
    // the library reads the texts.
    Write("in.po",
          "msgid \"\"\nmsgstr \"Content-Type: text/plain; charset=UTF-8\\n\"\n\n"
          "msgctxt \"D\"\nmsgid \"d\"\nmsgstr \"dd\"\n\nmsgctxt \"B\"\nmsgid \"b\"\nmsgstr \"bb\"\n");
    ASSERT_EQ(Run({"po-import", "--raw", "--add", "in.po", "sorted.gxt", "s.gxt"}).exitCode, 0);
    // B lands between A and C, and D after C, though the PO file gives D first.
    EXPECT_EQ(Read("s.gxt"), GxtBytes({{"A", "a"}, {"B", "bb"}, {"C", "c"}, {"D", "dd"}}));
    ASSERT_EQ(Run({"po-import", "--raw", "--add", "in.po", "unsorted.gxt", "u.gxt"}).exitCode, 0);
    EXPECT_EQ(Read("u.gxt"), GxtBytes({{"C", "c"}, {"A", "a"}, {"D", "dd"}, {"B", "bb"}}));
}

TEST_F(PoTest, WarnsOfTextsTheMapDoesNotBringBackAndMapsTheRest)
{
    // File byte 192 shows as A grave, as 128 does, and is stored as 128.
    Write("char.txt", CharMapLine(192, 128));
    // FINE survives the round trip, as byte 0x80 shows as A grave and is stored as 0x80 again.
    // LOST does not: byte 0xc0 shows as the same letter, so it too would come back as 0x80.
    Write("en.gxt", GxtBytes({{"FINE", "\x80x"}, {"LOST", "a\xc0"}}));
    const ToolRun run = Run({"po", "en.gxt", "-o", "en.pot"});
    // The loss is only a warning: the exit code stays 0 and the template is written with both
    // entries.
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.err,
              "lexivane-gxt: en.gxt: warning: entry \"LOST\" holds file byte \\xc0, which the character "
              "map does not bring back on import (1 of 2 entries); --raw gives an exact copy\n");
    EXPECT_EQ(Messages(dir_ / "en.pot").at("FINE").source, "\u00C0x");
    // Back through the map: the display character is stored as its file byte.
    EditPo(dir_ / "en.pot", [](const std::string& context, po_message_t m) {
        // Only FINE gets a translation. LOST keeps its empty msgstr, so the import leaves it alone
        // and its byte 0xc0 stays in the output, although the map could not have produced it.
        if (context == "FINE")
            po_message_set_msgstr(m, "\u00C0y");
    });
    ASSERT_EQ(Run({"po-import", "en.pot", "en.gxt", "out.gxt"}).exitCode, 0);
    EXPECT_EQ(Read("out.gxt"), GxtBytes({{"FINE", "\x80y"}, {"LOST", "a\xc0"}}));
}

TEST_F(PoTest, AnUntouchedPoGivesBackTheTranslationsBytes)
{
    // German has no BYE, yet the import below needs no --add: BYE's msgstr is empty, and Translate
    // skips an empty translation before it asks whether the base holds the key.
    ASSERT_EQ(Run({"po", "--raw", "american.gxt", "german.gxt", "-o", "de.po"}).exitCode, 0);
    ASSERT_EQ(Run({"po-import", "--raw", "de.po", "german.gxt", "same.gxt"}).exitCode, 0);
    EXPECT_EQ(Read("same.gxt"), Read("german.gxt"));
}

TEST_F(PoTest, RefusesBadMessagesAndWritesNothing)
{
    struct Case {
        std::string message;
        std::string said;
    };
    // The escape case passes through three spellings: four backslashes in this literal are two in
    // the PO file, which the library reads as one, so the tool meets \q. The last case is well
    // formed and fails only because --add is not given.
    const std::vector<Case> cases = {
        {"msgctxt \"TOOLONGKEY\"\nmsgid \"x\"\nmsgstr \"y\"\n",
         "msgctxt \"TOOLONGKEY\": key longer than 8 bytes (10)"},
        {"msgctxt \"HELLO\"\nmsgid \"x\"\nmsgstr \"bad \\\\q\"\n",
         "msgctxt \"HELLO\": msgstr: unknown escape \"\\q\""},
        {"msgctxt \"HELLO\"\nmsgid \"x\"\nmsgstr \"\u20AD\"\n",
         "msgctxt \"HELLO\": msgstr: character U+20AD is not in Windows-1252"},
        {"msgctxt \"NEW\"\nmsgid \"x\"\nmsgstr \"y\"\n",
         "msgctxt \"NEW\": the base file has no such key (--add adds it)"},
    };
    const std::string header = "msgid \"\"\nmsgstr \"Content-Type: text/plain; charset=UTF-8\\n\"\n\n";
    for (const Case& c : cases) {
        // A valid message for SAME goes first in each file, so the missing output shows that one
        // bad message stops the good ones too.
        Write("in.po", header + "msgctxt \"SAME\"\nmsgid \"OK\"\nmsgstr \"Gut\"\n\n" + c.message);
        const ToolRun run = Run({"po-import", "--raw", "in.po", "german.gxt", "out.gxt"});
        EXPECT_EQ(run.exitCode, 2) << c.said;
        EXPECT_EQ(run.err, "lexivane-gxt: in.po: " + c.said + "\nlexivane-gxt: in.po: nothing written\n");
        EXPECT_FALSE(Exists("out.gxt")) << c.said;
    }
    // A PO file that cannot be opened gives a single line, without the "nothing written" that
    // follows refused messages.
    const ToolRun missing = Run({"po-import", "--raw", "missing.po", "german.gxt", "out.gxt"});
    EXPECT_EQ(missing.exitCode, 2);
    EXPECT_EQ(missing.err, "lexivane-gxt: missing.po: file not found\n");
    // The extra map sets LANG for this run alone, and the message comes out in German.
    EXPECT_EQ(
        Run({"po-import", "--raw", "missing.po", "german.gxt", "out.gxt"}, {{"LANG", "de_DE.UTF-8"}}).err,
        "lexivane-gxt: missing.po: Datei nicht gefunden\n");
    // A file the library cannot read is named with its line, as GNU tools do.
    Write("in.po", header + "msgctxt \"SAME\"\nmsgid \"OK\"\nmsgstr \"Gut\n");
    const ToolRun broken = Run({"po-import", "--raw", "in.po", "german.gxt", "out.gxt"});
    EXPECT_EQ(broken.exitCode, 2);
    // rfind with position 0 matches only at the start of the text, so this checks the prefix and
    // leaves the wording after it to the library.
    EXPECT_EQ(broken.err.rfind("lexivane-gxt: in.po:7: ", 0), 0u) << broken.err;
    EXPECT_FALSE(Exists("out.gxt"));
}

// A source and a translation of Vice City's or LCS's shape: MAIN and a mission table that holds
// a key MAIN holds too.
std::string TableSource()
{
    // HELLO stands in both tables with different texts, so a key alone cannot name an entry. The
    // last letter of B1 is Cyrillic, which the PO file is expected to spell as an escape.
    return TableFileBytes(
               {{"MAIN", {{"BYE", u"Bye"}, {"EMPTY", u""}, {"HELLO", u"Hello ~1~"}, {"SAME", u"OK"}}},
                {"BIKE", {{"B1", u"ride ~k~~PED_SPRINT~ \u0410"}, {"HELLO", u"bike hello"}}}})
        .bytes;
}

TableBytesSpec GermanMain(std::u16string hello)
{
    // MAIN without BYE, so that importing BYE needs --add. The text of HELLO is a parameter
    // because the expected files need it as the translator left it.
    return {"MAIN", {{"EMPTY", u"leer"}, {"HELLO", std::move(hello)}, {"SAME", u"OK"}}};
}

// The parameter is the game's name as --game takes it, so each test runs once per game on the same
// table data.
class TablePoTest : public PoTest, public ::testing::WithParamInterface<std::string> {
protected:
    // Replaces PoTest's files rather than adding to them: the base SetUp is not called, and both
    // names hold files of tables here.
    void SetUp() override
    {
        Write("american.gxt", TableSource());
        Write("german.gxt",
              TableFileBytes({GermanMain(u"Hallo ~1~"),
                              {"BIKE", {{"B1", u"fahr ~k~~PED_SPRINT~ \u0410"}, {"HELLO", u"Rad"}}}})
                  .bytes);
    }
    // The game given, as a file of tables alone often does not tell it.
    ToolRun RunFor(std::vector<std::string> args)
    {
        // The option goes in right after the command, so `args` must have at least its command
        // name.
        args.insert(args.begin() + 1, {"--game", GetParam()});
        return Run(args);
    }
};

TEST_P(TablePoTest, NamesEachMessageByTableAndKey)
{
    const ToolRun run = RunFor({"po", "--language", "de", "american.gxt", "german.gxt", "-o", "de.po"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_TRUE(MsgfmtAccepts(dir_ / "de.po"));
    const std::map<std::string, Message> expected = {
        {"MAIN:BYE", {"Bye", "", false}},
        {"MAIN:HELLO", {"Hello ~1~", "Hallo ~1~", false}},
        {"MAIN:SAME", {"OK", "OK", false}},
        {"BIKE:B1", {"ride ~k~~PED_SPRINT~ \\u0410", "fahr ~k~~PED_SPRINT~ \\u0410", false}},
        {"BIKE:HELLO", {"bike hello", "Rad", false}},
    };
    EXPECT_EQ(Messages(dir_ / "de.po"), expected);

    ASSERT_EQ(RunFor({"po", "--fuzzy-same", "american.gxt", "german.gxt", "-o", "fuzzy.po"}).exitCode, 0);
    EXPECT_TRUE(Messages(dir_ / "fuzzy.po").at("MAIN:SAME").fuzzy);
    EXPECT_FALSE(Messages(dir_ / "fuzzy.po").at("MAIN:HELLO").fuzzy);
    // The source from standard input.
    const ToolRun piped =
        RunToolWithInput({"po", "--game", GetParam(), "-"}, dir_.path(), dir_ / "american.gxt");
    ASSERT_EQ(piped.exitCode, 0) << piped.err;
    EXPECT_NE(piped.out.find("msgctxt \"BIKE:B1\""), std::string::npos) << piped.out;

    // An untouched PO gives back the translation's bytes.
    ASSERT_EQ(RunFor({"po-import", "de.po", "german.gxt", "same.gxt"}).exitCode, 0);
    // Compared inside EXPECT_TRUE, so a failure reports that the files differ without printing
    // their binary contents.
    EXPECT_TRUE(Read("same.gxt") == Read("german.gxt"));

    // A template, and a translation of the other kind refused.
    ASSERT_EQ(RunFor({"po", "american.gxt", "-o", "t.pot"}).exitCode, 0);
    EXPECT_TRUE(MsgfmtAccepts(dir_ / "t.pot"));
    Write("iii.gxt", GxtBytes({{"HELLO", "Hallo"}}));
    // iii.gxt is a flat key file without tables, so its entries could not be matched to contexts
    // of the form TABLE:KEY.
    const ToolRun mixed = RunFor({"po", "american.gxt", "iii.gxt"});
    EXPECT_EQ(mixed.exitCode, 2);
    EXPECT_EQ(mixed.err, "lexivane-gxt: iii.gxt: not a file of tables, as the source american.gxt is\n");
}

TEST_P(TablePoTest, ImportsWhatATranslatorEditedIntoItsTable)
{
    ASSERT_EQ(RunFor({"po", "american.gxt", "german.gxt", "-o", "de.po"}).exitCode, 0);
    EditPo(dir_ / "de.po", [](const std::string& context, po_message_t m) {
        if (context == "MAIN:BYE")
            po_message_set_msgstr(m, "Tschau"); // filled in, but MAIN lacks the key
        if (context == "BIKE:HELLO") {
            po_message_set_msgstr(m, "Fahrrad"); // marked fuzzy
            po_message_set_fuzzy(m, 1);
        }
        if (context == "MAIN:HELLO")
            po_message_set_msgstr(m, "Hallo"); // the placeholder lost
    });
    EXPECT_TRUE(MsgfmtAccepts(dir_ / "de.po"));

    // MAIN:BYE alone causes the refusal; the edits to the two HELLO entries would be accepted with
    // warnings.
    const ToolRun refused = RunFor({"po-import", "de.po", "german.gxt", "out.gxt"});
    EXPECT_EQ(refused.exitCode, 2);
    EXPECT_NE(refused.err.find("de.po: msgctxt \"MAIN:BYE\": the base file has no such key"),
              std::string::npos)
        << refused.err;
    EXPECT_FALSE(Exists("out.gxt"));

    const ToolRun run = RunFor({"po-import", "--add", "de.po", "german.gxt", "out.gxt"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(
        run.err,
        "lexivane-gxt: de.po: warning: msgctxt \"MAIN:HELLO\": placeholders ~1~ in msgid, none in msgstr\n"
        "lexivane-gxt: de.po: warning: msgctxt \"BIKE:HELLO\": fuzzy, imported all the same "
        "(--skip-fuzzy leaves it out)\n");
    // BYE added to MAIN, after its texts; the key records come out sorted.
    TableBytesSpec main = GermanMain(u"Hallo");
    // The entry goes to the end because texts keep the base's order and the new one follows them.
    main.entries.push_back({"BYE", u"Tschau"});
    // The record order by index into the entries: EMPTY is 0, HELLO 1, SAME 2 and the added BYE 3,
    // so ascending by key gives BYE, EMPTY, HELLO, SAME, which is 3, 0, 1, 2.
    main.records = {3, 0, 1, 2};
    const TableBytesSpec bike{"BIKE", {{"B1", u"fahr ~k~~PED_SPRINT~ \u0410"}, {"HELLO", u"Fahrrad"}}};
    EXPECT_TRUE(Read("out.gxt") == TableFileBytes({main, bike}).bytes);

    ASSERT_EQ(RunFor({"po-import", "--add", "--skip-fuzzy", "de.po", "german.gxt", "skip.gxt"}).exitCode, 0);
    const TableBytesSpec germanBike{"BIKE", {{"B1", u"fahr ~k~~PED_SPRINT~ \u0410"}, {"HELLO", u"Rad"}}};
    // MAIN is the same as before, for neither of its edits is fuzzy; only BIKE:HELLO falls back to
    // the base's text.
    EXPECT_TRUE(Read("skip.gxt") == TableFileBytes({main, germanBike}).bytes);

    // Letters go through the game's map and come back as they were written.
    EditPo(dir_ / "de.po", [](const std::string& context, po_message_t m) {
        if (context == "MAIN:SAME")
            po_message_set_msgstr(m, "Gr\u00FC\u00DFe");
    });
    // de.po still carries the earlier edits, among them MAIN:BYE, so --add is needed here although
    // SAME is in the base.
    ASSERT_EQ(RunFor({"po-import", "--add", "de.po", "german.gxt", "letters.gxt"}).exitCode, 0);
    EXPECT_EQ(RunFor({"show", "--table", "MAIN", "letters.gxt", "SAME"}).out, "MAIN\tGr\u00FC\u00DFe\n");
}

TEST_P(TablePoTest, RefusesWhatNamesNoTableOrKeyOfTheBase)
{
    struct Case {
        std::string context;
        std::string said;
    };
    // Every run passes --add, which does not excuse these. The key limit is 7 bytes here, against
    // 8 in a flat file, so the eight letters of TOOLONGK are one too many. The last case repeats
    // the valid message that comes first in each file.
    const std::vector<Case> cases = {
        {"HELLO", "msgctxt \"HELLO\": not TABLE:KEY"},
        {"MAIN:TOOLONGK", "msgctxt \"MAIN:TOOLONGK\": key longer than 7 bytes (8)"},
        {"NOPE:HELLO",
         "msgctxt \"NOPE:HELLO\": the base file has no table NOPE (--add adds keys, not tables)"},
        {"MAIN:SAME", "msgctxt \"MAIN:SAME\": given twice"},
    };
    const std::string header = "msgid \"\"\nmsgstr \"Content-Type: text/plain; charset=UTF-8\\n\"\n\n";
    for (const Case& c : cases) {
        Write("in.po", header + "msgctxt \"MAIN:SAME\"\nmsgid \"OK\"\nmsgstr \"Gut\"\n\nmsgctxt \""
                           + c.context + "\"\nmsgid \"x\"\nmsgstr \"y\"\n");
        const ToolRun run = RunFor({"po-import", "--add", "in.po", "german.gxt", "out.gxt"});
        EXPECT_EQ(run.exitCode, 2) << c.said;
        EXPECT_EQ(run.err, "lexivane-gxt: in.po: " + c.said + "\nlexivane-gxt: in.po: nothing written\n");
        EXPECT_FALSE(Exists("out.gxt")) << c.said;
    }
    // A table whose name holds ':' is written \x3A in the context, and found by it.
    Write("colon.gxt", TableFileBytes({{"MAIN", {{"A", u"a"}}}, {"X:Y", {{"K", u"k"}}}}).bytes);
    ASSERT_EQ(RunFor({"po", "colon.gxt", "-o", "colon.po"}).exitCode, 0);
    EditPo(dir_ / "colon.po", [](const std::string& context, po_message_t m) {
        // The callback runs for both messages, so this checks each context the tool wrote. In the
        // second, the only plain colon is the one between the table and its key K.
        EXPECT_TRUE(context == "MAIN:A" || context == "X\\x3AY:K") << context;
        po_message_set_msgstr(m, "z");
    });
    ASSERT_EQ(RunFor({"po-import", "colon.po", "colon.gxt", "z.gxt"}).exitCode, 0);
    EXPECT_TRUE(Read("z.gxt") == TableFileBytes({{"MAIN", {{"A", u"z"}}}, {"X:Y", {{"K", u"z"}}}}).bytes);
}

INSTANTIATE_TEST_SUITE_P(Games, TablePoTest, ::testing::Values("vc", "lcs"));

// San Andreas: a context names a key by its name where known, else by its hash.
class SaPoTest : public PoTest {
protected:
    // The two constants are the hashes of FEM_OK and CRED212, the names written to names.txt
    // below. 0x12345678 has no name there and stands for a key known by its hash alone.
    static constexpr std::uint32_t FemOk = 0x9F5E42AB;
    static constexpr std::uint32_t Cred212 = 0xFB369906;
    void SetUp() override
    {
        // FemOk is in both tables, and German lacks Cred212, so there is one key shared between
        // tables and one that needs --add.
        Write("american.gxt",
              SaFileBytes({{"MAIN", {{FemOk, u"OK"}, {Cred212, u"credits ~1~"}, {0x12345678, u"bare"}}},
                           {"BIKE1", {{FemOk, u"bike"}}}})
                  .bytes);
        Write("german.gxt",
              SaFileBytes({{"MAIN", {{FemOk, u"OK"}, {0x12345678, u"nackt"}}}, {"BIKE1", {{FemOk, u"Rad"}}}})
                  .bytes);
        Write("names.txt", "FEM_OK\nCRED212\n");
    }
};

TEST_F(SaPoTest, ContextsNameTheKeyWhereKnownElseItsHash)
{
    ASSERT_EQ(Run({"po", "american.gxt", "german.gxt", "-o", "bare.po"}).exitCode, 0);
    EXPECT_TRUE(MsgfmtAccepts(dir_ / "bare.po"));
    EXPECT_EQ(Messages(dir_ / "bare.po"), (std::map<std::string, Message>{
                                              {"MAIN:0x9F5E42AB", {"OK", "OK", false}},
                                              {"MAIN:0xFB369906", {"credits ~1~", "", false}},
                                              {"MAIN:0x12345678", {"bare", "nackt", false}},
                                              {"BIKE1:0x9F5E42AB", {"bike", "Rad", false}},
                                          }));
    // The same two files with a list of names: a context changes where the list has a name for its
    // hash, and the third key of MAIN stays a hash.
    const ToolRun named = Run({"po", "--names", "names.txt", "american.gxt", "german.gxt", "-o", "de.po"});
    ASSERT_EQ(named.exitCode, 0) << named.err;
    EXPECT_TRUE(MsgfmtAccepts(dir_ / "de.po"));
    EXPECT_EQ(Messages(dir_ / "de.po"), (std::map<std::string, Message>{
                                            {"MAIN:FEM_OK", {"OK", "OK", false}},
                                            {"MAIN:CRED212", {"credits ~1~", "", false}},
                                            {"MAIN:0x12345678", {"bare", "nackt", false}},
                                            {"BIKE1:FEM_OK", {"bike", "Rad", false}},
                                        }));
    // An untouched PO gives back the translation's bytes, with names or without.
    for (const char* po : {"bare.po", "de.po"}) {
        // No name list is given on import, even for de.po: a name in a context is hashed again,
        // which finds the entry in the base.
        ASSERT_EQ(Run({"po-import", po, "german.gxt", "same.gxt"}).exitCode, 0) << po;
        EXPECT_TRUE(Read("same.gxt") == Read("german.gxt")) << po;
    }
}

TEST_F(SaPoTest, ImportsByNameOrHashAndLandsAtTheHash)
{
    ASSERT_EQ(Run({"po", "--names", "names.txt", "american.gxt", "german.gxt", "-o", "de.po"}).exitCode, 0);
    EditPo(dir_ / "de.po", [](const std::string& context, po_message_t m) {
        if (context == "MAIN:CRED212")
            po_message_set_msgstr(m, "Abspann ~1~"); // german.gxt lacks it: added by name
        if (context == "MAIN:0x12345678")
            po_message_set_msgstr(m, "blank"); // by hash
        // The lowercase spelling is accepted because letter case does not change the hash: fem_ok
        // also gives 0x9F5E42AB.
        if (context == "BIKE1:FEM_OK")
            po_message_set_msgctxt(m, "BIKE1:fem_ok 0x9F5E42AB"); // name and hash that agree
    });
    EXPECT_TRUE(MsgfmtAccepts(dir_ / "de.po"));
    const ToolRun refused = Run({"po-import", "de.po", "german.gxt", "out.gxt"});
    EXPECT_EQ(refused.exitCode, 2);
    EXPECT_NE(refused.err.find("msgctxt \"MAIN:CRED212\": the base file has no such key"), std::string::npos)
        << refused.err;
    EXPECT_FALSE(Exists("out.gxt"));

    const ToolRun run = Run({"po-import", "--add", "de.po", "german.gxt", "out.gxt"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // No warning is due: "Abspann ~1~" keeps the placeholder of its msgid, and no message is
    // fuzzy.
    EXPECT_EQ(run.err, "");
    EXPECT_TRUE(Read("out.gxt")
                == SaFileBytes({{"MAIN", {{FemOk, u"OK"}, {0x12345678, u"blank"}, {Cred212, u"Abspann ~1~"}}},
                                {"BIKE1", {{FemOk, u"Rad"}}}})
                       .bytes);
}

TEST_F(SaPoTest, RefusesAContextWhoseNameAndHashDisagree)
{
    // Each reason is only a part of the full message. In the third case the escape \x20 stands for
    // a space, and in the fourth 12 is no hash because it lacks the 0x.
    const struct {
        std::string context;
        std::string reason;
    } cases[] = {
        {"MAIN:FEM_OK 0x12345678", "the name's hash is 0x9F5E42AB, not 0x12345678"},
        {"MAIN:", "an empty name"},
        {"MAIN:\\x20X", "the name starts with a space"},
        {"MAIN:FEM_OK 12", "is not NAME, 0xHASH or NAME 0xHASH"},
        {"NOTABLE:FEM_OK", "the base file has no table NOTABLE"},
    };
    for (const auto& c : cases) {
        // The PO file is made anew for each case, since the edit overwrites the context it looks
        // for.
        ASSERT_EQ(Run({"po", "american.gxt", "german.gxt", "-o", "de.po"}).exitCode, 0);
        EditPo(dir_ / "de.po", [&c](const std::string& context, po_message_t m) {
            // BIKE1 has a single message, so exactly one context becomes bad and the others stay
            // valid.
            if (context.starts_with("BIKE1:"))
                po_message_set_msgctxt(m, c.context.c_str());
        });
        const ToolRun run = Run({"po-import", "--add", "de.po", "german.gxt", "out.gxt"});
        EXPECT_EQ(run.exitCode, 2) << c.context;
        EXPECT_NE(run.err.find("msgctxt \"" + c.context + "\""), std::string::npos) << run.err;
        EXPECT_NE(run.err.find(c.reason), std::string::npos) << run.err;
        EXPECT_FALSE(Exists("out.gxt"));
    }
}

// The tool opens the gettext library only for its PO commands: one the loader cannot load is
// told, and nothing is written.
TEST_F(PoTest, AGettextLibraryThatCannotBeLoadedIsToldAndNothingIsWritten)
{
    // This PO file is made while the library still loads, so the import further down can fail only
    // for the library's sake.
    ASSERT_EQ(Run({"po", "--raw", "american.gxt", "-o", "de.po"}).exitCode, 0);
    std::filesystem::create_directory(dir_ / "lib");
    Write("lib/libgettextpo.so.0", ""); // found first, and no library
    Write("kept.po", "kept");
    // The loader searches LD_LIBRARY_PATH before the system's directories, so the empty file is
    // met ahead of the installed library.
    const std::map<std::string, std::optional<std::string>> broken{
        {"LD_LIBRARY_PATH", (dir_ / "lib").string()}};

    // kept.po has contents already, which shows that the failure comes before the output file is
    // touched.
    const ToolRun po = Run({"po", "--raw", "american.gxt", "-o", "kept.po"}, broken);
    EXPECT_EQ(po.exitCode, 2);
    EXPECT_NE(po.err.find("the gettext library libgettextpo.so.0 cannot be loaded"), std::string::npos)
        << po.err;
    EXPECT_EQ(Read("kept.po"), "kept");

    const ToolRun import = Run({"po-import", "de.po", "american.gxt", "out.gxt"}, broken);
    EXPECT_EQ(import.exitCode, 2);
    EXPECT_NE(import.err.find("de.po: the gettext library libgettextpo.so.0 cannot be loaded"),
              std::string::npos)
        << import.err;
    EXPECT_FALSE(Exists("out.gxt"));
    // The other commands never need it.
    EXPECT_EQ(Run({"list", "american.gxt"}, broken).exitCode, 0);
}

} // namespace
} // namespace lexivane::testing
