/*
 * Checks what the main window asks before work would be lost, and what follows from the answers.
 * Two states are kept apart: an edit typed but not applied to the table, and a table changed but
 * not saved to a file. Picking another entry or saving concerns the first; opening, closing and
 * logging out settle the first and then the second. Answers are queued in the dialogs object
 * before the action, which records the questions asked so that their number, order and wording can
 * be compared afterwards.
 */
#include "ui/main_window.h"

#include "lang/entry_table.h"
#include "testing/ui/test_editor_window.h"
#include "ui/interface_texts.h"

#include <QTest>

using namespace lexivane;
using lexivane::testing::EditorWindow;
using lexivane::testing::GxtBytes;

namespace {

// Ways of picking another entry than the one shown.
enum class Pick { Click, Drag, Key, LookUp, Search };

// ALPHA is row 0 and BETA row 1. The identifiers differ in their first letter and the texts share
// no word, so a look-up of "B" and a search for "second" both lead to BETA.
const lexivane::testing::GxtEntryList TwoEntries = {{"ALPHA", "first"}, {"BETA", "second"}};

// Stands in for the desktop's session manager at logout.
struct ScriptedSession {
    // The answer given to the window when it asks whether it may show dialogs; set it before the
    // session is handed over.
    bool interactionAllowed = true;
    // Counted so that a test can tell "was refused" from "was not asked at all".
    int interactionRequests = 0;
    bool cancelled = false;

    // This and cancel() carry the names of the QSessionManager methods, because
    // commitDataRequest() is handed this object in its place.
    bool allowsInteraction()
    {
        ++interactionRequests;
        return interactionAllowed;
    }
    void cancel() { cancelled = true; }
};

} // namespace

// addColumn() and QFETCH handle both enums as metatypes. The declarations have to stand outside
// any namespace and ahead of the class that uses them.
Q_DECLARE_METATYPE(Pick)
Q_DECLARE_METATYPE(lexivane::Answer)

class UnsavedChangesTest : public QObject {
    Q_OBJECT

private:
    // Replaced for each data row by init(), so the queued answers and recorded questions start
    // empty.
    std::unique_ptr<EditorWindow> e_;
    TfrmMain& w() { return *e_->window; }

    // Takes a list row, counted from 0, and reads the table slot, counted from 1. It shows what is
    // stored, whatever the editor displays.
    std::string storedText(int row) const
    {
        return e_->table().Entries[static_cast<std::size_t>(row + 1)].Text;
    }

    // ALPHA shown, with " edited" typed at its end and not applied.
    void editFirst()
    {
        // Leaves "first edited" in the editor while the table still holds "first". Opening the
        // file uses up one file dialog, which later counts of dialogs include.
        e_->open(TwoEntries);
        e_->click(0);
        e_->typeAtEnd(QStringLiteral(" edited"));
        QVERIFY(w().editPending());
    }

    // ALPHA's edit applied, not saved.
    void applyFirst()
    {
        editFirst();
        w().cmdApply->click();
        // Apply turns the one state into the other: nothing is pending in the editor any more, but
        // the table now differs from the file.
        QVERIFY(w().unsavedChanges());
        QVERIFY(!w().editPending());
    }

    // Each way leads from row 0 to row 1, so the caller must have ALPHA selected. The question
    // comes up inside these calls, and its answer has to be queued before.
    void pick(Pick how)
    {
        switch (how) {
        case Pick::Click: e_->click(1); break;
        case Pick::Drag: e_->drag(0, 1); break;
        // Relative to the current row: from ALPHA one step down is BETA.
        case Pick::Key: QTest::keyClick(w().lstID, Qt::Key_Down); break;
        case Pick::LookUp:
            // Selected so that the typed letter replaces what the field holds instead of being
            // added to it.
            w().txtQuick->selectAll();
            QTest::keyClicks(w().txtQuick, QStringLiteral("B"));
            break;
        case Pick::Search:
            w().txtSearch->setText(QStringLiteral("second"));
            w().cmdGoSearch->click();
            break;
        }
    }

private slots:
    void init() { e_ = std::make_unique<EditorWindow>(); }
    void cleanup() { e_.reset(); }

    // Five ways of picking times three answers make fifteen rows, with the same outcome expected
    // for each way.
    void pickingAnotherEntryAsksFirst_data()
    {
        QTest::addColumn<Pick>("how");
        QTest::addColumn<Answer>("answer");
        QTest::addColumn<QString>("firstStored");
        // The row selected afterwards: 1 where the pick goes through, 0 where Cancel puts it back.
        QTest::addColumn<int>("shownRow");
        QTest::addColumn<QString>("editor");
        for (const auto& [name, how] :
             {std::pair{"click", Pick::Click}, std::pair{"drag", Pick::Drag}, std::pair{"key", Pick::Key},
              std::pair{"look-up", Pick::LookUp}, std::pair{"search", Pick::Search}}) {
            QTest::addRow("%s, yes applies", name) << how << Answer::Yes << "first edited" << 1 << "second";
            QTest::addRow("%s, no drops", name) << how << Answer::No << "first" << 1 << "second";
            QTest::addRow("%s, cancel keeps the edit", name)
                << how << Answer::Cancel << "first" << 0 << "first edited";
        }
    }

    void pickingAnotherEntryAsksFirst()
    {
        QFETCH(Pick, how);
        QFETCH(Answer, answer);
        QFETCH(QString, firstStored);
        QFETCH(int, shownRow);
        QFETCH(QString, editor);
        editFirst();
        e_->dialogs.answerQuestion(answer);
        pick(how);
        // Exactly one question, also for ways that send several events, such as the drag.
        QCOMPARE(e_->dialogs.questions.size(), 1u);
        const Question& asked = e_->dialogs.questions[0].question;
        QCOMPARE(asked.text, QStringLiteral("Die Änderung an ALPHA übernehmen?"));
        QCOMPARE(asked.caption, QStringLiteral("Bestätigen"));
        QCOMPARE(asked.icon, MessageIcon::Question);
        QCOMPARE(asked.yes, QStringLiteral("Ja"));
        QCOMPARE(asked.no, QStringLiteral("Nein"));
        QCOMPARE(e_->dialogs.cancelButtons, QStringList{QStringLiteral("Abbrechen")});
        QCOMPARE(QString::fromStdString(storedText(0)), firstStored);
        // The edit must not end up in the entry picked, which would happen if the selection moved
        // before the edit was applied.
        QCOMPARE(storedText(1), std::string("second"));
        QCOMPARE(w().lstID->selectedRow(), shownRow);
        QCOMPARE(w().rtfMain->toPlainText(), editor);
        // Yes and No both settle the edit; after Cancel it is still waiting in the editor.
        QCOMPARE(w().editPending(), answer == Answer::Cancel);
        // Only an applied edit changes the table. After No the stored text is as it was in the
        // file.
        QCOMPARE(w().unsavedChanges(), answer == Answer::Yes);
    }

    void nothingToAskAbout_data()
    {
        QTest::addColumn<QString>("step");
        QTest::newRow("shown, not edited") << "none";
        QTest::newRow("edited and applied") << "apply";
        QTest::newRow("edited and reverted") << "revert";
    }

    // Picking asks about a pending edit, not about unsaved work: in the "apply" row the table
    // already differs from the file, and the click still goes through without a question.
    void nothingToAskAbout()
    {
        QFETCH(QString, step);
        e_->open(TwoEntries);
        e_->click(0);
        if (step != QLatin1String("none")) {
            e_->typeAtEnd(QStringLiteral("!"));
            (step == QLatin1String("apply") ? w().cmdApply : w().cmdRevert)->click();
        }
        e_->click(1);
        QVERIFY(e_->dialogs.questions.empty());
        QCOMPARE(w().rtfMain->toPlainText(), QStringLiteral("second"));
    }

    // Nothing would be lost by clicking the shown entry, so there is no question, and the stored
    // text must not be loaded over the typed one.
    void pickingTheShownEntryAgainKeepsTheEdit()
    {
        editFirst();
        e_->click(0);
        QVERIFY(e_->dialogs.questions.empty());
        QCOMPARE(w().rtfMain->toPlainText(), QStringLiteral("first edited"));
        QVERIFY(w().editPending());
    }

    // A Yes that can't be carried out works like Cancel for the pick: row 0 stays selected, the
    // edit stays pending and the stored text is unchanged. The error message tells why.
    void yesWithARefusedApplyStaysOnTheEntry()
    {
        e_->open(TwoEntries);
        e_->click(0);
        // No Windows-1252 code stands for it: the capture refuses it.
        e_->typeAtEnd(QStringLiteral("\u03A9"));
        e_->dialogs.answerQuestion(Answer::Yes);
        e_->click(1);
        QCOMPARE(w().lstID->selectedRow(), 0);
        QCOMPARE(storedText(0), std::string("first"));
        QVERIFY(w().editPending());
        QCOMPARE(e_->dialogs.messages.back().message.icon, MessageIcon::Error);
    }

    void unchangedWorkIsNoChange_data()
    {
        QTest::addColumn<QString>("step");
        QTest::newRow("unedited Apply") << "apply";
        QTest::newRow("unedited Revert") << "revert";
        QTest::newRow("edit typed and taken back, applied") << "same";
    }

    // Apply and Revert with nothing to do must leave the table counted as unchanged. The check is
    // made twice, by the flag and by opening a file, which must go straight to its dialog.
    void unchangedWorkIsNoChange()
    {
        QFETCH(QString, step);
        e_->open(TwoEntries);
        e_->click(0);
        if (step == QLatin1String("revert")) {
            w().cmdRevert->click();
            QVERIFY(!w().editPending());
        } else {
            if (step == QLatin1String("same")) {
                // The editor has been typed in, yet its text equals the stored one again, so the
                // Apply that follows changes nothing.
                e_->typeAtEnd(QStringLiteral("x"));
                QTest::keyClick(w().rtfMain, Qt::Key_Backspace);
            }
            w().cmdApply->click();
        }
        QVERIFY(!w().unsavedChanges());
        // An empty answer stands for a cancelled file dialog.
        e_->dialogs.answerFileDialog(std::nullopt);
        w().cmdOpen->click();
        QVERIFY(e_->dialogs.questions.empty());
        // One dialog from opening the two entries and one from the button, so the second was
        // reached without a question in between.
        QCOMPARE(e_->dialogs.fileDialogs.size(), 2u);
    }

    void openAsksToSaveAppliedChanges_data()
    {
        QTest::addColumn<Answer>("answer");
        // Matters for Yes alone; the other answers don't lead to a save dialog.
        QTest::addColumn<bool>("saveDialogAnswered");
        QTest::addColumn<bool>("opens");
        QTest::addColumn<bool>("saved");
        QTest::newRow("yes saves, then opens") << Answer::Yes << true << true << true;
        // Giving up the save gives up the opening too, since the changes would otherwise be lost
        // after a Yes.
        QTest::newRow("yes, save cancelled: no open") << Answer::Yes << false << false << false;
        QTest::newRow("no opens without saving") << Answer::No << false << true << false;
        QTest::newRow("cancel does nothing") << Answer::Cancel << false << false << false;
    }

    // The table has applied changes and no pending edit, so the question about saving is the only
    // one expected.
    void openAsksToSaveAppliedChanges()
    {
        QFETCH(Answer, answer);
        QFETCH(bool, saveDialogAnswered);
        QFETCH(bool, opens);
        QFETCH(bool, saved);
        applyFirst();
        const QString next = e_->writeFile(QStringLiteral("next.gxt"), GxtBytes({{"GAMMA", "third"}}));
        e_->dialogs.answerQuestion(answer);
        // File dialog answers are used in the order queued, and the save dialog comes before the
        // open dialog. For No, a path queued for saving would be taken by the open dialog instead.
        if (answer == Answer::Yes)
            e_->dialogs.answerFileDialog(
                saveDialogAnswered ? std::optional(e_->path(QStringLiteral("saved.gxt"))) : std::nullopt);
        e_->dialogs.answerFileDialog(next);
        w().cmdOpen->click();
        QCOMPARE(e_->dialogs.questionTexts(), QStringList{QStringLiteral("Änderungen speichern?")});
        QCOMPARE(e_->folder().exists(QStringLiteral("saved.gxt")), saved);
        if (saved) {
            // Compared byte for byte with a file built from the expected entries, so the save must
            // hold the applied edit and leave BETA alone.
            const QByteArray expected =
                QByteArray::fromStdString(GxtBytes({{"ALPHA", "first edited"}, {"BETA", "second"}}));
            QCOMPARE(e_->readFile(QStringLiteral("saved.gxt")), expected);
        }
        const QStringList listed = opens ? QStringList{QStringLiteral("GAMMA")}
                                         : QStringList{QStringLiteral("ALPHA"), QStringLiteral("BETA")};
        QCOMPARE(e_->listedIds(), listed);
        // The newly opened file starts unchanged; where opening was given up, the work is still
        // there to be saved.
        QCOMPARE(w().unsavedChanges(), !opens);
    }

    // The edit comes first because applying it is what makes the table differ from the file. After
    // No to it there would be no second question here, the table being as opened.
    void openWithAPendingEditAsksAboutItFirst()
    {
        editFirst();
        e_->dialogs.answerQuestion(Answer::Yes);
        e_->dialogs.answerQuestion(Answer::Cancel);
        w().cmdOpen->click();
        QCOMPARE(e_->dialogs.questionTexts(),
                 (QStringList{QStringLiteral("Die Änderung an ALPHA übernehmen?"),
                              QStringLiteral("Änderungen speichern?")}));
        // Cancel at the second question stops the opening but doesn't undo the Apply agreed to at
        // the first.
        QCOMPARE(storedText(0), std::string("first edited"));
        QVERIFY(e_->dialogs.fileDialogs.size() == 1u);
    }

    void closingAsks_data()
    {
        QTest::addColumn<Answer>("answer");
        QTest::addColumn<bool>("closes");
        QTest::newRow("yes saves and closes") << Answer::Yes << true;
        QTest::newRow("no closes") << Answer::No << true;
        QTest::newRow("cancel stays open") << Answer::Cancel << false;
    }

    // close() returns false when the window refuses to close, which is how Cancel shows here.
    void closingAsks()
    {
        QFETCH(Answer, answer);
        QFETCH(bool, closes);
        applyFirst();
        e_->dialogs.answerQuestion(answer);
        // Queued for every answer, but used by Yes alone; the check for the file at the end relies
        // on that.
        e_->dialogs.answerFileDialog(e_->path(QStringLiteral("saved.gxt")));
        QCOMPARE(w().close(), closes);
        QCOMPARE(e_->dialogs.questionTexts(), QStringList{QStringLiteral("Änderungen speichern?")});
        QCOMPARE(e_->folder().exists(QStringLiteral("saved.gxt")), answer == Answer::Yes);
    }

    void loggingOutAsksAsClosingDoes_data()
    {
        // Chooses the starting state: true for an applied change, false for an edit still pending.
        QTest::addColumn<bool>("applied");
        QTest::addColumn<Answer>("answer");
        QTest::addColumn<bool>("cancelled");
        QTest::addColumn<QStringList>("questions");
        QTest::addColumn<bool>("saved");
        const QStringList save{QStringLiteral("Änderungen speichern?")};
        const QStringList editThenSave{QStringLiteral("Die Änderung an ALPHA übernehmen?"),
                                       QStringLiteral("Änderungen speichern?")};
        QTest::newRow("yes saves") << true << Answer::Yes << false << save << true;
        QTest::newRow("no discards") << true << Answer::No << false << save << false;
        QTest::newRow("cancel cancels the logout") << true << Answer::Cancel << true << save << false;
        QTest::newRow("a pending edit: yes applies, then saves")
            << false << Answer::Yes << false << editThenSave << true;
        // Cancel at the first question ends the matter, so the one about saving isn't reached.
        QTest::newRow("a pending edit: cancel cancels the logout")
            << false << Answer::Cancel << true << QStringList{editThenSave.first()} << false;
    }

    // Logging out goes through the same questions as closing, but the outcome is reported to the
    // session: cancel() is called where close() would return false.
    void loggingOutAsksAsClosingDoes()
    {
        QFETCH(bool, applied);
        QFETCH(Answer, answer);
        QFETCH(bool, cancelled);
        QFETCH(QStringList, questions);
        QFETCH(bool, saved);
        if (applied)
            applyFirst();
        else
            editFirst();
        e_->dialogs.answerQuestion(answer);
        // The second answer is for the rows that raise both questions; elsewhere it stays unused.
        e_->dialogs.answerQuestion(answer);
        e_->dialogs.answerFileDialog(e_->path(QStringLiteral("saved.gxt")));
        ScriptedSession session;
        w().commitDataRequest(session);
        QCOMPARE(session.cancelled, cancelled);
        QCOMPARE(e_->dialogs.questionTexts(), questions);
        QCOMPARE(e_->folder().exists(QStringLiteral("saved.gxt")), saved);
        if (saved) {
            QCOMPARE(e_->readFile(QStringLiteral("saved.gxt")),
                     QByteArray::fromStdString(GxtBytes({{"ALPHA", "first edited"}, {"BETA", "second"}})));
        }
    }

    // The folder in the path doesn't exist, so the file can't be written. The logout is then
    // stopped as if the user had cancelled, because going on would lose the work.
    void loggingOutWhenTheSaveFailsIsCancelled()
    {
        applyFirst();
        e_->dialogs.answerQuestion(Answer::Yes);
        e_->dialogs.answerFileDialog(e_->path(QStringLiteral("no such folder/saved.gxt")));
        ScriptedSession session;
        w().commitDataRequest(session);
        QVERIFY(session.cancelled);
        QVERIFY(w().unsavedChanges());
    }

    void loggingOutAsksNothing_data()
    {
        QTest::addColumn<bool>("work");
        QTest::addColumn<bool>("interactionAllowed");
        // With nothing to lose the session isn't even asked for permission, hence 0. With work at
        // stake it is asked once and refuses.
        QTest::addColumn<int>("interactionRequests");
        QTest::newRow("nothing to lose") << false << true << 0;
        QTest::newRow("the session forbids asking") << true << false << 1;
    }

    // No answer is queued, because no question may come up. When the session forbids asking, the
    // logout is let through rather than cancelled, and the changes are neither saved nor marked as
    // saved.
    void loggingOutAsksNothing()
    {
        QFETCH(bool, work);
        QFETCH(bool, interactionAllowed);
        QFETCH(int, interactionRequests);
        if (work) {
            applyFirst();
        } else {
            e_->open(TwoEntries);
            e_->click(0);
        }
        ScriptedSession session;
        session.interactionAllowed = interactionAllowed;
        w().commitDataRequest(session);
        QVERIFY(!session.cancelled);
        QCOMPARE(session.interactionRequests, interactionRequests);
        QVERIFY(e_->dialogs.questions.empty());
        QCOMPARE(w().unsavedChanges(), work);
    }

    // Yes means "save, then close", so a failed save keeps the window open with its changes, and
    // the error is shown.
    void closingWhenTheSaveFailsStaysOpen()
    {
        applyFirst();
        e_->dialogs.answerQuestion(Answer::Yes);
        e_->dialogs.answerFileDialog(e_->path(QStringLiteral("no such folder/saved.gxt")));
        QVERIFY(!w().close());
        QCOMPARE(e_->lastMessage().icon, MessageIcon::Error);
        QVERIFY(w().unsavedChanges());
    }

    void closingWithNothingToLoseAsksNothing()
    {
        e_->open(TwoEntries);
        e_->click(0);
        QVERIFY(w().close());
        QVERIFY(e_->dialogs.questions.empty());
    }

    void saveAsksToApplyThePendingEdit_data()
    {
        QTest::addColumn<Answer>("answer");
        // Whether a file gets written. The expected text next to it is read in that case alone, so
        // the Cancel row leaves it empty.
        QTest::addColumn<bool>("saved");
        QTest::addColumn<QString>("firstSaved");
        QTest::addColumn<QString>("editor");
        QTest::newRow("yes applies, then saves") << Answer::Yes << true << "first edited"
                                                 << "first edited";
        // No drops the edit for good: the editor goes back to "first", so that it shows what the
        // file holds.
        QTest::newRow("no saves the stored text and shows it") << Answer::No << true << "first"
                                                               << "first";
        QTest::newRow("cancel saves nothing") << Answer::Cancel << false << ""
                                              << "first edited";
    }

    // Saving writes the table, not the editor, so an edit not yet applied would be missing from
    // the file without notice. The question settles that before the save dialog opens.
    void saveAsksToApplyThePendingEdit()
    {
        QFETCH(Answer, answer);
        QFETCH(bool, saved);
        QFETCH(QString, firstSaved);
        QFETCH(QString, editor);
        editFirst();
        e_->dialogs.answerQuestion(answer);
        e_->dialogs.answerFileDialog(e_->path(QStringLiteral("saved.gxt")));
        w().cmdSave->click();
        QCOMPARE(e_->dialogs.questionTexts(),
                 QStringList{QStringLiteral("Die Änderung an ALPHA übernehmen?")});
        // The dialog from opening the entries counts as one; the save dialog makes it two, unless
        // Cancel stops the save before it.
        QCOMPARE(e_->dialogs.fileDialogs.size(), saved ? 2u : 1u);
        if (saved) {
            QCOMPARE(e_->readFile(QStringLiteral("saved.gxt")),
                     QByteArray::fromStdString(
                         GxtBytes({{"ALPHA", firstSaved.toStdString()}, {"BETA", "second"}})));
            QCOMPARE(e_->lastMessage().text, QStringLiteral("Speichern ok."));
            QVERIFY(!w().unsavedChanges());
            QVERIFY(!w().editPending());
        }
        QCOMPARE(w().rtfMain->toPlainText(), editor);
    }

    // The unsaved state ends with the save itself, and closing right after it goes through without
    // a question.
    void aSuccessfulSaveEndsTheChanges()
    {
        applyFirst();
        e_->dialogs.answerFileDialog(e_->path(QStringLiteral("saved.gxt")));
        w().cmdSave->click();
        QVERIFY(!w().unsavedChanges());
        QVERIFY(w().close());
        QVERIFY(e_->dialogs.questions.empty());
    }

    // No character is typed here: a colour put on selected text is enough to make the edit pending
    // and to raise the question on the next pick.
    void colouringIsAnEdit()
    {
        e_->open(TwoEntries);
        e_->click(0);
        e_->select(0, 3);
        e_->pickColour(1);
        QVERIFY(w().editPending());
        e_->click(1);
        QCOMPARE(e_->dialogs.questionTexts(),
                 QStringList{QStringLiteral("Die Änderung an ALPHA übernehmen?")});
    }

    // Sets up both states at once, "first edited" applied and "!" pending, so that closing raises
    // both questions. The language is switched after the edits, which shows that the texts are
    // chosen when a question is asked.
    void questionsFollowTheLanguage()
    {
        applyFirst();
        e_->typeAtEnd(QStringLiteral("!"));
        w().cmdLang->click();
        e_->dialogs.answerQuestion(Answer::Yes);
        e_->dialogs.answerQuestion(Answer::Cancel);
        QVERIFY(!w().close());
        QCOMPARE(e_->dialogs.questionTexts(), (QStringList{QStringLiteral("Apply the change to ALPHA?"),
                                                           QStringLiteral("Save the changes?")}));
        const Question& asked = e_->dialogs.questions[0].question;
        // The caption reads the same in both languages; the question and its buttons are what
        // change.
        QCOMPARE(asked.caption, QStringLiteral("Bestätigen"));
        QCOMPARE(asked.yes, QStringLiteral("Yes"));
        QCOMPARE(asked.no, QStringLiteral("No"));
        QCOMPARE(e_->dialogs.cancelButtons,
                 (QStringList{QStringLiteral("Cancel"), QStringLiteral("Cancel")}));
    }
};

// Q_OBJECT in a source file needs the moc output included below the class.
QTEST_MAIN(UnsavedChangesTest)
#include "unsaved_changes_test.moc"
