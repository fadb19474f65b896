/*
 * Drives an editor window and its overview through their own controls and compares the overview's
 * cells with the expected ones, column by column. Most tests open the same Vice City file of three
 * tables, then pick, edit, undo or compare, and read the rows back through the view's model.
 * Answers to dialogs are handed over before the command that asks for them, since the dialog is
 * answered within that call. Expected texts are German unless a test has switched the language.
 */
#include "lang/key_hash.h"
#include "markup/styled_text.h"
#include "testing/test_sa_bytes.h"
#include "testing/test_table_bytes.h"
#include "testing/ui/overview_steps.h"
#include "testing/ui/table_cells.h"
#include "testing/ui/table_window_steps.h"
#include "testing/ui/test_editor_window.h"
#include "ui/overview_filter.h"
#include "ui/overview_model.h"
#include "ui/overview_window.h"
#include "ui/platform/qcolor_conversion.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>

#include <memory>
#include <vector>

// The overview of a file of tables: every table's entries, each game's texts and findings,
// activation in any table, the comparison table by table.

using namespace lexivane;
using lexivane::testing::ActivateRow;
using lexivane::testing::CheckedRows;
using lexivane::testing::ColumnCells;
using lexivane::testing::CompareWith;
using lexivane::testing::EditorWindow;
using lexivane::testing::NumberedTable;
using lexivane::testing::PickTable;
using lexivane::testing::PixelsOfColour;
using lexivane::testing::SaBytesSpec;
using lexivane::testing::SaFileBytes;
using lexivane::testing::ShownOverview;
using lexivane::testing::TableBytesSpec;
using lexivane::testing::TableFileBytes;

namespace {

// MAIN's key records as stored: ABC after ZED, where the game's search may miss it; LONGKEY1
// fills its field without the zero byte the game needs.
std::vector<TableBytesSpec> ViceCityTables()
{
    TableBytesSpec main{"MAIN", {{"ZED", u"zed"}, {"ABC", u"~o~abc ~z~"}, {"LONGKEY1", u"offen ~r"}}};
    TableBytesSpec bank = NumberedTable("BANK", 3);
    // GTA III's key names are no rule of Vice City's.
    bank.entries[1].text = u"~k~~NOPE~";
    TableBytesSpec cok = NumberedTable("COK", 2);
    cok.entries[1].text = u"a~n~b";
    // Three, three and two entries make 8 overview rows: MAIN has rows 0 to 2, BANK 3 to 5, COK 6
    // and 7. The tests below count on these numbers, and on K000 and K001 standing in both BANK
    // and COK.
    return {main, bank, cok};
}

// A cell's lines, as a tooltip of several findings holds them.
QString lines(const QStringList& each)
{
    return each.join(QLatin1Char('\n'));
}

// The spelling a San Andreas key has in the overview while no name is known for its hash.
QString hashOf(std::uint32_t hash)
{
    return QString::fromStdString(HashSpelling(hash));
}

} // namespace

// Qt Test runs the private slots as tests, apart from init, cleanup and the one ending in _data.
// The helpers above the slots take the window from e_, so they work only between init and cleanup.
class OverviewTablesTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<EditorWindow> e_;
    TfrmMain& w() { return *e_->window; }

    OverviewWindow& overview() { return ShownOverview(w()); }

    // The view's model and not the overview's own rows(): once a filter is set, row numbers and
    // counts here are those of the rows left.
    const QAbstractItemModel& shownRows() { return *overview().tblEntries->model(); }
    QStringList shown(int column, int role = Qt::DisplayRole)
    {
        return ColumnCells(shownRows(), column, role);
    }

    void openViceCity() { e_->openQuietly(QStringLiteral("vc.gxt"), TableFileBytes(ViceCityTables()).bytes); }

    // The row is counted among those shown, so under a filter row 0 is the first match.
    void activate(int row) { ActivateRow(overview(), row); }

    // BANK picked and K0015 added to it through the New command.
    void newEntryInBank()
    {
        // The entry goes into the table picked in the editor, so BANK, index 1, has to be picked
        // first. The key then stands between K001 and K002, which gives BANK four rows.
        PickTable(w(), 1);
        e_->dialogs.answerIdentifier(QStringLiteral("K0015"));
        w().actNewEntry->trigger();
    }

    void compareWith(const std::string& bytes) { CompareWith(*e_, bytes); }

private slots:
    // Runs before each test and each data row, so no table picked, filter typed or source loaded
    // carries over to the next.
    void init() { e_ = std::make_unique<EditorWindow>(); }
    void cleanup() { e_.reset(); }

    void listsEveryTableMainFirstWithItsName()
    {
        openViceCity();
        OverviewWindow& window = overview();
        // Held in a local until the test ends: a result left unnamed would be destroyed at the end
        // of this line, before the steps it is to accompany.
        const auto tester = CheckedRows(window);
        QCOMPARE(shown(OverviewModel::TableColumn),
                 (QStringList{"MAIN", "MAIN", "MAIN", "BANK", "BANK", "BANK", "COK", "COK"}));
        QCOMPARE(shown(OverviewModel::KeyColumn),
                 (QStringList{"ZED", "ABC", "LONGKEY1", "K000", "K001", "K002", "K000", "K001"}));
        QVERIFY(!window.tblEntries->isColumnHidden(OverviewModel::TableColumn));
        QCOMPARE(shownRows().headerData(OverviewModel::TableColumn, Qt::Horizontal).toString(),
                 QStringLiteral("Tabelle"));
        QCOMPARE(window.lblMatches->text(), QStringLiteral("8 von 8 Einträgen"));

        // A GTA III file has one table without a name: no column for it.
        e_->open({{"AAA", "eins"}});
        QVERIFY(window.tblEntries->isColumnHidden(OverviewModel::TableColumn));
        QCOMPARE(shown(OverviewModel::KeyColumn), QStringList{"AAA"});
        // The column has to come back as well: its hiding follows the file now open, not the first
        // one.
        openViceCity();
        QVERIFY(!window.tblEntries->isColumnHidden(OverviewModel::TableColumn));
        QCOMPARE(shownRows().rowCount(), 8);
    }

    // Qt Test pairs this with the test of the same name and runs that once per row, with a new
    // window each time.
    void filtersTableNamesAsTheRest_data()
    {
        QTest::addColumn<QString>("needle");
        QTest::addColumn<QStringList>("tables");
        QTest::addColumn<QStringList>("keys");
        // Typed in small letters although the table is COK: the filter ignores case.
        QTest::newRow("table") << QStringLiteral("cok") << QStringList{"COK", "COK"}
                               << QStringList{"K000", "K001"};
        // BANK's keys run from K000 to K002 and COK's stop at K001, so one row matches.
        QTest::newRow("key in every table")
            << QStringLiteral("k002") << QStringList{"BANK"} << QStringList{"K002"};
        // Vice City has no tag ~z~, so it stays in the text shown and the needle can contain it.
        QTest::newRow("text as Vice City shows it")
            << QStringLiteral("abc ~z~") << QStringList{"MAIN"} << QStringList{"ABC"};
    }

    void filtersTableNamesAsTheRest()
    {
        QFETCH(QString, needle);
        QFETCH(QStringList, tables);
        QFETCH(QStringList, keys);
        openViceCity();
        QTest::keyClicks(overview().txtFilter, needle);
        QCOMPARE(shown(OverviewModel::TableColumn), tables);
        QCOMPARE(shown(OverviewModel::KeyColumn), keys);
        // Only the first number follows the filter; the second stays at the 8 rows of the file.
        QCOMPARE(overview().lblMatches->text(), QStringLiteral("%1 von 8 Einträgen").arg(keys.size()));
    }

    void activatingARowShowsItsTableAndEntry()
    {
        openViceCity();
        // Made after the overview is open, so only resets from here on are counted.
        QSignalSpy resets(&overview().rows(), &QAbstractItemModel::modelReset);
        // Row 7 less the three rows each of MAIN and BANK leaves row 1 of COK, which is table 2.
        activate(7);
        QCOMPARE(w().shownTable(), 2);
        QCOMPARE(w().cmbTable->currentIndex(), 2);
        QCOMPARE(e_->listedIds(), (QStringList{"K000", "K001"}));
        QCOMPARE(w().lstID->selectedRow(), 1);
        QCOMPARE(e_->memo(), QStringLiteral("a~n~b"));
        activate(2);
        QCOMPARE(w().shownTable(), 0);
        QCOMPARE(w().lstID->selectedRow(), 2);
        QCOMPARE(e_->memo(), QStringLiteral("offen ~r"));
        // The overview keeps its rows, and the row the user stands on, while tables are picked.
        PickTable(w(), 1);
        // Picking a table resets the identifier list, but the overview passes over that reset.
        // Passing it on would cost the view its current row.
        QCOMPARE(resets.count(), 0);
        QCOMPARE(overview().tblEntries->currentIndex().row(), 2);
    }

    void activatingARowOfAnotherTableAsksAboutAnEditNotYetApplied()
    {
        openViceCity();
        PickTable(w(), 1);
        e_->click(0);
        e_->typeAtEnd(QStringLiteral("!"));
        // Cancel must leave everything as it was: BANK still shown and the edit to its K000 still
        // pending. Row 6, the target, is COK's first entry.
        e_->dialogs.answerQuestion(Answer::Cancel);
        activate(6);
        QCOMPARE(e_->dialogs.questions.size(), std::size_t{1});
        QCOMPARE(e_->dialogs.questions[0].question.text, QStringLiteral("Die Änderung an K000 übernehmen?"));
        QCOMPARE(w().shownTable(), 1);
        QCOMPARE(w().cmbTable->currentIndex(), 1);
        QVERIFY(w().editPending());
        // Yes stores the edit in its own table, and the overview shows it there at once.
        e_->dialogs.answerQuestion(Answer::Yes);
        activate(6);
        QCOMPARE(w().shownTable(), 2);
        QCOMPARE(w().lstID->selectedRow(), 0);
        QCOMPARE(e_->memo(), QStringLiteral("K000 text"));
        // Rows 3 to 6 are BANK's three and COK's first. K001, stored as "~k~~NOPE~", is shown as
        // "Nope".
        QCOMPARE(shown(OverviewModel::TextColumn).mid(3, 4),
                 (QStringList{"K000 text!", "Nope", "K002 text", "K000 text"}));
        // Both tables have a K000, so an edit stored after the switch instead of before it would
        // land here. Entries count from 1, which makes this COK's first.
        QCOMPARE(w().document().tables[2].entries.Entries[1].Text, std::string("K000 text"));
    }

    void followsNewRenameApplyAndDeleteInTheShownTable()
    {
        openViceCity();
        OverviewWindow& window = overview();
        const auto tester = CheckedRows(window);
        newEntryInBank();
        // The new row takes place 5 in the overview: three rows of MAIN, then list row 2 of BANK.
        // COK's rows move down by one.
        QCOMPARE(shown(OverviewModel::KeyColumn),
                 (QStringList{"ZED", "ABC", "LONGKEY1", "K000", "K001", "K0015", "K002", "K000", "K001"}));
        QCOMPARE(shown(OverviewModel::TableColumn).mid(3, 4), (QStringList{"BANK", "BANK", "BANK", "BANK"}));

        // K000 renamed to K009 goes from the first to the last of BANK's four rows. The overview
        // has to move its row along, and must not let it pass into COK.
        e_->click(0);
        e_->dialogs.answerIdentifier(QStringLiteral("K009"));
        w().actRenameEntry->trigger();
        QCOMPARE(shown(OverviewModel::KeyColumn).mid(3, 4), (QStringList{"K001", "K0015", "K002", "K009"}));

        // After the rename the list reads K001, K0015, K002, K009, so list row 2 is K002.
        e_->click(2);
        e_->typeAtEnd(QStringLiteral(" neu"));
        w().cmdApply->click();
        // The new entry has an empty text, and K009 still carries the text it had as K000: a
        // rename changes the key alone.
        QCOMPARE(shown(OverviewModel::TextColumn).mid(3, 4),
                 (QStringList{"Nope", "", "K002 text neu", "K000 text"}));

        // List row 0 is K001 by now. Its removal brings the nine rows back to 8.
        e_->click(0);
        e_->dialogs.answerQuestion(true);
        w().actDeleteEntry->trigger();
        QCOMPARE(shown(OverviewModel::KeyColumn),
                 (QStringList{"ZED", "ABC", "LONGKEY1", "K0015", "K002", "K009", "K000", "K001"}));
        // The other tables as they were.
        QCOMPARE(shown(OverviewModel::TextColumn).mid(6, 2), (QStringList{"K000 text", "a~n~b"}));
        QCOMPARE(window.lblMatches->text(), QStringLiteral("8 von 8 Einträgen"));
    }

    void followsUndoOfAStepInAnotherTable()
    {
        openViceCity();
        OverviewWindow& window = overview();
        const auto tester = CheckedRows(window);
        newEntryInBank();
        // The step to undo belongs to BANK while COK is shown. Undo goes back to BANK first, and
        // the row must vanish there and not at the same place in COK.
        PickTable(w(), 2);
        w().actUndo->trigger();
        QCOMPARE(w().shownTable(), 1);
        QCOMPARE(shown(OverviewModel::KeyColumn),
                 (QStringList{"ZED", "ABC", "LONGKEY1", "K000", "K001", "K002", "K000", "K001"}));
        // The same for redo, this time from MAIN, a table that stands before BANK: the row returns
        // at overview row 5.
        PickTable(w(), 0);
        w().actRedo->trigger();
        QCOMPARE(shown(OverviewModel::KeyColumn).mid(3, 4), (QStringList{"K000", "K001", "K0015", "K002"}));
        QCOMPARE(shown(OverviewModel::TableColumn).mid(3, 4), (QStringList{"BANK", "BANK", "BANK", "BANK"}));
    }

    void followsTablesMadeRenamedAndDeleted()
    {
        openViceCity();
        OverviewWindow& window = overview();
        const auto tester = CheckedRows(window);
        e_->dialogs.answerIdentifier(QStringLiteral("NEW"));
        w().actNewTable->trigger();
        // An empty table has no rows in the overview, so NEW shows up only with its first entry.
        // It stands last, behind COK.
        e_->dialogs.answerIdentifier(QStringLiteral("N1"));
        w().actNewEntry->trigger();
        QCOMPARE(shown(OverviewModel::TableColumn).mid(6),
                 (QStringList{QStringLiteral("COK"), QStringLiteral("COK"), QStringLiteral("NEW")}));
        QCOMPARE(shown(OverviewModel::KeyColumn).last(), QStringLiteral("N1"));

        // BANK keeps its place under its new name, so rows 3 to 5 change only their table cells.
        PickTable(w(), 1);
        e_->dialogs.answerIdentifier(QStringLiteral("SAFE"));
        w().actRenameTable->trigger();
        QCOMPARE(shown(OverviewModel::TableColumn).mid(3, 3), (QStringList{"SAFE", "SAFE", "SAFE"}));
        e_->dialogs.answerQuestion(true);
        w().actDeleteTable->trigger();
        // Nine rows less the three of SAFE leave 6, and COK moves up to rows 3 and 4.
        QCOMPARE(shown(OverviewModel::TableColumn),
                 (QStringList{"MAIN", "MAIN", "MAIN", "COK", "COK", "NEW"}));
        // The rows of the table shown now are followed where they stand.
        activate(4);
        // Row 4 is now COK's K001. The applied text must reach that row, although COK started at
        // row 6 before the deletion.
        e_->typeAtEnd(QStringLiteral("!"));
        w().cmdApply->click();
        QCOMPARE(shown(OverviewModel::TextColumn).at(4), QStringLiteral("a~n~b!"));
        QCOMPARE(window.lblMatches->text(), QStringLiteral("6 von 6 Einträgen"));
    }

    void showsTextsAsTheFilesGameDrawsThem()
    {
        openViceCity();
        OverviewWindow& window = overview();
        // Vice City's orange, which GTA III does not know; its "~n~" breaks no line.
        QCOMPARE(shown(OverviewModel::TextColumn).mid(0, 3), (QStringList{"zed", "abc ~z~", "offen ~r"}));
        QCOMPARE(shown(OverviewModel::TextColumn).at(7), QStringLiteral("a~n~b"));
        const QModelIndex cell = shownRows().index(1, OverviewModel::TextColumn);
        // The colours are indexed by the tag's letter; the cast keeps a char from becoming a
        // negative index.
        const QColor orange = toQColor(TagColorsOf(Game::VC)[static_cast<unsigned char>('o')]);
        QVERIFY(PixelsOfColour(*window.tblEntries, cell, orange) > 0);
        window.chkRawTags->click();
        // With raw tags the "~o~" is plain text and colours nothing, so no orange pixel may remain
        // in the cell.
        QCOMPARE(shown(OverviewModel::TextColumn).at(1), QStringLiteral("~o~abc ~z~"));
        QCOMPARE(PixelsOfColour(*window.tblEntries, cell, orange), 0);
        window.chkRawTags->click();

        // Read as LCS, where "~n~" is a line break.
        const auto tester = CheckedRows(window);
        // The same file is taken for another game, which changes how the texts are shown and not
        // what they are.
        w().actGameLCS->trigger();
        QCOMPARE(w().document().game, Game::LCS);
        QCOMPARE(shown(OverviewModel::TextColumn).at(7), QStringLiteral("a~n~\u00B6b"));
        // The pilcrow is in the text shown and not in the file, so a match proves that the filter
        // searches what the cell displays.
        QTest::keyClicks(window.txtFilter, QStringLiteral("a~n~\u00B6"));
        QCOMPARE(shown(OverviewModel::KeyColumn), QStringList{"K001"});
    }

    void findingsAreTheTableRulesOfTheFilesGame()
    {
        openViceCity();
        OverviewWindow& window = overview();
        // Character positions count from 1 and include the tags: in "~o~abc ~z~" the tag ~o~ takes
        // 1 to 3, "abc" 4 to 6 and the space 7, so ~z~ starts at 8. In "offen ~r" the open tilde
        // is the seventh character.
        QCOMPARE(
            shown(OverviewModel::FindingsColumn, Qt::ToolTipRole),
            (QStringList{
                "",
                lines(
                    {"Bezeichner nicht aufsteigend, nach \"ZED\"; die Suche von Vice City kann ihn verfehlen",
                     "Vice City kennt das Tag ~z~ bei Zeichen 8 nicht"}),
                lines({"Bezeichner mit 8 Zeichen; Vice City findet ihn nie",
                       "Offene Tilde bei Zeichen 7; Vice City liest über den Text hinaus"}),
                "", "", "", "", ""}));
        // The cell shows how many findings there are, and stays empty for none; the tooltip above
        // spells them out.
        QCOMPARE(shown(OverviewModel::FindingsColumn).mid(0, 3), (QStringList{"", "2", "2"}));
        window.chkFindingsOnly->click();
        QCOMPARE(shown(OverviewModel::KeyColumn), (QStringList{"ABC", "LONGKEY1"}));

        // The overview is open while the language changes, and its tooltips must follow. The
        // findings filter is still on, so two rows are left to read.
        w().cmdLang->click();
        QCOMPARE(shown(OverviewModel::FindingsColumn, Qt::ToolTipRole),
                 (QStringList{
                     lines({"Key not in ascending order, after \"ZED\"; the search of Vice City may miss it",
                            "Vice City does not know the tag ~z~ at character 8"}),
                     lines({"Key of 8 characters; Vice City never finds it",
                            "Unclosed tilde at character 7; Vice City reads on past the text"})}));
        w().cmdLang->click();

        // Without ZED the keys stand in order: ABC's own finding goes with it.
        const auto tester = CheckedRows(window);
        // The order finding on ABC depends on the row before it, so deleting ZED has to renew the
        // findings of rows that were not touched themselves.
        e_->click(0);
        e_->dialogs.answerQuestion(true);
        w().actDeleteEntry->trigger();
        QCOMPARE(shown(OverviewModel::FindingsColumn, Qt::ToolTipRole),
                 (QStringList{"Vice City kennt das Tag ~z~ bei Zeichen 8 nicht",
                              lines({"Bezeichner mit 8 Zeichen; Vice City findet ihn nie",
                                     "Offene Tilde bei Zeichen 7; Vice City liest über den Text hinaus"})}));
        // A tag the game knows mends the other.
        e_->click(0);
        // ABC is list row 0 now that ZED is gone. Replacing its whole text removes ~z~, its last
        // finding, and the row drops out of the filtered view.
        w().rtfMain->selectAll();
        QTest::keyClicks(w().rtfMain, QStringLiteral("abc"));
        w().cmdApply->click();
        QCOMPARE(shown(OverviewModel::KeyColumn), QStringList{"LONGKEY1"});
    }

    void aFileOfTablesIsNoSourceForAGtaThreeFile()
    {
        e_->open({{"ZED", "zed"}});
        e_->dialogs.answerFileDialog(
            e_->writeFile(QStringLiteral("vc.gxt"), TableFileBytes(ViceCityTables()).bytes));
        overview().cmdCompare->click();
        QCOMPARE(e_->messageTexts(),
                 QStringList{"vc.gxt ist eine Datei mit Tabellen, die offene Datei von GTA III nicht: "
                             "Verglichen werden nur zwei Dateien einer Art."});
        // The file is refused before it becomes the source, so the model gains neither a source
        // nor missing rows: one row, as opened.
        QVERIFY(!overview().rows().hasSource());
        QCOMPARE(overview().lblSource->text(), QStringLiteral("Keine Quelldatei"));
        QCOMPARE(shownRows().rowCount(), 1);
    }

    void sanAndreasKeysShowAsTheListShowsThem()
    {
        // The file stores the hash of FEM_OK and not the name, so the overview can show the name
        // only after a list of names is loaded.
        SaBytesSpec main{"MAIN", {{KeyHash("FEM_OK"), u"OK"}}};
        // Stored out of hash order: the game's search may miss the second.
        SaBytesSpec intro{"INTRO", {{0x20u, u"zwei"}, {0x10u, u"~z~eins"}}, {0, 1}};
        e_->openBytes(QStringLiteral("sa.gxt"), SaFileBytes({main, intro}).bytes);
        OverviewWindow& window = overview();
        QCOMPARE(shown(OverviewModel::KeyColumn),
                 (QStringList{hashOf(KeyHash("FEM_OK")), hashOf(0x20), hashOf(0x10)}));
        QCOMPARE(shown(OverviewModel::TableColumn), (QStringList{"MAIN", "INTRO", "INTRO"}));
        // San Andreas's subtitle tag, a token it knows.
        QCOMPARE(shown(OverviewModel::FindingsColumn, Qt::ToolTipRole),
                 (QStringList{"", "",
                              QStringLiteral("Bezeichner nicht aufsteigend, nach \"%1\"; die Suche von San "
                                             "Andreas kann ihn verfehlen")
                                  .arg(hashOf(0x20))}));

        const auto tester = CheckedRows(window);
        e_->dialogs.answerFileDialog(e_->writeFile(QStringLiteral("names.txt"), "FEM_OK\n"));
        w().actLoadKeyNames->trigger();
        // Only FEM_OK is in the list of names; the two INTRO keys keep their hash spelling.
        QCOMPARE(shown(OverviewModel::KeyColumn), (QStringList{"FEM_OK", hashOf(0x20), hashOf(0x10)}));
        // The filter searches the key as shown, so a name that is not in the file itself is found.
        QTest::keyClicks(window.txtFilter, QStringLiteral("fem_"));
        QCOMPARE(shown(OverviewModel::TextColumn), QStringList{"OK"});
        // Left in place, the needle would also hide rows from the comparison below.
        window.txtFilter->clear();

        // A file without names pairs by hash; a key only it holds is missing here.
        SaBytesSpec sourceMain{"MAIN", {{KeyHash("FEM_OK"), u"Okay"}, {KeyHash("FEM_NO"), u"No"}}};
        compareWith(SaFileBytes({sourceMain, intro}).bytes);
        QCOMPARE(shown(OverviewModel::KeyColumn),
                 (QStringList{"FEM_OK", hashOf(0x20), hashOf(0x10), hashOf(KeyHash("FEM_NO"))}));
        QCOMPARE(shown(OverviewModel::SourceColumn), (QStringList{"Okay", "zwei", "~z~eins", "No"}));
        // "OK" against "Okay" differs and gets no mark. INTRO is the same in both files, so its
        // two texts count as untranslated. FEM_NO has no name loaded and shows as its hash.
        QCOMPARE(shown(OverviewModel::MarkColumn), (QStringList{"", "Unübersetzt", "Unübersetzt", "Fehlt"}));
        // The document has three rows, so row 3 is the missing entry. No list row belongs to it,
        // and neither the table nor the selection changes.
        activate(3);
        QCOMPARE(w().shownTable(), 0);
        QCOMPARE(w().lstID->selectedRow(), -1);
    }

    void comparesTableByTable()
    {
        openViceCity();
        // One entry per case: ZED has the document's text, ABC has other placeholders, and K000
        // exists in the document, but only in BANK and COK, so it is missing from MAIN.
        TableBytesSpec main{"MAIN", {{"ZED", u"zed"}, {"ABC", u"~1~ abc"}, {"K000", u"main"}}};
        TableBytesSpec bank{"BANK", {{"K000", u"Konto"}}};
        TableBytesSpec extra{"EXTRA", {{"E1", u"extra"}}};
        compareWith(TableFileBytes({main, bank, extra}).bytes);
        OverviewWindow& window = overview();
        QVERIFY(window.rows().hasSource());
        QCOMPARE(shown(OverviewModel::TableColumn), (QStringList{"MAIN", "MAIN", "MAIN", "BANK", "BANK",
                                                                 "BANK", "COK", "COK", "MAIN", "EXTRA"}));
        QCOMPARE(shown(OverviewModel::KeyColumn), (QStringList{"ZED", "ABC", "LONGKEY1", "K000", "K001",
                                                               "K002", "K000", "K001", "K000", "E1"}));
        // BANK's K000 finds "Konto", while COK's K000 stays empty because the source has no COK: a
        // key pairs only within its own table. The last two rows are the missing entries, in the
        // source's order. The source text is shown as the table shows texts, ~1~ as "[Zahl]".
        QCOMPARE(shown(OverviewModel::SourceColumn),
                 (QStringList{"zed", "[Zahl] abc", "", "Konto", "", "", "", "", "main", "extra"}));
        QCOMPARE(shown(OverviewModel::MarkColumn), (QStringList{"Unübersetzt", "Platzhalter geändert", "", "",
                                                                "", "", "", "", "Fehlt", "Fehlt"}));
        // A GTA III file pairs none of its entries with those of tables: told, and not taken.
        e_->dialogs.messages.clear();
        e_->dialogs.answerFileDialog(
            e_->writeFile(QStringLiteral("gta3.gxt"), lexivane::testing::GxtBytes({{"ZED", "Zed"}})));
        window.cmdCompare->click();
        QCOMPARE(e_->messageTexts(),
                 QStringList{"gta3.gxt ist eine Datei von GTA III mit einer Tabelle, die offene Datei hat "
                             "Tabellen: Verglichen werden nur zwei Dateien einer Art."});
        // The refused file must not displace the source already loaded, neither its label nor its
        // texts.
        QCOMPARE(window.lblSource->text(), QStringLiteral("Quelle: source.gxt"));
        QCOMPARE(shown(OverviewModel::SourceColumn).first(), QStringLiteral("zed"));
        // Leaves the two missing rows, so row 0 below is MAIN's K000 from the source and not ZED.
        window.chkMissing->click();
        QCOMPARE(shown(OverviewModel::TableColumn), (QStringList{"MAIN", "EXTRA"}));
        QCOMPARE(shown(OverviewModel::KeyColumn), (QStringList{"K000", "E1"}));
        // A missing entry is none of the document's: nothing to show.
        activate(0);
        QCOMPARE(w().shownTable(), 0);
        QCOMPARE(w().lstID->selectedRow(), -1);
        QVERIFY(e_->memo().isEmpty());

        // A GTA III file opened then: the source goes, with its marks' filters.
        e_->open({{"AAA", "eins"}});
        QVERIFY(!window.rows().hasSource());
        QCOMPARE(window.lblSource->text(), QStringLiteral("Keine Quelldatei"));
        // The box has to be cleared along with the source: still checked, it would ask for missing
        // entries in a file without any, and AAA would not be listed.
        QVERIFY(!window.chkMissing->isChecked());
        QVERIFY(!window.chkMissing->isEnabled());
        // The columns from SourceColumn on exist only with a source, so without one the count
        // equals that column's index.
        QCOMPARE(shownRows().columnCount(), int(OverviewModel::SourceColumn));
        QCOMPARE(shown(OverviewModel::KeyColumn), QStringList{"AAA"});
    }
};

// Supplies main() with the Qt application that widgets need. The .moc include after it is required
// because the class with Q_OBJECT is defined in this .cpp and not in a header.
QTEST_MAIN(OverviewTablesTest)
#include "overview_tables_test.moc"
