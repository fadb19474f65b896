/*
 * Drives the editor window through its actions on files with several tables and checks undo and
 * redo by the serialized bytes, the picker's items, the entry shown and the unsaved mark. Answers
 * to dialogs are queued before the action that asks for them. Most tests make a step, often look
 * at another table, and then take the step back, so that undo itself has to return to the right
 * place. Data functions supply the commands, the answers and the expected places. Fixtures carry
 * unusual record orders and stray bytes, so that a byte comparison notices a table rebuilt only
 * from what the window shows.
 */
#include "ui/main_window.h"

#include "lang/document.h"
#include "testing/test_sa_bytes.h"
#include "testing/test_table_bytes.h"
#include "testing/ui/table_window_steps.h"
#include "testing/ui/test_editor_window.h"
#include "ui/platform/messages.h"

#include <QAction>
#include <QComboBox>
#include <QTest>

#include <memory>
#include <vector>

// Undo and redo across the tables of a file of tables: the entry steps of each table, and the
// table commands, taken back and made again from wherever the user looks.

using namespace lexivane;
using lexivane::testing::EditorWindow;
using lexivane::testing::NumberedTable;
using lexivane::testing::PickerItems;
using lexivane::testing::PickTable;
using lexivane::testing::QBytesOf;
using lexivane::testing::SaBytesSpec;
using lexivane::testing::SaFileBytes;
using lexivane::testing::TableBytesSpec;
using lexivane::testing::TableFileBytes;

namespace {

// MAIN's keys in another order than their records; BANK with bytes after its name's end and
// after its texts that the game never reads, so that a table put back must be put back whole.
std::vector<TableBytesSpec> ViceCityTables()
{
    // Read as places in the entry list, 1, 2, 0 gives ABC, MID, ZED: the keys in alphabetical
    // order, while the records stay as listed.
    TableBytesSpec main{"MAIN", {{"ZED", u"zed"}, {"ABC", u"~r~abc"}, {"MID", u"mid"}}, {1, 2, 0}};
    // The length 7 is needed: without it the string would end at the zero byte and lose the two
    // characters after it.
    TableBytesSpec bank = NumberedTable(std::string("BANK\0zz", 7), 3);
    bank.padding = "xy";
    return {main, bank, NumberedTable("COK", 2)};
}

// San Andreas: texts stored out of their keys' order and bytes after them in TDAT that are not
// zeros.
std::vector<SaBytesSpec> SanAndreasTables()
{
    // 0x30 stands before 0x10 here, and INTRO below also mixes its keys, so writing the texts in
    // key order would change the bytes.
    SaBytesSpec main{"MAIN", {{0x30u, u"ok"}, {0x10u, u"credits"}}};
    SaBytesSpec intro{"INTRO", {{0x20u, u"first"}, {0x05u, u"second"}, {0x40u, u"c"}}, {}, "\x7f"};
    return {main, intro, {"BCESAR", {{0x50u, u"cesar"}}}};
}

// The picker's items right after opening, each with its count of entries. BANK is listed without
// the bytes that follow its name's zero.
const QStringList OpenedTables{"MAIN (3)", "BANK (3)", "COK (2)"};

enum class Command { Apply, NewEntry, RenameEntry, DeleteEntry, NewTable, RenameTable, DeleteTable };

// Serializes the document in memory without saving, so a test can compare the whole state, padding
// and record order included, without touching the saved mark.
QByteArray documentBytes(const Document& document)
{
    return QBytesOf(SerializeDocument(document));
}

} // namespace

class TableUndoTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<EditorWindow> e_;
    TfrmMain& w() const { return *e_->window; }

    void openTables() { e_->openQuietly(QStringLiteral("vc.gxt"), TableFileBytes(ViceCityTables()).bytes); }

    void pickTable(int index) { PickTable(w(), index); }

    // Picks a table other than the one shown, as a user looking elsewhere would.
    void lookElsewhere()
    {
        // Goes to the last table, or to MAIN if the last is already shown. With BANK of three
        // shown it picks 2; with a new table 3 shown it picks 0. At least two tables are needed
        // for this to move anywhere.
        const int last = w().cmbTable->count() - 1;
        pickTable(w().shownTable() == last ? 0 : last);
    }

    // Needs an entry picked. Typing alone leaves a pending edit; the click on Apply turns it into
    // a step that undo can take back.
    void applyTyped(const QString& typed)
    {
        e_->typeAtEnd(typed);
        w().cmdApply->click();
    }

    // With BANK shown and its K001 picked.
    void run(Command command)
    {
        // Each answer is queued before the trigger, because the command asks while trigger() is
        // still running. Apply asks nothing and needs no answer.
        switch (command) {
        case Command::Apply: applyTyped(QStringLiteral("!")); break;
        case Command::NewEntry:
            e_->dialogs.answerIdentifier(QStringLiteral("K005"));
            w().actNewEntry->trigger();
            break;
        case Command::RenameEntry:
            e_->dialogs.answerIdentifier(QStringLiteral("Z9"));
            w().actRenameEntry->trigger();
            break;
        case Command::DeleteEntry:
            e_->dialogs.answerQuestion(true);
            w().actDeleteEntry->trigger();
            break;
        case Command::NewTable:
            e_->dialogs.answerIdentifier(QStringLiteral("ROB"));
            w().actNewTable->trigger();
            break;
        case Command::RenameTable:
            e_->dialogs.answerIdentifier(QStringLiteral("SAFE"));
            w().actRenameTable->trigger();
            break;
        case Command::DeleteTable:
            e_->dialogs.answerQuestion(true);
            w().actDeleteTable->trigger();
            break;
        }
    }

    // The list shows table `table`, entry `row` picked and its stored text in the editor; for
    // -1, none picked.
    void verifyShown(int table, int row)
    {
        QCOMPARE(w().shownTable(), table);
        QCOMPARE(w().cmbTable->currentIndex(), table);
        QCOMPARE(w().lstID->selectedRow(), row);
        QVERIFY(!w().editPending());
        // Entries counts from 1, so row 0 is Entries[1]. With no row picked, -1 leads to
        // Entries[0], and the editor is compared with the text held there.
        const TData& entry = w().shownEntries().Entries[static_cast<std::size_t>(row + 1)];
        QCOMPARE(e_->memo(), QString::fromLatin1(entry.Text));
        if (row >= 0)
            QCOMPARE(w().txtQuick->text(), QString::fromLatin1(entry.ID));
    }

private slots:
    // Qt Test calls this before each test function and each data row, so every row starts with a
    // new window, without steps, questions or answers from the row before.
    void init() { e_ = std::make_unique<EditorWindow>(); }
    void cleanup() { e_.reset(); }

    void aStepIsTakenBackAndMadeAgainFromAnotherTable_data()
    {
        QTest::addColumn<Command>("command");
        // The row picked after undo. Table commands expect -1, since their steps name no entry to
        // show.
        QTest::addColumn<int>("rowUndone");
        QTest::addColumn<QStringList>("tablesDone");
        // Applying a text changes no count, so the picker reads as it did on opening; undo picks
        // K001, row 1, again.
        QTest::newRow("apply") << Command::Apply << 1 << OpenedTables;
        // The new entry gone, the editor goes on to the one after it, else the last.
        QTest::newRow("new entry") << Command::NewEntry << 2
                                   << QStringList{"MAIN (3)", "BANK (4)", "COK (2)"};
        // A rename also keeps the count, so only the byte comparison shows that something was
        // done.
        QTest::newRow("rename entry") << Command::RenameEntry << 1 << OpenedTables;
        // The count drops to two, and undo must both restore the entry and pick it at row 1.
        QTest::newRow("delete entry")
            << Command::DeleteEntry << 1 << QStringList{"MAIN (3)", "BANK (2)", "COK (2)"};
        // ROB comes last with no entries. Undo goes back to BANK, which was shown when the command
        // ran.
        QTest::newRow("new table") << Command::NewTable << -1
                                   << QStringList{"MAIN (3)", "BANK (3)", "COK (2)", "ROB (0)"};
        QTest::newRow("rename table")
            << Command::RenameTable << -1 << QStringList{"MAIN (3)", "SAFE (3)", "COK (2)"};
        // With BANK gone, COK moves from 2 to 1 and the step shows MAIN, the table before. Undo
        // shows BANK at 1 again.
        QTest::newRow("delete table") << Command::DeleteTable << -1 << QStringList{"MAIN (3)", "COK (2)"};
    }

    void aStepIsTakenBackAndMadeAgainFromAnotherTable()
    {
        QFETCH(Command, command);
        QFETCH(int, rowUndone);
        QFETCH(QStringList, tablesDone);
        openTables();
        const QByteArray opened = documentBytes(w().document());
        // Reading and writing without a change must give the fixture's bytes; otherwise the
        // comparisons with `opened` below would not speak for the file.
        QCOMPARE(opened, QBytesOf(TableFileBytes(ViceCityTables()).bytes));
        pickTable(1);
        e_->click(1);
        run(command);
        // State and place after the command are taken from the window, since they differ by
        // command; redo is held to them below.
        const QByteArray done = documentBytes(w().document());
        const int tableDone = w().shownTable();
        const int rowDone = w().lstID->selectedRow();
        // Guards the rest of the test: a command that did nothing would pass the undo checks.
        QVERIFY(done != opened);
        QVERIFY(w().unsavedChanges());
        QCOMPARE(PickerItems(*w().cmbTable), tablesDone);

        // Looking at another table keeps the step.
        lookElsewhere();
        w().actUndo->trigger();
        QCOMPARE(documentBytes(w().document()), opened);
        QCOMPARE(PickerItems(*w().cmbTable), OpenedTables);
        // For every command this is table 1, though another table was shown when undo was
        // triggered.
        verifyShown(1, rowUndone);
        QVERIFY(!w().unsavedChanges());

        // Moves away once more, so that redo too has to find its table by itself.
        lookElsewhere();
        w().actRedo->trigger();
        QCOMPARE(documentBytes(w().document()), done);
        QCOMPARE(PickerItems(*w().cmbTable), tablesDone);
        verifyShown(tableDone, rowDone);
        QVERIFY(w().unsavedChanges());

        // Taken back to the file as opened, it saves byte for byte.
        lookElsewhere();
        w().actUndo->trigger();
        QVERIFY(!w().unsavedChanges());
        e_->saveAs(QStringLiteral("saved.gxt"));
        QCOMPARE(e_->readFile(QStringLiteral("saved.gxt")), opened);
        // At most the question of the two delete commands: undo, redo and saving the restored file
        // must not add to it.
        QVERIFY(e_->dialogs.questions.size() <= 1);
    }

    void aSanAndreasFileTakenBackSavesByteForByte_data()
    {
        // Only the command varies. Where each leaves the window is checked for the other file
        // above; here it is the bytes that count.
        QTest::addColumn<Command>("command");
        QTest::newRow("apply") << Command::Apply;
        QTest::newRow("new entry") << Command::NewEntry;
        QTest::newRow("rename entry") << Command::RenameEntry;
        QTest::newRow("delete entry") << Command::DeleteEntry;
        QTest::newRow("new table") << Command::NewTable;
        QTest::newRow("rename table") << Command::RenameTable;
        QTest::newRow("delete table") << Command::DeleteTable;
    }

    void aSanAndreasFileTakenBackSavesByteForByte()
    {
        QFETCH(Command, command);
        const QByteArray opened = QBytesOf(SaFileBytes(SanAndreasTables()).bytes);
        e_->openBytes(QStringLiteral("sa.gxt"), SaFileBytes(SanAndreasTables()).bytes);
        // The game must be recognized from the bytes, since the test picks none.
        QCOMPARE(w().document().game, Game::SA);
        QCOMPARE(documentBytes(w().document()), opened);
        // run() names BANK and K001 but works on whatever is shown: here INTRO and the second of
        // its three entries.
        pickTable(1);
        e_->click(1);
        run(command);
        QVERIFY(documentBytes(w().document()) != opened);
        lookElsewhere();
        w().actUndo->trigger();
        // Holds for all seven commands: entry steps were made in table 1, a new table's step
        // returns to the table shown before, and rename and delete name table 1 themselves.
        QCOMPARE(w().shownTable(), 1);
        QVERIFY(!w().unsavedChanges());
        e_->saveAs(QStringLiteral("saved.gxt"));
        QCOMPARE(e_->readFile(QStringLiteral("saved.gxt")), opened);
    }

    void theSavedStateFollowsStepsOfSeveralTables()
    {
        openTables();
        const QByteArray opened = documentBytes(w().document());
        // First of three steps: a text in BANK, a new table, and an entry in that table. They
        // touch two tables, and the save comes after the third.
        pickTable(1);
        e_->click(0);
        applyTyped(QStringLiteral("?"));
        e_->dialogs.answerIdentifier(QStringLiteral("ROB"));
        w().actNewTable->trigger();
        // With an entry ROB is no longer empty, so the save does not come to the question about
        // removing empty tables.
        e_->dialogs.answerIdentifier(QStringLiteral("K000"));
        w().actNewEntry->trigger();
        e_->saveAs(QStringLiteral("saved.gxt"));
        const QByteArray saved = e_->readFile(QStringLiteral("saved.gxt"));
        QVERIFY(!w().unsavedChanges());

        // Each step taken back shows where it was made; the file on disk holds all three.
        pickTable(0);
        // The expected places, newest step first. Without K000, ROB at 3 has no row to pick;
        // without ROB, BANK is shown with none picked; the text's step picks row 0 of BANK.
        const struct {
            int table;
            int row;
        } undone[] = {{3, -1}, {1, -1}, {1, 0}};
        for (const auto& shown : undone) {
            w().actUndo->trigger();
            // Fewer than the three saved steps are in place at each turn, so the document differs
            // from the file every time.
            QVERIFY(w().unsavedChanges());
            verifyShown(shown.table, shown.row);
        }
        // With all three taken back, the document is the opened file again, though not the saved
        // one.
        QCOMPARE(documentBytes(w().document()), opened);
        pickTable(2);
        // Starts from COK, a table none of the steps touched, and ends in ROB with its entry
        // picked.
        for (int step = 0; step < 3; ++step)
            w().actRedo->trigger();
        QVERIFY(!w().unsavedChanges());
        QCOMPARE(documentBytes(w().document()), saved);
        verifyShown(3, 0);

        // A new step from behind the save is not the saved file, though as many steps lead there.
        w().actUndo->trigger();
        QVERIFY(w().unsavedChanges());
        // ROB is empty after the undo, so K001 takes the place K000 had. A mark that only counted
        // steps would see three again and call this saved.
        e_->dialogs.answerIdentifier(QStringLiteral("K001"));
        w().actNewEntry->trigger();
        QVERIFY(w().unsavedChanges());
    }

    void emptyTablesRemovedAtSaveAreOneStepToTakeBack_data()
    {
        // Indices of the table shown when the save begins and after the removal, the first among
        // five tables, the second among three.
        QTest::addColumn<int>("shownBefore");
        QTest::addColumn<int>("shownAfter");
        // MAIN stands before both removed tables, so its index does not change.
        QTest::newRow("MAIN shown") << 0 << 0;
        // VOID, at 3, is itself removed, so the window falls back to MAIN.
        QTest::newRow("an empty table shown") << 3 << 0;
        // COK stands at 4 with two removed tables before it: 4 - 2 = 2.
        QTest::newRow("a table after the empty ones shown") << 4 << 2;
    }

    void emptyTablesRemovedAtSaveAreOneStepToTakeBack()
    {
        QFETCH(int, shownBefore);
        QFETCH(int, shownAfter);
        // The empty tables stand at 1 and 3 with BANK between them. Removing 1 first would move
        // VOID to 2, so a wrong order of removal or return shows in the bytes.
        const std::vector<TableBytesSpec> withEmpty{NumberedTable("MAIN", 2), NumberedTable("NONE", 0),
                                                    NumberedTable("BANK", 3), NumberedTable("VOID", 0),
                                                    NumberedTable("COK", 2)};
        e_->openBytes(QStringLiteral("vc.gxt"), TableFileBytes(withEmpty).bytes);
        e_->dialogs.messages.clear();
        const QByteArray opened = documentBytes(w().document());
        const QStringList openedTables{"MAIN (2)", "NONE (0)", "BANK (3)", "VOID (0)", "COK (2)"};
        // A step before the save, which stays on the stack behind the removal.
        pickTable(2);
        e_->click(1);
        applyTyped(QStringLiteral("!"));
        // Undoing the removal must lead here, with the edit still in place, not back to `opened`.
        const QByteArray edited = documentBytes(w().document());
        // Picked after the edit, so that the save starts from the table this row asks for and not
        // from BANK.
        pickTable(shownBefore);

        e_->dialogs.answerQuestion(true);
        e_->saveAs(QStringLiteral("saved.gxt"));
        // The removal is the only thing asked: one question for both tables.
        QCOMPARE(e_->dialogs.questions.size(), 1u);
        // The expected file is built from the fixtures, not from the window: MAIN, BANK and COK,
        // with the typed mark added to BANK's second entry.
        std::vector<TableBytesSpec> kept{withEmpty[0], withEmpty[2], withEmpty[4]};
        kept[1].entries[1].text = u"K001 text!";
        const QByteArray saved = QBytesOf(TableFileBytes(kept).bytes);
        QCOMPARE(e_->readFile(QStringLiteral("saved.gxt")), saved);
        QCOMPARE(PickerItems(*w().cmbTable), (QStringList{"MAIN (2)", "BANK (3)", "COK (2)"}));
        verifyShown(shownAfter, -1);
        QVERIFY(!w().unsavedChanges());

        // Both tables come back in one step, where they stood; the document is no longer the file.
        lookElsewhere();
        w().actUndo->trigger();
        QCOMPARE(documentBytes(w().document()), edited);
        QCOMPARE(PickerItems(*w().cmbTable), openedTables);
        verifyShown(shownBefore, -1);
        QVERIFY(w().unsavedChanges());

        lookElsewhere();
        w().actRedo->trigger();
        // Redo gives the very bytes that were saved, so the document counts as saved again.
        QCOMPARE(documentBytes(w().document()), saved);
        verifyShown(shownAfter, -1);
        QVERIFY(!w().unsavedChanges());

        // Behind the removal, the edit made before it.
        w().actUndo->trigger();
        // The first undo brings the empty tables back, this one takes the edit away.
        w().actUndo->trigger();
        QCOMPARE(documentBytes(w().document()), opened);
        QCOMPARE(PickerItems(*w().cmbTable), openedTables);
        // The bytes are those of the file first opened, but the last save wrote the edit and left
        // out the empty tables, so the document still differs from it.
        QVERIFY(w().unsavedChanges());
    }

    void aPendingEditIsSettledBeforeAStepOfAnotherTable_data()
    {
        QTest::addColumn<Answer>("answer");
        // Where the window stands after undo was asked for: 2 means the step in BANK was not taken
        // back, 1 that it was.
        QTest::addColumn<int>("tableShown");
        QTest::addColumn<QString>("bankText");
        QTest::addColumn<QString>("cokText");
        QTest::addColumn<bool>("editPending");
        // Cancel stops the undo: BANK keeps its applied mark, COK's stored text is untouched, and
        // the typed mark stays in the editor.
        QTest::newRow("cancel") << Answer::Cancel << 2 << "K001 text!"
                                << "K000 text" << true;
        // No drops the typed mark and lets the undo go on, so BANK loses its own mark and is
        // shown.
        QTest::newRow("no") << Answer::No << 1 << "K001 text"
                            << "K000 text" << false;
        // Applied at the question, the edit is the newest step: the one asked for is not next.
        QTest::newRow("yes") << Answer::Yes << 2 << "K001 text!"
                             << "K000 text?" << false;
    }

    void aPendingEditIsSettledBeforeAStepOfAnotherTable()
    {
        QFETCH(Answer, answer);
        QFETCH(int, tableShown);
        QFETCH(QString, bankText);
        QFETCH(QString, cokText);
        QFETCH(bool, editPending);
        openTables();
        pickTable(1);
        e_->click(1);
        // The step that undo will find lies in BANK, while the edit left unapplied below is in
        // COK.
        applyTyped(QStringLiteral("!"));
        pickTable(2);
        e_->click(0);
        e_->typeAtEnd(QStringLiteral("?"));
        e_->dialogs.answerQuestion(answer);
        w().actUndo->trigger();
        QCOMPARE(e_->dialogs.questions.size(), 1u);
        QCOMPARE(e_->dialogs.questions[0].question.text, QStringLiteral("Die Änderung an K000 übernehmen?"));
        QCOMPARE(w().shownTable(), tableShown);
        // Rows count from 0 and Entries from 1, so BANK's K001 at row 1 is Entries[2] and COK's
        // K000 is Entries[1].
        QCOMPARE(QString::fromLatin1(w().document().tables[1].entries.Entries[2].Text), bankText);
        QCOMPARE(QString::fromLatin1(w().document().tables[2].entries.Entries[1].Text), cokText);
        QCOMPARE(w().editPending(), editPending);
        if (editPending)
            QCOMPARE(w().rtfMain->toPlainText(), QStringLiteral("K000 text?"));
    }

    void deletingTheShownTableAsksAboutItsEditFirst_data()
    {
        // Two questions can come: first about the edit, then about the deletion. bankText is
        // BANK's stored text at the end, after a deletion has been undone.
        QTest::addColumn<Answer>("editAnswer");
        QTest::addColumn<bool>("deleteAnswer");
        QTest::addColumn<QStringList>("tables");
        QTest::addColumn<QString>("bankText");
        const QStringList deleted{"MAIN (3)", "COK (2)"};
        // Cancel ends the command before the second question. The typed mark is still only in the
        // editor, so the stored text lacks it.
        QTest::newRow("edit cancelled") << Answer::Cancel << false << OpenedTables << "K001 text";
        QTest::newRow("edit dropped, table kept") << Answer::No << false << OpenedTables << "K001 text";
        QTest::newRow("edit applied, table kept") << Answer::Yes << false << OpenedTables << "K001 text!";
        QTest::newRow("edit dropped, table deleted") << Answer::No << true << deleted << "K001 text";
        // The edit becomes a step of its own before the deletion, so the table goes, and comes
        // back, with the mark in its text.
        QTest::newRow("edit applied, table deleted") << Answer::Yes << true << deleted << "K001 text!";
    }

    void deletingTheShownTableAsksAboutItsEditFirst()
    {
        QFETCH(Answer, editAnswer);
        QFETCH(bool, deleteAnswer);
        QFETCH(QStringList, tables);
        QFETCH(QString, bankText);
        openTables();
        pickTable(1);
        e_->click(1);
        e_->typeAtEnd(QStringLiteral("!"));
        // Queued in the order the questions come: the edit's answer must be first.
        e_->dialogs.answerQuestion(editAnswer);
        e_->dialogs.answerQuestion(deleteAnswer);
        w().actDeleteTable->trigger();

        QStringList asked;
        for (const auto& question : e_->dialogs.questions)
            asked << question.question.text;
        // The whole list is compared, so a missing question, an extra one or a wrong order fails.
        QStringList expected{QStringLiteral("Die Änderung an K001 übernehmen?")};
        if (editAnswer != Answer::Cancel)
            expected << QStringLiteral("Die Tabelle BANK mit ihren 3 Einträgen löschen?");
        QCOMPARE(asked, expected);
        QCOMPARE(PickerItems(*w().cmbTable), tables);
        QCOMPARE(w().editPending(), editAnswer == Answer::Cancel);

        // Whatever went, undo brings back BANK as it was kept or applied.
        while (w().cmbTable->count() < 3)
            w().actUndo->trigger();
        // A table that was kept needs no undo. After a deletion one undo is enough, and an edit
        // applied before it stays, because its step lies deeper.
        QCOMPARE(PickerItems(*w().cmbTable), OpenedTables);
        QCOMPARE(QString::fromLatin1(w().document().tables[1].entries.Entries[2].Text), bankText);
        QCOMPARE(w().shownTable(), 1);
    }

    void theTableCommandsSpeakTheInterfaceLanguage()
    {
        // The other tests expect German questions; this click comes first so that the texts below
        // are asked for in English.
        w().cmdLang->click();
        openTables();
        pickTable(1);
        // Declined, so BANK is still there for the rename that follows.
        e_->dialogs.answerQuestion(false);
        w().actDeleteTable->trigger();
        QCOMPARE(e_->dialogs.questions.at(0).question.text,
                 QStringLiteral("Delete table BANK with its 3 entries?"));
        QCOMPARE(w().actDeleteTable->text(), QStringLiteral("Delete table"));
        QCOMPARE(w().actNewTable->text(), QStringLiteral("New table…"));
        w().actRenameTable->trigger();
        QCOMPARE(e_->dialogs.identifierRequests.at(0).caption, QStringLiteral("Rename table"));
        // Neither the declined deletion nor the rename request may change the number of tables.
        QCOMPARE(w().cmbTable->count(), 3);
    }
};

// Supplies main() with the application object that widgets need. The moc include after it is
// required because the Q_OBJECT class is declared in this source and not in a header.
QTEST_MAIN(TableUndoTest)
#include "table_undo_test.moc"
