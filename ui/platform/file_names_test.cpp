/*
 * Checks that names survive the way through QString byte for byte, whether or not they are UTF-8,
 * and that Qt's local decoding would not do. Rows with a readable name also compare the decoded
 * text.
 */
#include "ui/platform/file_names.h"

#include <QTest>

using namespace lexivane;

class FileNamesTest : public QObject {
    Q_OBJECT

private slots:
    void bytesSurviveAQString_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("name"); // empty: not compared
        QTest::newRow("ASCII") << QByteArray("texts/american.gxt") << QStringLiteral("texts/american.gxt");
        QTest::newRow("UTF-8") << QByteArray("gr\xc3\xbcn \xe2\x82\xac.gxt") << QStringLiteral("grün €.gxt");
        QTest::newRow("beyond 16 bits") << QByteArray("\xf0\x9f\x98\x80.gxt") << QStringLiteral("😀.gxt");
        QTest::newRow("Latin-1 byte") << QByteArray("inv\xff.gxt") << QString();
        // The lead byte must not swallow the dot after it.
        QTest::newRow("a lead byte alone") << QByteArray("a\xc3.gxt") << QString();
        QTest::newRow("a lead byte last") << QByteArray("a\xc3") << QString();
        // Decoded as '/', these two bytes would come back as one.
        QTest::newRow("overlong") << QByteArray("\xc0\xaf") << QString();
        QTest::newRow("an encoded surrogate") << QByteArray("\xed\xa0\x80") << QString();
        QTest::newRow("beyond U+10FFFF") << QByteArray("\xf4\x90\x80\x80") << QString();
        QTest::newRow("control characters") << QByteArray("a\x01\x1b\x7f") << QStringLiteral("a\x01\x1b\x7f");
    }

    void bytesSurviveAQString()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, name);
        const QString decoded = fileNameFromBytes(bytes.toStdString());
        if (!name.isEmpty())
            QCOMPARE(decoded, name);
        // native() gives the path's bytes as stored, without another conversion.
        QCOMPARE(QByteArray::fromStdString(filePathOf(decoded).native()), bytes);
    }

    void aNameNotUtf8IsNotAnotherName()
    {
        // What the local 8-bit decoding makes of it names another file.
        const QString decoded = fileNameFromBytes("inv\xff.gxt");
        QVERIFY(decoded != QString::fromLocal8Bit("inv\xff.gxt"));
        // The lost byte comes back as the three UTF-8 bytes of U+FFFD.
        QCOMPARE(filePathOf(QString::fromLocal8Bit("inv\xff.gxt")).native(),
                 std::string("inv\xef\xbf\xbd.gxt"));
        QCOMPARE(decoded.size(), 8);
    }
};

QTEST_MAIN(FileNamesTest)
#include "file_names_test.moc"
