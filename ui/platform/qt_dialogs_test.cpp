/*
 * Tests how the desktop dialogs are set up without running them: the configure functions fill Qt
 * dialogs on the stack, whose properties are then read back, so no exec() waits for a user. Only
 * the test of the Alt keys shows a window, because shortcuts need an active one. The text
 * functions shownText and qtNameFilters are compared directly. Each test builds its own dialogs,
 * and nothing is shared between them.
 */
#include "ui/platform/qt_dialogs.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace lexivane;

class QtDialogsTest : public QObject {
    Q_OBJECT

private slots:
    void carriageReturnShowsAsLineBreak()
    {
        // Covers the order of the replacements: two single "\r" give two breaks, "\r\n" gives one.
        // Replacing '\r' first would leave a blank line before "c".
        QCOMPARE(shownText(QStringLiteral("a\r\rb\r\nc")), QStringLiteral("a\n\nb\nc"));
    }

    void questionBoxDefaultsToNo()
    {
        QMessageBox box;
        const Question question{MessageIcon::Warning, QStringLiteral("Warnung"), QStringLiteral("a\rb"),
                                QStringLiteral("Ja"), QStringLiteral("Nein")};
        // The box owns its buttons, so this pointer is good only as long as box lives.
        QPushButton* yes = configureQuestionBox(box, question);
        QCOMPARE(box.windowTitle(), QStringLiteral("Warnung"));
        QCOMPARE(box.icon(), QMessageBox::Warning);
        // The text went in as "a\rb", so this also shows that the set-up passes it through
        // shownText.
        QCOMPARE(box.text(), QStringLiteral("a\nb"));
        QCOMPARE(box.buttons().size(), 2);
        QCOMPARE(yes->text(), QStringLiteral("&Ja"));
        QCOMPARE(box.buttonRole(yes), QMessageBox::YesRole);
        QAbstractButton* no = box.defaultButton();
        // The null test has to come first, as the next line reads the button's text.
        QVERIFY(no != nullptr && no != yes);
        QCOMPARE(no->text(), QStringLiteral("&Nein"));
        QCOMPARE(box.escapeButton(), no);
    }

    void threeButtonBoxDefaultsToYesAndEscapesToCancel()
    {
        QMessageBox box;
        const Question question{MessageIcon::Question, QStringLiteral("Bestätigen"),
                                QStringLiteral("Änderungen speichern?"), QStringLiteral("Ja"),
                                QStringLiteral("Nein")};
        const auto [yes, no] = configureYesNoCancelBox(box, question, QStringLiteral("Abbrechen"));
        QCOMPARE(box.icon(), QMessageBox::Question);
        QCOMPARE(box.windowTitle(), QStringLiteral("Bestätigen"));
        QCOMPARE(box.buttons().size(), 3);
        QCOMPARE(yes->text(), QStringLiteral("&Ja"));
        // Guards the order inside configureYesNoCancelBox: if "no" were fetched after the default
        // had moved, this would be "&Ja".
        QCOMPARE(no->text(), QStringLiteral("&Nein"));
        QCOMPARE(box.defaultButton(), yes);
        QAbstractButton* cancel = box.escapeButton();
        // configureQuestionBox made "no" the escape button; this shows that the set-up for three
        // buttons took that back.
        QVERIFY(cancel != yes && cancel != no);
        // 'A' is still free, since "Ja" is marked at its 'J' and takes no second letter.
        QCOMPARE(cancel->text(), QStringLiteral("&Abbrechen"));
        QCOMPARE(box.buttonRole(cancel), QMessageBox::RejectRole);
    }

    void messageBoxHasOneOkButton()
    {
        QMessageBox box;
        configureMessageBox(box, {MessageIcon::Error, QStringLiteral("Fehler"), QStringLiteral("x")});
        QCOMPARE(box.buttons().size(), 1);
        // A single label is marked as well, at its first letter.
        QCOMPARE(box.buttons()[0]->text(), QStringLiteral("&OK"));
    }

    // Alt and the marked letter answers, as a click on the button would.
    void altAndTheLetterPressesTheButton_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("pressed");
        // The expected text contains the mark, so a row fixes both which button answers and which
        // letter it was given.
        QTest::newRow("Alt+J") << int(Qt::Key_J) << "&Ja";
        QTest::newRow("Alt+N") << int(Qt::Key_N) << "&Nein";
        QTest::newRow("Alt+A") << int(Qt::Key_A) << "&Abbrechen";
    }

    void altAndTheLetterPressesTheButton()
    {
        QFETCH(int, key);
        QFETCH(QString, pressed);
        QMessageBox box;
        configureYesNoCancelBox(box,
                                {MessageIcon::Question, QStringLiteral("Bestätigen"), QStringLiteral("?"),
                                 QStringLiteral("Ja"), QStringLiteral("Nein")},
                                QStringLiteral("Abbrechen"));
        box.show();
        // Shortcuts work only in the active window; if the box does not become active, the test
        // ends here instead of failing later for want of a click.
        QVERIFY(QTest::qWaitForWindowActive(&box));
        // Sent to the box and not to a button, so only the marked letter can lead to the button.
        QTest::keyClick(&box, Qt::Key(key), Qt::AltModifier);
        // The button shows itself pressed for a moment first.
        QTRY_VERIFY(box.clickedButton() != nullptr);
        // clickedButton() is null until a button has answered, which the wait above has ruled out.
        QCOMPARE(box.clickedButton()->text(), pressed);
    }

    void filterBecomesQtNameFilters_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QStringList>("nameFilters");
        // The description already holds "(*.gxt)", so the pattern is not added a second time.
        QTest::newRow("pattern in description") << QStringLiteral("GTA3 Sprachdatei (*.gxt)|*.gxt")
                                                << QStringList{QStringLiteral("GTA3 Sprachdatei (*.gxt)")};
        // Four parts make two filters; each description lacks its pattern and gets it in
        // parentheses.
        QTest::newRow("pattern added")
            << QStringLiteral("Language files|*.gxt|All|*")
            << QStringList{QStringLiteral("Language files (*.gxt)"), QStringLiteral("All (*)")};
    }

    void filterBecomesQtNameFilters()
    {
        QFETCH(QString, filter);
        QFETCH(QStringList, nameFilters);
        QCOMPARE(qtNameFilters(filter), nameFilters);
    }

    void fileDialogsTakeTheirSettings()
    {
        // A folder that exists, as the file dialog would not change to a missing one. It is
        // deleted when the test ends.
        QTemporaryDir folder;
        const QString filter = QStringLiteral("GTA3 Sprachdatei (*.gxt)|*.gxt");
        // The last field, the file name, is empty, so configureFileDialog selects no file.
        FileDialog open{
            FileDialogMode::Open, QStringLiteral("Öffnen"), filter, QStringLiteral("gxt"), folder.path(), {}};
        QFileDialog openDialog;
        configureFileDialog(openDialog, open);
        QCOMPARE(openDialog.windowTitle(), QStringLiteral("Öffnen"));
        QCOMPARE(openDialog.acceptMode(), QFileDialog::AcceptOpen);
        QCOMPARE(openDialog.fileMode(), QFileDialog::ExistingFile);
        QCOMPARE(openDialog.nameFilters(), QStringList{QStringLiteral("GTA3 Sprachdatei (*.gxt)")});
        QCOMPARE(openDialog.defaultSuffix(), QStringLiteral("gxt"));
        // Both sides go through QDir, so two spellings of the same folder do not count as a
        // difference.
        QCOMPARE(openDialog.directory().absolutePath(), QDir(folder.path()).absolutePath());

        // Saving takes a name that does not exist yet, and asks before replacing one that does.
        FileDialog save = open;
        // save is a copy, so the settings not changed here, such as the suffix checked below, are
        // those of the open dialog.
        save.mode = FileDialogMode::Save;
        save.fileName = folder.filePath(QStringLiteral("edited.gxt"));
        QFileDialog saveDialog;
        configureFileDialog(saveDialog, save);
        QCOMPARE(saveDialog.acceptMode(), QFileDialog::AcceptSave);
        QCOMPARE(saveDialog.fileMode(), QFileDialog::AnyFile);
        // The option suppresses the question, so it has to be off for the dialog to ask.
        QVERIFY(!saveDialog.testOption(QFileDialog::DontConfirmOverwrite));
        QCOMPARE(saveDialog.defaultSuffix(), QStringLiteral("gxt"));
    }
};

QTEST_MAIN(QtDialogsTest)
#include "qt_dialogs_test.moc"
