/*
 * Drives an editor window over a table file built in memory and checks how it treats a key name
 * that Liberty City Stories looks up as two entries of MAIN, one with C0 in front and one with C1.
 * The window tests open the bytes, select an entry, then compare tips, dialog questions or the
 * saved file. An answer has to be set before the click or save that asks for it. Questions pile up
 * within a test, so the expected counts are running totals.
 */
#include "ui/main_window.h"

#include "testing/test_table_bytes.h"
#include "testing/ui/bilingual_texts.h"
#include "testing/ui/table_window_steps.h"
#include "testing/ui/test_editor_window.h"
#include "ui/edit_safety.h"
#include "ui/table_finding_texts.h"

#include <QAction>
#include <QHelpEvent>
#include <QTest>
#include <QTextCursor>
#include <QToolTip>

#include <memory>
#include <vector>

// Liberty City Stories' "~k~ ~NAME~" in the window: the tip over the name tells what the game
// draws there, and Apply and Save ask about a reference to an entry MAIN lacks.

using namespace lexivane;
using lexivane::testing::BilingualFault;
using lexivane::testing::EditorWindow;
using lexivane::testing::InBothLanguages;
using lexivane::testing::PickTable;
using lexivane::testing::TableBytesSpec;
using lexivane::testing::TableFileBytes;

namespace {

// MAIN holds both entries of RUN and only C0JUMP; HINT refers to both names, KEY writes the
// name as the other games do.
std::vector<TableBytesSpec> LibertyCityTables()
{
    // The tests select by row in this order: C0JUMP is 0, C1RUN 2, HINT 3 and KEY 4. C0RUN begins
    // with "~r~" although the expected tip reads just "Square", so the tip has to leave that part
    // out.
    TableBytesSpec main{"MAIN",
                        {{"C0JUMP", u"Cross"},
                         {"C0RUN", u"~r~Square"},
                         {"C1RUN", u"Circle"},
                         {"HINT", u"Hold ~k~ ~RUN~ and ~k~ ~JUMP~"},
                         {"KEY", u"Use ~k~~RUN~"}}};
    // BIKE comes second, so PickTable takes 1 for it, and its only entry, B1, is row 0.
    return {main, {"BIKE", {{"B1", u"Ride"}}}};
}

// MAIN has neither C0DUCK nor C1DUCK, so a single reference to DUCK gives two lines within one
// question.
const QString DuckMissing = QStringLiteral(
    "Diese Änderung kann das Spiel zum Hängen bringen:\r"
    "Verweis auf den Eintrag C0DUCK, den MAIN nicht enthält; Liberty City Stories zeigt bei einer "
    "Steuerung keinen Text dafür\r"
    "Verweis auf den Eintrag C1DUCK, den MAIN nicht enthält; Liberty City Stories zeigt bei einer "
    "Steuerung keinen Text dafür\r"
    "Trotzdem übernehmen?");

} // namespace

class EntryReferenceTest : public QObject {
    Q_OBJECT

private:
    // Holds a window only between init() and cleanup(); w() dereferences it unchecked, so the
    // helpers work only inside a test.
    std::unique_ptr<EditorWindow> e_;
    TfrmMain& w() const { return *e_->window; }

    // Opens the tables and then picks the game by its menu action, in that order, so the game is
    // changed on a document already read. Messages gathered on the way are dropped.
    void openLibertyCity()
    {
        e_->openBytes(QStringLiteral("lcs.gxt"), TableFileBytes(LibertyCityTables()).bytes);
        w().actGameLCS->trigger();
        e_->dialogs.messages.clear();
    }

    // Where the editor shows the character at `position`, in its viewport.
    QPoint pointOfCharacter(int position) const
    {
        // The point lies halfway between the cursor's place before the character and its place
        // after it: with left edges at 40 and 48, x is 44. This needs both places on one line and
        // a character at `position`, since `position + 1` must still be in the document.
        QTextCursor cursor(w().rtfMain->document());
        cursor.setPosition(position);
        const QRect before = w().rtfMain->cursorRect(cursor);
        cursor.setPosition(position + 1);
        const QRect after = w().rtfMain->cursorRect(cursor);
        return {(before.left() + after.left()) / 2, before.center().y()};
    }

    // The tip the editor shows with the mouse resting on the character at `position`.
    QString tipOver(int position) const
    {
        // Help events for a scrolling editor arrive at its viewport, and cursorRect counts in
        // viewport coordinates too, so the point needs no conversion except the global one.
        // sendEvent returns only after the event is handled, so the tip can be read straight away.
        QWidget* viewport = w().rtfMain->viewport();
        const QPoint point = pointOfCharacter(position);
        QHelpEvent rest(QEvent::ToolTip, point, viewport->mapToGlobal(point));
        QCoreApplication::sendEvent(viewport, &rest);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    }

private slots:
    // Qt Test calls init() before each test function and cleanup() after it, so no edit, language
    // or game choice in a window carries over to the next test.
    void init() { e_ = std::make_unique<EditorWindow>(); }
    void cleanup()
    {
        // The tip belongs to the application and not to the window, so it could otherwise outlast
        // this test and be read by tipOver in the next one.
        QToolTip::hideText();
        e_.reset();
    }

    void theTipOverAReferenceShowsWhatEachControllerSetupDraws()
    {
        openLibertyCity();
        e_->click(3);
        // "Hold Run and Jump": Run at 5 to 7, Jump at 13 to 16.
        QCOMPARE(w().rtfMain->toPlainText(), QStringLiteral("Hold Run and Jump"));
        // Position 6 is the "u" of Run, inside the name; both entries are in MAIN, so both texts
        // appear.
        QCOMPARE(tipOver(6), QStringLiteral("Liberty City Stories zeigt hier je nach Steuerung:\n"
                                            "C0RUN: Square\nC1RUN: Circle"));
        // Positions 13 and, further down, 16 are the first and last characters of Jump, so the tip
        // is tried at both ends of the name.
        QCOMPARE(tipOver(13), QStringLiteral("Liberty City Stories zeigt hier je nach Steuerung:\n"
                                             "C0JUMP: Cross\nC1JUMP: (fehlt in MAIN)"));
        // The editor is asked directly here, because the tip shown for Jump may still be visible
        // and tipOver would then return its text.
        QCOMPARE(w().rtfMain->keyNameTipAt(pointOfCharacter(1)), QString());

        w().cmdLang->click();
        QCOMPARE(tipOver(16), QStringLiteral("Liberty City Stories shows here, by controller setup:\n"
                                             "C0JUMP: Cross\nC1JUMP: (not in MAIN)"));

        // The entry a tip shows is the one MAIN holds now.
        w().lstIDItems().deleteEntry(2);
        // Row 2 was C1RUN. HINT was not selected again after the deletion, so the tip has to look
        // the entry up at the time of asking.
        QCOMPARE(w().rtfMain->keyNameTipAt(pointOfCharacter(6)),
                 QStringLiteral("Liberty City Stories shows here, by controller setup:\n"
                                "C0RUN: Square\nC1RUN: (not in MAIN)"));
    }

    void aKeyNameOfTheOtherGamesHasNoTip()
    {
        e_->openBytes(QStringLiteral("vc.gxt"), TableFileBytes(LibertyCityTables()).bytes);
        // The same bytes, but without the menu action that picks LCS, so the missing tip below is
        // tested under VC.
        QCOMPARE(w().document().game, Game::VC);
        e_->click(4);
        // The name is still drawn as "Run" in the editor; only the tip is absent.
        QCOMPARE(w().rtfMain->toPlainText(), QStringLiteral("Use Run"));
        QCOMPARE(w().rtfMain->keyNameTipAt(pointOfCharacter(5)), QString());
    }

    void applyAsksAboutAReferenceToAnEntryMainLacks()
    {
        openLibertyCity();
        PickTable(w(), 1);
        e_->click(0);
        e_->typeAtEnd(QStringLiteral(" ~k~ ~DUCK~"));
        // The first answer is no, so the typed text must not reach the table: B1 still reads
        // "Ride". Row 0 is Entries[1] here, as slot 0 is not a row.
        e_->dialogs.answerQuestion(false);
        w().cmdApply->click();
        QCOMPARE(e_->dialogs.questions.size(), 1u);
        QCOMPARE(e_->dialogs.questions[0].question.text, DuckMissing);
        QCOMPARE(w().shownEntries().Entries[1].Text, std::string("Ride"));

        // Both entries held: nothing to ask.
        w().cmdRevert->click();
        // Revert has put "Ride" back in the editor, so the new reference follows that and not the
        // refused one.
        e_->typeAtEnd(QStringLiteral(" ~k~ ~RUN~"));
        w().cmdApply->click();
        QCOMPARE(e_->dialogs.questions.size(), 1u);
        QCOMPARE(w().shownEntries().Entries[1].Text, std::string("Ride ~k~ ~RUN~"));

        // One controller setup's entry lacking; in English.
        w().cmdLang->click();
        e_->typeAtEnd(QStringLiteral(" ~k~ ~JUMP~"));
        e_->dialogs.answerQuestion(true);
        w().cmdApply->click();
        // C0JUMP is in MAIN, so only C1JUMP is named. The answer is yes this time, and the text is
        // stored with both references.
        QCOMPARE(e_->dialogs.questions.size(), 2u);
        QCOMPARE(e_->dialogs.questions[1].question.text,
                 QStringLiteral("This change may make the game hang:\r"
                                "Reference to the entry C1JUMP, which MAIN does not hold; Liberty City "
                                "Stories shows no text for it with one controller setup\r"
                                "Apply anyway?"));
        QCOMPARE(w().shownEntries().Entries[1].Text, std::string("Ride ~k~ ~RUN~ ~k~ ~JUMP~"));
    }

    void saveAsksAboutANewReferenceToAnEntryMainLacksOnce()
    {
        openLibertyCity();
        // The file's own reference to C1JUMP is not asked about, though LCS was chosen after reading.
        e_->saveAs(QStringLiteral("saved.gxt"));
        QVERIFY(e_->dialogs.questions.empty());

        PickTable(w(), 1);
        e_->click(0);
        e_->typeAtEnd(QStringLiteral(" ~k~ ~DUCK~"));
        e_->dialogs.answerQuestion(true);
        w().cmdApply->click();
        QCOMPARE(e_->dialogs.questions.size(), 1u);
        // Apply and Save ask separately, so the yes given to Apply does not cover the save and a
        // second answer is needed.
        e_->dialogs.answerQuestion(true);
        e_->saveAs(QStringLiteral("saved.gxt"));
        QCOMPARE(e_->dialogs.questions.size(), 2u);
        // Counted from 1 in "Ride ~k~ ~DUCK~", character 11 is the D of DUCK. The one reference is
        // listed twice, once for each missing entry.
        QCOMPARE(e_->dialogs.questions[1].question.text,
                 QStringLiteral("Mit dieser Datei kann das Spiel abstürzen, hängen oder Texte nicht finden:\r"
                                "BIKE, B1: Der Verweis bei Zeichen 11 zeigt bei einer Steuerung den Eintrag "
                                "\"C0DUCK\", den MAIN nicht enthält; Liberty City Stories findet keinen Text "
                                "dafür\r"
                                "BIKE, B1: Der Verweis bei Zeichen 11 zeigt bei einer Steuerung den Eintrag "
                                "\"C1DUCK\", den MAIN nicht enthält; Liberty City Stories findet keinen Text "
                                "dafür\r\rTrotzdem speichern?"));
        // The expected file is built from the same tables with only B1 changed, so the comparison
        // also shows that saving altered nothing else.
        std::vector<TableBytesSpec> tables = LibertyCityTables();
        tables[1].entries[0].text = u"Ride ~k~ ~DUCK~";
        QCOMPARE(e_->readFile(QStringLiteral("saved.gxt")), testing::QBytesOf(TableFileBytes(tables).bytes));
        // The file as saved has it: not asked again.
        e_->saveAs(QStringLiteral("saved.gxt"));
        QCOMPARE(e_->dialogs.questions.size(), 2u);
    }

    void theFindingsAreWordedInBothLanguages()
    {
        const TableFinding inFile{TableFindingKind::MissingReference, "BIKE", "B1", 5, 0, "C1RUN"};
        // BilingualFault gives an empty string when it finds nothing wrong with the pair of
        // wordings. The two checks cover the finding for a whole file and the one for a single
        // edit.
        QCOMPARE(BilingualFault(InBothLanguages([&inFile] { return TableFindingReason(inFile, Game::LCS); })),
                 QString());
        GameFinding inEdit{FindingKind::MissingReference};
        inEdit.other = "C1RUN";
        QCOMPARE(BilingualFault(InBothLanguages([&inEdit] { return FindingReason(inEdit, Game::LCS); })),
                 QString());
    }
};

// QTEST_MAIN supplies main() with an application object. The class with Q_OBJECT is declared in
// this source file, so its generated moc code has to be included here as well.
QTEST_MAIN(EntryReferenceTest)
#include "entry_reference_test.moc"
