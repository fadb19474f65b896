/*
 * Tests the overview through a whole editor window: a document is opened from bytes, the controls
 * are clicked or typed into, and the cells that remain in the table are compared. Each test gets a
 * fresh editor window, and the overview is fetched from it when needed. Dialogs are answered in
 * advance, so an answer has to be queued before the action that asks for it. The expected texts
 * are German unless a test switches the language.
 */
#include "testing/ui/overview_steps.h"
#include "testing/ui/table_cells.h"
#include "testing/ui/test_editor_window.h"
#include "ui/cell_text.h"
#include "ui/edit_safety.h"
#include "ui/overview_filter.h"
#include "ui/overview_model.h"
#include "ui/overview_window.h"
#include "ui/platform/cp1252.h"
#include "ui/platform/file_names.h"
#include "ui/platform/qcolor_conversion.h"

#include <QAccessible>
#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QSet>
#include <QTableView>
#include <QTest>

#include <filesystem>
#include <fstream>

using namespace lexivane;
using lexivane::testing::ActivateRow;
using lexivane::testing::CheckedRows;
using lexivane::testing::ColumnCells;
using lexivane::testing::CompareWith;
using lexivane::testing::EditorWindow;
using lexivane::testing::PixelsOfColour;
using lexivane::testing::ShownOverview;

namespace {

// The identifiers the overview shows, top to bottom.
QStringList shownKeys(OverviewWindow& overview)
{
    // Reads the table's own model, which is the filter, so both the filtering and the order of the
    // rows are compared.
    return ColumnCells(*overview.tblEntries->model(), OverviewModel::KeyColumn);
}

QString spokenName(QWidget* widget)
{
    // A widget without an accessible interface gives an empty name, which fails the comparison
    // instead of crashing the test.
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    return accessible ? accessible->text(QAccessible::Name) : QString();
}

} // namespace

class OverviewWindowTest : public QObject {
    Q_OBJECT

private:
    // Set by init and emptied by cleanup, so w() and overview() may be used only inside a test.
    std::unique_ptr<EditorWindow> e_;
    TfrmMain& w() { return *e_->window; }

    // Repeated calls within a test give the same window, so a reference taken once stays good.
    OverviewWindow& overview() { return ShownOverview(w()); }

    void activate(int row) { ActivateRow(overview(), row); }

    // The source is stored as source.gxt, the name the caption is later compared with.
    void compareWith(const lexivane::testing::GxtEntryList& source)
    {
        CompareWith(*e_, lexivane::testing::GxtBytes(source));
    }

private slots:
    // Qt Test calls init and cleanup around each test function, and around each data row as well,
    // so no filter or source carries over.
    void init() { e_ = std::make_unique<EditorWindow>(); }
    void cleanup() { e_.reset(); }

    void opensBesideTheMainWindowWhichKeepsItsSize()
    {
        e_->open({{"AAA", "eins"}});
        QCOMPARE(w().actOverview->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_L));
        QVERIFY(w().entryMenu->actions().contains(w().actOverview));
        OverviewWindow& shown = overview();
        QVERIFY(shown.isVisible());
        QVERIFY(shown.isWindow());
        QCOMPARE(w().size(), QSize(472, 328));
        // About twenty rows fit.
        const int rowHeight = shown.tblEntries->verticalHeader()->defaultSectionSize();
        // Whole rows only, as the division drops a partly visible one. The range from 18 to 22
        // leaves room for styles whose header and row heights differ a little.
        const int rows = shown.tblEntries->viewport()->height() / rowHeight;
        QVERIFY2(rows >= 18 && rows <= 22, qPrintable(QString::number(rows)));
        // Opened again, it is the same window.
        QCOMPARE(&overview(), &shown);
        // It keeps no program running once the main window has closed (Qt tells of the last
        // window closed only inside the event loop, which a test does not run).
        QVERIFY(!shown.testAttribute(Qt::WA_QuitOnClose));
    }

    void filtersKeysAndTextsCaseFoldedAndCountsTheMatches_data()
    {
        QTest::addColumn<QString>("needle");
        QTest::addColumn<QStringList>("keys");
        // An empty needle types nothing, so this row checks the table as it is before any
        // filtering.
        QTest::newRow("all") << QString() << QStringList{"AAA", "BBB", "CCC"};
        QTest::newRow("identifier") << QStringLiteral("bb") << QStringList{"BBB"};
        // The map turns file byte 172 into "ü"; the filter folds the display text.
        QTest::newRow("umlaut folded") << QStringLiteral("GRÜSSE") << QStringList{"AAA"};
        // Needs both steps: the file's byte \x9A must first become the umlaut, then the case of
        // needle and text must be folded.
        QTest::newRow("capital umlaut typed") << QStringLiteral("ÄPFEL") << QStringList{"AAA"};
        // This row and the next find the same entry by its two forms, "Hello red" without the tag
        // and "~r~" as stored. The raw-tags box is off in both, so the filter has to search both
        // forms whatever the table shows.
        QTest::newRow("text as shown") << QStringLiteral("hello RED") << QStringList{"BBB"};
        QTest::newRow("tag as stored") << QStringLiteral("~R~") << QStringList{"BBB"};
        QTest::newRow("placeholder as shown") << QStringLiteral("[zahl]") << QStringList{"CCC"};
        QTest::newRow("none") << QStringLiteral("zzz") << QStringList{};
    }

    void filtersKeysAndTextsCaseFoldedAndCountsTheMatches()
    {
        QFETCH(QString, needle);
        QFETCH(QStringList, keys);
        // A hex escape runs on for as long as hex digits follow. \xAC ends at the S and \x9A at
        // the p; a letter from a to f there would be swallowed.
        e_->open({{"AAA", "Gr\xACSSE aus \x9Apfelheim"}, {"BBB", "Hello ~r~red"}, {"CCC", "~1~ Punkte"}});
        OverviewWindow& shown = overview();
        // Keys are sent one by one, so the filter also runs for each beginning of the needle: "bb"
        // is filtered as "b" first.
        QTest::keyClicks(shown.txtFilter, needle);
        QCOMPARE(shownKeys(shown), keys);
        // The first number follows the filter while the total stays 3; without a match the label
        // reads "0 von 3 Einträgen".
        QCOMPARE(shown.lblMatches->text(), QStringLiteral("%1 von 3 Einträgen").arg(keys.size()));
    }

    void foldsEveryCharacterOfWindows1252AsQtDoes()
    {
        // The characters of bytes 1 to 255 are joined before folding, so one comparison covers
        // them all, and a folding that changed the length would show too.
        QString all;
        for (int code = 1; code < 256; ++code)
            all += fromCp1252(std::string(1, static_cast<char>(code)));
        QCOMPARE(FoldedForFilter(all), all.toCaseFolded());
    }

    void showsTextsAsTheEditorDoesOrRaw()
    {
        e_->open({{"BBB", "Hello ~r~red ~1~"}});
        OverviewWindow& shown = overview();
        const QAbstractItemModel& rows = *shown.tblEntries->model();
        QCOMPARE(ColumnCells(rows, OverviewModel::TextColumn), QStringList{"Hello red [Zahl]"});
        // Stored, "Hello " has 6 characters, "~r~" 3, "red " 4 and "~1~" 3, which makes 16; the
        // shown "Hello red [Zahl]" comes to 16 as well.
        QCOMPARE(ColumnCells(rows, OverviewModel::LengthColumn), QStringList{"16"});
        // Painted as the editor paints it: the red word in red, on black.
        const QModelIndex cell = rows.index(0, OverviewModel::TextColumn);
        // The colour table is indexed by the tag's letter; the cast keeps a char from becoming a
        // negative index.
        const QColor red = toQColor(TagColors[static_cast<unsigned char>('r')]);
        QVERIFY(PixelsOfColour(*shown.tblEntries, cell, red) > 0);
        QVERIFY(PixelsOfColour(*shown.tblEntries, cell, Qt::black) > 0);
        // The same index is used again after this click, so switching to raw tags has to leave the
        // row in place.
        shown.chkRawTags->click();
        QCOMPARE(ColumnCells(rows, OverviewModel::TextColumn), QStringList{"Hello ~r~red ~1~"});
        // Raw text is painted without tag colours, so not one red pixel may remain.
        QCOMPARE(PixelsOfColour(*shown.tblEntries, cell, red), 0);
    }

    void findingsShowAsAnIconWithTheirReasonAndFilter()
    {
        // One entry without a finding and one for each of three rules: GO_LEFT is a known key and
        // NOPE is not, "~r" leaves a tilde open, and 256 characters are one more than the limit of
        // 255.
        e_->open({{"FINE", "ok ~k~~GO_LEFT~"},
                  {"KEYS", "~k~~NOPE~"},
                  {"OPEN", "offen ~r"},
                  {"LONG", std::string(256, 'x')}});
        OverviewWindow& shown = overview();
        const QAbstractItemModel& rows = *shown.tblEntries->model();
        QCOMPARE(ColumnCells(rows, OverviewModel::FindingsColumn, Qt::ToolTipRole),
                 (QStringList{"", "Unbekannter Key: NOPE", "Offene Tilde",
                              "Text länger als 255 Zeichen (256)"}));
        QVERIFY(rows.index(0, OverviewModel::FindingsColumn).data(Qt::DecorationRole).isNull());
        QVERIFY(!rows.index(1, OverviewModel::FindingsColumn).data(Qt::DecorationRole).isNull());
        shown.chkFindingsOnly->click();
        QCOMPARE(shownKeys(shown), (QStringList{"KEYS", "OPEN", "LONG"}));
        // The two filters have to hold together: of the three rows with findings, only OPEN has
        // "offen" in its text. The total still counts all 4 entries.
        QTest::keyClicks(shown.txtFilter, QStringLiteral("offen"));
        QCOMPARE(shownKeys(shown), QStringList{"OPEN"});
        QCOMPARE(shown.lblMatches->text(), QStringLiteral("1 von 4 Einträgen"));
        // With both filters taken back all four rows return, so neither may drop a row for good.
        shown.chkFindingsOnly->click();
        shown.txtFilter->clear();
        QCOMPARE(shownKeys(shown).size(), 4);
    }

    void findingsOfAnEntryAreWordedInBothLanguages_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("german");
        QTest::addColumn<QString>("english");
        const auto row = [](const char* name, FindingKind kind, const char* german, const char* english) {
            // The kind travels as an int, a type the test's data table takes without registration,
            // and is cast back in the test.
            QTest::newRow(name) << int(kind) << QString::fromUtf8(german) << QString::fromUtf8(english);
        };
        row("key tag", FindingKind::KeyTagWithoutName, "Key-Tag ohne Namen", "Key tag without a name");
        row("key length", FindingKind::KeyLength, "Bezeichner länger als 7 Zeichen (9)",
            "Identifier longer than 7 characters (9)");
        row("empty key", FindingKind::EmptyKey, "Leerer Bezeichner", "Empty identifier");
        row("blank", FindingKind::KeyBlank, "Leerzeichen im Bezeichner", "Blank in the identifier");
        row("lower case", FindingKind::KeyLowerCase, "Kleinbuchstabe im Bezeichner",
            "Lower-case letter in the identifier");
        row("character", FindingKind::KeyCharacter,
            "Bezeichner mit anderen Zeichen als Großbuchstaben, Ziffern und _",
            "Identifier with characters other than capitals, digits and _");
        // The 9 is the finding's value; the 8 belongs to the wording, since the test sets the
        // limit to 7.
        row("wide units", FindingKind::WideUnits, "9 Zeichen passen nicht in 8 Bit; nur zum Lesen",
            "9 characters do not fit in 8 bits; read-only");
    }

    void findingsOfAnEntryAreWordedInBothLanguages()
    {
        QFETCH(int, kind);
        QFETCH(QString, german);
        QFETCH(QString, english);
        GameFinding finding{static_cast<FindingKind>(kind)};
        // The same two numbers are set for every kind. "Länger als 7 Zeichen (9)" uses both, while
        // the wording for an empty identifier uses neither.
        finding.value = 9;
        finding.limit = 7;
        QCOMPARE(FindingReason(finding), german);
        // English is a global that FindingReason goes by: the finding stays the same and only the
        // flag changes between the comparisons.
        English = true;
        QCOMPARE(FindingReason(finding), english);
        English = false;
    }

    void marksTheComparisonWithASourceAndFiltersEachMark()
    {
        e_->open({{"AAA", "Hallo"}, {"BBB", "Same"}, {"CCC", "~1~ Punkte"}, {"EEE", ""}});
        OverviewWindow& shown = overview();
        QVERIFY(!shown.chkMissing->isEnabled());
        // Columns are numbered from 0, so a count equal to SourceColumn means that the source
        // column and those after it do not exist yet.
        QCOMPARE(shown.tblEntries->model()->columnCount(), int(OverviewModel::SourceColumn));
        // One pair for each outcome: AAA differs and gets no mark, BBB is the same in both, CCC
        // has one placeholder against two, DDD is in the source alone, and EEE is empty on both
        // sides, which does not count as untranslated.
        compareWith({{"AAA", "Hello"},
                     {"BBB", "Same"},
                     {"CCC", "~1~ of ~1~ points"},
                     {"DDD", "Only here"},
                     {"EEE", ""}});
        QVERIFY(shown.chkMissing->isEnabled());
        QCOMPARE(shown.lblSource->text(), QStringLiteral("Quelle: source.gxt"));
        const QAbstractItemModel& rows = *shown.tblEntries->model();
        // The missing entry comes after the document's own rows, although DDD would sort before
        // EEE.
        QCOMPARE(shownKeys(shown), (QStringList{"AAA", "BBB", "CCC", "EEE", "DDD"}));
        QCOMPARE(ColumnCells(rows, OverviewModel::SourceColumn),
                 (QStringList{"Hello", "Same", "[Zahl] of [Zahl] points", "", "Only here"}));
        QCOMPARE(ColumnCells(rows, OverviewModel::MarkColumn),
                 (QStringList{"", "Unübersetzt", "Platzhalter geändert", "", "Fehlt"}));

        shown.chkMissing->click();
        QCOMPARE(shownKeys(shown), QStringList{"DDD"});
        // A second mark widens the choice: a row needs one of the checked marks, not both.
        shown.chkUntranslated->click();
        QCOMPARE(shownKeys(shown), (QStringList{"BBB", "DDD"}));
        // These two clicks uncheck the earlier marks, so that the placeholder mark is tested
        // alone.
        shown.chkMissing->click();
        shown.chkUntranslated->click();
        shown.chkPlaceholders->click();
        QCOMPARE(shownKeys(shown), QStringList{"CCC"});
        // The total of 5 is the document's four entries plus the one missing from it.
        QCOMPARE(shown.lblMatches->text(), QStringLiteral("1 von 5 Einträgen"));
        // The source's text is filtered too.
        shown.chkPlaceholders->click();
        // "Only here" is in the source's text alone, so a match proves that the source column is
        // searched.
        QTest::keyClicks(shown.txtFilter, QStringLiteral("only"));
        QCOMPARE(shownKeys(shown), QStringList{"DDD"});
    }

    void aSourceThatCannotBeReadIsToldAndChangesNothing()
    {
        e_->open({{"AAA", "Hallo"}});
        OverviewWindow& shown = overview();
        // Four bytes of a table key and nothing after them: the read fails, which has to give
        // exactly one message and leave caption and rows as they were.
        e_->dialogs.answerFileDialog(e_->writeFile(QStringLiteral("broken.gxt"), "TKEY"));
        shown.cmdCompare->click();
        QCOMPARE(e_->dialogs.messages.size(), std::size_t{1});
        QVERIFY(!shown.rows().hasSource());
        QCOMPARE(shown.lblSource->text(), QStringLiteral("Keine Quelldatei"));
        QCOMPARE(shownKeys(shown), QStringList{"AAA"});
    }

    // A source named by bytes that are not UTF-8 is read from that name.
    void comparesWithASourceWhoseNameIsNotUtf8()
    {
        e_->open({{"AAA", "Hallo"}});
        OverviewWindow& shown = overview();
        // The path is put together from bytes, as \xe4 followed by a full stop is not valid UTF-8.
        const std::filesystem::path path = filePathOf(e_->folder().absolutePath()) / "quelle\xe4.gxt";
        // The stream is a temporary and closes at the end of this statement, so the file is
        // complete before the overview reads it.
        std::ofstream(path, std::ios::binary) << lexivane::testing::GxtBytes({{"AAA", "Hello"}});
        // The temporary folder cannot remove a name Qt cannot reach.
        const auto removed = qScopeGuard([&path] { std::filesystem::remove(path); });
        // The dialog returns a QString, so the bytes are wrapped by fileNameFromBytes, and
        // compareWith gets the path back through filePathOf.
        e_->dialogs.answerFileDialog(fileNameFromBytes(path.native()));
        shown.cmdCompare->click();
        QVERIFY(e_->dialogs.messages.empty());
        QVERIFY(shown.rows().hasSource());
        QCOMPARE(ColumnCells(*shown.tblEntries->model(), OverviewModel::SourceColumn), QStringList{"Hello"});
    }

    void activatingARowShowsItsEntryInTheMainWindow()
    {
        e_->open({{"AAA", "eins"}, {"BBB", "zwei"}, {"CCC", "drei"}});
        OverviewWindow& shown = overview();
        QTest::keyClicks(shown.txtFilter, QStringLiteral("drei"));
        // The filter leaves CCC as shown row 0, while it is row 2 of the main window's list.
        // Passing the shown row on unmapped would select AAA.
        activate(0);
        QCOMPARE(w().lstID->selectedRow(), 2);
        QCOMPARE(e_->memo(), QStringLiteral("drei"));
        QCOMPARE(w().txtQuick->text(), QStringLiteral("CCC"));
    }

    void activatingARowAsksAboutAnEditNotYetApplied()
    {
        e_->open({{"AAA", "eins"}, {"BBB", "zwei"}});
        e_->click(0);
        e_->typeAtEnd(QStringLiteral("s"));
        OverviewWindow& shown = overview();
        // Cancel has to leave both the selection and the typed text alone; the same row is then
        // activated again with Yes.
        e_->dialogs.answerQuestion(Answer::Cancel);
        activate(1);
        QCOMPARE(e_->dialogs.questions.size(), std::size_t{1});
        QCOMPARE(e_->dialogs.questions[0].question.text, QStringLiteral("Die Änderung an AAA übernehmen?"));
        QCOMPARE(w().lstID->selectedRow(), 0);
        QVERIFY(w().editPending());
        // Yes stores the edit, and the overview shows it at once.
        e_->dialogs.answerQuestion(Answer::Yes);
        activate(1);
        QCOMPARE(w().lstID->selectedRow(), 1);
        QCOMPARE(e_->memo(), QStringLiteral("zwei"));
        // "eins" with the typed "s" is "einss": the stored edit shows in the overview without
        // reopening it.
        QCOMPARE(ColumnCells(*shown.tblEntries->model(), OverviewModel::TextColumn),
                 (QStringList{"einss", "zwei"}));
    }

    void followsNewRenameDeleteAndApplyAtOnce()
    {
        e_->open({{"BBB", "zwei"}, {"DDD", "vier"}});
        OverviewWindow& shown = overview();
        // Held in a local so that the check of the rows lasts through all the steps of the test.
        const auto tester = CheckedRows(shown);
        compareWith({{"AAA", "one"}, {"BBB", "two"}, {"DDD", "four"}});
        // AAA is in the source alone, so it stands after the document's rows despite its name.
        QCOMPARE(shownKeys(shown), (QStringList{"BBB", "DDD", "AAA"}));

        // New takes the source's entry from the missing rows.
        e_->dialogs.answerIdentifier(QStringLiteral("AAA"));
        w().actNewEntry->trigger();
        // AAA is now an entry of the document and moves to its sorted place. Its text is still
        // empty, which differs from "one", so it is neither missing nor untranslated.
        QCOMPARE(shownKeys(shown), (QStringList{"AAA", "BBB", "DDD"}));
        QCOMPARE(ColumnCells(*shown.tblEntries->model(), OverviewModel::MarkColumn),
                 (QStringList{"", "", ""}));

        // Row 1 of the main window's list is BBB. Renamed, it leaves the source's BBB without a
        // partner, so that one returns as a missing row at the end, and ZZZ takes the text "zwei"
        // along.
        e_->click(1);
        e_->dialogs.answerIdentifier(QStringLiteral("ZZZ"));
        w().actRenameEntry->trigger();
        QCOMPARE(shownKeys(shown), (QStringList{"AAA", "DDD", "ZZZ", "BBB"}));
        QCOMPARE(ColumnCells(*shown.tblEntries->model(), OverviewModel::TextColumn),
                 (QStringList{"", "vier", "zwei", ""}));

        // Row 1 is DDD after the rename, and its text becomes "vier Uhr". The filter has to find
        // the new words, not the text it knew before Apply.
        e_->click(1);
        e_->typeAtEnd(QStringLiteral(" Uhr"));
        w().cmdApply->click();
        QTest::keyClicks(shown.txtFilter, QStringLiteral("UHR"));
        QCOMPARE(shownKeys(shown), QStringList{"DDD"});
        shown.txtFilter->clear();

        // Deleting AAA turns it back into a missing entry: two entries of the document and two
        // missing ones keep the total at 4.
        e_->click(0);
        e_->dialogs.answerQuestion(true);
        w().actDeleteEntry->trigger();
        QCOMPARE(shownKeys(shown), (QStringList{"DDD", "ZZZ", "AAA", "BBB"}));
        QCOMPARE(shown.lblMatches->text(), QStringLiteral("4 von 4 Einträgen"));

        // Another file opened: the rows start afresh.
        e_->open({{"NEW", "neu"}});
        // The source outlives the opening of another file. None of its three entries is in the new
        // document, so all of them follow NEW as missing.
        QCOMPARE(shownKeys(shown), (QStringList{"NEW", "AAA", "BBB", "DDD"}));
    }

    // Without a source the rows have fewer columns: a stored text is still filtered anew, and
    // the count follows a delete.
    void followsApplyAndDeleteWithoutASource()
    {
        e_->open({{"AAA", "eins"}, {"BBB", "zwei"}});
        OverviewWindow& shown = overview();
        const auto tester = CheckedRows(shown);
        // The needle matches nothing at first, so the row of BBB has to come in when its text is
        // stored, not merely be repainted.
        QTest::keyClicks(shown.txtFilter, QStringLiteral("uhr"));
        QCOMPARE(shownKeys(shown), QStringList{});
        e_->click(1);
        e_->typeAtEnd(QStringLiteral(" Uhr"));
        w().cmdApply->click();
        QCOMPARE(shownKeys(shown), QStringList{"BBB"});
        shown.txtFilter->clear();
        e_->click(0);
        e_->dialogs.answerQuestion(true);
        w().actDeleteEntry->trigger();
        QCOMPARE(shownKeys(shown), QStringList{"BBB"});
        // The total has to fall along with the shown rows: 1 of 1, not 1 of 2.
        QCOMPARE(shown.lblMatches->text(), QStringLiteral("1 von 1 Einträgen"));
    }

    void followsTheLanguageSwitch()
    {
        e_->open({{"KEYS", "~k~~NOPE~"}});
        OverviewWindow& shown = overview();
        QCOMPARE(shown.windowTitle(), QStringLiteral("Übersicht aller Einträge"));
        // The overview is already open here and has to take on the new language without being
        // opened again.
        w().cmdLang->click();
        QCOMPARE(shown.windowTitle(), QStringLiteral("Overview of all entries"));
        QCOMPARE(shown.tblEntries->model()->headerData(OverviewModel::KeyColumn, Qt::Horizontal).toString(),
                 QStringLiteral("Identifier"));
        QCOMPARE(shown.lblMatches->text(), QStringLiteral("1 of 1 entries"));
        QCOMPARE(shown.chkFindingsOnly->text(), QStringLiteral("&Findings only"));
        QCOMPARE(shown.cmdCompare->text(), QStringLiteral("&Compare with…"));
        // The reason of a finding is worded in the model, so it has to change with the language
        // although the document did not.
        QCOMPARE(shown.tblEntries->model()
                     ->index(0, OverviewModel::FindingsColumn)
                     .data(Qt::ToolTipRole)
                     .toString(),
                 QStringLiteral("Unknown key: NOPE"));
        QCOMPARE(w().actOverview->text(), QStringLiteral("Overview…"));
        QCOMPARE(spokenName(shown.txtFilter), QStringLiteral("Filter identifiers and texts"));
        // The second click goes back to German, which shows that the switch works both ways.
        w().cmdLang->click();
        QCOMPARE(shown.chkFindingsOnly->text(), QStringLiteral("Nur mit &Warnungen"));
        QCOMPARE(spokenName(shown.txtFilter), QStringLiteral("Bezeichner und Texte filtern"));
    }

    void everyControlHasAnAccessibleNameOfItsOwnInBothLanguages()
    {
        OverviewWindow& shown = overview();
        // The list is kept by hand; the count below fails when a named control is added to the
        // window but not here.
        const QList<QWidget*> controls = {shown.txtFilter,       shown.chkFindingsOnly, shown.chkRawTags,
                                          shown.cmdCompare,      shown.chkMissing,      shown.chkUntranslated,
                                          shown.chkPlaceholders, shown.tblEntries};
        // Every control but the labels, which their text names.
        int named = 0;
        for (QWidget* widget : shown.findChildren<QWidget*>()) {
            // Skips children without a name and those Qt names itself with the prefix qt_, such as
            // the inner parts of the table.
            if (!widget->objectName().isEmpty() && !widget->objectName().startsWith(QLatin1String("qt_"))
                && !qobject_cast<QLabel*>(widget))
                ++named;
        }
        QCOMPARE(named, controls.size());
        for (int language = 0; language < 2; ++language) {
            QSet<QString> names;
            for (QWidget* control : controls) {
                QVERIFY2(!spokenName(control).isEmpty(), qPrintable(control->objectName()));
                names.insert(spokenName(control));
            }
            // The set merges equal names: two controls sharing one would leave 7 names for 8
            // controls.
            QCOMPARE(names.size(), controls.size());
            // Clicked at the end of each pass, so the first pass checks German, the second
            // English, and the window ends in German.
            w().cmdLang->click();
        }
    }
};

// The test class with its Q_OBJECT is defined in a .cpp file, so the code moc generates for it is
// included below, where the class is already known.
QTEST_MAIN(OverviewWindowTest)
#include "overview_window_test.moc"
