/*
 * Compares the error texts word for word in German and English. Errors are made either by the run
 * time error helpers or by filling a FileError by hand, then worded by the functions under test.
 * The interface language is the global `English`, which the tests switch halfway and cleanup()
 * sets back, so no test depends on the one before.
 */
#include "ui/platform/file_error_texts.h"

#include "lang/runtime_error.h"
#include "ui/platform/interface_language.h"
#include "ui/platform/messages.h"

#include <QTest>

#include <cerrno>

using namespace lexivane;

namespace {

// Fills the fields RefusalText may draw on; which of them show up in the text depends on the kind.
FileError Refusal(FileErrorKind kind, std::uint64_t size, std::uint64_t limit, std::string block = {})
{
    FileError refusal;
    refusal.kind = kind;
    refusal.size = size;
    refusal.limit = limit;
    refusal.block = std::move(block);
    return refusal;
}

} // namespace

class FileErrorTextsTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this after every test function and every data row, even a failed one, so each
    // starts in German.
    void cleanup() { English = false; }

    void boxTextInBothLanguages_data()
    {
        // The column holds the system's errno, while the number in the expected text is the run
        // time's code: EEXIST is shown as 80.
        QTest::addColumn<int>("err");
        QTest::addColumn<QString>("german");
        QTest::addColumn<QString>("english");
        QTest::newRow("created meanwhile")
            << int(EEXIST)
            << QStringLiteral(
                   "E/A-Fehler 80.\r\r/t/new.gxt: ein anderes Programm hat sie inzwischen angelegt, bitte "
                   "noch einmal versuchen")
            << QStringLiteral(
                   "E/A-Fehler 80.\r\r/t/new.gxt: another program created it meanwhile, try again");
        // No reason is expected here, so the box ends with the path in both languages.
        QTest::newRow("not found says it all")
            << int(ENOENT) << QStringLiteral("Datei nicht gefunden.\r\r/t/new.gxt")
            << QStringLiteral("Datei nicht gefunden.\r\r/t/new.gxt");
        QTest::newRow("read-only disk")
            << int(EROFS)
            << QStringLiteral("Dateizugriff verweigert.\r\r/t/new.gxt: Datenträger schreibgeschützt")
            << QStringLiteral("Dateizugriff verweigert.\r\r/t/new.gxt: read-only file system");
        // Its number is that of reading past the end: the words must not be borrowed.
        QTest::newRow("an errno without a code of its own")
            << int(ENETDOWN) << QStringLiteral("E/A-Fehler 100.\r\r/t/new.gxt: Network is down")
            << QStringLiteral("E/A-Fehler 100.\r\r/t/new.gxt: Network is down");
    }

    void boxTextInBothLanguages()
    {
        QFETCH(int, err);
        QFETCH(QString, german);
        QFETCH(QString, english);
        const InOutError error = InOutErrorFromErrno(err).at("/t/new.gxt");
        QCOMPARE(exceptionBoxText(error), german);
        // The error object made above is worded again: the language counts when the text is built,
        // not when the error arises.
        English = true;
        QCOMPARE(exceptionBoxText(error), english);
    }

    void cannotBeReplacedIsNotAMissingFile()
    {
        // The message before the path still comes from EACCES, while the reason after it comes
        // from CannotReplace. ENOENT, the cause handed along, must not turn the text into "Datei
        // nicht gefunden".
        InOutError error = InOutErrorFromErrno(EACCES).because(FileErrorKind::CannotReplace, ENOENT);
        error.at("/proc/version");
        QCOMPARE(FileErrorBoxText(error.error()),
                 QStringLiteral("Dateizugriff verweigert.\r\r/proc/version: lässt sich nicht ersetzen"));
        English = true;
        QCOMPARE(FileErrorBoxText(error.error()),
                 QStringLiteral("Dateizugriff verweigert.\r\r/proc/version: cannot be replaced"));
    }

    void tooLargeNamesTheSizeAndTheLimit()
    {
        // The limit shown is the one the error carries. The message ends in ')', so no full stop
        // follows it, and no reason follows the path.
        const InOutError error = TooLargeError(70000000, 1234).at("big.txt");
        QCOMPARE(FileErrorBoxText(error.error()),
                 QStringLiteral("Datei zu groß: 70000000 Bytes (höchstens 1234)\r\rbig.txt"));
    }

    void refusalsAsTheLoadHasAlwaysShownThem_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("shown");
        QTest::newRow("TKEY") << int(FileErrorKind::NotALanguageFile)
                              << QStringLiteral("Ungültige Sprachdatei!\r\rTKEY nicht gefunden!");
        QTest::newRow("too many")
            << int(FileErrorKind::TooManyEntries)
            << QStringLiteral("Ungültige Sprachdatei!\r\rZu viele Einträge: 20000 (höchstens 16384)!");
        QTest::newRow("too large")
            << int(FileErrorKind::TooLarge)
            << QStringLiteral("Ungültige Sprachdatei!\r\rDatei zu groß: 20000 Bytes (höchstens 16384)!");
    }

    void refusalsAsTheLoadHasAlwaysShownThem()
    {
        QFETCH(int, kind);
        QFETCH(QString, shown);
        // One refusal with every field filled serves all rows, so a text that drew on the wrong
        // field would show: "TKEY" belongs only in the first row, 20000 and 16384 only in the
        // other two.
        const FileError refusal = Refusal(static_cast<FileErrorKind>(kind), 20000, 16384, "TKEY");
        QCOMPARE(RefusalText(refusal), shown);
        // These refusals stay German whatever the interface language, hence the same expected text
        // again.
        English = true;
        QCOMPARE(RefusalText(refusal), shown);
    }

    void aFileOfAnUnreadGameNamesItAndTheCommandLineTool_data()
    {
        QTest::addColumn<bool>("english");
        QTest::addColumn<QString>("shown");
        QTest::newRow("German") << false
                                << QStringLiteral(
                                       "Eine Sprachdatei von San Andreas: Dieses Fenster bearbeitet sie "
                                       "nicht; lexivane-gxt liest, prüft und schreibt sie.");
        QTest::newRow("English") << true
                                 << QStringLiteral(
                                        "A language file of San Andreas: this window does not edit it; "
                                        "lexivane-gxt reads, checks and writes it.");
    }

    void aFileOfAnUnreadGameNamesItAndTheCommandLineTool()
    {
        QFETCH(bool, english);
        QFETCH(QString, shown);
        // Only the kind and the game are set, as this text uses nothing else of the refusal.
        FileError refusal;
        refusal.kind = FileErrorKind::UnreadGame;
        refusal.game = Game::SA;
        English = english;
        QCOMPARE(RefusalText(refusal), shown);
    }

    void conversionErrorQuotesTheFieldsControls()
    {
        // The literal is split because 'c' is a hexadecimal digit and would otherwise be read as
        // part of the \x1b escape. The box text ends in a full stop, which ConvertText alone does
        // not add.
        QCOMPARE(exceptionBoxText(MakeConvertError("\x1b"
                                                   "c")),
                 QStringLiteral("'\\x1bc' ist kein gültiger Integerwert."));
        // The two bytes are Windows-1252 for "äö" and no valid UTF-8, so this fails if the field
        // is decoded as UTF-8.
        QCOMPARE(ConvertText(MakeConvertError("\xe4\xf6")),
                 QStringLiteral("'äö' ist kein gültiger Integerwert"));
        // Only the tab is escaped, as \x09; the 65 after it is the field's own text.
        QCOMPARE(ConvertText(MakeConvertError("\t65")),
                 QStringLiteral("'\\x0965' ist kein gültiger Integerwert"));
    }

    void charMapWarningsNameTheLine()
    {
        // The text must quote the value as written, 300, not the 44 that its lowest 8 bits leave
        // (300 - 256).
        const CharMapWarning byte{CharMapWarning::Kind::NotAByte, 3, 300};
        // With 127 lines read, 128 is the first line ignored. The value plays no part in this
        // kind's text.
        const CharMapWarning ignored{CharMapWarning::Kind::LineIgnored, 128, 0};
        // No file name is passed, so the default "char.txt" is expected.
        QCOMPARE(CharMapWarningText(byte),
                 QStringLiteral(
                     "char.txt, Zeile 3: 300 ist kein Byte (0 bis 255); es zählen nur die unteren 8 Bits."));
        QCOMPARE(CharMapWarningText(ignored),
                 QStringLiteral(
                     "char.txt, Zeile 128: Nur die ersten 127 Zeilen werden gelesen; diese und die "
                     "folgenden bleiben unbeachtet."));
        English = true;
        QCOMPARE(CharMapWarningText(byte),
                 QStringLiteral(
                     "char.txt, line 3: 300 is not a byte (0 to 255); only its lowest 8 bits count."));
        QCOMPARE(CharMapWarningText(ignored),
                 QStringLiteral(
                     "char.txt, line 128: only the first 127 lines are read; this one and those after "
                     "it are ignored."));
    }
};

QTEST_MAIN(FileErrorTextsTest)
#include "file_error_texts_test.moc"
