/*
 * Drives the main window to check the two ways to reach an entry by typing: txtQuick, which picks
 * the first ID that begins with the typed text, and txtSearch, which looks inside the texts below
 * the selected entry. init gives each test, and each row of its data, a fresh window, so no
 * selection or message carries over. A test then fills the table, enters text and compares the
 * selected row, the memo and the recorded messages.
 */
#include "ui/main_window.h"

#include "lang/entry_table.h"
#include "testing/ui/test_editor_window.h"
#include "ui/interface_texts.h"

#include <QTest>

using namespace lexivane;
using lexivane::testing::EditorWindow;

namespace {

const QString GermanNotFound = QStringLiteral(
    "Der Suchbegriff konnte nicht gefunden werden.\r\rHinweis: Die Suche startet immer von der "
    "Cursorposition abwärts");
const QString EnglishNotFound =
    QStringLiteral("Could not find the specified text.\r\rRemember: Search starts downwards from the current "
                   "cursor position.");

} // namespace

class LookupSearchTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<EditorWindow> e_;
    TfrmMain& w() { return *e_->window; }

    void runSearch(const QString& text)
    {
        w().txtSearch->setText(text);
        w().cmdGoSearch->click();
    }

private slots:
    void init() { e_ = std::make_unique<EditorWindow>(); }
    void cleanup() { e_.reset(); }

    void returnInTheSearchBoxSearches_data()
    {
        QTest::addColumn<int>("key");
        // Qt gives the two keys different codes, and either one must start the search.
        QTest::newRow("Return") << int(Qt::Key_Return);
        QTest::newRow("Enter of the number pad") << int(Qt::Key_Enter);
    }

    // "PEA" occurs only in "pear", row 1. The second press starts at row 2, finds nothing in
    // "plum" and brings the message.
    void returnInTheSearchBoxSearches()
    {
        QFETCH(int, key);
        e_->open({{"ONE", "apple"}, {"TWO", "pear"}, {"THREE", "plum"}});
        QTest::keyClicks(w().txtSearch, QStringLiteral("PEA"));
        QTest::keyClick(w().txtSearch, Qt::Key(key));
        QCOMPARE(w().lstID->selectedRow(), 1);
        QCOMPARE(e_->memo(), QStringLiteral("pear"));
        QTest::keyClick(w().txtSearch, Qt::Key(key));
        QCOMPARE(e_->lastMessage().text, LangText(12));
    }

    // IDs in table order: "AB2", "AB", "ABC", "Ab", "Z".
    void lookUp_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("row");
        // "AB2" in row 0 begins with "AB", so the exact "AB" in row 1 is not reached.
        QTest::newRow("first match wins over an exact one") << "AB" << 0;
        QTest::newRow("exact") << "ABC" << 2;
        QTest::newRow("a whole ID") << "Z" << 4;
        QTest::newRow("longer than every ID it begins") << "ABCD" << -1;
        QTest::newRow("no ID begins so") << "Q" << -1;
        QTest::newRow("outside Windows-1252") << "Ω" << -1;
    }

    void lookUp()
    {
        QFETCH(QString, typed);
        QFETCH(int, row);
        e_->open({{"AB2", "t0"}, {"AB", "t1"}, {"ABC", "t2"}, {"Ab", "t3"}, {"Z", "t4"}});
        w().txtQuick->setText(typed);
        QCOMPARE(w().lstID->selectedRow(), row);
        QCOMPARE(e_->memo(), row < 0 ? QString() : QStringLiteral("t%1").arg(row));
        if (row >= 0)
            QVERIFY(!w().cmdApply->isEnabled());
        QCOMPARE(w().txtQuick->text(), typed); // the look-up leaves the box alone
    }

    // The box turns letters into capitals, while IDs compare by case. "A" begins "Ab", so row 1 is
    // picked; "AB" begins no ID, so that pick stays.
    void smallLetterIdsAreReachedUpToTheirFirstSmallLetter()
    {
        e_->open({{"X", "x"}, {"Ab", "small"}});
        QTest::keyClicks(w().txtQuick, QStringLiteral("a"));
        QCOMPARE(w().lstID->selectedRow(), 1);
        QTest::keyClicks(w().txtQuick, QStringLiteral("b"));
        QCOMPARE(w().txtQuick->text(), QStringLiteral("AB"));
        QCOMPARE(w().lstID->selectedRow(), 1);
        QCOMPARE(e_->memo(), QStringLiteral("small"));
    }

    // The click put "CD" in the box, so the typed x makes "CDX", which begins no ID.
    void noMatchLeavesTheShownEntry()
    {
        e_->open({{"AB", "first"}, {"CD", "second"}});
        e_->click(1);
        QTest::keyClicks(w().txtQuick, QStringLiteral("x"));
        QCOMPARE(w().txtQuick->text(), QStringLiteral("CDX"));
        QCOMPARE(w().lstID->selectedRow(), 1);
        QCOMPARE(e_->memo(), QStringLiteral("second"));
    }

    // Every ID begins with the empty text, so the first row wins. The click matters: it fills the
    // box, and clearing an empty one would raise no textChanged.
    void emptyBoxShowsTheFirstEntry()
    {
        e_->open({{"AB", "first"}, {"CD", "second"}});
        e_->click(1);
        w().txtQuick->clear();
        QCOMPARE(w().lstID->selectedRow(), 0);
        QCOMPARE(e_->memo(), QStringLiteral("first"));
    }

    void lookUpWithNoEntriesDoesNothing()
    {
        QTest::keyClicks(w().txtQuick, QStringLiteral("a"));
        w().txtQuick->clear();
        QCOMPARE(w().lstID->selectedRow(), -1);
        QVERIFY(e_->memo().isEmpty());
        QVERIFY(e_->dialogs.messages.empty());
    }

    void searchStartsBelowTheSelectionWithoutWrapping()
    {
        e_->open({{"A", "foo"}, {"B", "bar"}, {"C", "foo"}});
        runSearch(QStringLiteral("foo"));
        QCOMPARE(w().lstID->selectedRow(), 0); // nothing selected: from the first item
        // From row 0 the next search starts at row 1, passes "bar" and hits row 2.
        runSearch(QStringLiteral("foo"));
        QCOMPARE(w().lstID->selectedRow(), 2);
        QCOMPARE(w().txtQuick->text(), QStringLiteral("C"));
        QVERIFY(e_->dialogs.messages.empty());
        runSearch(QStringLiteral("foo")); // the hit on the last item is the end
        QCOMPARE(w().lstID->selectedRow(), 2);
        QCOMPARE(e_->messageTexts(), QStringList{GermanNotFound});
        QCOMPARE(e_->dialogs.messages[0].message.icon, MessageIcon::Information);
        QCOMPARE(e_->dialogs.messages[0].message.caption, QStringLiteral("Information"));
    }

    // The only match is in the selected row 0; the search covers row 1 and ends there without
    // coming back.
    void theSelectedEntryItselfIsNotSearched()
    {
        e_->open({{"A", "only here"}, {"B", "x"}});
        e_->click(0);
        runSearch(QStringLiteral("only"));
        QCOMPARE(w().lstID->selectedRow(), 0);
        QCOMPARE(e_->messageTexts(), QStringList{GermanNotFound});
    }

    void search_data()
    {
        QTest::addColumn<QByteArray>("text"); // file characters
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("found");
        QTest::newRow("small finds capitals") << QByteArray("HALLO") << "hallo" << true;
        QTest::newRow("capitals find small") << QByteArray("hallo") << "HALLO" << true;
        // Case is folded for the letters of "hallo" but not for umlauts, as this row and the next
        // show.
        QTest::newRow("small u umlaut is not a capital one") << QByteArray("\xDC") << "ü" << false;
        QTest::newRow("capital U umlaut is not a small one") << QByteArray("\xAC") << "Ü" << false;
        QTest::newRow("in display characters") << QByteArray("gr\xAC") << "GRü" << true;
        // AC is the code of ¬ in Windows-1252, but the entry is compared as shown, with ü in that
        // place.
        QTest::newRow("the search text is not mapped") << QByteArray("\xAC") << "¬" << false;
        // The match runs from the r inside the tag over its closing ~ to the R of "Rot".
        QTest::newRow("inside and across tags") << QByteArray("~r~Rot") << "R~R" << true;
        QTest::newRow("blanks count") << QByteArray("ab") << "a " << false;
        QTest::newRow("outside Windows-1252") << QByteArray("x") << "Ω" << false;
    }

    void search()
    {
        QFETCH(QByteArray, text);
        QFETCH(QString, typed);
        QFETCH(bool, found);
        e_->open({{"A", "-"}, {"B", text.toStdString()}});
        // With row 0 selected the search starts at row 1, the entry under test; a miss leaves row
        // 0 selected.
        e_->click(0);
        runSearch(typed);
        QCOMPARE(w().lstID->selectedRow(), found ? 1 : 0);
        QCOMPARE(e_->messageTexts(), found ? QStringList{} : QStringList{GermanNotFound});
    }

    // The empty text is part of every text, so each search moves on by one row.
    void emptySearchTextHitsTheNextItem()
    {
        e_->open({{"A", "a"}, {"B", "b"}, {"C", "c"}});
        runSearch(QString());
        QCOMPARE(w().lstID->selectedRow(), 0);
        runSearch(QString());
        QCOMPARE(w().lstID->selectedRow(), 1);
        QVERIFY(e_->dialogs.messages.empty());
    }

    void searchWithNoEntriesIsNotFound()
    {
        runSearch(QStringLiteral("x"));
        QCOMPARE(e_->messageTexts(), QStringList{GermanNotFound});
    }

    void notFoundInEnglish()
    {
        w().cmdLang->click();
        e_->open({{"A", "a"}});
        runSearch(QStringLiteral("zzz"));
        QCOMPARE(e_->messageTexts(), QStringList{EnglishNotFound});
        QCOMPARE(e_->dialogs.messages[0].message.caption, QStringLiteral("Information"));
    }

    // The text is hit in row 1, but its ID "AB" also begins "ABC" in row 0, and the first match of
    // the look-up decides what is shown.
    void aHitWhoseIdAnEarlierIdBeginsWithShowsTheEarlier()
    {
        e_->open({{"ABC", "one"}, {"AB", "two"}});
        runSearch(QStringLiteral("two"));
        QCOMPARE(w().lstID->selectedRow(), 0);
        QCOMPARE(e_->memo(), QStringLiteral("one"));
    }

    void f3SearchesFromTheCurrentItem()
    {
        e_->open({{"A", "foo"}, {"B", "bar"}, {"C", "foo"}});
        e_->click(0);
        w().txtSearch->setText(QStringLiteral("FOO"));
        w().activateWindow();
        // Shortcuts reach only the active window, so the key press must wait for activation.
        QVERIFY(QTest::qWaitForWindowActive(&w()));
        w().rtfMain->setFocus();
        QTest::keyClick(w().rtfMain, Qt::Key_F3);
        QCOMPARE(w().lstID->selectedRow(), 2);
        QTest::keyClick(w().rtfMain, Qt::Key_F3);
        QCOMPARE(e_->messageTexts(), QStringList{GermanNotFound});
    }
};

// Supplies main with a QApplication, which widgets need. The moc file is included below because
// the Q_OBJECT class is declared in this source file.
QTEST_MAIN(LookupSearchTest)
#include "lookup_search_test.moc"
