/*
 * Drives the identifier dialog through simulated keys and button clicks. The tests cover which
 * typed characters reach the box, when OK can be pressed, how a proposed name is offered, and what
 * result each button gives. Each test builds its own dialog from request() and shows it first.
 */
#include "ui/platform/identifier_dialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace lexivane;

namespace {

// The limit of 7 is what the cases with long input run into; without an argument the box starts
// empty.
IdentifierRequest request(const QString& proposed = {})
{
    return {QStringLiteral("Neuer Eintrag"), QStringLiteral("Bezeichner:"), proposed, 7, QStringLiteral("OK"),
            QStringLiteral("Abbrechen")};
}

} // namespace

class IdentifierDialogTest : public QObject {
    Q_OBJECT

private slots:
    void typedKeysBecomeAnIdentifier_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("capitals and digits") << "AB12"
                                             << "AB12";
        // The letters of MISSION already fill the seven places, so nothing typed after them gets
        // in.
        QTest::newRow("small letters turn into capitals") << "mission_1"
                                                          << "MISSION";
        QTest::newRow("at most seven") << "ABCDEFGHIJ"
                                       << "ABCDEFG";
        QTest::newRow("no blanks, dashes or dots") << "A B-C.D"
                                                   << "ABCD";
        // Of the six characters only u, e and R get through, which leaves UER.
        QTest::newRow("no letters outside a to z") << QStringLiteral("ÄußeRß") << "UER";
    }

    void typedKeysBecomeAnIdentifier()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        IdentifierDialog dialog(request());
        dialog.show();
        // The keys arrive one by one, so a refused character is left out and the next one still
        // goes in.
        QTest::keyClicks(dialog.edit, typed);
        QCOMPARE(dialog.edit->text(), shown);
        QCOMPARE(dialog.identifier(), shown);
    }

    // Covers both directions: the first character enables OK, and deleting it disables OK again.
    void okWaitsForAnIdentifier()
    {
        IdentifierDialog dialog(request());
        dialog.show();
        QVERIFY(!dialog.okButton->isEnabled());
        QTest::keyClicks(dialog.edit, QStringLiteral("A"));
        QVERIFY(dialog.okButton->isEnabled());
        QTest::keyClick(dialog.edit, Qt::Key_Backspace);
        QVERIFY(!dialog.okButton->isEnabled());
    }

    void proposedIdentifierIsSelectedForTyping()
    {
        IdentifierDialog dialog(request(QStringLiteral("OLDNAME")));
        dialog.show();
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Neuer Eintrag"));
        QVERIFY(dialog.okButton->isEnabled());
        QCOMPARE(dialog.edit->selectedText(), QStringLiteral("OLDNAME"));
        // OLDNAME already has seven characters, so new ones fit only because typing replaces the
        // selection.
        QTest::keyClicks(dialog.edit, QStringLiteral("new"));
        QCOMPARE(dialog.identifier(), QStringLiteral("NEW"));
        QCOMPARE(dialog.findChild<QLabel*>()->text(), QStringLiteral("Bezeichner:"));
    }

    void okAcceptsAndCancelRejects_data()
    {
        QTest::addColumn<bool>("ok");
        QTest::newRow("OK") << true;
        QTest::newRow("Abbrechen") << false;
    }

    void okAcceptsAndCancelRejects()
    {
        QFETCH(bool, ok);
        IdentifierDialog dialog(request(QStringLiteral("A")));
        dialog.show();
        QPushButton* button = nullptr;
        for (QPushButton* candidate : dialog.findChildren<QPushButton*>()) {
            // The buttons carry their labels with a mnemonic, here on the first letter, so the
            // ampersand is part of the text compared.
            if (candidate->text() == (ok ? QStringLiteral("&OK") : QStringLiteral("&Abbrechen")))
                button = candidate;
        }
        QVERIFY(button != nullptr);
        button->click();
        QCOMPARE(dialog.result(), ok ? QDialog::Accepted : QDialog::Rejected);
        QVERIFY(!dialog.isVisible());
    }
};

QTEST_MAIN(IdentifierDialogTest)
#include "identifier_dialog_test.moc"
