#include "ui/main_window.h"

#include "lang/entry_table.h"
#include "ui/cp1252.h"
#include "ui/interface_texts.h"
#include "ui/messages.h"
#include "ui/scripted_dialogs.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <string>
#include <utility>
#include <vector>

using namespace lexivane;

namespace {

using Loaded = std::vector<std::pair<std::string, std::string>>;  // ID, text in file bytes

void load(const Loaded& entries)
{
    EntryCount = 0;
    for (const auto& [id, text] : entries)
        Entries[++EntryCount] = {id, text};
}

void unload()
{
    for (std::int32_t k = 0; k <= EntryCount; ++k)
        Entries[k] = {};
    EntryCount = 0;
}

// The census' message for a character (Windows-1252 byte) first met in entry `id`.
QString report(const std::string& character, const QString& id)
{
    return QStringLiteral("neuer befehl:\t") + fromCp1252(character) + QStringLiteral("\rid:\t") + id;
}

} // namespace

class CensusTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> dir_;
    ScriptedDialogs dialogs_;
    std::unique_ptr<TfrmMain> window_;

    QStringList reports() const
    {
        QStringList texts;
        for (const auto& shown : dialogs_.messages)
            texts << shown.message.text;
        return texts;
    }

    QStringList memoLines() const { return window_->memRAW->toPlainText().split(QLatin1Char('\n')); }

    void census() { window_->Button1Click(window_->Button1); }

private slots:
    void init()
    {
        dir_ = std::make_unique<QTemporaryDir>();
        QVERIFY(dir_->isValid());
        // Display ü (252) is stored as byte 172 in the file.
        QFile charMap(dir_->filePath(QStringLiteral("char.txt")));
        QVERIFY(charMap.open(QIODevice::WriteOnly));
        charMap.write("252 172\r\n");
        charMap.close();
        English = false;
        unload();
        dialogs_ = ScriptedDialogs();
        window_ = std::make_unique<TfrmMain>(dialogs_,
                                             QFile::encodeName(charMap.fileName()).toStdString());
        QVERIFY(dialogs_.messages.empty());
    }

    void cleanup()
    {
        window_.reset();
        dir_.reset();
        unload();
    }

    void noEntriesChangeNothing()
    {
        window_->memRAW->setPlainText(QStringLiteral("~h~Hallo"));
        const QString caption = window_->windowTitle();
        QSignalSpy captions(window_.get(), &QWidget::windowTitleChanged);
        window_->Button1->click();  // the hidden button, wired to the census
        QVERIFY(dialogs_.messages.empty());
        QCOMPARE(captions.count(), 0);
        QCOMPARE(window_->windowTitle(), caption);
        QCOMPARE(window_->memRAW->toPlainText(), QStringLiteral("~h~Hallo"));
    }

    void reportsEveryCharacterInsideTagsOnce()
    {
        load({{"INTRO", "~h~Hallo ~x~ ~h~nochmal"}, {"KEY1", "~k~~PED_FIRE~ ~1~ x"}});
        window_->Button1->click();
        QCOMPARE(reports(), (QStringList{report("h", "INTRO"), report("x", "INTRO"),
                                         report("k", "KEY1"), report("_", "KEY1"),
                                         report("1", "KEY1")}));
        QCOMPARE(memoLines(), (QStringList{"h", "x", "k", "_", "1"}));
        const Message& box = dialogs_.messages.front().message;
        QCOMPARE(box.icon, MessageIcon::None);
        QCOMPARE(box.caption, QString::fromUtf8(ApplicationTitle));
        QCOMPARE(window_->windowTitle(), QStringLiteral("100%"));
    }

    void aSecondCensusReportsNothing()
    {
        load({{"A1", "~h~x~1~"}, {"A2", "~y~~x~"}});
        census();
        const std::size_t reported = dialogs_.messages.size();
        QCOMPARE(reported, std::size_t{4});
        census();
        QCOMPARE(dialogs_.messages.size(), reported);
        QCOMPARE(window_->windowTitle(), QStringLiteral("100%"));
    }

    void aReplacedMemoEndsTheList()
    {
        load({{"A1", "~h~x~1~"}, {"A2", "~y~~x~"}});
        census();
        dialogs_.messages.clear();
        // As showing an entry does; its one-character line counts as reported.
        window_->memRAW->setPlainText(QStringLiteral("~h~Hallo\ny"));
        census();
        QCOMPARE(reports(), (QStringList{report("h", "A1"), report("1", "A1"), report("x", "A2")}));
        QCOMPARE(memoLines(), (QStringList{"~h~Hallo", "y", "h", "1", "x"}));
    }

    void everyEntryStartsOutsideATag()
    {
        // ODD ends inside a tag; in NEXT "b" stands outside, and is met inside only in LATER.
        load({{"ODD", "~a"}, {"NEXT", "b~c~"}, {"LATER", "~b~"}});
        census();
        QCOMPARE(reports(), (QStringList{report("a", "ODD"), report("c", "NEXT"),
                                         report("b", "LATER")}));
    }

    void capitalsArePassedOverOtherBytesNot()
    {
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
        QTest::newRow("small first") << QByteArray("\xE9") << QByteArray("\xC9");    // é, É
        QTest::newRow("capital first") << QByteArray("\xC9") << QByteArray("\xE9");
        QTest::newRow("s with caron") << QByteArray("\x9A") << QByteArray("\x8A");   // š, Š
    }

    void aLetterIsReportedOnceInEitherCase()
    {
        QFETCH(QByteArray, first);
        QFETCH(QByteArray, second);
        load({{"ONE", "~" + first.toStdString() + "~"}, {"TWO", "~" + second.toStdString() + "~"}});
        census();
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
        QSignalSpy captions(window_.get(), &QWidget::windowTitleChanged);
        census();
        QStringList shown;
        for (const QList<QVariant>& change : captions)
            shown << change.at(0).toString();
        QCOMPARE(shown, (QStringList{"33%", "66%", "100%"}));
    }

    void percentageIsTruncatedExactly()
    {
        Loaded entries;
        for (int k = 1; k <= 100; ++k)
            entries.push_back({"E" + std::to_string(k), "text"});
        load(entries);
        QSignalSpy captions(window_.get(), &QWidget::windowTitleChanged);
        census();
        QCOMPARE(captions.count(), 100);
        for (int k = 1; k <= 100; ++k)
            QCOMPARE(captions.at(k - 1).at(0).toString(), QString::number(k) + QLatin1Char('%'));
    }

    void pendingEventsRunAfterEveryEntry()
    {
        load({{"A", "~a~"}, {"B", "~b~"}});
        QString captionSeen;
        std::size_t reportsSeen = 0;
        QMetaObject::invokeMethod(
            window_.get(),
            [&] {
                captionSeen = window_->windowTitle();
                reportsSeen = dialogs_.messages.size();
            },
            Qt::QueuedConnection);
        census();
        QCOMPARE(captionSeen, QStringLiteral("50%"));
        QCOMPARE(reportsSeen, std::size_t{1});
    }

    void openAndApplyAreHeldOffWhileTheCensusRuns()
    {
        load({{"A", "~a~"}, {"B", "~b~"}});
        QVERIFY(window_->cmdApply->isEnabled());
        bool runningSeen = false;
        QMetaObject::invokeMethod(
            window_.get(),
            [&] {
                runningSeen = window_->censusRunning();
                window_->cmdOpen->click();
                window_->cmdApply->click();
            },
            Qt::QueuedConnection);
        census();
        QVERIFY(runningSeen);
        QVERIFY(dialogs_.fileDialogs.empty());
        QCOMPARE(dialogs_.messages.size(), std::size_t{2});
        QCOMPARE(EntryCount, 2);
        QVERIFY(window_->cmdApply->isEnabled());  // an Apply that ran would have disabled it

        QVERIFY(!window_->censusRunning());
        window_->cmdOpen->click();
        QCOMPARE(dialogs_.fileDialogs.size(), std::size_t{1});
        window_->cmdApply->click();
        QVERIFY(!window_->cmdApply->isEnabled());
    }
};

QTEST_MAIN(CensusTest)
#include "census_test.moc"
