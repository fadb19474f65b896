/*
 * Drives the main window's Open and Save through scripted dialogs and checks what the user is
 * shown and which bytes reach the disk. Each test works on a fresh EditorWindow, which supplies a
 * folder for the files, takes the dialog answers in advance and records the dialogs, messages and
 * questions that came up. An answer must be set before the click that needs it, because the
 * command has finished when the click returns and the checks follow at once. Tests with a _data
 * partner run once per row. Expected texts are German unless the test has clicked the language
 * button.
 */
#include "ui/main_window.h"

#include "lang/entry_table.h"
#include "lang/gxt_file.h"
#include "testing/test_file_size_limit.h"
#include "testing/test_gxt_bytes.h"
#include "testing/ui/test_editor_window.h"
#include "ui/interface_texts.h"
#include "ui/platform/messages.h"

#include <QFile>
#include <QTest>

#include <memory>

// Open and Save: the file dialogs, the busy cursor, the messages and what reaches the disk.

using namespace lexivane;
using lexivane::testing::EditorWindow;
using lexivane::testing::GxtBytes;
using lexivane::testing::Le32;

namespace {

// Spelled out here, not taken from LangText(11), whose German wording has "Sprachdatei" in the
// singular.
const QString DesignedFilter = QStringLiteral("GTA3 Sprachdateien (*.gxt)|*.gxt");

} // namespace

class FileCommandsTest : public QObject {
    Q_OBJECT

private:
    // Null outside the span from init to cleanup. Qt Test runs a _data function before init, so
    // rows must be built without e_ and w().
    std::unique_ptr<EditorWindow> e_;

    TfrmMain& w() const { return *e_->window; }

private slots:
    void init() { e_ = std::make_unique<EditorWindow>(); }

    // Ends the old window here. Otherwise the assignment in init would construct the next one
    // while the old one still lives.
    void cleanup() { e_.reset(); }

    void openGoodFile()
    {
        // The ids are deliberately out of alphabetical order and one text is empty, so the list
        // check below shows that file order is kept and that an empty text still counts as an
        // entry.
        const QString file = e_->writeFile(QStringLiteral("good.gxt"),
                                           GxtBytes({{"ZULU", "z"}, {"ALPHA", "a"}, {"MIKE", ""}}));
        // Both editors get leftover text first; without it, finding them empty after the open
        // would prove nothing.
        w().memRAW->setPlainText(QStringLiteral("old"));
        w().rtfMain->setPlainText(QStringLiteral("old"));
        e_->openPath(file);

        QCOMPARE(e_->dialogs.fileDialogs.size(), 1u);
        QCOMPARE(e_->dialogs.fileDialogs[0].title, QStringLiteral("GTA3-Sprachdatei öffnen"));
        QCOMPARE(e_->dialogs.fileDialogs[0].filter, DesignedFilter);
        QCOMPARE(e_->listedIds(), (QStringList{"ZULU", "ALPHA", "MIKE"}));
        QCOMPARE(e_->table().EntryCount, 3);
        QCOMPARE(w().lstID->selectedRow(), -1);
        QVERIFY(w().memRAW->toPlainText().isEmpty());
        QVERIFY(w().rtfMain->toPlainText().isEmpty());
        QCOMPARE(e_->dialogs.messages.size(), 1u);
        QCOMPARE(e_->lastMessage().icon, MessageIcon::Information);
        QCOMPARE(e_->lastMessage().caption, QStringLiteral("Information"));
        QCOMPARE(e_->lastMessage().text, QStringLiteral("3 Texteinträge gefunden."));
        // The busy cursor has to be gone before the message comes up, not merely once the command
        // is over, so both moments are checked.
        QVERIFY(!e_->dialogs.messages.back().busyCursor);
        QCOMPARE(QApplication::overrideCursor(), nullptr);
        QCOMPARE(w().dlgOpen.fileName, file);
    }

    void countMessage_data()
    {
        QTest::addColumn<bool>("english");
        QTest::addColumn<int>("entries");
        QTest::addColumn<QString>("text");
        QTest::newRow("German, none") << false << 0 << QStringLiteral("0 Texteinträge gefunden.");
        QTest::newRow("English, two") << true << 2 << QStringLiteral("Found 2 entries.");
    }

    void countMessage()
    {
        QFETCH(bool, english);
        QFETCH(int, entries);
        QFETCH(QString, text);
        lexivane::testing::GxtEntryList list;
        for (int i = 0; i < entries; ++i)
            list.push_back({std::string("E").append(std::to_string(i)), "t"});
        // The language is switched before the open, because the count message is worded when it is
        // shown.
        if (english)
            w().cmdLang->click();
        e_->openBytes(QStringLiteral("count.gxt"), GxtBytes(list));
        QCOMPARE(w().lstID->model()->rowCount(), entries);
        QCOMPARE(e_->dialogs.messages.size(), 1u);
        QCOMPARE(e_->lastMessage().text, text);
    }

    void highBytesAreWarnedAboutAfterTheCount_data()
    {
        QTest::addColumn<bool>("english");
        QTest::addColumn<QString>("warning");
        QTest::newRow("German")
            << false
            << QStringLiteral(
                   "2 Zeichen dieser Datei passen nicht in 8 Bit. Die Einträge mit solchen Zeichen "
                   "bleiben beim Speichern unverändert und werden nur zum Lesen gezeigt.");
        QTest::newRow("English")
            << true
            << QStringLiteral("2 characters of this file do not fit in 8 bits. The entries that hold them "
                              "are saved unchanged and shown read-only.");
    }

    // The expected number is 2: of the units 0x0441, 0x0061 and 0x0442 only the first and last
    // exceed 255. Units are stored low byte first, so 0x0441 is written as 41 04. The strings are
    // given explicit lengths because they contain NUL bytes, at which a plain literal would end.
    void highBytesAreWarnedAboutAfterTheCount()
    {
        QFETCH(bool, english);
        QFETCH(QString, warning);
        if (english)
            w().cmdLang->click();
        // One text of the units 0x0441 'a' 0x0442 and the ending unit.
        const std::string units = std::string("\x41\x04", 2) + std::string("a\0", 2)
                                  + std::string("\x42\x04", 2) + std::string(2, '\0');
        // One key record of 12 bytes: a 4-byte offset of 0 and the name RU, padded with NULs to 8
        // bytes.
        const std::string bytes =
            "TKEY" + Le32(12) + Le32(0) + std::string("RU\0\0\0\0\0\0", 8) + "TDAT" + Le32(6) + units;
        e_->openBytes(QStringLiteral("wide.gxt"), bytes);
        // The count comes first and the warning second; a file with wide characters is still
        // opened, not refused.
        QCOMPARE(e_->dialogs.messages.size(), 2u);
        QCOMPARE(e_->dialogs.messages[0].message.icon, MessageIcon::Information);
        QCOMPARE(e_->dialogs.messages[1].message.icon, MessageIcon::Warning);
        QCOMPARE(e_->dialogs.messages[1].message.caption, QStringLiteral("Warnung"));
        QCOMPARE(e_->dialogs.messages[1].message.text, warning);
    }

    void eightBitFileGivesNoWarning()
    {
        // 0xFC and 0x80 lie above ASCII but still fit in 8 bits, so the count stays the only
        // message.
        e_->openBytes(QStringLiteral("plain.gxt"), GxtBytes({{"A", "\xFC\x80"}}));
        QCOMPARE(e_->dialogs.messages.size(), 1u);
    }

    // Content that is refused, as opposed to a failed read. In the last row the size is summed as
    // texts are added: 16 bytes of headers, 196608 of key records, and 1048578 per text (524288
    // units and the ending one, 2 bytes each). After 63 texts that is 66257038, still under
    // 67108864; the 64th makes it 67305616, the number the message must name.
    void openBadMagic_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("TKEY") << QByteArray("TKEX\0\0\0\0TDAT\0\0\0\0", 16)
                              << QStringLiteral("Ungültige Sprachdatei!\r\rTKEY nicht gefunden!");
        QTest::newRow("TDAT") << QByteArray("TKEY\0\0\0\0TDAX\0\0\0\0", 16)
                              << QStringLiteral("Ungültige Sprachdatei!\r\rTDAT nicht gefunden!");
        // 2.2 MB, and 17 GB with each key's text in full: refused once 64 of them pass the limit.
        QTest::newRow("one text for 16384 keys")
            << QByteArray::fromStdString(lexivane::testing::SharedTextGxt(16384, 524288))
            << QStringLiteral("Ungültige Sprachdatei!\r\rDatei zu groß: %1 Bytes (höchstens 67108864)!")
                   .arg(16 + 12 * 16384 + 64 * (2 * 524288 + 2));
    }

    void openBadMagic()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, refusal);
        // A good file and some editor text come first, so that the checks can tell a cleared
        // window from one that was never filled. The messages are cleared because this open
        // reports its own count.
        e_->openBytes(QStringLiteral("first.gxt"), GxtBytes({{"A", "x"}}));
        w().memRAW->setPlainText(QStringLiteral("~r~x"));
        w().rtfMain->setPlainText(QStringLiteral("x"));
        e_->dialogs.messages.clear();

        e_->openBytes(QStringLiteral("bad.gxt"), bytes.toStdString());
        QVERIFY(e_->listedIds().isEmpty());
        QVERIFY(w().memRAW->toPlainText().isEmpty());
        QVERIFY(w().rtfMain->toPlainText().isEmpty());
        QCOMPARE(e_->dialogs.messages.size(), 1u);
        // A refusal carries no icon and has the program's name as caption; a read error, in
        // openIoError, has the error icon.
        QCOMPARE(e_->lastMessage().icon, MessageIcon::None);
        QCOMPARE(e_->lastMessage().caption, QStringLiteral("Lexivane v0.6"));
        QCOMPARE(e_->lastMessage().text, refusal);
        QCOMPARE(QApplication::overrideCursor(), nullptr);
    }

    // The truncated row announces 12 bytes of key records, but only 8 bytes follow the first
    // header, so the read runs past the end before the TDAT tag could be judged.
    void openIoError_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("message");
        QTest::newRow("missing file")
            << QStringLiteral("missing.gxt") << QByteArray() << QStringLiteral("Datei nicht gefunden.");
        // A key record announced but not there: a read past the end.
        QTest::newRow("truncated") << QStringLiteral("short.gxt")
                                   << QByteArray("TKEY\x0C\0\0\0TDAT\0\0\0\0", 16)
                                   << QStringLiteral("Versuch hinter dem Dateiende zu lesen.");
    }

    void openIoError()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, message);
        // Empty bytes mark the row whose file must not exist: path() then only names it, while
        // writeFile() would create it.
        const QString file = bytes.isEmpty() ? e_->path(name) : e_->writeFile(name, bytes.toStdString());
        // The run time's message, then the file.
        const QString expected = message + QStringLiteral("\r\r") + file;

        e_->openPath(file);
        QCOMPARE(e_->dialogs.messages.size(), 1u);
        QCOMPARE(e_->lastMessage().icon, MessageIcon::Error);
        QCOMPARE(e_->lastMessage().caption, QStringLiteral("Lexivane v0.6"));
        QCOMPARE(e_->lastMessage().text, expected);
        QVERIFY(!e_->dialogs.messages.back().busyCursor);
        QCOMPARE(QApplication::overrideCursor(), nullptr);
        // Whatever the failed read left behind, the table and the list must agree, or a row could
        // refer to an entry that is not there.
        QCOMPARE(e_->table().EntryCount, w().lstID->model()->rowCount());
    }

    void cancelledOpenChangesNothing()
    {
        e_->openBytes(QStringLiteral("kept.gxt"), GxtBytes({{"A", "x"}, {"B", "y"}}));
        w().memRAW->setPlainText(QStringLiteral("x"));
        e_->dialogs.messages.clear();
        e_->dialogs.answerFileDialog(std::nullopt);
        w().cmdOpen->click();
        // The first of the two is the dialog of the opening above; only the messages were cleared,
        // not the record of file dialogs.
        QCOMPARE(e_->dialogs.fileDialogs.size(), 2u);
        QVERIFY(e_->dialogs.messages.empty());
        QCOMPARE(e_->listedIds(), (QStringList{"A", "B"}));
        QCOMPARE(e_->table().EntryCount, 2);
        QCOMPARE(w().memRAW->toPlainText(), QStringLiteral("x"));
        // The dialog's file name must survive the cancel too, since a later Save proposes the
        // opened file.
        QCOMPARE(w().dlgOpen.fileName, e_->path(QStringLiteral("kept.gxt")));
    }

    void afterAFailedOpenSaveProposesNoName_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("wrong magic") << QByteArray("TKEX\0\0\0\0TDAT\0\0\0\0", 16);
        QTest::newRow("truncated") << QByteArray("TKEY\x0C\0\0\0TDAT\0\0\0\0", 16);
    }

    void afterAFailedOpenSaveProposesNoName()
    {
        QFETCH(QByteArray, bytes);
        // The good file comes first so that there is a name to lose. Were it still proposed after
        // the failed open, a Save could replace good.gxt with the contents of a different state.
        e_->openBytes(QStringLiteral("good.gxt"), GxtBytes({{"A", "x"}}));
        e_->openBytes(QStringLiteral("damaged.gxt"), bytes.toStdString());
        e_->dialogs.answerFileDialog(std::nullopt);
        w().cmdSave->click();
        // The last record is the one to look at, as the two opens left theirs before it.
        QCOMPARE(e_->dialogs.fileDialogs.back().mode, FileDialogMode::Save);
        QVERIFY(e_->dialogs.fileDialogs.back().fileName.isEmpty());
        // A good file opened after it is proposed again.
        e_->openPath(e_->path(QStringLiteral("good.gxt")));
        e_->dialogs.answerFileDialog(std::nullopt);
        w().cmdSave->click();
        QCOMPARE(e_->dialogs.fileDialogs.back().fileName, e_->path(QStringLiteral("good.gxt")));
    }

    // The question depends on what the target holds: a file with content is replaced only after a
    // yes, while one of zero bytes is overwritten unasked. The last row therefore sets the answer
    // to no and still expects the file to be written.
    void noEntriesOverAFileAsksFirst_data()
    {
        QTest::addColumn<QByteArray>("existing");
        QTest::addColumn<bool>("yes");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<bool>("written");
        const QByteArray file = QByteArray::fromStdString(GxtBytes({{"KEPT", "text"}}));
        QTest::newRow("over a file, no") << file << false << true << false;
        QTest::newRow("over a file, yes") << file << true << true << true;
        QTest::newRow("over an empty file") << QByteArray() << false << false << true;
    }

    void noEntriesOverAFileAsksFirst()
    {
        QFETCH(QByteArray, existing);
        QFETCH(bool, yes);
        QFETCH(bool, asked);
        QFETCH(bool, written);
        const QString name = QStringLiteral("target.gxt");
        const QString target = e_->writeFile(name, existing.toStdString());
        // Nothing has been opened in this window, so its table has no entries, which is the
        // condition for the question.
        e_->dialogs.answerQuestion(yes);
        e_->dialogs.answerFileDialog(target);
        w().cmdSave->click();
        QCOMPARE(e_->dialogs.questions.size(), asked ? 1u : 0u);
        if (asked) {
            const Question& question = e_->dialogs.questions[0].question;
            QCOMPARE(question.icon, MessageIcon::Warning);
            QCOMPARE(question.caption, QStringLiteral("Warnung"));
            QCOMPARE(question.text, QStringLiteral("Es gibt keine Einträge. Soll target.gxt durch "
                                                   "eine Datei ohne Einträge ersetzt werden?"));
            QCOMPARE(question.yes, QStringLiteral("Ja"));
            QCOMPARE(question.no, QStringLiteral("Nein"));
        }
        // A file without entries is 16 bytes: two tags, each followed by a size of zero. After a
        // no, the old bytes must still be there.
        QCOMPARE(e_->readFile(name), written ? QByteArray("TKEY\0\0\0\0TDAT\0\0\0\0", 16) : existing);
        // A save that was declined ends silently; one that was carried out reports itself.
        QCOMPARE(e_->dialogs.messages.empty(), !written);
    }

    void saveBeforeAnyOpen()
    {
        // The path is only named, not created. With no file there to replace, the save goes ahead
        // without a question.
        const QString target = e_->path(QStringLiteral("empty.gxt"));
        e_->dialogs.answerFileDialog(target);
        w().cmdSave->click();
        QCOMPARE(e_->dialogs.fileDialogs.size(), 1u);
        QCOMPARE(e_->dialogs.fileDialogs[0].mode, FileDialogMode::Save);
        QCOMPARE(e_->dialogs.fileDialogs[0].title, QStringLiteral("GTA3 Sprachdatei speichern"));
        QVERIFY(e_->dialogs.fileDialogs[0].fileName.isEmpty());
        QCOMPARE(e_->readFile(QStringLiteral("empty.gxt")), QByteArray("TKEY\0\0\0\0TDAT\0\0\0\0", 16));
        QCOMPARE(e_->dialogs.messages.size(), 1u);
        QCOMPARE(e_->lastMessage().icon, MessageIcon::Information);
        QCOMPARE(e_->lastMessage().text, QStringLiteral("Speichern ok."));
        QVERIFY(!e_->dialogs.messages.back().busyCursor);
        QCOMPARE(QApplication::overrideCursor(), nullptr);
    }

    void saveProposesTheOpenedFileAndWritesTheTable()
    {
        // LONGNAME fills all 8 bytes of the name field, B has an empty text, and the ids are
        // unsorted. Saving an unedited table must give back the very same bytes, so order, padding
        // and empty texts are all covered by one comparison.
        const std::string bytes = GxtBytes({{"A", "ab"}, {"LONGNAME", "~r~x"}, {"B", ""}});
        const QString source = e_->writeFile(QStringLiteral("source.gxt"), bytes);
        e_->openPath(source);
        const QString target = e_->path(QStringLiteral("copy.gxt"));
        e_->dialogs.answerFileDialog(target);
        w().cmdSave->click();
        // The proposal is the opened file, although the answer then sends the save elsewhere.
        QCOMPARE(e_->dialogs.fileDialogs.back().fileName, source);
        QCOMPARE(e_->readFile(QStringLiteral("copy.gxt")), QByteArray::fromStdString(bytes));
        w().cmdLang->click();
        e_->dialogs.answerFileDialog(target);
        w().cmdSave->click();
        QCOMPARE(e_->lastMessage().text, QStringLiteral("Save ok."));
    }

    // Each window has a document of its own: an edit in one reaches neither the other's list
    // nor its file.
    void twoWindowsEachSaveTheirOwnFile()
    {
        EditorWindow other;
        e_->open({{"A", "alpha"}, {"B", "beta"}});
        other.open({{"X", "ex"}, {"Y", "why"}});
        // Rows count from 0, so this selects B, and the typed mark makes its text "beta!". The
        // edit reaches the table only through Apply.
        e_->click(1);
        e_->typeAtEnd(QStringLiteral("!"));
        w().cmdApply->click();
        QVERIFY(w().unsavedChanges());
        QVERIFY(!other.window->unsavedChanges());
        QCOMPARE(other.listedIds(), (QStringList{"X", "Y"}));
        // Entries count from 1 here, unlike the list's rows: Entries[2] is Y, the second entry.
        QCOMPARE(other.table().Entries[2].Text, std::string("why"));

        e_->saveAs(QStringLiteral("first.gxt"));
        other.saveAs(QStringLiteral("second.gxt"));
        QCOMPARE(e_->readFile(QStringLiteral("first.gxt")),
                 QByteArray::fromStdString(GxtBytes({{"A", "alpha"}, {"B", "beta!"}})));
        QCOMPARE(other.readFile(QStringLiteral("second.gxt")),
                 QByteArray::fromStdString(GxtBytes({{"X", "ex"}, {"Y", "why"}})));
        // Saving clears the mark that Apply set.
        QVERIFY(!w().unsavedChanges());
    }

    void cancelledSaveWritesNothing()
    {
        e_->dialogs.answerFileDialog(std::nullopt);
        w().cmdSave->click();
        QCOMPARE(e_->dialogs.fileDialogs.size(), 1u);
        QVERIFY(e_->dialogs.messages.empty());
        QVERIFY(e_->folder().entryList({QStringLiteral("*.gxt")}).isEmpty());
    }

    // Each target fails in its own way: one lies in a folder that does not exist, the other is
    // itself a folder. The first sentence stays German in the English rows as well; only the
    // reason after the path follows the language switch.
    void saveIoErrorNamesTheFileAndTheReasonInTheInterfaceLanguage_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("english");
        QTest::addColumn<QString>("message"); // before the path
        QTest::addColumn<QString>("reason");  // after it
        QTest::newRow("missing folder")
            << QStringLiteral("no/such/folder/out.gxt") << false << QStringLiteral("Datei nicht gefunden.")
            << QStringLiteral("Ordner fehlt");
        QTest::newRow("missing folder, English")
            << QStringLiteral("no/such/folder/out.gxt") << true << QStringLiteral("Datei nicht gefunden.")
            << QStringLiteral("folder does not exist");
        QTest::newRow("a folder") << QStringLiteral("folder.gxt") << false
                                  << QStringLiteral("Dateizugriff verweigert.")
                                  << QStringLiteral("ist ein Ordner");
        QTest::newRow("a folder, English")
            << QStringLiteral("folder.gxt") << true << QStringLiteral("Dateizugriff verweigert.")
            << QStringLiteral("is a folder");
    }

    void saveIoErrorNamesTheFileAndTheReasonInTheInterfaceLanguage()
    {
        QFETCH(QString, target);
        QFETCH(bool, english);
        QFETCH(QString, message);
        QFETCH(QString, reason);
        // Made for all rows, though only those with the target folder.gxt need it. Its name ends
        // like a language file's, so the name alone does not give it away.
        QVERIFY(e_->folder().mkdir(QStringLiteral("folder.gxt")));
        // With an entry in the table, the question about saving no entries cannot come up in place
        // of the error.
        e_->open({{"A", "a"}});
        e_->dialogs.messages.clear();
        if (english)
            w().cmdLang->click();
        e_->dialogs.answerFileDialog(e_->path(target));
        w().cmdSave->click();
        QCOMPARE(e_->dialogs.messages.size(), 1u);
        QCOMPARE(e_->lastMessage().icon, MessageIcon::Error);
        QCOMPARE(e_->lastMessage().caption, QStringLiteral("Lexivane v0.6"));
        QCOMPARE(e_->lastMessage().text,
                 message + QStringLiteral("\r\r") + e_->path(target) + QStringLiteral(": ") + reason);
        QCOMPARE(QApplication::overrideCursor(), nullptr);
    }

    // The new file outgrows what the disk takes while it is written.
    void failedSaveLeavesTheExistingFileUntouched()
    {
        const QString name = QStringLiteral("existing.gxt");
        const QByteArray existing = QByteArray::fromStdString(GxtBytes({{"OLD", "kept"}}));
        const QString target = e_->writeFile(name, existing.toStdString());
        // At 2 bytes a character this text alone takes 200000 bytes, far above the limit of 4096
        // set below, so the save is bound to break off partway.
        e_->openQuietly(QStringLiteral("new.gxt"), GxtBytes({{"NEW", std::string(100000, 'n')}}));
        e_->dialogs.answerFileDialog(target);
        // Set only after both files are on disk, since new.gxt is itself larger than the limit.
        // The object must stay in scope during the save.
        const lexivane::testing::FileSizeLimit limit(4096);
        w().cmdSave->click();
        QCOMPARE(e_->dialogs.messages.size(), 1u);
        QCOMPARE(e_->lastMessage().icon, MessageIcon::Error);
        QCOMPARE(e_->lastMessage().caption, QStringLiteral("Lexivane v0.6"));
        // Compared byte for byte: a save that wrote straight into the target would have cut or
        // overwritten it by the time the limit was hit.
        QCOMPARE(e_->readFile(name), existing);
        QCOMPARE(e_->folder().entryList(QDir::Files | QDir::Hidden).size(), 3);
        QCOMPARE(QApplication::overrideCursor(), nullptr);
    }
};

// The tests need widgets, hence the main function with a full application object. The class is
// declared in a .cpp file, so its moc output has to be included after it.
QTEST_MAIN(FileCommandsTest)
#include "file_commands_test.moc"
