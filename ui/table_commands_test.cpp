/*
 * Drives the table commands through a real editor window and checks the table picker, the shown
 * table, the unsaved mark and the bytes of the saved file. The dialogs are scripted: answers are
 * queued before the command that asks is triggered, and the requests, questions and messages are
 * recorded for checking afterwards. Tests that save make the same change to their own list of
 * table specs and compare the file with the bytes built from that list.
 */
#include "ui/main_window.h"

#include "testing/test_table_bytes.h"
#include "testing/ui/table_window_steps.h"
#include "testing/ui/test_editor_window.h"
#include "ui/platform/messages.h"

#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QUndoStack>

#include <memory>
#include <vector>

// Adding, renaming and deleting tables in the window, and the file that holds them after.

using namespace lexivane;
using lexivane::testing::EditorWindow;
using lexivane::testing::FileBytesOf;
using lexivane::testing::NumberedTable;
using lexivane::testing::PickerItems;
using lexivane::testing::PickTable;
using lexivane::testing::TableBytesSpec;
using lexivane::testing::TableFileBytes;

namespace {

// BANK alone has three entries, so its count in the picker tells it from its neighbours.
std::vector<TableBytesSpec> ViceCityTables()
{
    return {NumberedTable("MAIN", 2), NumberedTable("BANK", 3), NumberedTable("COK", 2)};
}

} // namespace

class TableCommandsTest : public QObject {
    Q_OBJECT

private:
    // Holds the window, its dialogs and its files for one test function; w() may be used only
    // between init and cleanup.
    std::unique_ptr<EditorWindow> e_;
    TfrmMain& w() const { return *e_->window; }

    void openTables(const std::vector<TableBytesSpec>& tables)
    {
        e_->openQuietly(QStringLiteral("vc.gxt"), TableFileBytes(tables).bytes);
    }

    void pickTable(int index) { PickTable(w(), index); }

    // Sends the first answers and then nothing: a refusal asks again, and the next is cancelled.
    void answerNames(const QStringList& names)
    {
        for (const QString& name : names)
            e_->dialogs.answerIdentifier(name);
    }

private slots:
    // Qt Test calls init before and cleanup after every test function and every data row, so no
    // queued answer or recorded message reaches the next one.
    void init() { e_ = std::make_unique<EditorWindow>(); }
    void cleanup() { e_.reset(); }

    void aNewTableGoesAtTheEndIsShownAndSaved()
    {
        std::vector<TableBytesSpec> tables = ViceCityTables();
        openTables(tables);
        pickTable(1);
        // An edit in BANK comes before the new table, so that the undo below can be seen to take
        // back the table alone and leave the edited text.
        e_->click(0);
        e_->typeAtEnd(QStringLiteral("?"));
        w().cmdApply->click();
        answerNames({QStringLiteral("ROB_2")});
        w().actNewTable->trigger();
        QCOMPARE(PickerItems(*w().cmbTable), (QStringList{"MAIN (2)", "BANK (3)", "COK (2)", "ROB_2 (0)"}));
        // Tables count from 0, so the new one after three others is 3.
        QCOMPARE(w().shownTable(), 3);
        QCOMPARE(e_->listedIds(), QStringList{});
        QVERIFY(w().unsavedChanges());
        // Seven is also the limit that the refusal of a name that is too long states.
        QCOMPARE(e_->dialogs.identifierRequests.back().maxLength, 7);
        // Taken back, the table goes and BANK is shown again; made again, it is back and shown.
        w().actUndo->trigger();
        QCOMPARE(PickerItems(*w().cmbTable), (QStringList{"MAIN (2)", "BANK (3)", "COK (2)"}));
        QCOMPARE(w().shownTable(), 1);
        // The entry clicked as row 0 is Entries[1] in the document, but entries[0] in the spec
        // further down.
        QCOMPARE(w().document().tables[1].entries.Entries[1].Text, std::string("K000 text?"));
        w().actRedo->trigger();
        QCOMPARE(PickerItems(*w().cmbTable), (QStringList{"MAIN (2)", "BANK (3)", "COK (2)", "ROB_2 (0)"}));
        QCOMPARE(w().shownTable(), 3);

        // The redo left ROB_2 shown, so the entry goes there. K000 stands in other tables too,
        // which is no obstacle: a key has to be new only in its own table.
        e_->dialogs.answerIdentifier(QStringLiteral("K000"));
        w().actNewEntry->trigger();
        e_->saveAs(QStringLiteral("saved.gxt"));
        // The expected file has both changes: the question mark typed in BANK, and ROB_2 last with
        // one entry without text.
        tables[1].entries[0].text += u"?";
        tables.push_back({"ROB_2", {{"K000", u""}}});
        QCOMPARE(e_->readFile(QStringLiteral("saved.gxt")), FileBytesOf(tables));
    }

    void aRenamedTableIsSavedUnderItsNewName()
    {
        std::vector<TableBytesSpec> tables = ViceCityTables();
        openTables(tables);
        pickTable(2);
        answerNames({QStringLiteral("DRUG")});
        w().actRenameTable->trigger();
        // The dialog starts from the present name, so a small correction needs no retyping.
        QCOMPARE(e_->dialogs.identifierRequests.back().text, QStringLiteral("COK"));
        QCOMPARE(PickerItems(*w().cmbTable), (QStringList{"MAIN (2)", "BANK (3)", "DRUG (2)"}));
        // Renaming keeps the table's place and its entries; only the name differs in the saved
        // file.
        QCOMPARE(w().shownTable(), 2);
        QVERIFY(w().unsavedChanges());
        e_->saveAs(QStringLiteral("saved.gxt"));
        tables[2].name = "DRUG";
        QCOMPARE(e_->readFile(QStringLiteral("saved.gxt")), FileBytesOf(tables));
    }

    void deletingATableWithEntriesAsksFirst()
    {
        std::vector<TableBytesSpec> tables = ViceCityTables();
        openTables(tables);
        pickTable(1);
        // Declined first: the question names the table, and all three stay with nothing to save.
        e_->dialogs.answerQuestion(false);
        w().actDeleteTable->trigger();
        QCOMPARE(e_->dialogs.questions.size(), 1u);
        QVERIFY(e_->dialogs.questions[0].question.text.contains(QStringLiteral("BANK")));
        QCOMPARE(w().cmbTable->count(), 3);
        QVERIFY(!w().unsavedChanges());

        e_->dialogs.answerQuestion(true);
        w().actDeleteTable->trigger();
        QCOMPARE(PickerItems(*w().cmbTable), (QStringList{"MAIN (2)", "COK (2)"}));
        // The table before the deleted one is shown next: deleting 1 shows 0 here, and deleting 3
        // shows 2 in the test of the empty table.
        QCOMPARE(w().shownTable(), 0);
        QCOMPARE(e_->listedIds(), (QStringList{"K000", "K001"}));
        QVERIFY(w().unsavedChanges());
        e_->saveAs(QStringLiteral("saved.gxt"));
        tables.erase(tables.begin() + 1);
        QCOMPARE(e_->readFile(QStringLiteral("saved.gxt")), FileBytesOf(tables));
    }

    void anEmptyTableIsDeletedWithoutAQuestion()
    {
        openTables(ViceCityTables());
        answerNames({QStringLiteral("NEW")});
        w().actNewTable->trigger();
        // The new table is already shown, so the delete command applies to it without a pick.
        w().actDeleteTable->trigger();
        QVERIFY(e_->dialogs.questions.empty());
        QCOMPARE(PickerItems(*w().cmbTable), (QStringList{"MAIN (2)", "BANK (3)", "COK (2)"}));
        QCOMPARE(w().shownTable(), 2);
    }

    void namesBreakingARuleAreRefusedNamingIt_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("said");
        QTest::newRow("taken") << "BANK"
                               << "schon eine Tabelle BANK";
        // MAIN cannot be renamed or deleted, but its name counts as taken like the others.
        QTest::newRow("MAIN taken") << "MAIN"
                                    << "schon eine Tabelle MAIN";
        // The two literals join to MISSIONX, 8 characters and so one more than allowed.
        QTest::newRow("too long") << "MISSION"
                                     "X"
                                  << "höchstens 7 Zeichen";
        QTest::newRow("empty") << ""
                               << "wenigstens ein Zeichen";
    }

    void namesBreakingARuleAreRefusedNamingIt()
    {
        QFETCH(QString, name);
        QFETCH(QString, said);
        // Both commands have to apply the same rules to a name, so each row runs once for a new
        // table and once for a rename.
        for (const bool renaming : {false, true}) {
            openTables(ViceCityTables());
            // COK is picked because MAIN would be refused before a name is asked for, and because
            // BANK is then the name of another table.
            pickTable(2);
            answerNames({name});
            (renaming ? w().actRenameTable : w().actNewTable)->trigger();
            QCOMPARE(e_->dialogs.messages.size(), 1u);
            QCOMPARE(e_->lastMessage().icon, MessageIcon::Error);
            QVERIFY2(e_->lastMessage().text.contains(said), qPrintable(e_->lastMessage().text));
            // Asked again with what was typed, then cancelled: nothing changed.
            QCOMPARE(e_->dialogs.identifierRequests.back().text, name);
            QCOMPARE(PickerItems(*w().cmbTable), (QStringList{"MAIN (2)", "BANK (3)", "COK (2)"}));
            QVERIFY(!w().unsavedChanges());
        }
    }

    void mainIsNeitherRenamedNorDeleted()
    {
        openTables(ViceCityTables());
        // Opening a file shows MAIN, so no pick is needed. The messages are cleared on each pass
        // to count those of one command.
        for (QAction* command : {w().actRenameTable, w().actDeleteTable}) {
            e_->dialogs.messages.clear();
            command->trigger();
            QCOMPARE(e_->dialogs.messages.size(), 1u);
            QVERIFY(e_->lastMessage().text.startsWith(QStringLiteral("MAIN lässt sich nicht")));
        }
        // The refusal comes before the name dialog, not after a name has been typed.
        QVERIFY(e_->dialogs.identifierRequests.empty());
        QCOMPARE(w().cmbTable->count(), 3);
        QVERIFY(!w().unsavedChanges());
    }

    void aFullFileTakesNoNewTable()
    {
        std::vector<TableBytesSpec> tables{NumberedTable("MAIN", 1)};
        // Sorted names: the file is taken for Vice City's.
        for (int t = 10; t < 99; ++t)
            tables.push_back(NumberedTable("T" + std::to_string(t), 1));
        openTables(tables);
        w().actNewTable->trigger();
        // A full file is refused before a name is asked for.
        QVERIFY(e_->dialogs.identifierRequests.empty());
        QVERIFY(e_->lastMessage().text.contains(QStringLiteral("90 Tabellen")));
        QCOMPARE(w().cmbTable->count(), 90);
    }

    void aNameStartingAnotherIsWarned_data()
    {
        QTest::addColumn<bool>("renaming");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("earlier");
        QTest::addColumn<QString>("later");
        QTest::newRow("new after BANK") << false << "BANK2"
                                        << "BANK"
                                        << "BANK2";
        QTest::newRow("new after MAIN") << false << "MAINX"
                                        << "MAIN"
                                        << "MAINX";
        // Here the changed name is the earlier one: BANK at 1 becomes CO, and COK at 2 starts with
        // it. In the rows above the new table comes last and is the later one.
        QTest::newRow("BANK renamed to start COK") << true << "CO"
                                                   << "CO"
                                                   << "COK";
    }

    void aNameStartingAnotherIsWarned()
    {
        QFETCH(bool, renaming);
        QFETCH(QString, name);
        QFETCH(QString, earlier);
        QFETCH(QString, later);
        // The warning can be overruled: agreed, the name is used; declined, the file stays as it
        // was.
        for (const bool agreed : {false, true}) {
            openTables(ViceCityTables());
            pickTable(1);
            // Both passes share one window, so the question of the first must not be counted in
            // the second.
            e_->dialogs.questions.clear();
            answerNames({name});
            e_->dialogs.answerQuestion(agreed);
            (renaming ? w().actRenameTable : w().actNewTable)->trigger();
            QCOMPARE(e_->dialogs.questions.size(), 1u);
            const Question& asked = e_->dialogs.questions[0].question;
            QCOMPARE(asked.icon, MessageIcon::Warning);
            QVERIFY2(asked.text.startsWith(later + QStringLiteral(" beginnt mit ") + earlier),
                     qPrintable(asked.text));
            // A renamed BANK keeps its 3 entries, while a new table starts with 0.
            const QString item = name + (renaming ? QStringLiteral(" (3)") : QStringLiteral(" (0)"));
            QCOMPARE(PickerItems(*w().cmbTable).contains(item), agreed);
            QCOMPARE(w().unsavedChanges(), agreed);
        }
    }

    // Order decides: a question comes only when the shorter name stands before the longer one, and
    // a new table goes last.
    void aNameStartingNoOtherIsNotWarned()
    {
        openTables(ViceCityTables());
        // BAN does not start BANK's name, which comes before it: the game finds each.
        answerNames({QStringLiteral("BAN")});
        w().actNewTable->trigger();
        QVERIFY(e_->dialogs.questions.empty());
        QCOMPARE(w().cmbTable->count(), 4);
    }

    void theCommandsFollowTheInterfaceLanguage()
    {
        const QStringList german{"Neue Tabelle…", "Tabelle umbenennen…", "Tabelle löschen"};
        const QStringList english{"New table…", "Rename table…", "Delete table"};
        const QList<QAction*> actions = w().tableMenu->actions();
        QCOMPARE(actions, (QList<QAction*>{w().actNewTable, w().actRenameTable, w().actDeleteTable}));
        for (int i = 0; i < 3; ++i)
            QCOMPARE(actions[i]->text(), german[i]);
        // The window starts in German; one click turns the texts of the existing actions to
        // English.
        w().cmdLang->click();
        for (int i = 0; i < 3; ++i)
            QCOMPARE(actions[i]->text(), english[i]);
        openTables(ViceCityTables());
        pickTable(1);
        answerNames({QStringLiteral("BANK2")});
        w().actNewTable->trigger();
        QCOMPARE(e_->dialogs.identifierRequests.at(0).caption, QStringLiteral("New table"));
        QCOMPARE(e_->dialogs.questions.at(0).question.text,
                 QStringLiteral("BANK2 starts with BANK, the name of a table before it: the game loads "
                                "table BANK for BANK2. Use the name anyway?"));
        // The table shown is not MAIN, so the command gets as far as asking for a name, and the
        // request is recorded though no answer is queued.
        w().actRenameTable->trigger();
        QCOMPARE(e_->dialogs.identifierRequests.back().caption, QStringLiteral("Rename table"));
    }
};

QTEST_MAIN(TableCommandsTest)
#include "table_commands_test.moc"
