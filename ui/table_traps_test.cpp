#include "ui/main_window.h"

#include "lang/key_hash.h"
#include "testing/test_sa_bytes.h"
#include "testing/test_table_bytes.h"
#include "testing/ui/table_cells.h"
#include "testing/ui/table_window_steps.h"
#include "testing/ui/test_editor_window.h"
#include "ui/disk_change_texts.h"
#include "ui/overview_model.h"
#include "ui/overview_window.h"
#include "ui/platform/messages.h"

#include <QAbstractItemModelTester>
#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QTest>
#include <QToolButton>

#include <memory>
#include <vector>

// Where a modder working on a file of tables could lose work or get another file than the one
// the window shows: questions cancelled late in a save, the census, reloads, names lists.

using namespace lexivane;
using lexivane::testing::ColumnCells;
using lexivane::testing::EditorWindow;
using lexivane::testing::FileBytesOf;
using lexivane::testing::NumberedTable;
using lexivane::testing::PickerItems;
using lexivane::testing::PickTable;
using lexivane::testing::QBytesOf;
using lexivane::testing::SaBytesSpec;
using lexivane::testing::SaFileBytes;
using lexivane::testing::TableBytesSpec;
using lexivane::testing::TableFileBytes;

namespace {

std::vector<TableBytesSpec> ViceCityTables()
{
    return {{"MAIN", {{"ABC", u"~r~abc"}, {"MID", u"mid"}}}, NumberedTable("BANK", 2)};
}

void writeAsAnotherProgram(const QString& path, const std::string& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes.data(), static_cast<qint64>(bytes.size())), qint64(bytes.size()));
}

} // namespace

class TableTrapsTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<EditorWindow> e_;
    TfrmMain& w() const { return *e_->window; }

    void openViceCity() { e_->openQuietly(QStringLiteral("vc.gxt"), TableFileBytes(ViceCityTables()).bytes); }

    // A new table without entries, at the end.
    void addEmptyTable(const QString& name)
    {
        e_->dialogs.answerIdentifier(name);
        w().actNewTable->trigger();
    }

private slots:
    void init() { e_ = std::make_unique<EditorWindow>(); }
    void cleanup() { e_.reset(); }

    // Agreeing to remove the empty tables, then cancelling the save at the question about the
    // other program's change: nothing was saved, so nothing was removed.
    void aSaveCancelledAfterTheEmptyTablesQuestionKeepsThem()
    {
        openViceCity();
        addEmptyTable(QStringLiteral("NEW"));
        const QStringList tables = PickerItems(*w().cmbTable);
        const std::string outside = TableFileBytes({NumberedTable("MAIN", 1)}).bytes;
        writeAsAnotherProgram(e_->path(QStringLiteral("vc.gxt")), outside);
        e_->dialogs.answerQuestion(true);  // remove NEW
        e_->dialogs.answerQuestion(false); // do not write over the other program's file
        e_->saveAs(QStringLiteral("vc.gxt"));
        QCOMPARE(e_->dialogs.questions.size(), 2u);
        QVERIFY2(e_->dialogs.questionTexts().constLast()
                     == ChangedBeforeSaveQuestion(e_->path(QStringLiteral("vc.gxt"))),
                 qPrintable(e_->dialogs.questionTexts().join(QLatin1Char('|'))));
        QCOMPARE(e_->readFile(QStringLiteral("vc.gxt")), QBytesOf(outside));
        QCOMPARE(PickerItems(*w().cmbTable), tables);
        QCOMPARE(w().document().tables.size(), 3u);
        // The last step is still the new table's.
        w().actUndo->trigger();
        QCOMPARE(PickerItems(*w().cmbTable), (QStringList{"MAIN (2)", "BANK (2)"}));
        QVERIFY(!w().unsavedChanges());
    }

    // The same for a GTA III file not sorted when read: agreeing to sort it, then cancelling,
    // leaves it in its order with its steps, and the next save asks again.
    void aSaveCancelledAfterTheSortingQuestionLeavesTheOrder()
    {
        e_->open({{"B", "bee"}, {"A", "a"}});
        e_->click(0);
        e_->typeAtEnd(QStringLiteral("!"));
        w().cmdApply->click();
        const std::string outside = lexivane::testing::GxtBytes({{"C", "other"}});
        writeAsAnotherProgram(e_->path(QStringLiteral("open.gxt")), outside);
        e_->dialogs.answerQuestion(true);  // sort
        e_->dialogs.answerQuestion(false); // do not write over the other program's file
        e_->saveAs(QStringLiteral("open.gxt"));
        QCOMPARE(e_->dialogs.questions.size(), 2u);
        QCOMPARE(e_->readFile(QStringLiteral("open.gxt")), QBytesOf(outside));
        QCOMPARE(e_->listedIds(), (QStringList{"B", "A"}));
        w().actUndo->trigger();
        QCOMPARE(e_->table().Entries[1].Text, std::string("bee"));
        QVERIFY(!w().unsavedChanges());
        e_->saveAs(QStringLiteral("other.gxt"));
        QCOMPARE(e_->dialogs.questions.size(), 3u);
        QCOMPARE(e_->dialogs.questionTexts().constLast(), e_->dialogs.questionTexts().constFirst());
    }

    // The census walks every table; a save while it runs leaves them be.
    void aSaveWhileTheCensusRunsRemovesNoTable()
    {
        openViceCity();
        addEmptyTable(QStringLiteral("NEW"));
        bool saved = false;
        // Between two entries, where the census lets the window work.
        QMetaObject::invokeMethod(
            &w(),
            [&] {
                saved = true;
                e_->dialogs.answerQuestion(true);
                e_->saveAs(QStringLiteral("during.gxt"));
            },
            Qt::QueuedConnection);
        w().Button1Click(w().Button1);
        QVERIFY(saved);
        QCOMPARE(w().document().tables.size(), 3u);
        QCOMPARE(PickerItems(*w().cmbTable), (QStringList{"MAIN (2)", "BANK (2)", "NEW (0)"}));
        QVERIFY(!QFile::exists(e_->path(QStringLiteral("during.gxt"))));
        QCOMPARE(w().windowTitle(), QStringLiteral("100%"));
    }

    // A game picked with an edit not yet applied asks about it first: Cancel keeps the game
    // and the edit; Yes stores it through the game it was typed for. The bytes then stay as
    // stored, shown through the other game's map, and undo takes back exactly them.
    void aGamePickedSettlesTheEditFirstAndKeepsTheBytes()
    {
        // 0xAC is ü in Vice City, ì in LCS.
        const std::vector<TableBytesSpec> tables{{"MAIN", {{"A", u"gr\u00AC"}}}};
        e_->openBytes(QStringLiteral("vc.gxt"), TableFileBytes(tables).bytes);
        e_->click(0);
        e_->typeAtEnd(QStringLiteral("!"));
        e_->dialogs.answerQuestion(Answer::Cancel);
        w().actGameLCS->trigger();
        QCOMPARE(w().document().game, Game::VC);
        QVERIFY(w().actGameVC->isChecked());
        QVERIFY(!w().actGameLCS->isChecked());
        QVERIFY(w().editPending());
        QCOMPARE(w().rtfMain->toPlainText(), QStringLiteral("grü!"));

        e_->dialogs.answerQuestion(Answer::Yes);
        w().actGameLCS->trigger();
        QCOMPARE(w().document().game, Game::LCS);
        QCOMPARE(w().shownEntries().Entries[1].Text, std::string("gr\xAC!"));
        QCOMPARE(e_->memo(), QStringLiteral("grì!"));
        QVERIFY(w().unsavedChanges());
        w().actUndo->trigger();
        QCOMPARE(w().shownEntries().Entries[1].Text, std::string("gr\xAC"));
        QCOMPARE(e_->memo(), QStringLiteral("grì"));
        QVERIFY(!w().unsavedChanges());
        e_->saveAs(QStringLiteral("vc.gxt"));
        QCOMPARE(e_->readFile(QStringLiteral("vc.gxt")), FileBytesOf(tables));
    }

    // LCS picked for a file whose game was only guessed: reading it again after another
    // program's change keeps LCS, as it keeps a map the user loaded for it.
    void aReloadKeepsTheGamePicked()
    {
        // 0xA9 is é in LCS, ù in Vice City.
        const auto fileOf = [](const std::u16string& text) {
            return TableFileBytes({{"MAIN", {{"A", text}}}}).bytes;
        };
        e_->openBytes(QStringLiteral("lcs.gxt"), fileOf(u"caf\u00A9"));
        w().actGameLCS->trigger();
        QCOMPARE(w().document().game, Game::LCS);
        e_->click(0);
        QCOMPARE(w().rtfMain->toPlainText(), QStringLiteral("café"));

        e_->dialogs.answerQuestion(true);
        writeAsAnotherProgram(e_->path(QStringLiteral("lcs.gxt")), fileOf(u"th\u00A9"));
        QTRY_COMPARE(e_->dialogs.questions.size(), 1u);
        QTRY_COMPARE(w().document().table().Entries[1].Text, std::string("th\xA9"));
        QCOMPARE(w().document().game, Game::LCS);
        QCOMPARE(w().cmdGame->text(), QStringLiteral("LCS"));
        // Still a guess the user may correct.
        QVERIFY(w().cmdGame->isEnabled());
        e_->click(0);
        QCOMPARE(w().rtfMain->toPlainText(), QStringLiteral("thé"));
        QVERIFY(!w().unsavedChanges());
    }

    // A names list written from a dump holds keys spelled as their hash: such a line is no
    // name, and naming a key by it would save that key under another hash.
    void aNameSpelledAsAHashNamesNoKey()
    {
        const std::string spelled = "0x0000ABCD";
        const std::vector<SaBytesSpec> tables{
            {"MAIN", {{KeyHash(spelled), u"spelled"}, {KeyHash("FEM_OK"), u"OK"}}}};
        e_->openBytes(QStringLiteral("sa.gxt"), SaFileBytes(tables).bytes);
        e_->dialogs.answerFileDialog(e_->writeFile(QStringLiteral("names.txt"), spelled + "\nFEM_OK\n"));
        w().actLoadKeyNames->trigger();
        QCOMPARE(e_->lastMessage().text, QStringLiteral("1 Schlüssel haben jetzt einen Namen."));
        QVERIFY(!e_->listedIds().contains(QString::fromStdString(spelled)));
        e_->saveAs(QStringLiteral("named.gxt"));
        QCOMPARE(e_->readFile(QStringLiteral("named.gxt")), FileBytesOf(tables));
    }

    // A key renamed to a name whose hash another key has is refused naming that key; one known
    // only by its hash, deleted and put back after a names list came, keeps its hash.
    void aSanAndreasKeyKeepsItsHashThroughRenameDeleteAndUndo()
    {
        const std::vector<SaBytesSpec> tables{{"MAIN", {{0x10u, u"ten"}, {KeyHash("FEM_OK"), u"OK"}}}};
        e_->openQuietly(QStringLiteral("sa.gxt"), SaFileBytes(tables).bytes);
        const QString hashed = QString::fromStdString(HashSpelling(0x10u));
        const int row = static_cast<int>(e_->listedIds().indexOf(hashed));
        e_->click(row);
        e_->dialogs.answerIdentifier(QStringLiteral("fem_ok"));
        w().actRenameEntry->trigger();
        QCOMPARE(e_->lastMessage().icon, MessageIcon::Error);
        QVERIFY2(e_->lastMessage().text.contains(QString::fromStdString(HashSpelling(KeyHash("FEM_OK")))),
                 qPrintable(e_->lastMessage().text));
        QVERIFY(!w().unsavedChanges());

        e_->dialogs.answerQuestion(true);
        w().actDeleteEntry->trigger();
        QCOMPARE(w().shownEntries().EntryCount, 1);
        e_->dialogs.answerFileDialog(e_->writeFile(QStringLiteral("names.txt"), "FEM_OK\n"));
        w().actLoadKeyNames->trigger();
        w().actUndo->trigger();
        QVERIFY(e_->listedIds().contains(hashed));
        QVERIFY(e_->listedIds().contains(QStringLiteral("FEM_OK")));
        QVERIFY(!w().unsavedChanges());
        e_->saveAs(QStringLiteral("saved.gxt"));
        QCOMPARE(e_->readFile(QStringLiteral("saved.gxt")), FileBytesOf(tables));
    }

    // Two names of one hash in a list: the first names the key, and the user learns that the
    // other does not, as the command line tells it.
    void aNameSharingAnotherNamesHashIsTold()
    {
        const std::vector<SaBytesSpec> tables{{"MAIN", {{KeyHash("FEM_OK"), u"OK"}}}};
        e_->openBytes(QStringLiteral("sa.gxt"), SaFileBytes(tables).bytes);
        e_->dialogs.answerFileDialog(e_->writeFile(QStringLiteral("names.txt"), "FEM_OK\nfem_ok\nFem_Ok\n"));
        w().actLoadKeyNames->trigger();
        QCOMPARE(e_->listedIds(), QStringList{"FEM_OK"});
        const QString told = e_->lastMessage().text;
        QVERIFY2(told.startsWith(QStringLiteral("1 Schlüssel haben jetzt einen Namen.")), qPrintable(told));
        QVERIFY2(told.contains(QStringLiteral("fem_ok hat den Hash %1 von FEM_OK")
                                   .arg(QString::fromStdString(HashSpelling(KeyHash("FEM_OK"))))),
                 qPrintable(told));
        QVERIFY2(told.contains(QStringLiteral("Dazu 1 weitere wie dieser.")), qPrintable(told));
    }

    // The overview follows a table deleted, put back and renamed; a save between the steps is
    // the state that undo and redo come back to; a file read as LCS, its tables picked and keys
    // looked up, saves as it was.
    void theOverviewAndTheSavedStateFollowTableSteps()
    {
        openViceCity();
        w().actOverview->trigger();
        OverviewWindow& window = *w().frmOverview;
        QAbstractItemModelTester tester(&window.rows(),
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        const auto tables = [&window] { return ColumnCells(window.rows(), OverviewModel::TableColumn); };
        PickTable(w(), 1);
        e_->dialogs.answerQuestion(true);
        w().actDeleteTable->trigger();
        QCOMPARE(tables(), (QStringList{"MAIN", "MAIN"}));
        w().actUndo->trigger();
        QCOMPARE(tables(), (QStringList{"MAIN", "MAIN", "BANK", "BANK"}));
        QVERIFY(!w().unsavedChanges());
        e_->dialogs.answerIdentifier(QStringLiteral("X"));
        w().actRenameTable->trigger();
        QCOMPARE(tables(), (QStringList{"MAIN", "MAIN", "X", "X"}));
        e_->saveAs(QStringLiteral("renamed.gxt"));
        QVERIFY(!w().unsavedChanges());
        w().actUndo->trigger();
        QVERIFY(w().unsavedChanges());
        QCOMPARE(tables(), (QStringList{"MAIN", "MAIN", "BANK", "BANK"}));
        w().actRedo->trigger();
        QVERIFY(!w().unsavedChanges());
        QCOMPARE(tables(), (QStringList{"MAIN", "MAIN", "X", "X"}));

        w().actGameLCS->trigger();
        w().txtQuick->setText(QStringLiteral("K001"));
        QCOMPARE(w().shownTable(), 1);
        PickTable(w(), 0);
        w().txtQuick->setText(QStringLiteral("M"));
        e_->saveAs(QStringLiteral("again.gxt"));
        QCOMPARE(e_->readFile(QStringLiteral("again.gxt")), e_->readFile(QStringLiteral("renamed.gxt")));
    }
};

QTEST_MAIN(TableTrapsTest)
#include "table_traps_test.moc"
