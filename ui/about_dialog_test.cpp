/*
 * Exercises the About dialog through a main window whose dialogs are scripted: its designed look,
 * the texts it takes on in each interface language, where it appears, how it closes and what its
 * links pass on. Every test starts with a fresh editor window and a dialog attached to it, so a
 * click on cmdAbout takes the same path as a user's. Links, message boxes and modal showings are
 * then read back from ScriptedDialogs. The dialog keeps a reference to those dialogs, so it is
 * built after the editor window and destroyed before it.
 */
#include "ui/about_dialog.h"

#include "lexivane/version.h"
#include "testing/ui/test_editor_window.h"
#include "ui/interface_texts.h"
#include "ui/main_window.h"
#include "ui/web_links.h"

#include <QFontInfo>
#include <QPointer>
#include <QTest>

#include <memory>
#include <stdexcept>

using namespace lexivane;
using lexivane::testing::EditorWindow;

namespace {

// Compared with memDE line by line, so line breaks and the space at the end of some lines count:
// dropping one makes createdHiddenAsDesigned fail.
const QStringList GermanDisclaimer = {
    "Warnung!",
    "",
    "Die Benutzung dieses Programms erfolgt auf eigene ",
    "Gefahr. Ich übernehme keinerlei Verantwortung für ",
    "etwaige Schäden am Spiel oder des benutzten PCs.",
    "",
    "Des weiteren empfehle ich die Sicherung jeder Datei, bevor ",
    "diese bearbeitet wird.",
    "",
    "Bitte beachtet auch die Hinweise der beiliegenden ",
    "ReadMe-Datei. Vor allem, wenn Ihr wissen wollt, was die ",
    "ganzen Befehle (z.B. ~h~) heißen.",
};

// The empty strings stand for blank lines of memEN, which lines() keeps as elements of their own.
const QStringList EnglishDisclaimer = {
    "Warning!",
    "",
    "You are using this program at you own risk! I am not",
    "responsible for any damages to the game or the machine",
    "you're using.",
    "",
    "Furthermore, I recommend to create a backup of each file",
    "before editing it.",
    "",
    "Please take a look at the ReadMe-file attached to this",
    "program. Especially if you want to know about",
    "the commands (tags), i.e. ~h~",
};

// The program's version as the About line writes it, with `separator`: 0.6.1 as 0.601, 0.7.0
// as 0.7, without trailing zeros.
QString versionNumber(QChar separator)
{
    // The patch is padded to two digits so that patches 1 and 10 stay apart: 0.6.1 gives "601" and
    // 0.6.10 gives "610", later cut to "61". Without the padding both would end as "61".
    QString decimals = QString::number(ProgramVersionMinor)
                       + QString::number(ProgramVersionPatch).rightJustified(2, QLatin1Char('0'));
    // "700" shrinks to "7". For a version such as 1.0.0, "000" shrinks to nothing, and the loop
    // stops because an empty string ends with no zero.
    while (decimals.endsWith(QLatin1Char('0')))
        decimals.chop(1);
    // With no decimals left the separator goes too: 1.0.0 is written "1", not "1.".
    const QString major = QString::number(ProgramVersionMajor);
    return decimals.isEmpty() ? major : major + separator + decimals;
}

QStringList lines(const QPlainTextEdit& memo)
{
    // split keeps empty parts, so blank lines are compared as well; an empty memo gives one empty
    // string, not an empty list.
    return memo.toPlainText().split(QLatin1Char('\n'));
}

} // namespace

class AboutDialogTest : public QObject {
    Q_OBJECT

private:
    // Declared before frmAbout_, so it outlives the dialog even where the members' own destruction
    // does the clean-up.
    std::unique_ptr<EditorWindow> e_;
    std::unique_ptr<TfrmAbout> frmAbout_;

    TfrmMain& frmMain() { return *e_->window; }
    ScriptedDialogs& dialogs() { return e_->dialogs; }

    // The language switch of the main window, as the user presses it.
    void switchLanguage() { frmMain().cmdLang->click(); }

private slots:
    // Qt Test runs this before each test function and again before each data row, so no language
    // switch, window position or recorded message carries over.
    void init()
    {
        e_ = std::make_unique<EditorWindow>("");
        // The C locale fixes the decimal separator; the constructor's default, the system's
        // locale, would make the version line depend on the machine.
        frmAbout_ = std::make_unique<TfrmAbout>(dialogs(), &frmMain(), QLocale::c());
        // The window is given a plain pointer while the fixture keeps ownership. Tests that click
        // cmdAbout then look at this same object.
        frmMain().setAboutDialog(frmAbout_.get());
    }

    void cleanup()
    {
        // The dialog goes first, as its reference to the dialogs points into e_.
        frmAbout_.reset();
        e_.reset();
    }

    void versionLine_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("line");
        const QString line = QStringLiteral("Version %1 Multilanguage (2002/09/20)");
        QTest::newRow("point") << QLocale(QLocale::English, QLocale::UnitedStates)
                               << line.arg(versionNumber(QLatin1Char('.')));
        // German writes decimals with a comma, yet a point is expected here too: a comma gives way
        // to a point, while the separator of the next row stays.
        QTest::newRow("comma") << QLocale(QLocale::German, QLocale::Germany)
                               << line.arg(versionNumber(QLatin1Char('.')));
        // Persian's decimal separator, the momayyez, is left as it is.
        QTest::newRow("momayyez") << QLocale(QLocale::Persian, QLocale::Iran)
                                  << line.arg(versionNumber(QChar(0x066B)));
    }

    void versionLine()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, line);
        // A second dialog, because the locale is fixed at construction and the fixture's dialog
        // already has the C locale.
        const TfrmAbout frmAbout(dialogs(), &frmMain(), locale);
        QCOMPARE(frmAbout.Label2->text(), line);
    }

    void createdHiddenAsDesigned()
    {
        const TfrmAbout& d = *frmAbout_;
        QVERIFY(d.isHidden());
        QCOMPARE(d.windowTitle(), QStringLiteral("Info & Disclaimer"));
        QCOMPARE(d.size(), QSize(311, 360));
        // Equal smallest and largest sizes mean that the user cannot resize the dialog.
        QCOMPARE(d.minimumSize(), d.maximumSize());
        QVERIFY(!(d.windowFlags() & Qt::WindowCloseButtonHint));
        QVERIFY(!(d.windowFlags() & Qt::WindowSystemMenuHint));
        QVERIFY(!(d.windowFlags() & Qt::WindowContextHelpButtonHint));
        // QFontInfo tells the size of the font really in use, where QFont would only repeat what
        // was asked for.
        QCOMPARE(QFontInfo(d.font()).pixelSize(), 11);

        QCOMPARE(d.Label1->text(), QStringLiteral("Lexivane"));
        QCOMPARE(QFontInfo(d.Label1->font()).pixelSize(), 27);
        QVERIFY(d.Label1->font().bold());
        QCOMPARE(d.Label1->palette().color(QPalette::WindowText), QColor(Qt::red));
        QVERIFY(d.Label2->font().bold());
        QVERIFY(!d.Label3->text().isEmpty());

        QCOMPARE(d.Label5->text(), QStringLiteral("mail@lexivane.org"));
        QCOMPARE(d.Label5->toolTip(), QStringLiteral("mailto:mail@lexivane.org"));
        // The label has a fixed width of 105 pixels, so a longer address or a wider font would be
        // cut off.
        QVERIFY(d.Label5->fontMetrics().horizontalAdvance(d.Label5->text()) <= d.Label5->width());
        QCOMPARE(d.Label6->text(), QStringLiteral("https://lexivane.org"));
        for (const QLabel* link :
             {static_cast<const QLabel*>(d.Label5), static_cast<const QLabel*>(d.Label6)}) {
            QCOMPARE(link->palette().color(QPalette::WindowText), QColor(Qt::blue));
            QCOMPARE(link->cursor().shape(), Qt::PointingHandCursor);
        }
        for (const QLabel* label : d.findChildren<QLabel*>())
            QVERIFY2(label->alignment() & Qt::AlignHCenter, qPrintable(label->objectName()));

        QCOMPARE(lines(*d.memDE), GermanDisclaimer);
        QCOMPARE(lines(*d.memEN), EnglishDisclaimer);
        QVERIFY(d.memDE->isReadOnly());
        QVERIFY(d.memEN->isReadOnly());

        // The focus chain is a ring through all widgets of the window, so the walk starts at memDE
        // and ends on meeting it again. Only direct children that take Tab are kept, which leaves
        // out labels and the inner widgets of the memos.
        QList<const QWidget*> tabOrder;
        const QWidget* next = d.memDE;
        do {
            if (next->parentWidget() == &d && (next->focusPolicy() & Qt::TabFocus))
                tabOrder << next;
            next = next->nextInFocusChain();
        } while (next != d.memDE);
        QCOMPARE(tabOrder, (QList<const QWidget*>{d.memDE, d.cmdClose, d.memEN}));
    }

    void controlsStandWhereDesigned_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("place");
        QTest::newRow("Label1") << "Label1" << QRect(8, 8, 297, 33);
        QTest::newRow("Label2") << "Label2" << QRect(8, 48, 297, 17);
        QTest::newRow("Label3") << "Label3" << QRect(8, 72, 297, 17);
        // Both memos have the same rectangle: the interface language decides which one is shown.
        QTest::newRow("memDE") << "memDE" << QRect(8, 96, 297, 169);
        QTest::newRow("memEN") << "memEN" << QRect(8, 96, 297, 169);
        QTest::newRow("Label4") << "Label4" << QRect(40, 272, 233, 17);
        QTest::newRow("Label5") << "Label5" << QRect(103, 288, 105, 17);
        QTest::newRow("cmdClose") << "cmdClose" << QRect(104, 328, 105, 25);
    }

    void controlsStandWhereDesigned()
    {
        QFETCH(QString, name);
        QFETCH(QRect, place);
        const auto* control = frmAbout_->findChild<QWidget*>(name);
        // A control that was renamed or removed fails here, before the null pointer is used.
        QVERIFY(control);
        QCOMPARE(control->geometry(), place);
    }

    // Label6 has no row in the table above because its size follows the width of its text in the
    // current font; only its corner is fixed.
    void webPageLabelFitsItsTextFromItsDesignedCorner()
    {
        const QLabel& label = *frmAbout_->Label6;
        QCOMPARE(label.pos(), QPoint(99, 304));
        QCOMPARE(label.size(), label.sizeHint());
    }

    void showingFollowsTheLanguage()
    {
        const TfrmAbout& d = *frmAbout_;
        const QString versionLine = d.Label2->text();

        frmMain().cmdAbout->click();
        QCOMPARE(dialogs().modalDialogs, 1);
        // isHidden tells whether the memo itself was hidden. isVisible would be false for both
        // memos as soon as the dialog around them is closed.
        QVERIFY(!d.memDE->isHidden());
        QVERIFY(d.memEN->isHidden());
        QCOMPARE(d.Label4->text(), QStringLiteral("Fragen, Verbesserungen, Kritik etc. an"));
        QCOMPARE(d.cmdClose->text(), QStringLiteral("Schließen"));
        QCOMPARE(d.Label6->toolTip(), QStringLiteral("Klick mich!"));

        // Nothing is read between the switch and the next showing, since the dialog's texts are
        // set when it is shown.
        switchLanguage();
        frmMain().cmdAbout->click();
        QCOMPARE(dialogs().modalDialogs, 2);
        QVERIFY(d.memDE->isHidden());
        QVERIFY(!d.memEN->isHidden());
        QCOMPARE(d.Label4->text(), QStringLiteral("Questions, suggestions, critics etc. to"));
        QCOMPARE(d.cmdClose->text(), QStringLiteral("Close"));
        QCOMPARE(d.Label6->toolTip(), QStringLiteral("Click me!"));

        switchLanguage();
        frmMain().cmdAbout->click();
        QVERIFY(!d.memDE->isHidden());
        QVERIFY(d.memEN->isHidden());
        QCOMPARE(d.cmdClose->text(), QStringLiteral("Schließen"));

        // The rest stays as created, in either language.
        QCOMPARE(d.Label2->text(), versionLine);
        QCOMPARE(d.windowTitle(), QStringLiteral("Info & Disclaimer"));
        QCOMPARE(d.Label5->toolTip(), QStringLiteral("mailto:mail@lexivane.org"));
        QVERIFY(d.isHidden());
    }

    // The doubled ampersand is how a button caption writes a single "&"; a lone one would mark a
    // shortcut key. The first round checks the German interface, the second the English one, and
    // both expect the same captions.
    void mainWindowButtonsKeepTheirCaptions()
    {
        for (int i = 0; i < 2; ++i) {
            QCOMPARE(frmMain().cmdAbout->text(), QStringLiteral("Info && Disclaimer"));
            QCOMPARE(frmMain().cmdUpdate->text(), QStringLiteral("Auto-Update"));
            switchLanguage();
        }
    }

    void closingHidesAndKeepsTheDialog()
    {
        // A QPointer turns null when its object is deleted, so the checks on it below prove that
        // closing only hides the dialog.
        QPointer<TfrmAbout> dialog(frmAbout_.get());
        dialog->show();
        QVERIFY(dialog->isVisible());
        dialog->cmdClose->click();
        QVERIFY(dialog);
        QVERIFY(!dialog->isVisible());
        QCOMPARE(dialog->result(), int(QDialog::Accepted));

        // The second round reuses the closed dialog, showing that it can open again, and closes it
        // with Esc instead of the button.
        dialog->show();
        QTest::keyClick(dialog, Qt::Key_Escape);
        QVERIFY(dialog);
        QVERIFY(!dialog->isVisible());
    }

    void centredOverTheMainWindowTheFirstTimeOnly()
    {
        frmMain().move(200, 150);
        frmMain().cmdAbout->click();
        // 311 and 360 are the dialog's width and height. For an owner 800 wide at x 200 the dialog
        // stands at 200 + (800 - 311) / 2 = 444, the half pixel being dropped.
        const QRect owner = frmMain().frameGeometry();
        QCOMPARE(frmAbout_->pos(),
                 QPoint(owner.x() + (owner.width() - 311) / 2, owner.y() + (owner.height() - 360) / 2));

        // Wherever it last stood, also after its owner moved.
        frmAbout_->move(30, 40);
        // The owner moves as well, so that centring anew could not happen to give the old place.
        frmMain().move(300, 300);
        frmMain().cmdAbout->click();
        QCOMPARE(frmAbout_->pos(), QPoint(30, 40));
    }

    void centringKeepsTheDialogOnScreen()
    {
        // The dialog is taller than the window: centred, its top would stand above the screen.
        frmMain().move(0, 0);
        frmMain().cmdAbout->click();
        // Only the lower bound of x is checked, as it depends on the window's width. For y the
        // centred value would be negative, for instance (300 - 360) / 2 = -30, and has to be
        // raised to exactly 0.
        QVERIFY(frmAbout_->x() >= 0);
        QCOMPARE(frmAbout_->y(), 0);
    }

    void linksAreHandedOver()
    {
        // show() returns at once, unlike a modal showing, so the test can send its clicks while
        // the dialog is open.
        frmAbout_->show();
        QTest::mouseClick(frmAbout_->Label5, Qt::LeftButton);
        QTest::mouseClick(frmAbout_->Label6, Qt::LeftButton);
        frmAbout_->hide();
        frmMain().cmdUpdate->click();
        QStringList links;
        for (const QUrl& link : dialogs().links)
            links << QString::fromLatin1(link.toEncoded());
        // The order is that of the clicks, with the main window's update link last. The 601 is
        // written out, so unlike versionLine it does not follow the version constants.
        QCOMPARE(links, (QStringList{"mailto:mail@lexivane.org?subject=Lexivane", "https://lexivane.org/",
                                     "https://lexivane.org/?v=601"}));
    }

    // A desktop without a browser or mail program: each link says where it leads.
    void aLinkNoProgramTakesShowsItsAddress_data()
    {
        QTest::addColumn<bool>("english");
        QTest::addColumn<QString>("intro");
        QTest::newRow("German") << false << "Kein Programm ist eingerichtet, das diese Adresse öffnet:\r\r";
        QTest::newRow("English") << true << "No program is set up to open this address:\r\r";
    }

    void aLinkNoProgramTakesShowsItsAddress()
    {
        QFETCH(bool, english);
        QFETCH(QString, intro);
        if (english)
            frmMain().cmdLang->click();
        // From here on the scripted dialogs answer that no program took the link.
        dialogs().linksOpen = false;
        frmAbout_->show();
        QTest::mouseClick(frmAbout_->Label5, Qt::LeftButton);
        QTest::mouseClick(frmAbout_->Label6, Qt::LeftButton);
        frmAbout_->hide();
        frmMain().cmdUpdate->click();
        QStringList texts;
        for (const auto& shown : dialogs().messages) {
            QCOMPARE(shown.message.icon, MessageIcon::Warning);
            // The caption is the same in both rows; only the text follows the language.
            QCOMPARE(shown.message.caption, QStringLiteral("Warnung"));
            texts << shown.message.text;
        }
        QCOMPARE(texts,
                 (QStringList{intro + "mailto:mail@lexivane.org?subject=Lexivane",
                              intro + "https://lexivane.org/", intro + "https://lexivane.org/?v=601"}));
    }

    void releasingOffTheLinkIsNoClick()
    {
        frmAbout_->show();
        QTest::mousePress(frmAbout_->Label5, Qt::LeftButton);
        // The position counts from the label's top left corner, so the button is let go just
        // outside it, after a press in its middle.
        QTest::mouseRelease(frmAbout_->Label5, Qt::LeftButton, {}, QPoint(-5, -5));
        frmAbout_->hide();
        QVERIFY(dialogs().links.empty());
    }

    void aFailingLinkEndsInTheExceptionBox()
    {
        // The hook throws while a link is being opened, so the exception starts inside the label's
        // click.
        dialogs().whileLinkOpens = [](const QUrl&) { throw std::runtime_error("Kein Programm für Links"); };
        frmAbout_->show();
        QTest::mouseClick(frmAbout_->Label5, Qt::LeftButton);
        QTest::mouseClick(frmAbout_->Label6, Qt::LeftButton);
        frmAbout_->hide();
        // Both links are recorded although opening them threw, and the second click still works
        // after the first one failed.
        QCOMPARE(dialogs().links.size(), 2u);
        QCOMPARE(dialogs().messages.size(), 2u);
        for (const auto& shown : dialogs().messages) {
            QCOMPARE(shown.message.icon, MessageIcon::Error);
            QCOMPARE(shown.message.caption, QStringLiteral("Lexivane v0.6"));
            // The box adds a full stop to the exception's text.
            QCOMPARE(shown.message.text, QStringLiteral("Kein Programm für Links."));
        }
    }

    void mailSubjectIsUrlEncoded()
    {
        // An "&" left as it is would end the subject and start another mail field, so it becomes
        // %26; spaces become %20.
        QCOMPARE(mailLink(QStringLiteral("a@b.org"), QStringLiteral("Lexivane v0.6 & mehr")).toEncoded(),
                 QByteArray("mailto:a@b.org?subject=Lexivane%20v0.6%20%26%20mehr"));
    }
};

QTEST_MAIN(AboutDialogTest)
#include "about_dialog_test.moc"
