/*
 * Checks FindPos against rows of pattern, text and expected position, and CapitalsAToZ on a single
 * string that mixes letters, signs and high bytes.
 */
#include "ui/text_search.h"

#include <QTest>

using namespace lexivane;

class TextSearchTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs findPos once for each row added here; the column names must match those in its
    // QFETCH lines.
    void findPos_data()
    {
        QTest::addColumn<QByteArray>("pattern");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("position");
        QTest::newRow("equal to the text") << QByteArray("abc") << QByteArray("abc") << 1;
        QTest::newRow("ends the text") << QByteArray("cd") << QByteArray("abcd") << 3;
        QTest::newRow("twice: the first") << QByteArray("ab") << QByteArray("xabyab") << 2;
        QTest::newRow("nowhere") << QByteArray("abd") << QByteArray("abcabc") << 0;
        QTest::newRow("longer than the text") << QByteArray("abcd") << QByteArray("abc") << 0;
        QTest::newRow("empty pattern") << QByteArray() << QByteArray("abc") << 1;
        QTest::newRow("empty pattern, empty text") << QByteArray() << QByteArray() << 1;
        QTest::newRow("empty text") << QByteArray("a") << QByteArray() << 0;
        QTest::newRow("no case folding") << QByteArray("A") << QByteArray("a") << 0;
        QTest::newRow("high bytes") << QByteArray("\xFC") << QByteArray("a\xDC\xFC") << 3;
        // From position 1 the third byte fails, a against b; the match begins at 2, inside the
        // part already compared.
        QTest::newRow("overlapping start") << QByteArray("aab") << QByteArray("aaab") << 2;
    }

    void findPos()
    {
        QFETCH(QByteArray, pattern);
        QFETCH(QByteArray, text);
        QFETCH(int, position);
        QCOMPARE(FindPos(pattern.toStdString(), text.toStdString()), position);
    }

    void capitalsOnlyForAToZ()
    {
        // The signs ` and { border a to z, @ and [ border A to Z, so a range one too wide would
        // change them.
        QCOMPARE(CapitalsAToZ("az AZ 09 ~{`@[ \xFC\xE4\xFF"), std::string("AZ AZ 09 ~{`@[ \xFC\xE4\xFF"));
    }
};

QTEST_MAIN(TextSearchTest)
#include "text_search_test.moc"
