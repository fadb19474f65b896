/*
 * Drives the main window with files that hold several named tables, and checks the widgets, the
 * document behind them and the bytes a save writes. A test describes its tables as TableBytesSpec
 * values, turns them into file bytes, opens those and acts through the controls. Expected bytes
 * come from the same specs, changed in the place where the user's action should have changed the
 * file. Questions come up inside the click, pick or save that causes them, so an answer is set
 * beforehand; the questions asked pile up in a list, and the counts compared are running totals
 * until it is cleared.
 */
#include "ui/main_window.h"

#include "testing/test_table_bytes.h"
#include "testing/ui/bilingual_texts.h"
#include "testing/ui/overview_steps.h"
#include "testing/ui/table_window_steps.h"
#include "testing/ui/test_editor_window.h"
#include "ui/overview_window.h"
#include "ui/platform/messages.h"
#include "ui/table_finding_texts.h"

#include <QAction>
#include <QComboBox>
#include <QTest>
#include <QToolButton>

#include <memory>
#include <vector>

// Files of tables in the window: the picker, the game, look-up across tables, edit and save.

using namespace lexivane;
using lexivane::testing::BilingualFault;
using lexivane::testing::BothLanguages;
using lexivane::testing::EditorWindow;
using lexivane::testing::FileBytesOf;
using lexivane::testing::InBothLanguages;
using lexivane::testing::NumberedTable;
using lexivane::testing::PickerItems;
using lexivane::testing::PickTable;
using lexivane::testing::ShownOverview;
using lexivane::testing::TableBytesSpec;
using lexivane::testing::TableFileBytes;

namespace {

// MAIN's keys in another order than their records; BANK and COK numbered K000...
std::vector<TableBytesSpec> ViceCityTables()
{
    // Read as indexes into the entries, 1, 2, 0 gives ABC, MID, ZED, the sorted order of the keys.
    // The window lists ZED, ABC, MID instead, the order of the entries, so a mix-up of the two
    // orders shows in the tests below.
    TableBytesSpec main{"MAIN", {{"ZED", u"zed"}, {"ABC", u"~r~abc"}, {"MID", u"mid"}}, {1, 2, 0}};
    return {main, NumberedTable("BANK", 3), NumberedTable("COK", 2)};
}

} // namespace

// Qt Test runs the private slots as tests, with init before and cleanup after each of them.
class TableWindowTest : public QObject {
    Q_OBJECT

private:
    // Made anew for every test, so that no document, pending edit or recorded question reaches the
    // next one.
    std::unique_ptr<EditorWindow> e_;
    // Valid between init and cleanup, while e_ holds a window.
    TfrmMain& w() const { return *e_->window; }

    // For tests that don't look at the opening message. The census test compares the whole list of
    // messages, so opening this way must leave none of its own there.
    void openTables(const std::vector<TableBytesSpec>& tables)
    {
        e_->openQuietly(QStringLiteral("vc.gxt"), TableFileBytes(tables).bytes);
    }

    void pickTable(int index) { PickTable(w(), index); }

private slots:
    void init() { e_ = std::make_unique<EditorWindow>(); }
    void cleanup() { e_.reset(); }

    // Opens a file of tables and then a plain one in the same window, so that what the first
    // switched on has to be switched off again by the second.
    void aFileOfTablesShowsMainWithThePickerAboveTheList()
    {
        // Taken before any file is open: the measure for both the layout with the picker and the
        // return to the layout without it.
        const QRect designed = w().lstID->geometry();
        QVERIFY(!w().cmbTable->isVisible());
        QVERIFY(!w().cmdGame->isVisible());
        e_->openBytes(QStringLiteral("vc.gxt"), TableFileBytes(ViceCityTables()).bytes);

        // Counted over all tables, 3 + 3 + 2, although the list shows MAIN's three.
        QCOMPARE(e_->lastMessage().text, QStringLiteral("8 Texteinträge gefunden."));
        QCOMPARE(e_->listedIds(), (QStringList{"ZED", "ABC", "MID"}));
        QVERIFY(w().cmbTable->isVisible());
        QCOMPARE(PickerItems(*w().cmbTable), (QStringList{"MAIN (3)", "BANK (3)", "COK (2)"}));
        QCOMPARE(w().cmbTable->currentIndex(), 0);
        // The picker takes the place where the list began, and the list gives up height at its
        // top; its bottom edge, left edge and width stay.
        QCOMPARE(w().cmbTable->geometry().top(), designed.top());
        QVERIFY(w().lstID->geometry().top() > w().cmbTable->geometry().bottom());
        QCOMPARE(w().lstID->geometry().bottom(), designed.bottom());
        QCOMPARE(w().lstID->geometry().left(), designed.left());
        QCOMPARE(w().lstID->geometry().width(), designed.width());

        // The game beside it, a guess here, so it may be changed.
        QVERIFY(w().cmdGame->isVisible());
        QCOMPARE(w().cmdGame->text(), QStringLiteral("VC"));
        QVERIFY(w().cmdGame->isEnabled());
        QVERIFY(w().cmdGame->toolTip().contains(QStringLiteral("Vice City")));
        // The editor's clipboard and the colour list read the game's tags.
        QCOMPARE(w().rtfMain->game(), Game::VC);
        QCOMPARE(w().cmbColor->game(), Game::VC);

        // A GTA III file afterwards: the window as designed.
        e_->open({{"A", "a"}});
        // Both readers of the game have to follow the new file, or tags would be taken by the
        // rules of the file before.
        QCOMPARE(w().rtfMain->game(), Game::III);
        QCOMPARE(w().cmbColor->game(), Game::III);
        QVERIFY(!w().cmbTable->isVisible());
        QVERIFY(!w().cmdGame->isVisible());
        // The whole rectangle is compared, so the height given up to the picker must come back
        // exactly.
        QCOMPARE(w().lstID->geometry(), designed);
        QCOMPARE(e_->listedIds(), QStringList{"A"});
    }

    // Goes to COK and back to MAIN, with an entry open in between.
    void pickingATableShowsItsKeys()
    {
        openTables(ViceCityTables());
        pickTable(2);
        QCOMPARE(w().shownTable(), 2);
        QCOMPARE(e_->listedIds(), (QStringList{"K000", "K001"}));
        e_->click(1);
        QCOMPARE(e_->memo(), QStringLiteral("K001 text"));
        pickTable(0);
        QCOMPARE(e_->listedIds(), (QStringList{"ZED", "ABC", "MID"}));
        // The memo held a COK entry's text; left standing, it would seem to belong to MAIN.
        QVERIFY(e_->memo().isEmpty());
    }

    // Leaving a table with an edit not yet applied asks first, and Cancel has to undo the whole
    // move: table, picker and list stay on BANK, and the edit stays pending.
    void aPendingEditCancelledKeepsTheTable()
    {
        openTables(ViceCityTables());
        pickTable(1);
        e_->click(0);
        e_->typeAtEnd(QStringLiteral("!"));
        e_->dialogs.answerQuestion(Answer::Cancel);
        pickTable(2);
        QCOMPARE(e_->dialogs.questions.size(), 1u);
        QCOMPARE(w().shownTable(), 1);
        // The picker must agree with the table still shown, 1, and not with the refused choice, 2.
        QCOMPARE(w().cmbTable->currentIndex(), 1);
        QCOMPARE(e_->listedIds(), (QStringList{"K000", "K001", "K002"}));
        QVERIFY(w().editPending());
    }

    // Walks through the order of look-up; the note in lblWarning appears when the key was found
    // outside the table the user had picked.
    void lookUpFindsAKeyInTheShownTableThenMainThenTheOthers()
    {
        openTables(ViceCityTables());
        pickTable(2);
        // K001 stands in BANK and in COK. COK is shown, so its row wins although BANK comes
        // earlier in the file.
        w().txtQuick->setText(QStringLiteral("K001"));
        QCOMPARE(w().shownTable(), 2);
        QCOMPARE(w().lstID->selectedRow(), 1);
        QVERIFY(!w().lblWarning->text().contains(QStringLiteral("gefunden")));

        // The start of a key is enough: no COK key begins with AB, MAIN's ABC does. The note gives
        // the whole key found, not the letters typed.
        w().txtQuick->setText(QStringLiteral("AB"));
        QCOMPARE(w().shownTable(), 0);
        QCOMPARE(w().cmbTable->currentIndex(), 0);
        QCOMPARE(w().lstID->selectedRow(), 1);
        QCOMPARE(e_->memo(), QStringLiteral("~r~abc"));
        QCOMPARE(w().lblWarning->text(), QStringLiteral("ABC gefunden in Tabelle MAIN"));
        // Typing on keeps saying where the look-up went.
        w().txtQuick->setText(QStringLiteral("ABC"));
        QCOMPARE(w().lblWarning->text(), QStringLiteral("ABC gefunden in Tabelle MAIN"));

        // Not in MAIN: the first other table in file order that holds it.
        w().txtQuick->setText(QStringLiteral("K002"));
        // BANK runs from K000 to K002 and COK ends at K001, so BANK is where this key can be
        // found.
        QCOMPARE(w().shownTable(), 1);
        QCOMPARE(w().lstID->selectedRow(), 2);
        QCOMPARE(w().lblWarning->text(), QStringLiteral("K002 gefunden in Tabelle BANK"));

        // A table picked by the user: look-up finds there without a note.
        pickTable(2);
        w().txtQuick->setText(QStringLiteral("K001"));
        QVERIFY(!w().lblWarning->text().contains(QStringLiteral("gefunden")));
    }

    // Applies one edit in BANK and compares the whole saved file, so a change that strays into
    // another table or moves a record fails too.
    void anEditAppliedInAMissionTableIsSavedExactlyThere()
    {
        std::vector<TableBytesSpec> tables = ViceCityTables();
        openTables(tables);
        pickTable(1);
        e_->click(1);
        e_->typeAtEnd(QStringLiteral("!"));
        w().cmdApply->click();
        QVERIFY(w().unsavedChanges());
        e_->saveAs(QStringLiteral("saved.gxt"));
        QCOMPARE(e_->lastMessage().text, QStringLiteral("Speichern ok."));
        QVERIFY(!w().unsavedChanges());
        // MAIN's entries are listed out of key order, yet a file of tables must not bring up that
        // question.
        QVERIFY2(e_->dialogs.questions.empty(), "no question about sorting");

        // The same change made in the spec: table 1, entry 1 is BANK's K001, the row clicked
        // above.
        tables[1].entries[1].text += u"!";
        QCOMPARE(e_->readFile(QStringLiteral("saved.gxt")), FileBytesOf(tables));
    }

    // Undo has to know the table of a step as well as its entry, since the same entry number
    // exists in several tables.
    void undoTakesBackAnEditInTheTableShown()
    {
        openTables(ViceCityTables());
        pickTable(1);
        e_->click(2);
        e_->typeAtEnd(QStringLiteral("?"));
        w().cmdApply->click();
        // Entries counts from 1 while list rows count from 0, so row 2 is Entries[3].
        QCOMPARE(w().shownEntries().Entries[3].Text, std::string("K002 text?"));
        w().actUndo->trigger();
        QCOMPARE(w().shownEntries().Entries[3].Text, std::string("K002 text"));
        // MAIN has an entry 3 as well; an undo applied to the wrong table would show here.
        QCOMPARE(w().document().tables[0].entries.Entries[3].Text, std::string("mid"));
        // Back at the text the file was opened with, the document counts as unchanged again.
        QVERIFY(!w().unsavedChanges());

        // A step belongs to its table: taken back from another, its table and entry are shown.
        w().actRedo->trigger();
        pickTable(2);
        w().actUndo->trigger();
        // Read from the document by table index, so this holds whichever table the window shows.
        QCOMPARE(w().document().tables[1].entries.Entries[3].Text, std::string("K002 text"));
        QCOMPARE(w().shownTable(), 1);
        QCOMPARE(w().cmbTable->currentIndex(), 1);
        QCOMPARE(w().lstID->selectedRow(), 2);
        QCOMPARE(e_->memo(), QStringLiteral("K002 text"));
        QVERIFY(!w().unsavedChanges());
    }

    // The signal is emitted directly with 0 and 1 while COK is shown; the window must change to
    // table 0 first and then select row 1, or it would land on COK's K001.
    void anOverviewRowOfMainShowsItInMain()
    {
        openTables(ViceCityTables());
        pickTable(2);
        emit ShownOverview(w()).entryActivated(0, 1);
        QCOMPARE(w().shownTable(), 0);
        QCOMPARE(w().lstID->selectedRow(), 1);
        QCOMPARE(e_->memo(), QStringLiteral("~r~abc"));
    }

    // Apply looks at the tags of the new text by the rules of the file's game, and a refusal
    // leaves the stored text as it was.
    void aTagTheGameDoesNotKnowIsAskedAboutAtApply()
    {
        openTables(ViceCityTables());
        e_->click(1);
        // ~B~ is Vice City's bold; ~z~ only San Andreas knows.
        e_->typeAtEnd(QStringLiteral("~B~~z~"));
        e_->dialogs.answerQuestion(false);
        w().cmdApply->click();
        QCOMPARE(e_->dialogs.questions.size(), 1u);
        const QString asked = e_->dialogs.questions[0].question.text;
        QVERIFY(asked.contains(QStringLiteral("Vice City kennt das Tag ~z~ nicht")));
        QVERIFY(!asked.contains(QStringLiteral("~B~")));
        // The row clicked is 1, so the entry is number 2. The refused text is at most in the memo,
        // not in the document.
        QCOMPARE(w().shownEntries().Entries[2].Text, std::string("~r~abc"));
    }

    // The text has one unknown tag twice and a lone tilde at its end: three places but two causes,
    // and the question names two.
    void eachCauseOfAnEditIsAskedAboutOnceAtApply()
    {
        openTables(ViceCityTables());
        e_->click(1);
        e_->typeAtEnd(QStringLiteral("~z~ ~z~ ~"));
        e_->dialogs.answerQuestion(false);
        w().cmdApply->click();
        QCOMPARE(e_->dialogs.questions.size(), 1u);
        QCOMPARE(e_->dialogs.questions[0].question.text,
                 QStringLiteral(
                     "Diese Änderung kann das Spiel zum Hängen bringen:\rVice City kennt das Tag ~z~ "
                     "nicht\rOffene Tilde\rTrotzdem übernehmen?"));

        // The refused edit is still in the memo, so Apply asks again, now worded in the other
        // language. That makes two questions in all.
        w().cmdLang->click();
        w().cmdApply->click();
        QCOMPARE(e_->dialogs.questions.size(), 2u);
        QCOMPARE(e_->dialogs.questions[1].question.text,
                 QStringLiteral("This change may make the game hang:\rVice City does not know the tag ~z~\r"
                                "Unclosed tilde\rApply anyway?"));
        QCOMPARE(w().shownEntries().Entries[2].Text, std::string("~r~abc"));
    }

    // A long text and an unknown key name pass without a question here; checks made for Game::III
    // must not run on a file of tables.
    void gtaIIIsLimitsAndKeyNamesAreNotViceCitys()
    {
        openTables(ViceCityTables());
        e_->click(1);
        const QString typed = QString(300, QLatin1Char('x')) + QStringLiteral("~k~~NOPE~");
        e_->typeAtEnd(typed);
        w().cmdApply->click();
        QVERIFY(e_->dialogs.questions.empty());
        // toStdString gives UTF-8, which equals the stored bytes here because the typed text is
        // plain ASCII.
        QCOMPARE(w().shownEntries().Entries[2].Text, "~r~abc" + typed.toStdString());
    }

    // Renames COK to BANKS, which begins with the name of the earlier table BANK, then saves once
    // with a refusal and once with consent.
    void aTableNameThatStartsALaterOneIsAskedAboutAtSave()
    {
        openTables(ViceCityTables());
        pickTable(2);
        e_->dialogs.answerIdentifier(QStringLiteral("BANKS"));
        e_->dialogs.answerQuestion(true); // the name's own warning
        w().actRenameTable->trigger();
        QCOMPARE(w().document().tables[2].name, std::string("BANKS"));
        // Drops the question the rename asked, so the counts below start from the save.
        e_->dialogs.questions.clear();

        // Gives the target known contents; a refused save must not empty or replace the file.
        e_->writeFile(QStringLiteral("target.gxt"), "kept");
        e_->dialogs.answerQuestion(false);
        e_->saveAs(QStringLiteral("target.gxt"));
        QCOMPARE(e_->dialogs.questions.size(), 1u);
        const Question& asked = e_->dialogs.questions[0].question;
        QCOMPARE(asked.icon, MessageIcon::Warning);
        QCOMPARE(asked.text,
                 QStringLiteral("Mit dieser Datei kann das Spiel abstürzen, hängen oder Texte nicht "
                                "finden:\rBANK: Der Name beginnt den der späteren Tabelle \"BANKS\"; "
                                "Vice City lädt für sie diese Tabelle\r\rTrotzdem speichern?"));
        QCOMPARE(e_->readFile(QStringLiteral("target.gxt")), QByteArray("kept"));
        // The refused save must not mark the rename as saved.
        QVERIFY(w().unsavedChanges());

        e_->dialogs.answerQuestion(true);
        e_->saveAs(QStringLiteral("target.gxt"));
        QCOMPARE(e_->dialogs.questions.size(), 2u);
        QVERIFY(!w().unsavedChanges());
        QVERIFY(e_->readFile(QStringLiteral("target.gxt")).contains("BANKS"));
        // The file as saved has it: the next save does not ask again.
        e_->saveAs(QStringLiteral("target.gxt"));
        QCOMPARE(e_->dialogs.questions.size(), 2u);
    }

    // The note depends on the entry's tags, the game and the language, and each of the three is
    // varied here.
    void theKeyTagNoteNamesTheGameOfTheFile()
    {
        openTables({{"MAIN", {{"A", u"press ~k~~PED_SPRINT~"}, {"B", u"plain"}}}, NumberedTable("BIKE", 1)});
        w().lstID->selectRow(0);
        w().lstIDClick(w().lstID);
        QCOMPARE(w().lblWarning->text(),
                 QStringLiteral("Die unterstrichenen Zeichenketten müssen Steuerungsaktionen nennen, die "
                                "Vice City kennt, z. B. PED_SPRINT oder VEHICLE_ENTER_EXIT."));
        // Switching the language has to reword a note already on show, without another click on
        // the entry.
        w().cmdLang->click();
        QCOMPARE(w().lblWarning->text(),
                 QStringLiteral("The underlined strings must name control actions "
                                "Vice City knows, e.g. PED_SPRINT or VEHICLE_ENTER_EXIT."));
        w().lstID->selectRow(1);
        w().lstIDClick(w().lstID);
        // Entry B has no key tag, so the note of the entry before must go.
        QVERIFY(w().lblWarning->text().isEmpty());
        // Vice City's letters are case-sensitive: "~K~" is no key tag there.
        openTables({{"MAIN", {{"A", u"press ~K~~PED_SPRINT~"}}}});
        w().lstID->selectRow(0);
        w().lstIDClick(w().lstID);
        QVERIFY(w().lblWarning->text().isEmpty());
    }

    // Two files that already have a finding when opened. One name beginning another is passed over
    // at save; an unclosed tag is asked about every time.
    void whatTheFileHadIsNotAskedAboutUnlessItBreaksTheGame()
    {
        // BIKE begins BIKE2, the same kind of finding as BANK and BANKS above, but here it came
        // with the file and not through a rename.
        const std::vector<TableBytesSpec> prefixed{{"MAIN", {{"A", u"a"}}},
                                                   NumberedTable("BIKE", 1),
                                                   NumberedTable("BIKE2", 1)};
        openTables(prefixed);
        e_->saveAs(QStringLiteral("prefixed.gxt"));
        QVERIFY(e_->dialogs.questions.empty());
        QCOMPARE(e_->readFile(QStringLiteral("prefixed.gxt")), FileBytesOf(prefixed));

        const std::vector<TableBytesSpec> unclosed{{"MAIN", {{"A", u"~r"}, {"B", u"b"}}}};
        openTables(unclosed);
        w().cmdLang->click();
        // The second round saves what the first has just written. Consent once must not silence
        // this finding, so the running total equals the round: 1, then 2.
        for (std::size_t save = 1; save <= 2; ++save) {
            e_->dialogs.answerQuestion(true);
            e_->saveAs(QStringLiteral("unclosed.gxt"));
            QCOMPARE(e_->dialogs.questions.size(), save);
            // The place in the text counts from 1: in "~r" the tilde is character 1.
            QCOMPARE(e_->dialogs.questions.back().question.text,
                     QStringLiteral(
                         "With this file the game may crash, hang or miss texts:\rMAIN, A: Unclosed "
                         "tilde at character 1; Vice City reads on past the text\r\rSave anyway?"));
        }
        // Consent writes the text as it stands; the missing tilde is not added.
        QCOMPARE(e_->readFile(QStringLiteral("unclosed.gxt")), FileBytesOf(unclosed));
    }

    // Builds each wording directly, without opening a file, for three games and both languages.
    void eachTableFindingIsWordedInBothLanguages()
    {
        using Kind = TableFindingKind;
        // Listed by hand: a kind added to TableFindingKind is covered once it is added here too.
        for (const Kind kind :
             {Kind::TooManyTables, Kind::EmptyTable, Kind::TableNamePrefix, Kind::NameTooLong,
              Kind::KeysBeyondSearch, Kind::UnsortedKey, Kind::KeyTooLong, Kind::SharedHash,
              Kind::UnusableKeyName, Kind::UnknownTag, Kind::UnclosedTag}) {
            // All fields are filled, whatever the kind, so that each wording finds the values it
            // puts in.
            const TableFinding finding{kind, "MAIN", "KEY", 91, 90, "OTHER", u'z'};
            for (const Game game : {Game::VC, Game::LCS, Game::SA}) {
                const BothLanguages both =
                    InBothLanguages([&finding, game] { return TableFindingReason(finding, game); });
                // The fault comes back as text, empty when there is none, so a failing test prints
                // what is wrong.
                QCOMPARE(BilingualFault(both), QString());
            }
        }
        const std::vector<TableFinding> many(12, TableFinding{TableFindingKind::UnclosedTag, "MAIN", "A"});
        // Twelve findings, ten of them written out and the other two counted in the closing line.
        // The German words expected here need InBothLanguages to have put the language back.
        const QString asked = SaveTablesAnywayQuestion(many, Game::LCS);
        QCOMPARE(asked.count(QStringLiteral("MAIN, A: Offene Tilde")), 10);
        QVERIFY(asked.contains(QStringLiteral("\r… und 2 weitere\r")));
        QCOMPARE(BilingualFault(
                     InBothLanguages([&many] { return SaveTablesAnywayQuestion(many, Game::SA); })),
                 QString());
    }

    // MAIN is the table to watch: its keys and its records are in different orders, and a save has
    // to keep both.
    void anUnchangedFileSavesByteForByte()
    {
        openTables(ViceCityTables());
        e_->saveAs(QStringLiteral("saved.gxt"));
        QCOMPARE(e_->readFile(QStringLiteral("saved.gxt")), FileBytesOf(ViceCityTables()));
    }

    // The number in the picker follows inserts and deletes in the shown table, COK: 2 + 1 = 3,
    // then 3 - 2 = 1. The other tables keep theirs.
    void newAndDeletedEntriesChangeTheirTablesCount()
    {
        openTables(ViceCityTables());
        pickTable(2);
        w().lstIDItems().insertEntry("K005");
        QCOMPARE(w().cmbTable->itemText(2), QStringLiteral("COK (3)"));
        w().lstIDItems().deleteEntry(0);
        w().lstIDItems().deleteEntry(0);
        QCOMPARE(w().cmbTable->itemText(2), QStringLiteral("COK (1)"));
        QCOMPARE(w().cmbTable->itemText(0), QStringLiteral("MAIN (3)"));
    }

    // Empties COK and saves twice: refused, the file on disk and the three tables stay; agreed,
    // COK leaves the file, the document and the picker.
    void anEmptyTableIsRemovedAtSaveWhenTheUserAgrees()
    {
        std::vector<TableBytesSpec> tables = ViceCityTables();
        openTables(tables);
        pickTable(2);
        w().lstIDItems().deleteEntry(0);
        // Row 0 again, because the entry left has moved up.
        w().lstIDItems().deleteEntry(0);
        e_->writeFile(QStringLiteral("target.gxt"), "kept");
        e_->dialogs.answerQuestion(false);
        e_->saveAs(QStringLiteral("target.gxt"));
        QCOMPARE(e_->dialogs.questions.size(), 1u);
        QVERIFY(e_->dialogs.questions[0].question.text.contains(QStringLiteral(": COK.")));
        QCOMPARE(e_->readFile(QStringLiteral("target.gxt")), QByteArray("kept"));
        // The refusal keeps the empty table, so the user can still fill it.
        QCOMPARE(w().cmbTable->count(), 3);

        e_->dialogs.answerQuestion(true);
        e_->saveAs(QStringLiteral("target.gxt"));
        // COK is the last spec, so dropping it gives the file expected now.
        tables.pop_back();
        QCOMPARE(e_->readFile(QStringLiteral("target.gxt")), FileBytesOf(tables));
        QCOMPARE(PickerItems(*w().cmbTable), (QStringList{"MAIN (3)", "BANK (3)"}));
        // The table shown was the one removed, and index 2 no longer exists; the window falls back
        // to MAIN.
        QCOMPARE(w().shownTable(), 0);
        QCOMPARE(e_->listedIds(), (QStringList{"ZED", "ABC", "MID"}));
        QVERIFY(!w().unsavedChanges());
    }

    // Unlike COK above, an empty MAIN is not offered for removal: the save ends with a warning and
    // the target file stays untouched.
    void anEmptyMainIsNotSaved()
    {
        openTables(ViceCityTables());
        for (int k = 0; k < 3; ++k)
            w().lstIDItems().deleteEntry(0);
        e_->writeFile(QStringLiteral("target.gxt"), "kept");
        e_->saveAs(QStringLiteral("target.gxt"));
        QCOMPARE(e_->lastMessage().icon, MessageIcon::Warning);
        QVERIFY(e_->lastMessage().text.contains(QStringLiteral("nicht gespeichert")));
        QVERIFY(e_->lastMessage().text.contains(QStringLiteral("MAIN")));
        QCOMPARE(e_->readFile(QStringLiteral("target.gxt")), QByteArray("kept"));
    }

    // Three tables leave the game open, so VC may be changed to LCS. With 92 tables the game is
    // settled, and the change has no effect.
    void theGameMayBeChangedOnlyWhereGuessed()
    {
        openTables(ViceCityTables());
        w().actGameLCS->trigger();
        QCOMPARE(w().document().game, Game::LCS);
        QCOMPARE(w().cmdGame->text(), QStringLiteral("LCS"));
        QVERIFY(w().actGameLCS->isChecked());
        QVERIFY(!w().actGameVC->isChecked());
        QVERIFY2(!w().unsavedChanges(), "the bytes are the same");
        e_->saveAs(QStringLiteral("as-lcs.gxt"));
        // The game decides how bytes are read, not what is stored, so this file equals the one
        // opened.
        QCOMPARE(e_->readFile(QStringLiteral("as-lcs.gxt")), FileBytesOf(ViceCityTables()));

        // More tables than Vice City loads: certainly LCS.
        std::vector<TableBytesSpec> many{NumberedTable("MAIN", 1)};
        // 91 tables besides MAIN make 92. Starting at 100 keeps the names equally long, T100 to
        // T190, so none is the beginning of another.
        for (int t = 0; t < 91; ++t)
            many.push_back(NumberedTable("T" + std::to_string(100 + t), 1));
        openTables(many);
        QCOMPARE(w().document().game, Game::LCS);
        QVERIFY(!w().cmdGame->isEnabled());
        // Triggers the action itself, past the disabled button; the game must hold against that as
        // well.
        w().actGameVC->trigger();
        QCOMPARE(w().document().game, Game::LCS);
        QCOMPARE(w().cmbTable->count(), 92);
    }

    // The same bytes stand for different letters in the two games. Text with a byte the game has
    // no letter for is shown read-only, and a letter it lacks is refused at Apply.
    void eachGameShowsAndStoresItsOwnLetters()
    {
        // ü is 0xAC in Vice City, 0xBC in LCS; 0xE0 is a button glyph LCS makes itself.
        std::vector<TableBytesSpec> tables{
            {"MAIN", {{"A", u"gr\u00AC"}, {"B", u"\u00BC"}, {"C", u"\u00E0"}}}};
        openTables(tables);
        e_->click(0);
        QCOMPARE(e_->memo(), QStringLiteral("grü"));
        QVERIFY(!w().rtfMain->isReadOnly());
        e_->typeAtEnd(QStringLiteral("Ã"));
        w().cmdApply->click();
        QCOMPARE(e_->lastMessage().icon, MessageIcon::Error);
        QVERIFY(e_->lastMessage().text.contains(QStringLiteral("Vice City")));
        // Still the byte 0xAC for ü and nothing added: the error stops the whole edit, not just
        // the letter that can't be stored.
        QCOMPARE(w().shownEntries().Entries[1].Text, std::string("gr\xAC"));
        // The failed edit is still pending, so moving to another entry asks; No drops it.
        e_->dialogs.answerQuestion(Answer::No);
        e_->click(2);
        QVERIFY(w().rtfMain->isReadOnly());
        QVERIFY(w().lblWarning->text().contains(QStringLiteral("Vice City")));

        e_->click(1);
        QCOMPARE(e_->memo(), QString(QChar(0xBC))); // ¼: Vice City has no letter there
        QVERIFY(w().rtfMain->isReadOnly());
        // Changing the game reads the open entry again: 0xBC becomes ü, and the entry can be
        // edited.
        w().actGameLCS->trigger();
        QCOMPARE(e_->memo(), QStringLiteral("ü"));
        QVERIFY(!w().rtfMain->isReadOnly());
        e_->typeAtEnd(QStringLiteral("Ã"));
        w().cmdApply->click();
        // ü goes back to 0xBC, the byte it came from, and Ã becomes 0x83, a letter the other game
        // refused above.
        QCOMPARE(w().shownEntries().Entries[2].Text, std::string("\xBC\x83"));
        e_->saveAs(QStringLiteral("saved.gxt"));
        // Entry B alone differs. A keeps 0xAC, although that byte was read as ü under the other
        // game.
        tables[0].entries[1].text = u"\u00BC\u0083";
        QCOMPARE(e_->readFile(QStringLiteral("saved.gxt")), FileBytesOf(tables));
    }

    // Repeated searches go from MAIN to BANK to COK and stop there, without starting over at the
    // first table. Typed in small letters, the search still finds the capital K.
    void textSearchGoesOnThroughTheLaterTables()
    {
        openTables(ViceCityTables());
        e_->click(0);
        w().txtSearch->setText(QStringLiteral("k001"));
        w().cmdGoSearch->click();
        QCOMPARE(w().shownTable(), 1);
        QCOMPARE(w().lstID->selectedRow(), 1);
        QCOMPARE(e_->memo(), QStringLiteral("K001 text"));
        w().cmdGoSearch->click();
        QCOMPARE(w().shownTable(), 2);
        QCOMPARE(w().cmbTable->currentIndex(), 2);
        QCOMPARE(w().lstID->selectedRow(), 1);
        // Clears earlier messages, so that the one counted below comes from the search that finds
        // nothing more.
        e_->dialogs.messages.clear();
        w().cmdGoSearch->click();
        QCOMPARE(w().shownTable(), 2);
        QCOMPARE(e_->dialogs.messages.size(), 1u);
    }

    // Puts a second tag into the last table, so a census that stopped at the shown table would
    // miss it.
    void theCensusWalksEveryTable()
    {
        std::vector<TableBytesSpec> tables = ViceCityTables();
        tables[2].entries[1].text = u"~q~x";
        openTables(tables);
        w().Button1->click();
        // MAIN's ~r~ first, then COK's ~q~ with its table.
        QCOMPARE(e_->messageTexts(), (QStringList{QStringLiteral("neuer befehl:\tr\rid:\tMAIN ABC"),
                                                  QStringLiteral("neuer befehl:\tq\rid:\tCOK K001")}));
        QCOMPARE(w().windowTitle(), QStringLiteral("100%"));
    }

    // Spoils one number in the last table, after MAIN and BANK have proved readable, and expects
    // the whole file to be refused.
    void aDamagedFileOfTablesIsRefusedNamingTheTable()
    {
        testing::TableBytes damaged = TableFileBytes(ViceCityTables());
        // Overwrites four bytes, little-endian, 4 past the place recorded for the keys of table 2,
        // COK.
        testing::PutLe32(damaged.bytes, damaged.keysAt[2] + 4, 13);
        e_->openBytes(QStringLiteral("damaged.gxt"), damaged.bytes);
        QVERIFY(e_->lastMessage().text.startsWith(QStringLiteral("Ungültige Sprachdatei!")));
        QVERIFY(e_->lastMessage().text.contains(QStringLiteral("COK")));
        // Nothing of the readable tables may remain: no picker, no keys and no file name.
        QVERIFY(!w().cmbTable->isVisible());
        QVERIFY(e_->listedIds().isEmpty());
        QVERIFY(w().dlgOpen.fileName.isEmpty());
    }
};

// Supplies main with the application object the widgets need. The moc output is included below
// because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(TableWindowTest)
#include "table_window_test.moc"
