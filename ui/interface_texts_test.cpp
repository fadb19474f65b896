#include "ui/interface_texts.h"

#include <QTest>

using namespace lexivane;

class InterfaceTextsTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { English = false; }

    void textsByLanguage_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("german");
        QTest::addColumn<QString>("english");
        QTest::newRow("0") << 0 << QString() << QString();
        QTest::newRow("-1") << -1 << QString() << QString();
        QTest::newRow("16") << 16 << QString() << QString();
        QTest::newRow("1") << 1 << QStringLiteral("Übernehmen") << QStringLiteral("Apply");
        QTest::newRow("2") << 2 << QStringLiteral("Zurücksetzen") << QStringLiteral("Revert");
        QTest::newRow("3") << 3 << QStringLiteral("Öffnen") << QStringLiteral("Open");
        QTest::newRow("4") << 4 << QStringLiteral("Speichern") << QStringLiteral("Save");
        QTest::newRow("5 keeps its spaces")
            << 5 << QStringLiteral(" Suche in Texten ") << QStringLiteral(" Text search ");
        QTest::newRow("6") << 6 << QStringLiteral("Suche starten") << QStringLiteral("Go search");
        QTest::newRow("7") << 7 << QStringLiteral("Klick mich!") << QStringLiteral("Click me!");
        QTest::newRow("9") << 9 << QStringLiteral("Schließen") << QStringLiteral("Close");
        QTest::newRow("10 offers the other language")
            << 10 << QStringLiteral("Switch to english")
            << QStringLiteral("Sprache auf deutsch umstellen");
        QTest::newRow("11") << 11 << QStringLiteral("GTA3 Sprachdatei (*.gxt)|*.gxt")
                            << QStringLiteral("GTA3 text file (*.gxt)|*.gxt");
        QTest::newRow("13 leaves %d to the caller")
            << 13 << QStringLiteral("%d Texteinträge gefunden.") << QStringLiteral("Found %d entries.");
    }

    void textsByLanguage()
    {
        QFETCH(int, id);
        QFETCH(QString, german);
        QFETCH(QString, english);
        QCOMPARE(LangText(id), german);
        English = true;
        QCOMPARE(LangText(id), english);
        English = false;
        QCOMPARE(LangText(id), german);
    }

    void messageTextsBreakWithCarriageReturns()
    {
        QVERIFY(LangText(12).startsWith(QStringLiteral("Der Suchbegriff konnte nicht gefunden werden.\r\rHinweis:")));
        QVERIFY(LangText(12).endsWith(QStringLiteral("abwärts")));
        QVERIFY(LangText(14).contains(QStringLiteral("wird.\r\rGültige Keys")));
        English = true;
        QVERIFY(LangText(12).endsWith(QStringLiteral("current cursor position.")));
        QVERIFY(LangText(14).contains(QStringLiteral("displayed!\r\rAccepted keys")));
        QVERIFY(LangText(15).startsWith(QStringLiteral("This text contains variables (italic).")));
    }

    void everyIdHasTwoDistinctTexts()
    {
        for (int id = 1; id <= 15; ++id) {
            const QString german = LangText(id);
            English = true;
            const QString english = LangText(id);
            English = false;
            QVERIFY2(!german.isEmpty() && !english.isEmpty() && german != english,
                     qPrintable(QString::number(id)));
        }
    }

    void wideCharacterTextsFollowTheLanguage()
    {
        QCOMPARE(WideCharsWarningFormat(),
                 QStringLiteral("%d Zeichen dieser Datei passen nicht in 8 Bit. Die Einträge mit solchen "
                                "Zeichen bleiben beim Speichern unverändert und werden nur zum Lesen gezeigt."));
        QCOMPARE(KeptEntryWarning(),
                 QStringLiteral("Dieser Text enthält 16-Bit-Zeichen; er bleibt beim Speichern unverändert "
                                "und ist hier nicht bearbeitbar."));
        English = true;
        QCOMPARE(WideCharsWarningFormat(),
                 QStringLiteral("%d characters of this file do not fit in 8 bits. The entries that hold "
                                "them are saved unchanged and shown read-only."));
        QCOMPARE(KeptEntryWarning(),
                 QStringLiteral("This text holds 16-bit characters; it is saved unchanged and cannot be "
                                "edited here."));
    }
};

QTEST_GUILESS_MAIN(InterfaceTextsTest)
#include "interface_texts_test.moc"
