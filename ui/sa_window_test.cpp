/*
 * Opens San Andreas files built from table descriptions in a real main window, works on them as a
 * user would and compares the saved bytes with those built from the expected tables. These files
 * hold a hash for a key and not its name, so the tests follow a key through both spellings: in the
 * list, the quick search, new entries and saving. The rest checks when the window asks or warns
 * about tags. File names, identifiers and answers are queued before the action that asks for them.
 */
#include "ui/main_window.h"

#include "lang/key_hash.h"
#include "testing/test_sa_bytes.h"
#include "testing/ui/table_window_steps.h"
#include "testing/ui/test_editor_window.h"

#include <QAction>
#include <QTest>
#include <QToolButton>

#include <memory>
#include <vector>

// San Andreas files in the window: keys by hash or name, names from a list, edit and save.

using namespace lexivane;
using lexivane::testing::EditorWindow;
using lexivane::testing::FileBytesOf;
using lexivane::testing::SaBytesSpec;
using lexivane::testing::SaFileBytes;

namespace {

// Serves both as the file to open and, changed by a test, as the file expected after saving. No
// names list here has a name for the key 0x00000010.
std::vector<SaBytesSpec> SanAndreasTables()
{
    SaBytesSpec main{"MAIN", {{KeyHash("FEM_OK"), u"OK"}, {KeyHash("CRED212"), u"credits"}}};
    SaBytesSpec intro{"INTRO", {{0x00000010u, u"first"}, {KeyHash("IN_A"), u"~r~red"}}};
    return {main, intro};
}

} // namespace

class SaWindowTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<EditorWindow> e_;
    TfrmMain& w() const { return *e_->window; }

    void openSa() { e_->openQuietly(QStringLiteral("sa.gxt"), SaFileBytes(SanAndreasTables()).bytes); }

    void loadNames(const std::string& list)
    {
        // The answer has to wait before the action is triggered, since the file dialog takes it
        // while the action runs.
        e_->dialogs.answerFileDialog(e_->writeFile(QStringLiteral("names.txt"), list));
        w().actLoadKeyNames->trigger();
    }

private slots:
    void init() { e_ = std::make_unique<EditorWindow>(); }
    void cleanup() { e_.reset(); }

    void keysShowTheirHashUntilANamesListNamesThem()
    {
        openSa();
        QCOMPARE(w().document().game, Game::SA);
        // The header tells the game: nothing to choose.
        QCOMPARE(w().cmdGame->text(), QStringLiteral("SA"));
        QVERIFY(!w().cmdGame->isEnabled());
        QVERIFY(w().actLoadKeyNames->isVisible());
        QCOMPARE(e_->listedIds(), QStringList({QString::fromStdString(HashSpelling(KeyHash("FEM_OK"))),
                                               QString::fromStdString(HashSpelling(KeyHash("CRED212")))}));
        // The list mixes a comment line, both kinds of line end and a name without a key. FEM_OK
        // and IN_A match, one in each table, which gives the 2 in the message.
        loadNames("# menu\r\nFEM_OK\nUNKNOWN\nIN_A\n");
        QCOMPARE(e_->lastMessage().text, QStringLiteral("2 Schlüssel haben jetzt einen Namen."));
        QCOMPARE(e_->listedIds(), QStringList({QStringLiteral("FEM_OK"),
                                               QString::fromStdString(HashSpelling(KeyHash("CRED212")))}));
        QCOMPARE(w().document().tables[1].entries.Entries[2].ID, std::string("IN_A"));
        // A loaded name changes only what is shown. It is no edit, and the saved file must equal
        // the opened one byte for byte.
        QVERIFY(!w().unsavedChanges());
        e_->saveAs(QStringLiteral("named.gxt"));
        QCOMPARE(e_->readFile(QStringLiteral("named.gxt")), FileBytesOf(SanAndreasTables()));
    }

    void lookUpByNameFindsAKeyShownByItsHash()
    {
        openSa();
        // Setting the text is enough to start the search. It goes past the shown table: the key is
        // in the second one, INTRO.
        w().txtQuick->setText(QStringLiteral("IN_A"));
        QCOMPARE(w().shownTable(), 1);
        QCOMPARE(w().lstID->selectedRow(), 1);
        // And a hash finds its key once it is named.
        loadNames("CRED212\n");
        w().txtQuick->setText(QString::fromStdString(HashSpelling(KeyHash("CRED212"))));
        QCOMPARE(w().shownTable(), 0);
        QCOMPARE(w().lstID->selectedRow(), 1);
    }

    void anEditFoundByNameIsSavedAtItsHash()
    {
        std::vector<SaBytesSpec> tables = SanAndreasTables();
        openSa();
        loadNames("IN_A\n");
        // Typed in small letters, the name must still find IN_A.
        w().txtQuick->setText(QStringLiteral("in_a"));
        QCOMPARE(w().lstID->selectedRow(), 1);
        e_->typeAtEnd(QStringLiteral("!"));
        w().cmdApply->click();
        QVERIFY(w().unsavedChanges());
        e_->saveAs(QStringLiteral("saved.gxt"));
        QCOMPARE(e_->lastMessage().text, QStringLiteral("Speichern ok."));
        // The expected file differs by this one character, with the hash of the entry as it was.
        tables[1].entries[1].text += u"!";
        QCOMPARE(e_->readFile(QStringLiteral("saved.gxt")), FileBytesOf(tables));
    }

    void newEntriesTakeANameOrAHashAndASharedHashIsRefusedNamingTheKey()
    {
        openSa();
        loadNames("FEM_OK\n");
        e_->click(0);
        // Two answers for one trigger: the first is refused because its hash is that of FEM_OK,
        // and the second is then taken as the new key.
        e_->dialogs.answerIdentifier(QString::fromStdString(HashSpelling(KeyHash("FEM_OK"))));
        e_->dialogs.answerIdentifier(QStringLiteral("NEW_KEY"));
        w().actNewEntry->trigger();
        QCOMPARE(e_->lastMessage().icon, MessageIcon::Error);
        QVERIFY2(e_->lastMessage().text.contains(QStringLiteral("FEM_OK")),
                 qPrintable(e_->lastMessage().text));
        // Typed with a capital X, the hash must be listed with a small one.
        e_->dialogs.answerIdentifier(QStringLiteral("0X0000ABCD"));
        w().actNewEntry->trigger();
        QVERIFY(e_->listedIds().contains(QStringLiteral("NEW_KEY")));
        QVERIFY(e_->listedIds().contains(QStringLiteral("0x0000ABCD")));

        std::vector<SaBytesSpec> tables = SanAndreasTables();
        const EntryTable& main = w().document().tables[0].entries;
        // The expected table is built anew in the order the window holds its entries, so the test
        // doesn't fix where new ones go. What it checks is the hash saved for each ID.
        tables[0].entries.clear();
        for (std::int32_t slot = 1; slot <= main.EntryCount; ++slot) {
            const std::string& id = main.Entries[static_cast<std::size_t>(slot)].ID;
            // CRED212 was never named and still has its hash spelling as ID, so it is the case
            // left over at the end.
            const std::uint32_t hash = id == "NEW_KEY"      ? KeyHash("NEW_KEY")
                                       : id == "0x0000ABCD" ? 0x0000ABCDu
                                       : id == "FEM_OK"     ? KeyHash("FEM_OK")
                                                            : KeyHash("CRED212");
            const std::string& text = main.Entries[static_cast<std::size_t>(slot)].Text;
            tables[0].entries.push_back({hash, std::u16string(text.begin(), text.end())});
        }
        // Two entries from the file and two new ones. One lost or doubled in the window would
        // otherwise also be missing or doubled in the expected table.
        QCOMPARE(tables[0].entries.size(), std::size_t(4));
        e_->saveAs(QStringLiteral("new.gxt"));
        QCOMPARE(e_->readFile(QStringLiteral("new.gxt")), FileBytesOf(tables));
    }

    void applyAsksAboutTheTagsSanAndreasDoesNotKnow()
    {
        openSa();
        e_->click(0);
        // Subtitles, buttons and a key tag in capitals are San Andreas's own.
        e_->typeAtEnd(QStringLiteral(" ~z~ ~<~ ~K~~GO_LEFT~"));
        w().cmdApply->click();
        QVERIFY(e_->dialogs.questions.empty());
        QCOMPARE(w().shownEntries().Entries[1].Text, std::string("OK ~z~ ~<~ ~K~~GO_LEFT~"));

        e_->typeAtEnd(QStringLiteral(" ~f~"));
        e_->dialogs.answerQuestion(false);
        w().cmdApply->click();
        QCOMPARE(e_->dialogs.questions.size(), 1u);
        QCOMPARE(e_->dialogs.questions[0].question.text,
                 QStringLiteral(
                     "Diese Änderung kann das Spiel zum Hängen bringen:\rSan Andreas kennt das Tag "
                     "~f~ nicht\rTrotzdem übernehmen?"));
    }

    // San Andreas reads "~K~" as "~k~": its key name is told of as well.
    void theKeyTagNoteTakesTheTagInEitherCase()
    {
        e_->openQuietly(QStringLiteral("keys.gxt"),
                        SaFileBytes({{"MAIN", {{KeyHash("HELP"), u"press ~K~~PED_SPRINT~"}}}}).bytes);
        e_->click(0);
        QVERIFY2(w().lblWarning->text().contains(QStringLiteral("San Andreas kennt")),
                 qPrintable(w().lblWarning->text()));
    }

    void aTagLeftOpenIsAskedAboutAtSaveWhenTheEditBroughtItIn()
    {
        std::vector<SaBytesSpec> open = SanAndreasTables();
        // An open tilde at character 2 that is in the file from the start.
        open[0].entries[0].text = u"O~r";
        e_->openQuietly(QStringLiteral("open.gxt"), SaFileBytes(open).bytes);
        // San Andreas stops at the end of the text: what the file had is not asked about.
        e_->saveAs(QStringLiteral("open.gxt"));
        QVERIFY(e_->dialogs.questions.empty());

        e_->click(1);
        // Makes "credits ~", whose tilde is character 9, the place that the question at saving
        // must name.
        e_->typeAtEnd(QStringLiteral(" ~"));
        e_->dialogs.answerQuestion(true); // Apply's own question
        w().cmdApply->click();
        QCOMPARE(e_->dialogs.questions.size(), 1u);
        // The no must stop the save: the file keeps the bytes it had, without the applied edit.
        e_->dialogs.answerQuestion(false);
        e_->saveAs(QStringLiteral("open.gxt"));
        // The list of questions keeps growing: the first is from Apply, the second from saving.
        QCOMPARE(e_->dialogs.questions.size(), 2u);
        const QString asked = e_->dialogs.questions[1].question.text;
        QVERIFY2(asked.contains(
                     QStringLiteral("\rMAIN, %1: Offene Tilde bei Zeichen 9; San Andreas liest über "
                                    "den Text hinaus\r")
                         .arg(QString::fromStdString(HashSpelling(KeyHash("CRED212"))))),
                 qPrintable(asked));
        // Only the edited entry may be named, not the tilde at character 2 that came with the
        // file.
        QVERIFY(!asked.contains(QStringLiteral("FEM_OK")) && !asked.contains(QStringLiteral("Zeichen 2;")));
        QCOMPARE(e_->readFile(QStringLiteral("open.gxt")), FileBytesOf(open));
    }
};

QTEST_MAIN(SaWindowTest)
#include "sa_window_test.moc"
