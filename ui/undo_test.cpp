/*
 * Drives the main window through undo and redo of table steps, using key presses sent to the entry
 * list. A case opens a small table, makes a step through the buttons or actions, then takes it
 * back and compares table, list, editor and unsaved state with what they were. Answers to dialogs
 * are queued before the action that raises them, since the dialog runs inside that action. The
 * window is built anew for each test, so no steps or queued answers carry over.
 */
#include "ui/main_window.h"

#include "lang/entry_table.h"
#include "testing/ui/test_editor_window.h"

#include <QTest>

using namespace lexivane;
using lexivane::testing::EditorWindow;
using lexivane::testing::GxtEntryList;

namespace {

// The gaps between the letters leave room for the identifiers that run() brings in: C falls
// between B and D, and A in front of B.
const GxtEntryList Sorted = {{"B", "bee"}, {"D", "dee"}, {"F", "eff"}};
// Out of order: an entry taken back must stand where it stood, not where its name would go.
const GxtEntryList Unsorted = {{"D", "dee"}, {"B", "bee"}, {"F", "eff"}};

// Table slots count from 1, so slot 0 is skipped. The order of the slots is kept, and a comparison
// of two such lists therefore checks positions as well as identifiers and texts.
GxtEntryList tableEntries(const EntryTable& table)
{
    GxtEntryList entries;
    for (std::int32_t slot = 1; slot <= table.EntryCount; ++slot)
        entries.emplace_back(table.Entries[static_cast<std::size_t>(slot)].ID,
                             table.Entries[static_cast<std::size_t>(slot)].Text);
    return entries;
}

enum class Command { Apply, New, Rename, Delete };

} // namespace

// Qt Test runs the private slots as tests, with init() before and cleanup() after each data row.
// The helpers stay outside that section, since one without parameters would be run as a test
// there.
class UndoTest : public QObject {
    Q_OBJECT

private:
    // Holds a window between init() and cleanup() alone; w() and the helpers dereference it
    // without a check.
    std::unique_ptr<EditorWindow> e_;
    TfrmMain& w() { return *e_->window; }

    void focusList()
    {
        // Keyboard focus takes effect in an active window, so the activation is waited for before
        // the list is given the focus.
        w().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w()));
        w().lstID->setFocus();
    }
    // The key event is sent to the list itself. Cases that worked elsewhere first give the focus
    // back to the list before they call this.
    void undoKey() { QTest::keyClick(w().lstID, Qt::Key_Z, Qt::ControlModifier); }
    void redoKey() { QTest::keyClick(w().lstID, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier); }

    // Makes one Apply step on the selected entry: "1" typed on "bee" stores "bee1".
    void applyTyped(const QString& typed)
    {
        e_->typeAtEnd(typed);
        w().cmdApply->click();
    }

    // With no row selected the result is an empty string, which fails the comparison instead of
    // indexing the list with -1.
    QString selectedId() const
    {
        const int row = e_->window->lstID->selectedRow();
        return row < 0 ? QString() : e_->listedIds().at(row);
    }

    // The list shows the table's identifiers, and the editor the selected entry's stored text.
    bool listShowsTable()
    {
        QStringList ids;
        for (const auto& [id, text] : tableEntries(e_->table()))
            ids << QString::fromLatin1(id);
        // The order counts too: an entry put back at another row fails here though the same
        // identifiers are listed.
        if (e_->listedIds() != ids) {
            qWarning() << "list" << e_->listedIds() << "table" << ids;
            return false;
        }
        // List rows count from 0 and table slots from 1, so row 1 is compared with slot 2.
        const int row = w().lstID->selectedRow();
        const QString stored =
            QString::fromLatin1(e_->table().Entries[static_cast<std::size_t>(row + 1)].Text);
        // A pending edit fails the check even where the texts agree, so callers that expect one
        // compare the editor themselves.
        if (w().editPending() || w().rtfMain->toPlainText() != stored || e_->memo() != stored) {
            qWarning() << "row" << row << "shows" << w().rtfMain->toPlainText() << "not" << stored;
            return false;
        }
        return true;
    }

    // Makes one step on the selected entry. Except for Apply, the dialog's answer is queued first,
    // because the trigger would otherwise find none waiting.
    void run(Command command)
    {
        switch (command) {
        case Command::Apply: applyTyped(QStringLiteral("X")); break;
        case Command::New:
            e_->dialogs.answerIdentifier(QStringLiteral("C"));
            w().actNewEntry->trigger();
            break;
        case Command::Rename:
            e_->dialogs.answerIdentifier(QStringLiteral("A"));
            w().actRenameEntry->trigger();
            break;
        case Command::Delete:
            e_->dialogs.answerQuestion(true);
            w().actDeleteEntry->trigger();
            break;
        }
    }

private slots:
    void init() { e_ = std::make_unique<EditorWindow>(); }
    void cleanup() { e_.reset(); }

    void stepIsTakenBackAndMadeAgain_data()
    {
        QTest::addColumn<Command>("command");
        QTest::addColumn<bool>("sorted");
        // The identifier expected in the selection, and in the quick look-up field, once the step
        // is taken back.
        QTest::addColumn<QString>("shownUndone");
        for (const bool sorted : {true, false}) {
            const char* order = sorted ? "sorted" : "unsorted";
            // Row 1 is picked: D of the sorted file, B of the other.
            const QString picked = QString::fromLatin1(sorted ? "D" : "B");
            QTest::addRow("apply, %s", order) << Command::Apply << sorted << picked;
            // The new entry gone, the editor goes on to the one after it, as after Delete.
            QTest::addRow("new, %s", order) << Command::New << sorted << QStringLiteral("D");
            QTest::addRow("rename, %s", order) << Command::Rename << sorted << picked;
            QTest::addRow("delete, %s", order) << Command::Delete << sorted << picked;
        }
    }

    // Each command is tried on both orders, which makes eight rows. The table is recorded before
    // and after the step, undo must give back the first record and redo the second. The one
    // question tolerated at the end is the confirmation of Delete.
    void stepIsTakenBackAndMadeAgain()
    {
        QFETCH(Command, command);
        QFETCH(bool, sorted);
        QFETCH(QString, shownUndone);
        e_->open(sorted ? Sorted : Unsorted);
        focusList();
        e_->click(1);
        const GxtEntryList before = tableEntries(e_->table());
        run(command);
        const GxtEntryList after = tableEntries(e_->table());
        // Redo has to bring back the selection as well as the table, so the entry shown after the
        // step is kept.
        const QString shownDone = selectedId();
        // A command that did nothing would let the undo comparison below pass without proving
        // anything.
        QVERIFY(after != before);
        QVERIFY(w().unsavedChanges());
        QVERIFY(listShowsTable());

        w().lstID->setFocus();
        undoKey();
        QCOMPARE(tableEntries(e_->table()), before);
        QVERIFY(listShowsTable());
        QCOMPARE(selectedId(), shownUndone);
        QCOMPARE(w().txtQuick->text(), shownUndone);
        // The step was the only one since opening, so taking it back leads to the state of the
        // file again.
        QVERIFY(!w().unsavedChanges());

        redoKey();
        QCOMPARE(tableEntries(e_->table()), after);
        QVERIFY(listShowsTable());
        QCOMPARE(selectedId(), shownDone);
        QVERIFY(w().unsavedChanges());
        // Nothing is asked: no edit was pending.
        QVERIFY(e_->dialogs.questions.size() <= 1);
    }

    // The unsaved state depends on where the steps stand relative to the save, in both directions.
    // Saved at "bee1", the table counts as changed once undo gives "bee", and as unchanged once
    // redo gives "bee1".
    void unsavedStateFollowsTheStepsAroundASave()
    {
        e_->open(Sorted);
        focusList();
        e_->click(0);
        applyTyped(QStringLiteral("1"));
        // Moves the saved state from the opened table to the one after the first step.
        e_->saveAs(QStringLiteral("saved.gxt"));
        QVERIFY(!w().unsavedChanges());
        undoKey();
        QCOMPARE(e_->table().Entries[1].Text, std::string("bee"));
        QVERIFY(w().unsavedChanges());
        redoKey();
        QCOMPARE(e_->table().Entries[1].Text, std::string("bee1"));
        QVERIFY(!w().unsavedChanges());
        // The question before the file goes asks nothing, the file being as saved.
        const std::size_t asked = e_->dialogs.questions.size();
        QVERIFY(w().settleUnsavedChanges());
        QCOMPARE(e_->dialogs.questions.size(), asked);

        // A new step from behind the save is not the saved file, however many steps it took.
        undoKey();
        // The new step on D takes the place of the undone one on B. One step is now made, as at
        // the save, but the table holds "bee" and "dee2" where the file holds "bee1" and "dee".
        e_->click(1);
        applyTyped(QStringLiteral("2"));
        QVERIFY(w().unsavedChanges());
        // Back at the table as first opened, which is not what was saved last. With the step to
        // "bee1" replaced, redo can't reach the saved state either.
        undoKey();
        QVERIFY2(w().unsavedChanges(), "the file holds bee1");
        QCOMPARE(tableEntries(e_->table()), Sorted);
        e_->dialogs.answerQuestion(Answer::Cancel);
        // Cancel makes the call return false, which tells the caller not to go on.
        QVERIFY(!w().settleUnsavedChanges());
        QCOMPARE(e_->dialogs.questions.back().question.text, QStringLiteral("Änderungen speichern?"));
    }

    // A Revert that drops an edit is a step of its own, and what it restores is the pending edit,
    // not a table entry. Here "bee1" is stored, "bee12" is typed and dropped, and undo puts
    // "bee12" back into the editor while the table stays at "bee1".
    void revertTakenBackBringsTheEditBack()
    {
        e_->open(Sorted);
        focusList();
        e_->click(0);
        applyTyped(QStringLiteral("1"));
        // A Revert that drops nothing is no step.
        w().cmdRevert->click();
        e_->typeAtEnd(QStringLiteral("2"));
        w().cmdRevert->click();
        QCOMPARE(w().rtfMain->toPlainText(), QStringLiteral("bee1"));
        QVERIFY(!w().editPending());

        w().lstID->setFocus();
        undoKey();
        QCOMPARE(w().rtfMain->toPlainText(), QStringLiteral("bee12"));
        QVERIFY(w().editPending());
        QVERIFY(w().cmdApply->isEnabled());
        QCOMPARE(e_->table().Entries[1].Text, std::string("bee1"));
        QVERIFY2(w().unsavedChanges(), "the Apply before it stays");
        // Made again, the Revert drops the edit as the button does, without asking.
        redoKey();
        QCOMPARE(w().rtfMain->toPlainText(), QStringLiteral("bee1"));
        QVERIFY(!w().editPending());
        undoKey();
        // The edit brought back applies as if never dropped.
        w().cmdApply->click();
        // The restored edit is applied to the entry it was typed in, giving "bee12" in slot 1.
        QCOMPARE(e_->table().Entries[1].Text, std::string("bee12"));
        QVERIFY(e_->dialogs.questions.empty());
    }

    // The same keys mean different things by focus: in the editor they move through the typing, in
    // the list through the table steps.
    void keysBelongToTheListAndTheEditorKeepsItsOwnUndo()
    {
        e_->open(Sorted);
        focusList();
        e_->click(0);
        applyTyped(QStringLiteral("1"));
        w().rtfMain->setFocus();
        e_->typeAtEnd(QStringLiteral("2"));
        QTest::keyClick(w().rtfMain, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(w().rtfMain->toPlainText(), QStringLiteral("bee1"));
        // Had the key reached the table steps, the applied "1" would be gone and "bee" stored.
        QCOMPARE(e_->table().Entries[1].Text, std::string("bee1"));
        QTest::keyClick(w().rtfMain, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(w().rtfMain->toPlainText(), QStringLiteral("bee12"));
        QCOMPARE(e_->table().Entries[1].Text, std::string("bee1"));

        // In the list the step goes back, once the edit in the editor is settled.
        w().lstID->setFocus();
        e_->dialogs.answerQuestion(Answer::No);
        // One key press does two things here: the answer No drops the typed "2", then the Apply is
        // taken back and "bee1" becomes "bee".
        undoKey();
        QCOMPARE(e_->dialogs.questions.size(), std::size_t{1});
        QCOMPARE(tableEntries(e_->table()), Sorted);
        QVERIFY(listShowsTable());
        QVERIFY(!w().unsavedChanges());
    }

    // Undo of a step on B while D has a pending edit would move the editor away from that edit, so
    // it asks first. Cancel gives up the undo and leaves both table and edit alone.
    void pendingEditIsSettledBeforeAStepOfAnotherEntry()
    {
        e_->open(Sorted);
        focusList();
        e_->click(0);
        applyTyped(QStringLiteral("1"));
        e_->click(1);
        e_->typeAtEnd(QStringLiteral("2"));
        w().lstID->setFocus();

        e_->dialogs.answerQuestion(Answer::Cancel);
        undoKey();
        QCOMPARE(e_->dialogs.questions.back().question.text, QStringLiteral("Die Änderung an D übernehmen?"));
        QCOMPARE(e_->table().Entries[1].Text, std::string("bee1"));
        QCOMPARE(w().rtfMain->toPlainText(), QStringLiteral("dee2"));
        QVERIFY(w().editPending());

        // Applied at the question, the edit is the newest step: it is the next one taken back.
        e_->dialogs.answerQuestion(Answer::Yes);
        undoKey();
        // The press that applied the edit took nothing back: "bee1" and "dee2" are both stored.
        // The next press undoes D, and the one after it B.
        QCOMPARE(tableEntries(e_->table()), (GxtEntryList{{"B", "bee1"}, {"D", "dee2"}, {"F", "eff"}}));
        undoKey();
        QCOMPARE(tableEntries(e_->table()), (GxtEntryList{{"B", "bee1"}, {"D", "dee"}, {"F", "eff"}}));
        QCOMPARE(selectedId(), QStringLiteral("D"));
        undoKey();
        QCOMPARE(tableEntries(e_->table()), Sorted);
        QCOMPARE(selectedId(), QStringLiteral("B"));
        QVERIFY(listShowsTable());
        QVERIFY(!w().unsavedChanges());
        // One question for Cancel and one for Yes; the later presses find no pending edit.
        QCOMPARE(e_->dialogs.questions.size(), std::size_t{2});
    }

    // The edit follows the entry through a rename, not its identifier or its row. Undo, redo and
    // undo again leave "dee2" pending without a question, since the editor stays on the same
    // entry.
    void renameOfTheShownEntryKeepsItsEditBothWays()
    {
        e_->open(Sorted);
        focusList();
        e_->click(1);
        e_->typeAtEnd(QStringLiteral("2"));
        e_->dialogs.answerIdentifier(QStringLiteral("Z"));
        w().actRenameEntry->trigger();
        w().lstID->setFocus();
        undoKey();
        redoKey();
        undoKey();
        QCOMPARE(tableEntries(e_->table()), Sorted);
        QCOMPARE(selectedId(), QStringLiteral("D"));
        QCOMPARE(w().rtfMain->toPlainText(), QStringLiteral("dee2"));
        QVERIFY(w().editPending());
        QVERIFY(e_->dialogs.questions.empty());
        // The edit still belongs to D.
        w().cmdApply->click();
        QCOMPARE(tableEntries(e_->table()), (GxtEntryList{{"B", "bee"}, {"D", "dee2"}, {"F", "eff"}}));
    }

    void loadingStartsTheStepsAfresh_data()
    {
        QTest::addColumn<bool>("loads");
        QTest::newRow("another file") << true;
        QTest::newRow("a refused file") << false;
    }

    // Steps recorded for one table must not be played on another. After a refused file the table
    // is expected to be empty, and neither key may bring the old entries back.
    void loadingStartsTheStepsAfresh()
    {
        QFETCH(bool, loads);
        e_->open(Sorted);
        focusList();
        e_->click(0);
        applyTyped(QStringLiteral("1"));
        const GxtEntryList other = {{"K", "kay"}};
        if (loads)
            e_->open(other);
        else
            e_->openBytes(QStringLiteral("bad.gxt"), std::string(16, 'x'));
        w().lstID->setFocus();
        undoKey();
        redoKey();
        QCOMPARE(tableEntries(e_->table()), loads ? other : GxtEntryList{});
        QVERIFY(!w().unsavedChanges());
    }

    // Sorting moves entries to other slots, so the steps recorded before it no longer fit. D was
    // edited in slot 1, which holds B after the sort; an undo there would write to the wrong
    // entry.
    void sortingBeforeASaveEndsTheSteps()
    {
        e_->open(Unsorted);
        focusList();
        e_->click(0);
        applyTyped(QStringLiteral("1"));
        // Agrees to the sort that the save asks about in an unsorted table.
        e_->dialogs.answerQuestion(true);
        e_->saveAs(QStringLiteral("sorted.gxt"));
        const GxtEntryList saved = {{"B", "bee"}, {"D", "dee1"}, {"F", "eff"}};
        QCOMPARE(tableEntries(e_->table()), saved);
        w().lstID->setFocus();
        undoKey();
        QCOMPARE(tableEntries(e_->table()), saved);
        QVERIFY(!w().unsavedChanges());
    }
};

// The test class is declared in a source file, so its moc output has to be included after it.
QTEST_MAIN(UndoTest)
#include "undo_test.moc"
