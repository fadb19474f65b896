/*
 * Tests the commands that add, rename and delete entries, and the sort question before a save,
 * through a whole editor window with scripted dialogs. A test opens a small table, queues the
 * answers its dialogs will ask for, triggers the action and compares the table with the list, the
 * editor and the recorded messages. Table slots count from 1 and list rows from 0, so row r
 * belongs to slot r + 1. listIsTable is the shared check that list, editor and table agree, and
 * reload reads a saved file into a separate table, so that what was written is compared and not
 * what is in memory.
 */
#include "ui/main_window.h"

#include "lang/entry_table.h"
#include "lang/gxt_file.h"
#include "testing/ui/test_editor_window.h"
#include "ui/entry_command_texts.h"
#include "ui/interface_texts.h"
#include "ui/platform/file_error_texts.h"

#include <QMenu>
#include <QTest>

#include <algorithm>

using namespace lexivane;
using lexivane::testing::EditorWindow;
using lexivane::testing::GxtBytes;
using lexivane::testing::GxtEntryList;

namespace {

// The gaps around B, D and F leave room for a new name at the start, between two entries and at
// the end, and the texts differ so that a text that lands at the wrong identifier is noticed.
const GxtEntryList Sorted = {{"B", "bee"}, {"D", "dee"}, {"F", "eff"}};

GxtEntryList tableEntries(const EntryTable& table)
{
    GxtEntryList entries;
    // Slot 0 holds no entry and the count starts at slot 1, so the slot numbered EntryCount is
    // included.
    for (std::int32_t slot = 1; slot <= table.EntryCount; ++slot)
        entries.emplace_back(table.Entries[static_cast<std::size_t>(slot)].ID,
                             table.Entries[static_cast<std::size_t>(slot)].Text);
    return entries;
}

QStringList tableIds(const EntryTable& table)
{
    QStringList ids;
    for (const auto& [id, text] : tableEntries(table))
        ids << QString::fromLatin1(id);
    return ids;
}

QStringList idsOf(const GxtEntryList& entries)
{
    QStringList ids;
    for (const auto& [id, text] : entries)
        ids << QString::fromLatin1(id);
    return ids;
}

} // namespace

class EntryCommandsTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<EditorWindow> e_;
    TfrmMain& w() { return *e_->window; }

    // The one check after every step: the list shows the table's identifiers in its order,
    // and the selected item is the entry the editor shows.
    bool listIsTable()
    {
        // Comparing the whole lists catches a wrong order as well as a missing or extra row. Both
        // are logged, since a failed QVERIFY would not show them.
        if (e_->listedIds() != tableIds(e_->table())) {
            qWarning() << "list" << e_->listedIds() << "table" << tableIds(e_->table());
            return false;
        }
        // Where this is checked, texts are ASCII; an entry kept with its units shows otherwise.
        const int row = w().lstID->selectedRow();
        // With nothing selected the row is -1 and this is slot 0, whose empty text then has to
        // match an empty memo.
        const TData& entry = e_->table().Entries[static_cast<std::size_t>(row + 1)];
        if (!entry.Units.empty())
            return true;
        const QString shown = QString::fromLatin1(entry.Text);
        // While an edit is pending the memo is not compared: what is shown then need not match the
        // stored text.
        if (!w().editPending() && w().memRAW->toPlainText() != shown) {
            qWarning() << "row" << row << "shows" << w().memRAW->toPlainText() << "not" << shown;
            return false;
        }
        return true;
    }

    void addEntry(const QString& typed)
    {
        // The answer is queued before the trigger, because the dialog opens and is answered inside
        // it.
        e_->dialogs.answerIdentifier(typed);
        w().actNewEntry->trigger();
    }

    void renameSelected(const QString& typed)
    {
        e_->dialogs.answerIdentifier(typed);
        w().actRenameEntry->trigger();
    }

    void deleteSelected(bool confirm)
    {
        e_->dialogs.answerQuestion(confirm);
        w().actDeleteEntry->trigger();
    }

    QString selectedId() const
    {
        // An empty string stands for no selection, as at(-1) would be out of range.
        const int row = e_->window->lstID->selectedRow();
        return row < 0 ? QString() : e_->listedIds().at(row);
    }

    QString saveAs(const QString& name)
    {
        // Only the file dialog is answered here. A test that expects the sort question queues that
        // answer before calling.
        e_->dialogs.answerFileDialog(e_->path(name));
        w().cmdSave->click();
        return e_->path(name);
    }

    // The entries of a saved file, read into a table of their own as Open reads them.
    GxtEntryList reload(const QString& fileName)
    {
        // A table of its own leaves the window's untouched. A refused file is logged with the
        // reason, which the comparison in the test would not give.
        EntryTable saved;
        const GxtLoadResult result = LoadGxtFile(QFile::encodeName(fileName).toStdString(), saved);
        if (!result.loaded)
            qWarning() << "not loaded:" << RefusalText(result.refusal);
        return tableEntries(saved);
    }

private slots:
    void init() { e_ = std::make_unique<EditorWindow>(); }
    void cleanup() { e_.reset(); }

    void newEntryGoesWhereTheOrderPutsIt_data()
    {
        // The row is the place among B, D and F: A comes before B, C between B and D, D1 after D
        // because a longer name sorts after its own beginning, and Z_9 after F.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("row");
        QTest::newRow("start") << "A" << 0;
        QTest::newRow("middle") << "C" << 1;
        QTest::newRow("just after a neighbour it begins with") << "D1" << 2;
        QTest::newRow("end") << "Z_9" << 3;
    }

    void newEntryGoesWhereTheOrderPutsIt()
    {
        QFETCH(QString, typed);
        QFETCH(int, row);
        e_->open(Sorted);
        // F is selected beforehand, so the editor has to move to the new, empty entry.
        e_->click(2);
        addEntry(typed);
        QVERIFY(listIsTable());
        QCOMPARE(tableIds(e_->table()).at(row), typed);
        QCOMPARE(e_->table().EntryCount, 4);
        QCOMPARE(w().lstID->selectedRow(), row);
        QCOMPARE(w().txtQuick->text(), typed);
        QCOMPARE(w().rtfMain->toPlainText(), QString());
        // The new entry is already in the table, empty, so Apply has nothing to do although the
        // file has an unsaved change.
        QVERIFY(!w().cmdApply->isEnabled());
        QVERIFY(w().unsavedChanges());
        QVERIFY(e_->dialogs.messages.empty());
        QCOMPARE(e_->dialogs.identifierRequests.size(), std::size_t{1});
        const IdentifierRequest& asked = e_->dialogs.identifierRequests[0];
        QCOMPARE(asked.caption, QStringLiteral("Neuer Eintrag"));
        QCOMPARE(asked.prompt,
                 QStringLiteral("Bezeichner (Großbuchstaben, Ziffern und _, höchstens 7 Zeichen):"));
        QCOMPARE(asked.text, QString());
        QCOMPARE(asked.maxLength, 7);
        QCOMPARE(asked.cancel, QStringLiteral("Abbrechen"));
    }

    void newEntriesIntoAnEmptyList()
    {
        e_->open({});
        // M goes into a table without neighbours, then A in front of it, so the order of typing
        // must not become the order of the table.
        addEntry(QStringLiteral("M"));
        addEntry(QStringLiteral("A"));
        QVERIFY(listIsTable());
        QCOMPARE(tableIds(e_->table()), (QStringList{"A", "M"}));
        QCOMPARE(selectedId(), QStringLiteral("A"));
    }

    void identifierIsRefusedSayingWhy_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        // D exists and is not the selected entry, so renaming B to D is refused just as adding D
        // is. The eight characters of the next row are one over the limit of 7.
        QTest::newRow("existing") << "D"
                                  << "Den Bezeichner D gibt es schon.";
        QTest::newRow("overlong") << "ABCDEFGH"
                                  << "„ABCDEFGH“ ist zu lang: Ein Bezeichner hat höchstens 7 Zeichen.";
        QTest::newRow("lower-case") << "abc"
                                    << "„abc“ geht nicht: Ein Bezeichner besteht nur aus Großbuchstaben, "
                                       "Ziffern und _.";
        QTest::newRow("a dash") << "A-1"
                                << "„A-1“ geht nicht: Ein Bezeichner besteht nur aus "
                                   "Großbuchstaben, Ziffern und _.";
        // Ä is in Windows-1252 and the U+0141 of the next row is not, but the refusal is the same,
        // and it repeats the typed text even where that character set could not hold it.
        QTest::newRow("a capital umlaut") << QStringLiteral("ÄRGER")
                                          << "„ÄRGER“ geht nicht: Ein Bezeichner besteht nur aus "
                                             "Großbuchstaben, Ziffern und _.";
        QTest::newRow("outside Windows-1252") << QStringLiteral("A\u0141")
                                              << "„A\u0141“ geht nicht: Ein Bezeichner besteht nur "
                                                 "aus Großbuchstaben, Ziffern und _.";
        QTest::newRow("empty") << ""
                               << "Ein Bezeichner braucht mindestens ein Zeichen.";
    }

    void identifierIsRefusedSayingWhy()
    {
        QFETCH(QString, typed);
        QFETCH(QString, message);
        for (const bool renaming : {false, true}) {
            // Both passes run inside one test function, so Qt Test calls init only before the
            // first; the explicit call gives the rename pass a new window with empty records.
            init();
            e_->open(Sorted);
            e_->click(0);
            e_->dialogs.answerIdentifier(typed);
            // Asked again with the refused text; this time cancelled.
            e_->dialogs.answerIdentifier(std::nullopt);
            (renaming ? w().actRenameEntry : w().actNewEntry)->trigger();
            QCOMPARE(tableEntries(e_->table()), Sorted);
            QVERIFY(listIsTable());
            QCOMPARE(e_->dialogs.messages.size(), std::size_t{1});
            QCOMPARE(e_->lastMessage().icon, MessageIcon::Error);
            QCOMPARE(e_->lastMessage().text, message);
            QCOMPARE(e_->dialogs.identifierRequests.size(), std::size_t{2});
            // The second request proposes what was typed, so the user can mend it instead of
            // starting over.
            QCOMPARE(e_->dialogs.identifierRequests[1].text, typed);
            QVERIFY(!w().unsavedChanges());
        }
    }

    void refusedIdentifierMendedIsTaken()
    {
        e_->open(Sorted);
        // b is refused for its lower-case letter and BB is then accepted within the same command,
        // which leaves exactly one message.
        e_->dialogs.answerIdentifier(QStringLiteral("b"));
        e_->dialogs.answerIdentifier(QStringLiteral("BB"));
        w().actNewEntry->trigger();
        QCOMPARE(tableIds(e_->table()), (QStringList{"B", "BB", "D", "F"}));
        QVERIFY(listIsTable());
        QCOMPARE(e_->dialogs.messages.size(), std::size_t{1});
    }

    void renameMovesTheEntryWithItsText_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("ids");
        QTest::addColumn<int>("newRow");
        // newRow counts after the entry has left its old place. In the third row D is taken out of
        // B, D, F and FF goes behind F, which makes B, F, FF and row 2.
        QTest::newRow("first to the end") << 0 << "G" << QStringList{"D", "F", "G"} << 2;
        QTest::newRow("last to the start") << 2 << "A" << QStringList{"A", "B", "D"} << 0;
        QTest::newRow("middle past the last") << 1 << "FF" << QStringList{"B", "F", "FF"} << 2;
        QTest::newRow("stays in place") << 1 << "C" << QStringList{"B", "C", "F"} << 1;
    }

    void renameMovesTheEntryWithItsText()
    {
        QFETCH(int, row);
        QFETCH(QString, typed);
        QFETCH(QStringList, ids);
        QFETCH(int, newRow);
        e_->open(Sorted);
        e_->click(row);
        const std::string text = Sorted[static_cast<std::size_t>(row)].second;
        renameSelected(typed);
        QVERIFY(listIsTable());
        QCOMPARE(tableIds(e_->table()), ids);
        QCOMPARE(w().lstID->selectedRow(), newRow);
        QCOMPARE(e_->table().Entries[static_cast<std::size_t>(newRow + 1)].Text, text);
        QCOMPARE(w().rtfMain->toPlainText(), QString::fromLatin1(text));
        QCOMPARE(w().txtQuick->text(), typed);
        QVERIFY(w().unsavedChanges());
        QCOMPARE(e_->dialogs.identifierRequests.at(0).caption, QStringLiteral("Eintrag umbenennen"));
        // The old name is proposed, to be typed over.
        QCOMPARE(e_->dialogs.identifierRequests.at(0).text,
                 QString::fromLatin1(Sorted[static_cast<std::size_t>(row)].first));
    }

    void renameToItsOwnNameChangesNothing()
    {
        e_->open(Sorted);
        e_->click(1);
        // D exists already, but only as the entry being renamed, so this counts neither as a clash
        // nor as a change.
        renameSelected(QStringLiteral("D"));
        QCOMPARE(tableEntries(e_->table()), Sorted);
        QVERIFY(e_->dialogs.messages.empty());
        QVERIFY(!w().unsavedChanges());
    }

    void renameKeepsAnEditNotYetApplied()
    {
        e_->open(Sorted);
        e_->click(0);
        e_->typeAtEnd(QStringLiteral("!"));
        // B becomes E and moves from row 0 to row 1, between D and F. The typed "!" stays in the
        // editor and is not stored by the move: Apply later writes "bee!" to E, not to the entry
        // now in the first row.
        renameSelected(QStringLiteral("E"));
        QVERIFY(e_->dialogs.questions.empty());
        QVERIFY(w().editPending());
        QCOMPARE(w().rtfMain->toPlainText(), QStringLiteral("bee!"));
        QCOMPARE(w().lstID->selectedRow(), 1);
        w().cmdApply->click();
        QCOMPARE(tableEntries(e_->table()), (GxtEntryList{{"D", "dee"}, {"E", "bee!"}, {"F", "eff"}}));
        QVERIFY(listIsTable());
    }

    // Wherever the rename moves the shown entry, its edit not yet applied stays its own: the
    // question on picking another names it, and Yes stores the edit into it.
    void renameMovesAnEditNotYetAppliedWithTheEntry_data() { renameMovesTheEntryWithItsText_data(); }

    void renameMovesAnEditNotYetAppliedWithTheEntry()
    {
        // The rows come from the rename test; its `ids` column is not needed, since the expected
        // table is built below.
        QFETCH(int, row);
        QFETCH(QString, typed);
        QFETCH(int, newRow);
        e_->open(Sorted);
        e_->click(row);
        e_->typeAtEnd(QStringLiteral("!"));
        renameSelected(typed);
        QVERIFY(e_->dialogs.questions.empty());
        QCOMPARE(w().lstID->selectedRow(), newRow);
        e_->dialogs.answerQuestion(Answer::Yes);
        // Picks a row other than the renamed entry's, which is what raises the question.
        e_->click(newRow == 0 ? 1 : 0);
        QCOMPARE(e_->dialogs.questions.size(), std::size_t{1});
        QCOMPARE(e_->dialogs.questions[0].question.text,
                 QStringLiteral("Die Änderung an %1 übernehmen?").arg(typed));
        GxtEntryList expected = Sorted;
        const std::size_t renamed = static_cast<std::size_t>(row);
        expected[renamed] = {typed.toStdString(), expected[renamed].second + "!"};
        // The pairs sort by identifier, which gives the order the table must have. For B renamed
        // to G that is D, F, G, with "bee!" last.
        std::sort(expected.begin(), expected.end());
        QCOMPARE(tableEntries(e_->table()), expected);
        QVERIFY(listIsTable());
    }

    void deleteShowsTheNextEntry_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QStringList>("ids");
        QTest::addColumn<QString>("shown");
        // The entry that moves up into the freed row is shown. When the last one goes there is
        // none, and the new last entry is shown: deleting F shows D.
        QTest::newRow("first") << 0 << QStringList{"D", "F"} << "D";
        QTest::newRow("shown in the middle") << 1 << QStringList{"B", "F"} << "F";
        QTest::newRow("last") << 2 << QStringList{"B", "D"} << "D";
    }

    void deleteShowsTheNextEntry()
    {
        QFETCH(int, row);
        QFETCH(QStringList, ids);
        QFETCH(QString, shown);
        // Placeholders: a pick by the user would warn about them.
        e_->open({{"B", "~1~ bee"}, {"D", "~1~ dee"}, {"F", "~1~ eff"}});
        e_->click(row);
        // Clears the placeholder warning of the click, so that the later check proves the move to
        // the next entry raised none.
        e_->dialogs.messages.clear();
        // An edit of the deleted entry goes with it, unasked.
        e_->typeAtEnd(QStringLiteral("!"));
        deleteSelected(true);
        QCOMPARE(e_->dialogs.questions.size(), std::size_t{1});
        QVERIFY(e_->dialogs.messages.empty());
        QVERIFY(!w().editPending());
        const Question& asked = e_->dialogs.questions.at(0).question;
        QCOMPARE(asked.text, QStringLiteral("Den Eintrag %1 löschen?")
                                 .arg(QString::fromLatin1(Sorted[static_cast<std::size_t>(row)].first)));
        QCOMPARE(asked.yes, QStringLiteral("Ja"));
        QCOMPARE(asked.no, QStringLiteral("Nein"));
        QVERIFY(listIsTable());
        QCOMPARE(tableIds(e_->table()), ids);
        QCOMPARE(selectedId(), shown);
        QCOMPARE(w().txtQuick->text(), shown);
        QCOMPARE(e_->table().EntryCount, 2);
        // Slot 3 was in use before; it must be emptied and not merely left out by EntryCount.
        QVERIFY(e_->table().Entries[3].ID.empty());
        QVERIFY(w().unsavedChanges());
    }

    void deleteNotConfirmedKeepsTheEntry()
    {
        e_->open(Sorted);
        e_->click(1);
        deleteSelected(false);
        QCOMPARE(tableEntries(e_->table()), Sorted);
        QCOMPARE(selectedId(), QStringLiteral("D"));
        QVERIFY(!w().unsavedChanges());
    }

    void deletingTheLastEntryEmptiesTheEditor()
    {
        e_->open({{"ONLY", "text"}});
        e_->click(0);
        e_->typeAtEnd(QStringLiteral(" edited"));
        deleteSelected(true);
        // The edit goes with its entry: asked about nothing but the deletion.
        QCOMPARE(e_->dialogs.questions.size(), std::size_t{1});
        QCOMPARE(e_->table().EntryCount, 0);
        QVERIFY(listIsTable());
        QCOMPARE(w().lstID->selectedRow(), -1);
        QCOMPARE(w().rtfMain->toPlainText(), QString());
        QVERIFY(!w().editPending());
        // Nothing is left to rename or delete.
        QVERIFY(!w().actRenameEntry->isEnabled());
        QVERIFY(!w().actDeleteEntry->isEnabled());
        // Triggering a disabled QAction does nothing, so the count of questions stays at one.
        w().actDeleteEntry->trigger();
        QCOMPARE(e_->dialogs.questions.size(), std::size_t{1});
    }

    void anEditNotYetAppliedIsAskedAboutFirst_data()
    {
        QTest::addColumn<Answer>("answer");
        QTest::addColumn<QStringList>("ids");
        QTest::addColumn<QString>("firstText");
        // Yes and No both go on to add C and differ only in what B keeps; Cancel gives up the
        // whole command.
        QTest::newRow("yes") << Answer::Yes << QStringList{"B", "C", "D", "F"} << "bee!";
        QTest::newRow("no") << Answer::No << QStringList{"B", "C", "D", "F"} << "bee";
        QTest::newRow("cancel") << Answer::Cancel << QStringList{"B", "D", "F"} << "bee";
    }

    void anEditNotYetAppliedIsAskedAboutFirst()
    {
        QFETCH(Answer, answer);
        QFETCH(QStringList, ids);
        QFETCH(QString, firstText);
        e_->open(Sorted);
        e_->click(0);
        e_->typeAtEnd(QStringLiteral("!"));
        e_->dialogs.answerQuestion(answer);
        addEntry(QStringLiteral("C"));
        QCOMPARE(e_->dialogs.questions.size(), std::size_t{1});
        QCOMPARE(e_->dialogs.questions[0].question.text, QStringLiteral("Die Änderung an B übernehmen?"));
        QCOMPARE(tableIds(e_->table()), ids);
        QCOMPARE(QString::fromLatin1(e_->table().Entries[1].Text), firstText);
        // After Cancel the identifier dialog must not have opened, and the edit is still pending
        // on B. The other answers settle the edit first and then move on to C.
        QCOMPARE(e_->dialogs.identifierRequests.size(), answer == Answer::Cancel ? 0u : 1u);
        QCOMPARE(selectedId(), answer == Answer::Cancel ? QStringLiteral("B") : QStringLiteral("C"));
        QCOMPARE(w().editPending(), answer == Answer::Cancel);
        QVERIFY(listIsTable());
    }

    void eachCommandCountsAsAChange_data()
    {
        QTest::addColumn<int>("command");
        QTest::newRow("new") << 0;
        QTest::newRow("rename") << 1;
        QTest::newRow("delete") << 2;
    }

    void eachCommandCountsAsAChange()
    {
        QFETCH(int, command);
        e_->open(Sorted);
        e_->click(0);
        QVERIFY(!w().unsavedChanges());
        switch (command) {
        case 0: addEntry(QStringLiteral("C")); break;
        case 1: renameSelected(QStringLiteral("Z")); break;
        default: deleteSelected(true); break;
        }
        // Deleting has asked its own question; clearing the record leaves only the one from Open
        // to count.
        e_->dialogs.questions.clear();
        // Open now asks before the change is dropped; "Abbrechen" keeps it.
        e_->dialogs.answerQuestion(Answer::Cancel);
        w().cmdOpen->click();
        QCOMPARE(e_->dialogs.questions.size(), std::size_t{1});
        QCOMPARE(e_->dialogs.questions[0].question.text, QStringLiteral("Änderungen speichern?"));
        QVERIFY(e_->dialogs.fileDialogs.size() == 1); // only the first Open's
        QVERIFY(tableEntries(e_->table()) != Sorted);
    }

    void newSaysSoAtTheLimit()
    {
        GxtEntryList full;
        // The numbers run from 10000 to 26383, five digits throughout, so their order as text is
        // their order as numbers, and "K" plus five digits stays within 7 characters.
        for (int k = 0; k < MaxEntries; ++k)
            full.emplace_back(std::string("K").append(std::to_string(10000 + k)), "");
        e_->open(full);
        QCOMPARE(e_->table().EntryCount, MaxEntries);
        e_->click(0);
        addEntry(QStringLiteral("A"));
        QCOMPARE(e_->table().EntryCount, MaxEntries);
        // The limit is noticed before the dialog opens, so the user does not type a name in vain.
        QVERIFY(e_->dialogs.identifierRequests.empty());
        QCOMPARE(e_->lastMessage().icon, MessageIcon::Warning);
        QCOMPARE(e_->lastMessage().text,
                 QStringLiteral("Die Datei hat schon 16384 Einträge; mehr nimmt sie nicht auf."));
        QVERIFY(!w().unsavedChanges());
        // One deleted makes room for one.
        deleteSelected(true);
        addEntry(QStringLiteral("A"));
        QCOMPARE(e_->table().EntryCount, MaxEntries);
        QCOMPARE(tableIds(e_->table()).constFirst(), QStringLiteral("A"));
        QVERIFY(listIsTable());
    }

    void commandsAreHeldOffWhileTheCensusRuns()
    {
        e_->open({{"A", "~a~"}, {"B", "~b~"}});
        e_->click(0);
        // The answers are there so that a command let through by mistake could run to its end and
        // leave a trace in the records or the table.
        e_->dialogs.answerIdentifier(QStringLiteral("C"));
        e_->dialogs.answerIdentifier(QStringLiteral("D"));
        e_->dialogs.answerQuestion(true);
        // The queued call runs when events are next processed. That has to happen while Button1's
        // click is still being handled, so that it meets a running census, which the first check
        // confirms.
        QMetaObject::invokeMethod(
            &w(),
            [&] {
                QVERIFY(w().censusRunning());
                w().actNewEntry->trigger();
                w().actRenameEntry->trigger();
                w().actDeleteEntry->trigger();
            },
            Qt::QueuedConnection);
        w().Button1->click();
        QVERIFY(e_->dialogs.identifierRequests.empty());
        QVERIFY(e_->dialogs.questions.empty());
        QCOMPARE(tableIds(e_->table()), (QStringList{"A", "B"}));
        QVERIFY(!w().unsavedChanges());
    }

    void sortingWaitsForTheCensus()
    {
        e_->open({{"B", "~b~"}, {"A", "~a~"}});
        QMetaObject::invokeMethod(
            &w(), [&] { saveAs(QStringLiteral("during.gxt")); }, Qt::QueuedConnection);
        w().Button1->click();
        // The save made during the census went through unsorted and unasked, since sorting would
        // move entries while the census runs. It does not use up the question: the next save asks.
        QVERIFY(e_->dialogs.questions.empty());
        QCOMPARE(tableIds(e_->table()), (QStringList{"B", "A"}));
        QVERIFY(e_->messageTexts().contains(QStringLiteral("Speichern ok.")));
        e_->dialogs.answerQuestion(true);
        saveAs(QStringLiteral("after.gxt"));
        QCOMPARE(e_->dialogs.questions.size(), std::size_t{1});
        QCOMPARE(tableIds(e_->table()), (QStringList{"A", "B"}));
        // The census leaves its findings in the memo: only the list is compared here.
        QCOMPARE(e_->listedIds(), tableIds(e_->table()));
        QCOMPARE(idsOf(reload(e_->path(QStringLiteral("during.gxt")))), (QStringList{"B", "A"}));
    }

    void unsortedFileIsSortedOnSaveWhenTheUserSaysSo_data()
    {
        QTest::addColumn<bool>("sort");
        QTest::addColumn<QStringList>("saved");
        // C and G are added in the same places in both rows; without sorting, B stays third,
        // behind D.
        QTest::newRow("Ja") << true << QStringList{"B", "C", "D", "F", "G"};
        QTest::newRow("Nein") << false << QStringList{"C", "D", "B", "F", "G"};
    }

    void unsortedFileIsSortedOnSaveWhenTheUserSaysSo()
    {
        QFETCH(bool, sort);
        QFETCH(QStringList, saved);
        e_->open({{"D", "dee"}, {"B", "bee"}, {"F", "eff"}});
        e_->click(2);
        // Each goes where its neighbours put it: C before D, G after F.
        addEntry(QStringLiteral("C"));
        addEntry(QStringLiteral("G"));
        QCOMPARE(tableIds(e_->table()), (QStringList{"C", "D", "B", "F", "G"}));
        // Row 2 holds B, third of five. Sorting puts it first, so the check that B is still shown
        // tells following the entry from following the row.
        e_->click(2);
        e_->dialogs.answerQuestion(sort);
        const QString first = saveAs(QStringLiteral("first.gxt"));
        QCOMPARE(e_->dialogs.questions.size(), std::size_t{1});
        const Question& asked = e_->dialogs.questions[0].question;
        // The expected text comes from the function itself, so this tests that the question is
        // asked, not its wording.
        QCOMPARE(asked.text, SortBeforeSaveQuestion());
        QCOMPARE(asked.yes, QStringLiteral("Ja"));
        QCOMPARE(asked.no, QStringLiteral("Nein"));
        QVERIFY(listIsTable());
        // The editor keeps showing B, wherever it now stands.
        QCOMPARE(selectedId(), QStringLiteral("B"));
        QCOMPARE(w().rtfMain->toPlainText(), QStringLiteral("bee"));
        QCOMPARE(e_->lastMessage().text, QStringLiteral("Speichern ok."));
        // Asked once: the next save just saves.
        saveAs(QStringLiteral("second.gxt"));
        QCOMPARE(e_->dialogs.questions.size(), std::size_t{1});
        QCOMPARE(idsOf(reload(first)), saved);
        // After No the unsorted table is written again as it is; after Yes it is sorted already.
        // Either way both files must be equal.
        QCOMPARE(e_->readFile(QStringLiteral("first.gxt")), e_->readFile(QStringLiteral("second.gxt")));
    }

    void sortedFileIsNotAskedAbout()
    {
        e_->open(Sorted);
        // Adding to a sorted table keeps it sorted, so saving has no reason to ask. That save also
        // comes before the next open, which then has no unsaved change to ask about.
        addEntry(QStringLiteral("C"));
        saveAs(QStringLiteral("out.gxt"));
        QVERIFY(e_->dialogs.questions.empty());
        // Another unsorted file is asked about again.
        e_->open({{"B", ""}, {"A", ""}});
        saveAs(QStringLiteral("out.gxt"));
        QCOMPARE(e_->dialogs.questions.size(), std::size_t{1});
    }

    void savedFileAfterTheStepsIsSortedAndLoadsTheSame()
    {
        e_->open(Sorted);
        // Adding gives A, B, D, E, F, Z. Renaming B to X moves it behind F, for A, D, E, F, X, Z,
        // and deleting A leaves the five expected below.
        addEntry(QStringLiteral("A")); // start
        addEntry(QStringLiteral("E")); // middle
        addEntry(QStringLiteral("Z")); // end
        e_->click(1);                  // B
        renameSelected(QStringLiteral("X"));
        // ü is stored as the byte \xAC. The click on row 0 comes after Apply, so no pending edit
        // raises a further question.
        e_->typeAtEnd(QStringLiteral("ü"));
        w().cmdApply->click();
        e_->click(0); // A
        deleteSelected(true);
        QVERIFY(listIsTable());
        const GxtEntryList expected = {{"D", "dee"}, {"E", ""}, {"F", "eff"}, {"X", "bee\xAC"}, {"Z", ""}};
        QCOMPARE(tableEntries(e_->table()), expected);
        // Asked only to confirm the deletion.
        const QString saved = saveAs(QStringLiteral("steps.gxt"));
        QCOMPARE(e_->dialogs.questions.size(), std::size_t{1});
        QCOMPARE(reload(saved), expected);
    }

    void entriesOfUnitsAboveTheBytesKeepThemWhenMoved()
    {
        const testing::GxtUnitList file = {
            {"KEY", u"key"}, {"RU", u"\u0402a"}, {"ZED", u"z"}, {"AAA", u"\u0100 first"}};
        e_->openBytes(QStringLiteral("wide.gxt"), testing::GxtBytesTextsReversed(file));
        // Row 1 is RU. Its first unit does not fit in a byte, so it can be read but not edited,
        // and that must still hold under the new name A; the new, empty M is editable.
        e_->click(1);
        renameSelected(QStringLiteral("A"));
        QVERIFY(w().rtfMain->isReadOnly());
        addEntry(QStringLiteral("M"));
        QVERIFY(!w().rtfMain->isReadOnly());
        // The order is now A, KEY, M, ZED, AAA, so row 3 is ZED.
        e_->click(3);
        deleteSelected(true);
        // The entry shown now is AAA, which keeps its units, so only the identifiers are compared
        // here.
        QVERIFY(listIsTable());
        e_->dialogs.answerQuestion(true);
        const QString saved = saveAs(QStringLiteral("moved.gxt"));
        QCOMPARE(e_->lastMessage().text, QStringLiteral("Speichern ok."));
        const testing::GxtUnitList expected = {
            {"A", u"\u0402a"}, {"AAA", u"\u0100 first"}, {"KEY", u"key"}, {"M", u""}};
        QCOMPARE(testing::ReadGxtUnits(e_->readFile(QStringLiteral("moved.gxt")).toStdString()), expected);
    }

    void menuAndKeysFollowTheLanguage()
    {
        // The list of actions is fetched once and used across the language switch: the same
        // actions get new texts.
        const QList<QAction*> actions = w().entryMenu->actions();
        // The entry commands, a table file's character map and San Andreas's names among them,
        // then apart from them the overview.
        QCOMPARE(actions.size(), 7);
        QCOMPARE(actions[0], w().actNewEntry);
        QCOMPARE(actions[1], w().actRenameEntry);
        QCOMPARE(actions[2], w().actDeleteEntry);
        QCOMPARE(actions[3], w().actLoadCharMap);
        QCOMPARE(actions[4], w().actLoadKeyNames);
        QVERIFY(actions[5]->isSeparator());
        QCOMPARE(actions[6], w().actOverview);
        QCOMPARE(actions[6]->text(), QStringLiteral("Übersicht…"));
        QCOMPARE(actions[3]->text(), QStringLiteral("Zeichentabelle laden…"));
        QCOMPARE(actions[4]->text(), QStringLiteral("Namen laden…"));
        struct Expected {
            const char* german;
            const char* english;
            QKeySequence key;
        };
        const Expected expected[] = {{"Neuer Eintrag…", "New entry…", QKeySequence(Qt::Key_Insert)},
                                     {"Umbenennen…", "Rename…", QKeySequence(Qt::Key_F2)},
                                     {"Löschen", "Delete", QKeySequence(Qt::Key_Delete)}};
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(actions[i]->text(), QString::fromUtf8(expected[i].german));
            QCOMPARE(actions[i]->shortcut(), expected[i].key);
        }
        w().cmdLang->click();
        for (int i = 0; i < 3; ++i)
            QCOMPARE(actions[i]->text(), QString::fromUtf8(expected[i].english));
        QCOMPARE(actions[3]->text(), QStringLiteral("Load character map…"));
        QCOMPARE(actions[4]->text(), QStringLiteral("Load key names…"));
        QCOMPARE(actions[6]->text(), QStringLiteral("Overview…"));
        e_->open(Sorted);
        addEntry(QStringLiteral("C"));
        QCOMPARE(e_->dialogs.identifierRequests.at(0).caption, QStringLiteral("New entry"));
        QCOMPARE(e_->dialogs.identifierRequests.at(0).cancel, QStringLiteral("Cancel"));
        // C, just added, is the selected entry that the question names. Answering No keeps it.
        deleteSelected(false);
        QCOMPARE(e_->dialogs.questions.at(0).question.text, QStringLiteral("Delete the entry C?"));
        QCOMPARE(e_->dialogs.questions.at(0).question.yes, QStringLiteral("Yes"));
        w().cmdLang->click();
        QCOMPARE(actions[0]->text(), QStringLiteral("Neuer Eintrag…"));
    }

    void keysActOnTheListOnly()
    {
        e_->open(Sorted);
        // Key presses reach a shortcut only in an active window, so the test waits for activation
        // first.
        w().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w()));
        e_->click(0);
        w().lstID->setFocus();
        // The three keys act in turn: with B shown, Insert adds and selects C, F2 renames it to
        // CC, and Delete removes it, after which D is shown.
        e_->dialogs.answerIdentifier(QStringLiteral("C"));
        QTest::keyClick(w().lstID, Qt::Key_Insert);
        QCOMPARE(tableIds(e_->table()), (QStringList{"B", "C", "D", "F"}));
        e_->dialogs.answerIdentifier(QStringLiteral("CC"));
        QTest::keyClick(w().lstID, Qt::Key_F2);
        QCOMPARE(tableIds(e_->table()), (QStringList{"B", "CC", "D", "F"}));
        e_->dialogs.answerQuestion(true);
        QTest::keyClick(w().lstID, Qt::Key_Delete);
        QCOMPARE(tableIds(e_->table()), (QStringList{"B", "D", "F"}));
        QVERIFY(listIsTable());
        // In the editor Delete deletes a character, not the entry.
        w().rtfMain->setFocus();
        w().rtfMain->moveCursor(QTextCursor::Start);
        // The editor shows "dee" with the cursor at its start, so one Delete leaves "ee".
        QTest::keyClick(w().rtfMain, Qt::Key_Delete);
        QCOMPARE(tableIds(e_->table()), (QStringList{"B", "D", "F"}));
        QCOMPARE(e_->dialogs.questions.size(), std::size_t{1});
        QCOMPARE(w().rtfMain->toPlainText(), QStringLiteral("ee"));
    }

    void rightClickOpensTheMenuOnTheEntryShown()
    {
        e_->open(Sorted);
        e_->click(0);
        IdListView& list = *w().lstID;
        // visualRect is in viewport coordinates and the window handle expects window coordinates;
        // mapTo converts between them.
        const QPoint onRow2 =
            list.viewport()->mapTo(&w(), list.visualRect(list.model()->index(2, 0)).center());
        // Through the window, as the platform delivers it: the press raises the menu.
        QTest::mouseClick(w().windowHandle(), Qt::RightButton, {}, onRow2);
        QTRY_VERIFY(w().entryMenu->isVisible());
        // A right click on row 2 leaves row 0 selected, so the menu acts on the entry in the
        // editor, not on the one under the pointer.
        QCOMPARE(list.selectedRow(), 0);
        QCOMPARE(w().rtfMain->toPlainText(), QStringLiteral("bee"));
        w().entryMenu->close();
        // The list still follows the keys.
        list.setFocus();
        // Down goes from row 0 to row 1, which shows that the click on row 2 moved the current
        // item no more than the selection.
        QTest::keyClick(&list, Qt::Key_Down);
        QCOMPARE(w().rtfMain->toPlainText(), QStringLiteral("dee"));
    }

    void contextMenuOffersWhatTheSelectionAllows()
    {
        e_->open(Sorted);
        const QPoint below(10, w().lstID->viewport()->height() - 2);
        // Nothing is selected after opening; renaming and deleting need an entry, adding does not.
        QVERIFY(!w().actRenameEntry->isEnabled());
        QVERIFY(!w().actDeleteEntry->isEnabled());
        QVERIFY(w().actNewEntry->isEnabled());
        e_->click(1);
        QVERIFY(w().actRenameEntry->isEnabled());
        QVERIFY(w().actDeleteEntry->isEnabled());
        // The signal is emitted by hand, so this tests the menu and not the mouse.
        emit w().lstID->customContextMenuRequested(below);
        QVERIFY(w().entryMenu->isVisible());
        w().entryMenu->close();
    }
};

QTEST_MAIN(EntryCommandsTest)
#include "entry_commands_test.moc"
