/*
 * Checks the Windows-1252 conversion in both directions: over all 256 bytes in one string, on
 * known pairs of code and character, and on characters without a code. It needs no window, so it
 * runs without a GUI application.
 */
#include "ui/platform/cp1252.h"

#include <QTest>

using namespace lexivane;

class Cp1252Test : public QObject {
    Q_OBJECT

private slots:
    void everyByteRoundTrips()
    {
        std::string all;
        for (int code = 0; code < 256; ++code)
            all.push_back(static_cast<char>(code));
        const QString text = fromCp1252(all);
        // A failed QCOMPARE leaves the function, so the indexing up to 255 below stays inside the
        // text.
        QCOMPARE(text.size(), 256);
        QCOMPARE(toCp1252(text), all);
        // No two codes may share a character, or the table would not be an inverse.
        for (int a = 0; a < 256; ++a)
            QCOMPARE(text.indexOf(text[a]), a);
    }

    void knownCodes_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("unicode");
        QTest::newRow("ascii") << 0x41 << 0x41;
        QTest::newRow("euro") << 0x80 << 0x20AC;
        QTest::newRow("undefined 0x81") << 0x81 << 0x81;
        QTest::newRow("undefined 0x8D") << 0x8D << 0x8D;
        QTest::newRow("undefined 0x8F") << 0x8F << 0x8F;
        QTest::newRow("undefined 0x90") << 0x90 << 0x90;
        QTest::newRow("undefined 0x9D") << 0x9D << 0x9D;
        QTest::newRow("left double quote") << 0x93 << 0x201C;
        QTest::newRow("trade mark") << 0x99 << 0x2122;
        QTest::newRow("Y diaeresis") << 0x9F << 0x0178;
        QTest::newRow("no-break space") << 0xA0 << 0xA0;
        QTest::newRow("u umlaut") << 0xFC << 0xFC;
        QTest::newRow("sharp s") << 0xDF << 0xDF;
    }

    // A round trip cannot notice two codes swapped alike in both directions; comparing with fixed
    // characters does.
    void knownCodes()
    {
        QFETCH(int, code);
        QFETCH(int, unicode);
        const std::string byte(1, static_cast<char>(code));
        QCOMPARE(fromCp1252(byte), QString(QChar(unicode)));
        QCOMPARE(toCp1252(QString(QChar(unicode))), byte);
    }

    void keepsZeroBytesAndLength()
    {
        // The length is given because the string would otherwise end at the zero byte, after "a".
        const std::string bytes("a\0b", 3);
        QCOMPARE(fromCp1252(bytes).size(), 3);
        QCOMPARE(toCp1252(fromCp1252(bytes)), bytes);
    }

    void characterOutsideTheCodePageBecomesQuestionMark()
    {
        // Both characters are single UTF-16 units, so each gives exactly one '?'.
        QCOMPARE(toCp1252(QStringLiteral("a\u0100b\u4E2D")), std::string("a?b?"));
    }

    void exactConversionRefusesWhatHasNoCode()
    {
        QCOMPARE(toCp1252Exactly(QStringLiteral("?\u20AC\u0081")), std::optional<std::string>("?\x80\x81"));
        // U+0080 is a control character, not the euro sign that byte 0x80 stands for.
        QCOMPARE(toCp1252Exactly(QStringLiteral("a\u0080")), std::nullopt);
        // The character is a pair of surrogates in the QString, and neither half has a code.
        QCOMPARE(toCp1252Exactly(QStringLiteral("a\U0001F600")), std::nullopt);
        // A real question mark is an ordinary byte here, distinct from the '?' that toCp1252 puts
        // for a missing code.
        QCOMPARE(toCp1252Char(QChar(u'?')), std::optional<char>('?'));
        QCOMPARE(toCp1252Char(QChar(0x4E2D)), std::nullopt);
    }
};

QTEST_GUILESS_MAIN(Cp1252Test)
#include "cp1252_test.moc"
