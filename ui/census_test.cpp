/*
 * Exercises the census that Button1 starts. It goes through the entries in table order, reports a
 * character standing between tildes in a message box when it is first met, and adds it to memRAW
 * as a line of its own. Those one-character lines are also its memory of what was reported, so
 * replacing the memo's text makes it report again. The caption shows the percentage done, and
 * waiting events run between entries, during which Open and Apply have no effect. The tests fill
 * the table with load and then read the recorded messages, the memo and the caption.
 */
#include "ui/main_window.h"

#include "lang/entry_table.h"
#include "testing/test_entry_table.h"
#include "testing/ui/test_editor_window.h"
#include "ui/interface_texts.h"
#include "ui/platform/cp1252.h"
#include "ui/platform/messages.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>
#include <string>
#include <utility>
#include <vector>

using namespace lexivane;
using lexivane::testing::EditorWindow;

namespace {

using Loaded = std::vector<std::pair<std::string, std::string>>; // ID, text in file bytes

// The census' message for a character (Windows-1252 byte) first met in entry `id`.
QString report(const std::string& character, const QString& id)
{
    // The character goes through Windows-1252, so byte 0x80 is expected as the euro sign and not
    // as a control character.
    return QStringLiteral("neuer befehl:\t") + fromCp1252(character) + QStringLiteral("\rid:\t") + id;
}

} // namespace

class CensusTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<EditorWindow> e_;

    TfrmMain& w() { return *e_->window; }
    QStringList reports() const { return e_->messageTexts(); }
    QStringList memoLines() const { return e_->memo().split(QLatin1Char('\n')); }

    // Calls the handler directly with the button as sender; tests that click Button1 check the
    // connection as well.
    void census() { w().Button1Click(w().Button1); }

    // The window's table holds `entries`, as after a load.
    void load(const Loaded& entries)
    {
        // The table is filled inside resetAround so that the list over it is reset together with
        // its entries.
        w().lstIDItems().resetAround([&] { lexivane::testing::FillEntryTable(e_->table(), entries); });
    }

private slots:
    void init()
    {
        e_ = std::make_unique<EditorWindow>();
        QVERIFY(e_->dialogs.messages.empty());
    }

    void cleanup() { e_.reset(); }

    void noEntriesChangeNothing()
    {
        w().memRAW->setPlainText(QStringLiteral("~h~Hallo"));
        const QString caption = w().windowTitle();
        QSignalSpy captions(&w(), &QWidget::windowTitleChanged);
        w().Button1->click(); // the hidden button, wired to the census
        QVERIFY(e_->dialogs.messages.empty());
        QCOMPARE(captions.count(), 0);
        QCOMPARE(w().windowTitle(), caption);
        QCOMPARE(w().memRAW->toPlainText(), QStringLiteral("~h~Hallo"));
    }

    void reportsEveryCharacterInsideTagsOnce()
    {
        // In INTRO the second "h" is already known. In KEY1 the capitals of PED_FIRE are passed
        // over and only "_" is left of it, while the blanks and the last "x" stand outside the
        // tags.
        load({{"INTRO", "~h~Hallo ~x~ ~h~nochmal"}, {"KEY1", "~k~~PED_FIRE~ ~1~ x"}});
        w().Button1->click();
        QCOMPARE(reports(), (QStringList{report("h", "INTRO"), report("x", "INTRO"), report("k", "KEY1"),
                                         report("_", "KEY1"), report("1", "KEY1")}));
        QCOMPARE(memoLines(), (QStringList{"h", "x", "k", "_", "1"}));
        const Message& box = e_->dialogs.messages.front().message;
        QCOMPARE(box.icon, MessageIcon::None);
        QCOMPARE(box.caption, QString::fromUtf8(ApplicationTitle));
        QCOMPARE(w().windowTitle(), QStringLiteral("100%"));
    }

    void aSecondCensusReportsNothing()
    {
        load({{"A1", "~h~x~1~"}, {"A2", "~y~~x~"}});
        census();
        const std::size_t reported = e_->dialogs.messages.size();
        // The four are h, 1, y and x. The "x" in A1 stands between two tags, so it is first met in
        // A2.
        QCOMPARE(reported, std::size_t{4});
        census();
        QCOMPARE(e_->dialogs.messages.size(), reported);
        QCOMPARE(w().windowTitle(), QStringLiteral("100%"));
    }

    void aReplacedMemoEndsTheList()
    {
        load({{"A1", "~h~x~1~"}, {"A2", "~y~~x~"}});
        census();
        // Drops the reports of the first run, so that the comparison below sees only those of the
        // second.
        e_->dialogs.messages.clear();
        // As showing an entry does; its one-character line counts as reported.
        w().memRAW->setPlainText(QStringLiteral("~h~Hallo\ny"));
        census();
        // "~h~Hallo" is longer than one character and does not count as a report of "h", whereas
        // the line "y" does. So h, 1 and x are reported anew and added below the text already
        // there.
        QCOMPARE(reports(), (QStringList{report("h", "A1"), report("1", "A1"), report("x", "A2")}));
        QCOMPARE(memoLines(), (QStringList{"~h~Hallo", "y", "h", "1", "x"}));
    }

    void everyEntryStartsOutsideATag()
    {
        // ODD ends inside a tag; in NEXT "b" stands outside, and is met inside only in LATER.
        load({{"ODD", "~a"}, {"NEXT", "b~c~"}, {"LATER", "~b~"}});
        census();
        // Had the open tag of ODD carried over, "b" would be reported for NEXT and "c" would stand
        // outside.
        QCOMPARE(reports(), (QStringList{report("a", "ODD"), report("c", "NEXT"), report("b", "LATER")}));
    }

    void capitalsArePassedOverOtherBytesNot()
    {
        // "@" and "[" are the neighbours of "A" and "Z" in ASCII, so they catch a range of
        // capitals that is one too wide at either end.
        load({{"ALL", "~ABCXYZ@[09 .\x80\xFF~"}});
        census();
        QStringList expected;
        for (const char* c : {"@", "[", "0", "9", " ", ".", "\x80", "\xFF"})
            expected << report(c, "ALL");
        QCOMPARE(reports(), expected);
    }

    void aLetterIsReportedOnceInEitherCase_data()
    {
        QTest::addColumn<QByteArray>("first");
        QTest::addColumn<QByteArray>("second");
        QTest::newRow("small first") << QByteArray("\xE9") << QByteArray("\xC9"); // é, É
        QTest::newRow("capital first") << QByteArray("\xC9") << QByteArray("\xE9");
        // These two bytes are letters only in Windows-1252; in Latin-1 they are control characters
        // without upper or lower case, so matching them depends on the right conversion.
        QTest::newRow("s with caron") << QByteArray("\x9A") << QByteArray("\x8A"); // š, Š
    }

    void aLetterIsReportedOnceInEitherCase()
    {
        QFETCH(QByteArray, first);
        QFETCH(QByteArray, second);
        load({{"ONE", std::string("~").append(first.toStdString()).append("~")},
              {"TWO", std::string("~").append(second.toStdString()).append("~")}});
        census();
        // Only the first spelling met is reported, whichever case it has; the entry TWO adds
        // nothing.
        QCOMPARE(reports(), QStringList{report(first.toStdString(), "ONE")});
    }

    void countsFileCharactersAsStored()
    {
        // Byte 172 shows as ü in the editor; the census names the stored character, ¬.
        load({{"UMLAUT", "~\xAC~"}});
        census();
        QCOMPARE(reports(), QStringList{QStringLiteral("neuer befehl:\t¬\rid:\tUMLAUT")});
    }

    void captionShowsThePercentageDone()
    {
        load({{"A", "a"}, {"B", "b"}, {"C", "c"}});
        QSignalSpy captions(&w(), &QWidget::windowTitleChanged);
        census();
        QStringList shown;
        for (const QList<QVariant>& change : captions)
            shown << change.at(0).toString();
        // One of three entries is 33.3 percent and two are 66.6, both cut and not rounded.
        QCOMPARE(shown, (QStringList{"33%", "66%", "100%"}));
    }

    void percentageIsTruncatedExactly()
    {
        Loaded entries;
        for (int k = 1; k <= 100; ++k)
            entries.push_back({std::string("E").append(std::to_string(k)), "text"});
        load(entries);
        QSignalSpy captions(&w(), &QWidget::windowTitleChanged);
        census();
        // With 100 entries each step has to give exactly k percent. Floating point could miss
        // that: 0.29 * 100 comes out just below 29 and would be cut to 28.
        QCOMPARE(captions.count(), 100);
        for (int k = 1; k <= 100; ++k)
            QCOMPARE(captions.at(k - 1).at(0).toString(), QString::number(k) + QLatin1Char('%'));
    }

    void pendingEventsRunAfterEveryEntry()
    {
        load({{"A", "~a~"}, {"B", "~b~"}});
        QString captionSeen;
        std::size_t reportsSeen = 0;
        // A queued call waits in the event queue until the census lets events run, so it sees the
        // state after the first entry: 1 of 2 done and one report.
        QMetaObject::invokeMethod(
            &w(),
            [&] {
                captionSeen = w().windowTitle();
                reportsSeen = e_->dialogs.messages.size();
            },
            Qt::QueuedConnection);
        census();
        QCOMPARE(captionSeen, QStringLiteral("50%"));
        QCOMPARE(reportsSeen, std::size_t{1});
    }

    void openAndApplyAreHeldOffWhileTheCensusRuns()
    {
        load({{"A", "~a~"}, {"B", "~b~"}});
        // A click on a disabled button does nothing, so without this check the test could pass for
        // the wrong reason.
        QVERIFY(w().cmdApply->isEnabled());
        bool runningSeen = false;
        // Queued so that both clicks arrive in the middle of the census, between entries A and B.
        QMetaObject::invokeMethod(
            &w(),
            [&] {
                runningSeen = w().censusRunning();
                w().cmdOpen->click();
                w().cmdApply->click();
            },
            Qt::QueuedConnection);
        census();
        QVERIFY(runningSeen);
        QVERIFY(e_->dialogs.fileDialogs.empty());
        // Both messages are the census's own reports, for "a" and "b"; the two clicks added none.
        QCOMPARE(e_->dialogs.messages.size(), std::size_t{2});
        QCOMPARE(e_->table().EntryCount, 2);
        QVERIFY(w().cmdApply->isEnabled()); // an Apply that ran would have disabled it

        // The same clicks take effect once the census is over, which shows that the census was
        // what held them off before.
        QVERIFY(!w().censusRunning());
        w().cmdOpen->click();
        QCOMPARE(e_->dialogs.fileDialogs.size(), std::size_t{1});
        w().cmdApply->click();
        QVERIFY(!w().cmdApply->isEnabled());
    }
};

QTEST_MAIN(CensusTest)
#include "census_test.moc"
