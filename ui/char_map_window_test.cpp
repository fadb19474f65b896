/*
 * Drives the main window and its overview with a small table file whose bytes read differently
 * under the game's map and under a user's map. A test opens the file, loads a map through the file
 * dialog and compares the shown texts, the stored bytes and the messages. Dialog answers are
 * queued before the command that asks for them is triggered. A new EditorWindow is made before
 * each test and dropped after it, so no open file or map carries over.
 */
#include "ui/main_window.h"

#include "testing/test_table_bytes.h"
#include "testing/ui/bilingual_texts.h"
#include "testing/ui/table_window_steps.h"
#include "testing/ui/test_editor_window.h"
#include "ui/char_map_texts.h"
#include "ui/overview_model.h"
#include "ui/overview_window.h"

#include <QAction>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include <functional>
#include <memory>
#include <vector>

// A user's character map for a file of tables: a fan translation's letters, shown and stored
// through the map file in place of the game's map.

using namespace lexivane;
using lexivane::testing::BilingualFault;
using lexivane::testing::BothLanguages;
using lexivane::testing::EditorWindow;
using lexivane::testing::FileBytesOf;
using lexivane::testing::InBothLanguages;
using lexivane::testing::TableBytesSpec;
using lexivane::testing::TableFileBytes;

namespace {

// 0xB0 is the fan font's ä; 0xAC is Vice City's own ü. The map below names no character for
// 0xE4, as it gives ä's code to 0xB0.
std::vector<TableBytesSpec> FanTables()
{
    // The three texts serve different ends: "plain" reads the same under both maps, B changes with
    // the map, and C holds a unit the user's map cannot show. List rows count from 0, so B is row
    // 1.
    return {{"MAIN", {{"A", u"plain"}, {"B", u"\u00B0x\u00AC"}, {"C", u"\u00E4"}}}};
}

// ä (228) at 0xB0 (176).
constexpr char FanMap[] = "228 176\r\n";

} // namespace

class CharMapWindowTest : public QObject {
    Q_OBJECT

private:
    // Built in init and released in cleanup; w() may be used only between the two.
    std::unique_ptr<EditorWindow> e_;
    TfrmMain& w() const { return *e_->window; }

    void openFan() { e_->openQuietly(QStringLiteral("fan.gxt"), TableFileBytes(FanTables()).bytes); }

    void loadMap(const QString& name, const std::string& bytes)
    {
        // The answer has to be waiting before the trigger, since the command asks for the file
        // while trigger() runs.
        e_->dialogs.answerFileDialog(e_->writeFile(name, bytes));
        w().actLoadCharMap->trigger();
    }

private slots:
    void init() { e_ = std::make_unique<EditorWindow>(); }
    void cleanup() { e_.reset(); }

    void theMapShowsAndStoresTheFilesLetters()
    {
        // The command is hidden until a file of tables is open.
        QVERIFY(!w().actLoadCharMap->isVisible());
        openFan();
        QVERIFY(w().actLoadCharMap->isVisible());
        e_->click(1);
        // The game's map reads the bytes B0 78 AC as "°xü"; this is the state that loading the map
        // has to change.
        QCOMPARE(e_->memo(), QStringLiteral("°xü"));
        loadMap(QStringLiteral("fan.txt"), FanMap);
        QCOMPARE(e_->messageTexts(), QStringList{});
        // Shown again at once: the user's map knows 0xAC no more than as itself.
        QCOMPARE(e_->memo(), QStringLiteral("äx¬"));
        QVERIFY(!w().rtfMain->isReadOnly());
        QVERIFY(w().cmdGame->toolTip().contains(QStringLiteral("Zeichentabelle: fan.txt")));
        e_->typeAtEnd(QStringLiteral("ä"));
        w().cmdApply->click();
        QCOMPARE(e_->messageTexts(), QStringList{});
        // Entries[2] is the entry of list row 1. The typed ä is stored as 0xB0, the code the map
        // gives it, and the bytes that were there stay as they were.
        QCOMPARE(w().shownEntries().Entries[2].Text, std::string("\xB0x\xAC\xB0"));
        e_->saveAs(QStringLiteral("saved.gxt"));
        // The saved file is compared as a whole, so a change to another entry would fail here too,
        // also to C, which the map cannot show.
        std::vector<TableBytesSpec> expected = FanTables();
        expected[0].entries[1].text = u"\u00B0x\u00AC\u00B0";
        QCOMPARE(e_->readFile(QStringLiteral("saved.gxt")), FileBytesOf(expected));

        // The search folds the texts through it too.
        e_->click(0);
        // The search starts from row 0, so reaching row 1 takes a real hit. Under the game's map B
        // reads "°xü" and "äx" would not be found.
        w().txtSearch->setText(QStringLiteral("äx"));
        w().cmdGoSearch->click();
        QCOMPARE(w().lstID->selectedRow(), 1);
    }

    void theOverviewShowsAndFiltersThroughTheMap_data()
    {
        // The map has to reach an overview that already shows the texts as well as one opened
        // later.
        QTest::addColumn<bool>("openedFirst");
        QTest::newRow("overview open as the map loads") << true;
        QTest::newRow("overview opened after") << false;
    }

    void theOverviewShowsAndFiltersThroughTheMap()
    {
        QFETCH(bool, openedFirst);
        openFan();
        if (openedFirst) {
            w().actOverview->trigger();
            QCOMPARE(w().frmOverview->rows().index(1, OverviewModel::TextColumn).data().toString(),
                     QStringLiteral("°xü"));
        }
        loadMap(QStringLiteral("fan.txt"), FanMap);
        w().actOverview->trigger();
        OverviewWindow& overview = *w().frmOverview;
        // Taken from the table itself, so the filter shapes its rows: B is row 1 now and row 0
        // once the filter leaves it alone.
        const QAbstractItemModel& rows = *overview.tblEntries->model();
        const auto cell = [&rows](int row, int column) { return rows.index(row, column).data().toString(); };
        QCOMPARE(cell(1, OverviewModel::TextColumn), QStringLiteral("äx¬"));
        QCOMPARE(rows.index(1, OverviewModel::TextColumn).data(Qt::ToolTipRole).toString(),
                 QStringLiteral("äx¬"));
        // Typed in capitals, the filter still finds "äx¬": it ignores case for the umlaut as well.
        overview.txtFilter->setText(QStringLiteral("ÄX"));
        QCOMPARE(rows.rowCount(), 1);
        QCOMPARE(cell(0, OverviewModel::KeyColumn), QStringLiteral("B"));

        // The source is read through its own game's map: the same bytes, Vice City's letters.
        e_->dialogs.answerFileDialog(
            e_->writeFile(QStringLiteral("source.gxt"), TableFileBytes(FanTables()).bytes));
        overview.cmdCompare->click();
        // The filter is still set, so row 0 is B. Both files hold the same bytes for it, and the
        // two columns differ only by the map they are read through.
        QCOMPARE(cell(0, OverviewModel::TextColumn), QStringLiteral("äx¬"));
        QCOMPARE(cell(0, OverviewModel::SourceColumn), QStringLiteral("°xü"));
    }

    void theOverviewFollowsTheMapOfTheFileOpen()
    {
        openFan();
        w().actOverview->trigger();
        OverviewWindow& overview = *w().frmOverview;
        const QAbstractItemModel& rows = *overview.tblEntries->model();
        // This filter stays while the map changes. It matches nothing at first, as B reads "°xü"
        // under the game's map.
        overview.txtFilter->setText(QStringLiteral("äx"));
        QCOMPARE(rows.rowCount(), 0);
        // Filtered anew as the map loads.
        loadMap(QStringLiteral("fan.txt"), FanMap);
        QCOMPARE(rows.rowCount(), 1);
        QCOMPARE(rows.index(0, OverviewModel::TextColumn).data().toString(), QStringLiteral("äx¬"));
        // Another file opened: the game's map again, also in the overview.
        e_->openBytes(QStringLiteral("other.gxt"), TableFileBytes(FanTables()).bytes);
        // "äx" is still the filter and B reads "°xü" again, so no row is left. The next filter
        // shows that the rows themselves are there.
        QCOMPARE(rows.rowCount(), 0);
        overview.txtFilter->setText(QStringLiteral("°xü"));
        QCOMPARE(rows.rowCount(), 1);
        QCOMPARE(rows.index(0, OverviewModel::KeyColumn).data().toString(), QStringLiteral("B"));
    }

    void aLetterTheMapCannotStoreIsRefusedNamingIt()
    {
        openFan();
        loadMap(QStringLiteral("fan.txt"), FanMap);
        e_->click(0);
        // ° has no byte left: the map gave 0xB0 to ä.
        e_->typeAtEnd(QStringLiteral("°"));
        w().cmdApply->click();
        QCOMPARE(e_->messageTexts(), QStringList{CharMapUnstorableMessage(QStringLiteral("fan.txt")) + "°"});
        // A refused Apply leaves the entry's stored text untouched.
        QCOMPARE(w().shownEntries().Entries[1].Text, std::string("plain"));
    }

    void anEntryTheMapCannotShowIsReadOnlyNamingTheMap()
    {
        openFan();
        loadMap(QStringLiteral("fan.txt"), FanMap);
        e_->click(2);
        QVERIFY(w().rtfMain->isReadOnly());
        const QString german = CharMapKeptEntryWarning(QStringLiteral("fan.txt"));
        QCOMPARE(w().lblWarning->text(), german);
        // Switching the language has to reword the label at once, without the entry being picked
        // again.
        w().cmdLang->click();
        // The same call now gives the English text, as the language has changed since `german` was
        // taken. The last check rules out that both texts are one.
        QCOMPARE(w().lblWarning->text(), CharMapKeptEntryWarning(QStringLiteral("fan.txt")));
        QVERIFY(w().lblWarning->text() != german);
    }

    // The map goes with the file's path, not its content: opening fan.gxt again keeps it, while
    // other.gxt with the very same bytes is read through the game's map.
    void theMapIsTheOpenFilesUntilAnotherOpens()
    {
        openFan();
        loadMap(QStringLiteral("fan.txt"), FanMap);
        // Opened again, as after a change on disk: the same file, the same map.
        e_->openPath(e_->path(QStringLiteral("fan.gxt")));
        e_->click(1);
        QCOMPARE(e_->memo(), QStringLiteral("äx¬"));
        e_->openBytes(QStringLiteral("other.gxt"), TableFileBytes(FanTables()).bytes);
        e_->click(1);
        QCOMPARE(e_->memo(), QStringLiteral("°xü"));
        QVERIFY(!w().cmdGame->toolTip().contains(QStringLiteral("fan.txt")));
        e_->open({{"A", "a"}});
        QVERIFY(!w().actLoadCharMap->isVisible());
    }

    // Typed through the old map, the edit is applied through it, as the user answers.
    void aPendingEditIsSettledFirst()
    {
        openFan();
        e_->click(0);
        e_->typeAtEnd(QStringLiteral("ü"));
        // Queued ahead of loadMap, because the question about the unsaved edit comes up while the
        // map is being loaded.
        e_->dialogs.answerQuestion(Answer::Yes);
        loadMap(QStringLiteral("fan.txt"), FanMap);
        QCOMPARE(e_->dialogs.questions.size(), 1u);
        // The byte 0xAC shows that the game's map stored the ü. The new map reads the same byte as
        // ¬, which the editor then shows.
        QCOMPARE(w().shownEntries().Entries[1].Text, std::string("plain\xAC"));
        QCOMPARE(e_->memo(), QStringLiteral("plain¬"));
    }

    void aMapThatCannotBeReadChangesNothing_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes"); // empty: no such file
        QTest::addColumn<QString>("reason");
        QTest::newRow("no such file") << "missing.txt" << QByteArray() << "Datei nicht gefunden";
        // The first line is a good one and would turn ° into ä. The text must stay "°xü" all the
        // same: one line that does not convert rejects the whole file.
        QTest::newRow("a line that does not convert") << "bad.txt" << QByteArray("228 176\r\n228 x\r\n")
                                                      << "Zeile 2: 'x' ist kein gültiger Integerwert";
    }

    void aMapThatCannotBeReadChangesNothing()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reason);
        openFan();
        e_->click(1);
        // For the row without bytes only a path is answered and nothing is written, so the file is
        // really absent.
        e_->dialogs.answerFileDialog(bytes.isEmpty() ? e_->path(name)
                                                     : e_->writeFile(name, bytes.toStdString()));
        w().actLoadCharMap->trigger();
        // The German wording is spelled out here, so a change to CharMapNotLoadedMessage has to be
        // made here as well.
        QCOMPARE(e_->messageTexts(),
                 QStringList{QStringLiteral("Die Zeichentabelle %1 ist nicht geladen: %2. Die Texte werden "
                                            "weiter gezeigt wie bisher.")
                                 .arg(name, reason)});
        QCOMPARE(e_->lastMessage().icon, MessageIcon::Error);
        QCOMPARE(e_->memo(), QStringLiteral("°xü"));
        QVERIFY(!w().cmdGame->toolTip().contains(name));
    }

    // As char.txt's: the map works, and the user learns which line did not count.
    void aMapReadInPartIsAWarningNamingItsFile()
    {
        openFan();
        e_->click(1);
        // Only the low 8 bits of 432 count: 432 - 256 = 176, which is 0xB0. The line thus works
        // like FanMap's and the text reads "äx¬".
        loadMap(QStringLiteral("fan.txt"), "228 432\r\n");
        QCOMPARE(e_->messageTexts(),
                 QStringList{QStringLiteral(
                     "fan.txt, Zeile 1: 432 ist kein Byte (0 bis 255); es zählen nur die unteren 8 Bits.")});
        QCOMPARE(e_->lastMessage().icon, MessageIcon::Warning);
        QCOMPARE(e_->memo(), QStringLiteral("äx¬"));
    }

    void theTextsServeBothLanguages_data()
    {
        const QString name = QStringLiteral("fan.txt");
        // The rows hold functions and not finished strings, because InBothLanguages has to produce
        // the text once in each language.
        QTest::addColumn<std::function<QString()>>("text");
        QTest::newRow("command") << std::function<QString()>(LoadCharMapCommandText);
        QTest::newRow("filter") << std::function<QString()>(CharMapFileFilter);
        // The lambdas copy `name`, since they are called after this data function has returned.
        QTest::newRow("not loaded") << std::function<QString()>(
            [name] { return CharMapNotLoadedMessage(name, CharMapLineReason(2, QStringLiteral("x"))); });
        QTest::newRow("unstorable") << std::function<QString()>(
            [name] { return CharMapUnstorableMessage(name); });
        QTest::newRow("kept entry") << std::function<QString()>(
            [name] { return CharMapKeptEntryWarning(name); });
        QTest::newRow("in use") << std::function<QString()>([name] { return CharMapInUseText(name); });
    }

    void theTextsServeBothLanguages()
    {
        QFETCH(std::function<QString()>, text);
        const BothLanguages both = InBothLanguages(text);
        const QString fault = BilingualFault(both);
        // An empty fault means that the pair passed; otherwise the fault and the German text name
        // the failing row's wording.
        QVERIFY2(fault.isEmpty(), qPrintable(fault + QStringLiteral(": ") + both.german));
    }
};

// Supplies main() with an application object for the widgets. The moc file is included below
// because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(CharMapWindowTest)
#include "char_map_window_test.moc"
