/*
 * Tests the wording of message boxes without opening any: ScriptedDialogs takes the place of the
 * desktop and records each box, whose icon, caption and text are then compared. A slot ending in
 * _data fills the table from which the slot of the same name runs once per row. Tests of errors
 * throw inside runGuarded, so catching and wording are checked together. The interface language is
 * a global, so a test that sets it has to put it back.
 */
#include "lang/runtime_error.h"
#include "testing/ui/scripted_dialogs.h"
#include "ui/platform/busy_cursor.h"
#include "ui/platform/interface_language.h"
#include "ui/platform/messages.h"

#include <QFile>
#include <QTest>

#include <cerrno>

#include <stdexcept>

using namespace lexivane;

class MessagesTest : public QObject {
    Q_OBJECT

private slots:
    void exceptionTextGetsFullStop_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shown");
        QTest::newRow("letter") << QStringLiteral("Datei nicht gefunden")
                                << QStringLiteral("Datei nicht gefunden.");
        QTest::newRow("digit") << QStringLiteral("E/A-Fehler 5") << QStringLiteral("E/A-Fehler 5.");
        // '/' is 47, the code right after '.' (46); with the next but one row after it, '-' at 45,
        // it pins the comparison from both sides.
        QTest::newRow("slash sorts after") << QStringLiteral("a/") << QStringLiteral("a/.");
        QTest::newRow("umlaut") << QStringLiteral("Größe") << QStringLiteral("Größe.");
        QTest::newRow("full stop") << QStringLiteral("Ende.") << QStringLiteral("Ende.");
        QTest::newRow("exclamation sorts before") << QStringLiteral("Halt!") << QStringLiteral("Halt!");
        QTest::newRow("hyphen sorts before") << QStringLiteral("a-") << QStringLiteral("a-");
        // Guards the test for emptiness that comes before the last character is read.
        QTest::newRow("empty") << QString() << QString();
    }

    void exceptionTextGetsFullStop()
    {
        QFETCH(QString, message);
        QFETCH(QString, shown);
        QCOMPARE(exceptionBoxText(message), shown);
    }

    void captionsAreTheSameWordsInBothLanguages_data()
    {
        QTest::addColumn<int>("icon");
        QTest::addColumn<QString>("caption");
        QTest::newRow("information") << int(MessageIcon::Information) << QStringLiteral("Information");
        QTest::newRow("warning") << int(MessageIcon::Warning) << QStringLiteral("Warnung");
        QTest::newRow("error") << int(MessageIcon::Error) << QStringLiteral("Fehler");
    }

    void captionsAreTheSameWordsInBothLanguages()
    {
        QFETCH(int, icon);
        QFETCH(QString, caption);
        ScriptedDialogs dialogs;
        showMessageDialog(dialogs, nullptr, MessageIcon(icon), QStringLiteral("x"));
        // QCOMPARE leaves the test on a mismatch, so messages[0] is not read from an empty list.
        QCOMPARE(dialogs.messages.size(), 1u);
        QCOMPARE(int(dialogs.messages[0].message.icon), icon);
        QCOMPARE(dialogs.messages[0].message.caption, caption);
        QCOMPARE(dialogs.messages[0].message.text, QStringLiteral("x"));
    }

    void plainBoxHasNoIconAndTheApplicationTitle()
    {
        ScriptedDialogs dialogs;
        showPlainMessage(dialogs, nullptr, QStringLiteral("Ungültige Sprachdatei!\r\rTKEY nicht gefunden!"));
        QCOMPARE(dialogs.messages.size(), 1u);
        const Message& shown = dialogs.messages[0].message;
        QCOMPARE(shown.icon, MessageIcon::None);
        QCOMPARE(shown.caption, QStringLiteral("Lexivane v0.6"));
        // The carriage returns arrive unchanged; turning them into line breaks is left to the
        // dialogs that show the text.
        QCOMPARE(shown.text, QStringLiteral("Ungültige Sprachdatei!\r\rTKEY nicht gefunden!"));
    }

    void guardShowsTheErrorAndCarriesOn()
    {
        ScriptedDialogs dialogs;
        bool after = false;
        // Three handlers in turn: a standard exception, an int that only the catch-all branch
        // takes, and one that ends normally. The last must still run and adds no box, which leaves
        // two.
        runGuarded(dialogs, nullptr, [] { throw std::runtime_error("Datei nicht gefunden"); });
        runGuarded(dialogs, nullptr, [] { throw 42; });
        runGuarded(dialogs, nullptr, [&] { after = true; });
        QVERIFY(after);
        QCOMPARE(dialogs.messages.size(), 2u);
        const Message& first = dialogs.messages[0].message;
        QCOMPARE(first.icon, MessageIcon::Error);
        QCOMPARE(first.caption, QStringLiteral("Lexivane v0.6"));
        QCOMPARE(first.text, QStringLiteral("Datei nicht gefunden."));
        QCOMPARE(dialogs.messages[1].message.icon, MessageIcon::Error);
        // For the int only a text that is not empty is asked for, so the wording of the fallback
        // may change.
        QVERIFY(!dialogs.messages[1].message.text.isEmpty());
    }

    void guardReadsUtf8Messages()
    {
        ScriptedDialogs dialogs;
        // Read as Latin-1, the two UTF-8 bytes of 'ü' would show as two characters and the
        // comparison would fail.
        runGuarded(dialogs, nullptr, [] { throw std::runtime_error("'x' ist kein gültiger Integerwert"); });
        QCOMPARE(dialogs.messages.at(0).message.text, QStringLiteral("'x' ist kein gültiger Integerwert."));
    }

    void guardNamesTheFileAndThePlainReasonInTheInterfaceLanguage_data()
    {
        QTest::addColumn<int>("err");      // 0: the run time's own error, no errno
        QTest::addColumn<QString>("path"); // empty: not known
        QTest::addColumn<bool>("english");
        QTest::addColumn<QString>("shown");
        QTest::newRow("no file") << 0 << QString() << false
                                 << QStringLiteral("Versuch hinter dem Dateiende zu lesen.");
        // No reason follows the path here, and the message stays German although the language is
        // English.
        QTest::newRow("file, message says it all")
            << 0 << QStringLiteral("/tmp/cut.gxt") << true
            << QStringLiteral("Versuch hinter dem Dateiende zu lesen.\r\r/tmp/cut.gxt");
        // This row and the next differ only in the language: "E/A-Fehler 112." is the same in
        // both, and just the reason after the path changes.
        QTest::newRow("disk full, German")
            << int(ENOSPC) << QStringLiteral("/media/stick/german.gxt") << false
            << QStringLiteral("E/A-Fehler 112.\r\r/media/stick/german.gxt: Datenträger voll");
        QTest::newRow("disk full, English")
            << int(ENOSPC) << QStringLiteral("/media/stick/german.gxt") << true
            << QStringLiteral("E/A-Fehler 112.\r\r/media/stick/german.gxt: disk full");
        // Umlauts in the path show whether it survives the encoding on the way into the error and
        // the decoding on the way out.
        QTest::newRow("folder, umlaut in the name")
            << int(EISDIR) << QStringLiteral("/home/jörg/Übersetzung") << false
            << QStringLiteral("Dateizugriff verweigert.\r\r/home/jörg/Übersetzung: ist ein Ordner");
    }

    void guardNamesTheFileAndThePlainReasonInTheInterfaceLanguage()
    {
        QFETCH(int, err);
        QFETCH(QString, path);
        QFETCH(bool, english);
        QFETCH(QString, shown);
        // An err of 0 picks the error for reading past the end; any other value goes through the
        // errno conversion, as ENOSPC does to give the text with 112.
        InOutError error = err == 0 ? MakeInOutError(ReadPastEndCode) : InOutErrorFromErrno(err);
        if (!path.isEmpty())
            error.at(QFile::encodeName(path).toStdString());
        // Set before runGuarded, since the text is built while the error is caught.
        English = english;
        ScriptedDialogs dialogs;
        runGuarded(dialogs, nullptr, [&error] { throw error; });
        // Put back before the first comparison: a failed QCOMPARE returns at once and would leave
        // English on for the tests that follow.
        English = false;
        QCOMPARE(dialogs.messages.size(), 1u);
        QCOMPARE(dialogs.messages[0].message.icon, MessageIcon::Error);
        QCOMPARE(dialogs.messages[0].message.caption, QStringLiteral("Lexivane v0.6"));
        QCOMPARE(dialogs.messages[0].message.text, shown);
    }

    void busyCursorIsOffBeforeTheExceptionBox()
    {
        ScriptedDialogs dialogs;
        // Leaving the handler by the exception destroys busy before the catch block runs, so the
        // wait cursor is gone by the time the box is shown. A box shown from inside the handler
        // would still have it.
        runGuarded(dialogs, nullptr, [] {
            BusyCursor busy;
            // Proves that the cursor was on, without which the test would say nothing. A failure
            // here leaves only the lambda; no box is shown then, and the count below fails too.
            QVERIFY(QApplication::overrideCursor() != nullptr);
            throw std::runtime_error("Fehler");
        });
        QCOMPARE(QApplication::overrideCursor(), nullptr);
        QCOMPARE(dialogs.messages.size(), 1u);
        QVERIFY(!dialogs.messages[0].busyCursor);
    }
};

// Supplies main() with the application object that the cursor functions need. The class is
// declared in a .cpp file, so its moc output has to be included after it.
QTEST_MAIN(MessagesTest)
#include "messages_test.moc"
