/*
 * Builds a fresh editor window with scripted dialogs for each test and checks it through its
 * public controls: start state, layout, Tab order, loading of the character map, the language
 * switch, and the signals of the list and the look-up box. Tests of the character map drop the
 * fixture's window, renew the dialogs and construct a window of their own with a chosen list of
 * places. The language is read from the English flag outside the window. Some tests end in English
 * while later ones expect German, so a new fixture has to start in German.
 */
#include "ui/main_window.h"

#include "lang/char_map.h"
#include "lang/entry_table.h"
#include "lang/gxt_file.h"
#include "testing/test_gxt_bytes.h"
#include "testing/ui/test_editor_window.h"
#include "ui/interface_texts.h"
#include "ui/platform/messages.h"
#include "ui/platform/qt_dialogs.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QFontInfo>
#include <QLibraryInfo>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace lexivane;
using lexivane::testing::EditorWindow;
using lexivane::testing::GxtBytes;

namespace {

// The filter as built. A language switch puts another wording in its place, and switching back to
// German does not restore this one.
const QString DesignedFilter = QStringLiteral("GTA3 Sprachdateien (*.gxt)|*.gxt");

// What the language switch sets on the window, in its order.
QStringList languageTexts(const TfrmMain& w)
{
    // Compared as a whole list, so the seven texts must stand in the same order here and in
    // GermanTexts and EnglishTexts. cmdLang gives its tool tip because it has no text.
    return {w.cmdOpen->text(),  w.cmdSave->text(),   w.grpSearch->title(), w.cmdGoSearch->text(),
            w.cmdApply->text(), w.cmdRevert->text(), w.cmdLang->toolTip()};
}

// The last text is in the other language: the German window offers the switch to English. The
// blanks around the group title count in the comparison.
const QStringList GermanTexts = {"Öffnen",     "Speichern",    " Suche in Texten ", "Suche starten",
                                 "Übernehmen", "Zurücksetzen", "Switch to english"};
const QStringList EnglishTexts = {
    "Open", "Save", " Text search ", "Go search", "Apply", "Revert", "Sprache auf deutsch umstellen"};

} // namespace

// Qt Test runs each private slot as a test, in the order declared, except init, cleanup and those
// ending in _data, which supply rows to the test of the same name.
class MainWindowTest : public QObject {
    Q_OBJECT

private:
    // Owns the window, its dialogs and the test folder together, so one reset ends them all.
    std::unique_ptr<EditorWindow> e_;

    // Looks the window up at each call, so it stays right after a test has replaced e_->window; a
    // reference taken before the replacement would dangle.
    TfrmMain& w() const { return *e_->window; }

private slots:
    // Runs before every test and again before every data row, so no row sees the clicks of the one
    // before.
    void init() { e_ = std::make_unique<EditorWindow>(); }

    // Runs after a failed check too. Without it the assignment in init would build the new window
    // while the old one still lived.
    void cleanup() { e_.reset(); }

    void startState()
    {
        TfrmMain& w = *e_->window;
        QVERIFY(e_->dialogs.messages.empty());
        QCOMPARE(w.size(), QSize(472, 328));
        // Equal limits mean that the user cannot resize the window.
        QCOMPARE(w.minimumSize(), w.maximumSize());
        QVERIFY(!(w.windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(w.windowFlags() & Qt::WindowMinimizeButtonHint);
        QVERIFY(w.windowTitle().startsWith(QStringLiteral("Lexivane")));
        QVERIFY(!English);

        QCOMPARE(languageTexts(w), GermanTexts);
        QCOMPARE(w.cmdUpdate->text(), QStringLiteral("Auto-Update"));
        // Qt takes a single & in a caption as the mark of a shortcut letter; && draws one
        // ampersand, and text() returns both.
        QCOMPARE(w.cmdAbout->text(), QStringLiteral("Info && Disclaimer"));
        QCOMPARE(w.Label1->text(), QStringLiteral("Text:"));
        QCOMPARE(w.Label2->text(), QStringLiteral("RAW Text:"));
        QCOMPARE(w.Button1->text(), QStringLiteral("Button1"));
        QVERIFY(w.cmdLang->text().isEmpty());
        QCOMPARE(w.cmdLang->iconSize(), QSize(72, 24));
        QCOMPARE(w.cmdLang->focusPolicy(), Qt::NoFocus);

        QVERIFY(w.txtQuick->text().isEmpty());
        QVERIFY(w.txtSearch->text().isEmpty());
        QVERIFY(w.rtfMain->toPlainText().isEmpty());
        QVERIFY(w.memRAW->toPlainText().isEmpty());
        QVERIFY(w.lblWarning->text().isEmpty());
        QCOMPARE(w.lstID->model()->rowCount(), 0);
        QCOMPARE(w.lstID->selectedRow(), -1);
        QVERIFY(w.cmdApply->isEnabled());
        QVERIFY(!w.cmbColor->isEnabled());
        QStringList colours;
        for (int i = 0; i < w.cmbColor->count(); ++i)
            colours << w.cmbColor->itemText(i);
        QCOMPARE(colours, (QStringList{"wGrau", "rRot", "gGrün", "hWeiß", "yGelb", "bBlau", "pPink"}));
        QCOMPARE(w.cmbColor->currentIndex(), -1); // nothing picked yet: the box shows nothing

        // isHidden asks for the control's own state, so these checks hold whether or not the
        // window itself is on the screen.
        QVERIFY(w.Button1->isHidden());
        QVERIFY(w.Label2->isHidden());
        QVERIFY(w.memRAW->isHidden());
        QVERIFY(!w.rtfMain->isHidden());
        QCOMPARE(w.rtfMain->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        QCOMPARE(w.rtfMain->palette().color(QPalette::Base), QColor(Qt::black));
        QCOMPARE(w.lblWarning->palette().color(QPalette::WindowText), QColor(Qt::red));
        QVERIFY(w.lblWarning->wordWrap());
        QVERIFY(w.lblWarning->alignment() & Qt::AlignHCenter);
        QCOMPARE(QApplication::overrideCursor(), nullptr);

        QCOMPARE(w.dlgOpen.title, QStringLiteral("GTA3-Sprachdatei öffnen"));
        QCOMPARE(w.dlgSave.title, QStringLiteral("GTA3 Sprachdatei speichern"));
        QCOMPARE(w.dlgOpen.filter, DesignedFilter);
        QCOMPARE(w.dlgSave.filter, DesignedFilter);
        QCOMPARE(w.dlgOpen.defaultExtension, QStringLiteral("gxt"));
        QCOMPARE(w.dlgSave.defaultExtension, QStringLiteral("gxt"));
        QCOMPARE(w.dlgOpen.mode, FileDialogMode::Open);
        QCOMPARE(w.dlgSave.mode, FileDialogMode::Save);
        QVERIFY(w.dlgOpen.fileName.isEmpty());
    }

    // In both languages and with a file open: every control the user works with shows
    // whole inside the window, is the one a click at its middle reaches, and covers none of
    // the others; only the search box and its button sit in their group.
    void everyControlIsVisibleInsideTheWindowAndApart_data()
    {
        // Two flags in all four combinations: the captions differ in length by language, and an
        // open file may change what is shown.
        QTest::addColumn<bool>("english");
        QTest::addColumn<bool>("fileOpen");
        QTest::newRow("German at start") << false << false;
        QTest::newRow("English at start") << true << false;
        QTest::newRow("German with a file") << false << true;
        QTest::newRow("English with a file") << true << true;
    }

    void everyControlIsVisibleInsideTheWindowAndApart()
    {
        QFETCH(bool, english);
        QFETCH(bool, fileOpen);
        TfrmMain& w = *e_->window;
        if (english)
            w.cmdLang->click();
        if (fileOpen) {
            e_->openBytes(QStringLiteral("shown.gxt"), GxtBytes({{"A", "x"}, {"B", "y"}}));
            e_->click(0);
        }
        // childAt, used below, passes over hidden widgets, so the window has to be on the screen
        // before the places are checked.
        QVERIFY(QTest::qWaitForWindowExposed(&w));

        // Two lists, because grpSearch necessarily covers the two controls inside it. Overlap is
        // checked within each list, not between them.
        const QList<QWidget*> topLevel = {w.cmdOpen,   w.cmdSave,  w.grpSearch, w.cmdLang,   w.Bevel1,
                                          w.cmdUpdate, w.cmdAbout, w.txtQuick,  w.lstID,     w.Label1,
                                          w.cmbColor,  w.rtfMain,  w.cmdApply,  w.cmdRevert, w.lblWarning};
        const QList<QWidget*> inGroup = {w.txtSearch, w.cmdGoSearch};
        // A control's position counts from its parent. Mapping it to the window makes those inside
        // grpSearch comparable with the window's rectangle and with childAt.
        const auto placeInWindow = [&w](const QWidget* control) {
            return QRect(control->mapTo(&w, QPoint(0, 0)), control->size());
        };
        for (QWidget* control : topLevel + inGroup) {
            const QByteArray name = control->objectName().toUtf8();
            QVERIFY2(control->isVisibleTo(&w), name.constData());
            QVERIFY2(!control->size().isEmpty(), name.constData());
            QVERIFY2(w.rect().contains(placeInWindow(control)), name.constData());
            // childAt returns the innermost widget. For the list or the editor that is the
            // viewport, so a hit on a descendant counts as well.
            QWidget* hit = w.childAt(placeInWindow(control).center());
            QVERIFY2(hit == control || control->isAncestorOf(hit), name.constData());
        }
        for (QWidget* control : inGroup) {
            // Both rectangles are in the group's own coordinates, so nothing is mapped here.
            const QRect group = w.grpSearch->contentsRect();
            QVERIFY2(group.contains(control->geometry()), qPrintable(control->objectName()));
        }
        const QList<QList<QWidget*>> neighbours = {topLevel, inGroup};
        for (const QList<QWidget*>& group : neighbours) {
            // Starting j at i + 1 takes each pair once: 105 pairs for the 15 top-level controls,
            // one for the two in the group. Rectangles that merely touch do not intersect; they
            // need a shared pixel.
            for (qsizetype i = 0; i < group.size(); ++i) {
                for (qsizetype j = i + 1; j < group.size(); ++j) {
                    QVERIFY2(!placeInWindow(group[i]).intersects(placeInWindow(group[j])),
                             qPrintable(group[i]->objectName() + QStringLiteral(" covers ")
                                        + group[j]->objectName()));
                }
            }
        }
    }

    // The reading order: the left column, then the look-up box, the list, the editor, the
    // colour list and the two buttons beneath; Tab in the editor moves on, as in the others.
    void tabFollowsTheReadingOrder()
    {
        TfrmMain& w = *e_->window;
        w.show();
        w.activateWindow();
        // Without an active window QApplication::focusWidget() is null, and the key clicks below
        // would have no target.
        QVERIFY(QTest::qWaitForWindowActive(&w));
        w.cmbColor->setEnabled(true); // disabled at start, but its place in the order counts
        w.cmdApply->setEnabled(true);
        // The first control stands at the end again: twelve presses of Tab must come full circle.
        // cmdLang is missing because its focus policy is Qt::NoFocus.
        const QList<QWidget*> expected = {w.cmdOpen,  w.cmdSave,   w.txtSearch, w.cmdGoSearch, w.cmdUpdate,
                                          w.cmdAbout, w.txtQuick,  w.lstID,     w.rtfMain,     w.cmbColor,
                                          w.cmdApply, w.cmdRevert, w.cmdOpen};
        w.cmdOpen->setFocus(Qt::OtherFocusReason);
        // Starts with the widget that really has the focus, so a failed setFocus shows up as a
        // difference in the first place.
        QList<QWidget*> order{QApplication::focusWidget()};
        for (qsizetype i = 1; i < expected.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            order << QApplication::focusWidget();
        }
        QCOMPARE(order, expected);
        // The walk passed through the editor, so an empty text proves that Tab was not typed into
        // it.
        QVERIFY(w.rtfMain->toPlainText().isEmpty());
    }

    // QFontInfo tells the font actually used, not the one asked for. Where Tahoma is missing Qt
    // takes a substitute, hence the skip.
    void usesTahomaElevenPixels()
    {
        if (!QFile::exists(QStringLiteral("/usr/share/wine/fonts/tahoma.ttf")))
            QSKIP("Wine's Tahoma is not installed");
        const QFontInfo info(w().cmdOpen->font());
        QCOMPARE(info.family(), QStringLiteral("Tahoma"));
        QCOMPARE(info.pixelSize(), 11);
        QCOMPARE(QFontInfo(w().lblWarning->font()).pixelSize(), 11);
    }

    // Two passes, German and then English: the click at the end of each one switches the language,
    // and the second leaves the window in German again.
    void noCaptionIsClipped()
    {
        TfrmMain& w = *e_->window;
        for (int language = 0; language < 2; ++language) {
            for (QPushButton* button :
                 {w.cmdOpen, w.cmdSave, w.cmdGoSearch, w.cmdUpdate, w.cmdAbout, w.cmdApply, w.cmdRevert}) {
                QVERIFY2(button->sizeHint().width() <= button->width(),
                         qPrintable(button->objectName() + QLatin1Char(' ') + button->text()));
            }
            const int titleWidth = w.grpSearch->fontMetrics().horizontalAdvance(w.grpSearch->title());
            QVERIFY(titleWidth + 16 <= w.grpSearch->width());
            w.cmdLang->click();
        }
    }

    void listRowsAreThirteenPixels()
    {
        e_->openBytes(QStringLiteral("rows.gxt"), GxtBytes({{"A", "x"}, {"B", "y"}}));
        // With uniform item sizes the view takes one row's height for all, so row 0 speaks for the
        // whole list.
        QCOMPARE(w().lstID->sizeHintForRow(0), 13);
        QVERIFY(w().lstID->uniformItemSizes());
    }

    void missingCharMapShowsErrorBeforeTheWindowWorksOn()
    {
        // The old window goes first and the dialogs are emptied, so the messages counted below
        // come from the new window alone.
        e_->window.reset();
        e_->dialogs = ScriptedDialogs();
        // A folder of that name is no map.
        QVERIFY(e_->folder().mkpath(QStringLiteral("other/char.txt")));
        e_->window = std::make_unique<TfrmMain>(
            e_->dialogs, std::vector<std::filesystem::path>{
                             QFile::encodeName(e_->path(QStringLiteral("absent/char.txt"))).toStdString(),
                             QFile::encodeName(e_->path(QStringLiteral("other/char.txt"))).toStdString()});
        TfrmMain& w = *e_->window;
        // The message is already recorded when the constructor returns: the error is raised while
        // the window is being built.
        QCOMPARE(e_->dialogs.messages.size(), 1u);
        QCOMPARE(e_->lastMessage().icon, MessageIcon::Error);
        QCOMPARE(e_->lastMessage().caption, QStringLiteral("Lexivane v0.6"));
        // The file is named after the message, with every folder looked in.
        QCOMPARE(e_->lastMessage().text,
                 QStringLiteral("Datei nicht gefunden.\r\rchar.txt, gesucht in:\r%1\r%2")
                     .arg(e_->path(QStringLiteral("absent")), e_->path(QStringLiteral("other"))));
        QVERIFY(!w.isVisible());
        // The steps after the character map did not run.
        QVERIFY(w.cmdLang->toolTip().isEmpty());

        // The window is still usable after the error: a file opens, and a click on cmdLang fills
        // the texts that construction left empty.
        e_->openBytes(QStringLiteral("after.gxt"), GxtBytes({{"ID1", "a"}}));
        QCOMPARE(e_->listedIds(), QStringList{"ID1"});
        w.cmdLang->click();
        QCOMPARE(w.cmdLang->toolTip(), QStringLiteral("Sprache auf deutsch umstellen"));
    }

    // The folder "first" exists but holds no char.txt, so the search goes on to the second place
    // and stops there.
    void charMapIsTheFirstOfItsPlacesThatExists()
    {
        e_->window.reset();
        e_->dialogs = ScriptedDialogs();
        QVERIFY(e_->folder().mkpath(QStringLiteral("first")));
        QVERIFY(e_->folder().mkpath(QStringLiteral("second")));
        // Display "ö" (246) for file byte 172 in the second place, "ü" (252) in the third.
        e_->writeFile(QStringLiteral("second/char.txt"), "246 172\r\n");
        e_->writeFile(QStringLiteral("third.txt"), "252 172\r\n");
        auto place = [this](const char* name) {
            return std::filesystem::path(QFile::encodeName(e_->path(QLatin1String(name))).toStdString());
        };
        e_->window = std::make_unique<TfrmMain>(
            e_->dialogs, std::vector<std::filesystem::path>{place("first/char.txt"), place("second/char.txt"),
                                                            place("third.txt")});
        QVERIFY(e_->dialogs.messages.empty());
        // Byte 172 comes out as 246, so the second file was read. The third would have given 252.
        QCOMPARE(MapChars("\xac", MapToDisplay), std::string("\xf6"));
        QCOMPARE(e_->window->cmdLang->toolTip(), QStringLiteral("Switch to english"));
    }

    void charMapReadInPartIsAWarningNamingEachLine()
    {
        e_->window.reset();
        e_->dialogs = ScriptedDialogs();
        std::string map = "300 172\r\n";
        for (int line = 2; line <= 128; ++line)
            map += "065 065\r\n";
        e_->writeFile(QStringLiteral("part.txt"), map);
        e_->window = std::make_unique<TfrmMain>(
            e_->dialogs, std::vector<std::filesystem::path>{
                             QFile::encodeName(e_->path(QStringLiteral("part.txt"))).toStdString()});
        QCOMPARE(e_->dialogs.messages.size(), 1u);
        QCOMPARE(e_->lastMessage().icon, MessageIcon::Warning);
        // Both findings arrive in one message, in the order of their lines.
        QCOMPARE(e_->lastMessage().text,
                 QStringLiteral(
                     "char.txt, Zeile 1: 300 ist kein Byte (0 bis 255); es zählen nur die unteren 8 "
                     "Bits.\rchar.txt, Zeile 128: Nur die ersten 127 Zeilen werden gelesen; diese und die "
                     "folgenden bleiben unbeachtet."));
        // The map works all the same, with the lowest 8 bits: 300 is 44, ",".
        QCOMPARE(MapChars("\xac", MapToDisplay), std::string(","));
        // A tool tip is set, so construction went on after the warning; after a missing map it
        // stays empty.
        QCOMPARE(e_->window->cmdLang->toolTip(), QStringLiteral("Switch to english"));
    }

    // What Qt draws itself: the file dialog's buttons and the editor's context menu.
    void qtTextsFollowTheLanguage_data()
    {
        // Counts clicks on cmdLang. Two clicks lead back to German, which shows that Qt's own
        // German texts return after having been replaced.
        QTest::addColumn<int>("switches");
        QTest::addColumn<QString>("cancel");
        QTest::addColumn<QString>("undo");
        QTest::newRow("German at start") << 0 << "Abbrechen"
                                         << "&Rückgängig";
        QTest::newRow("English after the switch") << 1 << "Cancel"
                                                  << "&Undo";
        QTest::newRow("German again") << 2 << "Abbrechen"
                                      << "&Rückgängig";
    }

    void qtTextsFollowTheLanguage()
    {
        QFETCH(int, switches);
        QFETCH(QString, cancel);
        QFETCH(QString, undo);
        // Checked first, so that a missing translation file is reported as such and not as a wrong
        // caption.
        QVERIFY2(QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath)
                               + QStringLiteral("/qtbase_de.qm")),
                 "Qt's translations (qt6-translations-l10n) are part of the install step");
        TfrmMain& w = *e_->window;
        for (int i = 0; i < switches; ++i)
            w.cmdLang->click();
        QFileDialog dialog(&w);
        // A native dialog has no QDialogButtonBox among its children, so the Cancel button could
        // not be found.
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        configureFileDialog(dialog, w.dlgOpen);
        const auto* buttons = dialog.findChild<QDialogButtonBox*>();
        QVERIFY(buttons != nullptr);
        QCOMPARE(buttons->button(QDialogButtonBox::Cancel)->text(), cancel);
        // createStandardContextMenu leaves the menu to the caller, so the pointer deletes it.
        const std::unique_ptr<QMenu> menu(w.rtfMain->createStandardContextMenu());
        // Qt may append the shortcut after a tab; only the part before it is compared.
        QCOMPARE(menu->actions().constFirst()->text().section(QLatin1Char('\t'), 0, 0), undo);
    }

    void languageSwitchTwice()
    {
        TfrmMain& w = *e_->window;
        const QString caption = w.windowTitle();
        w.cmdLang->click();
        QVERIFY(English);
        QCOMPARE(languageTexts(w), EnglishTexts);
        QCOMPARE(w.dlgOpen.title, QStringLiteral("Open"));
        QCOMPARE(w.dlgSave.title, QStringLiteral("Save"));
        QCOMPARE(w.dlgOpen.filter, QStringLiteral("GTA3 text file (*.gxt)|*.gxt"));
        QCOMPARE(w.dlgSave.filter, QStringLiteral("GTA3 text file (*.gxt)|*.gxt"));

        w.cmdLang->click();
        QVERIFY(!English);
        QCOMPARE(languageTexts(w), GermanTexts);
        // The designed titles and filter do not come back.
        QCOMPARE(w.dlgOpen.title, QStringLiteral("Öffnen"));
        QCOMPARE(w.dlgSave.title, QStringLiteral("Speichern"));
        // LangText gives the text in the language now set, so this compares with German. The words
        // themselves are checked below, on the dialog that was opened.
        QCOMPARE(w.dlgOpen.filter, LangText(11));
        QCOMPARE(w.dlgSave.filter, LangText(11));

        // The file has no entries; it is opened only so that the dialog records the title and
        // filter it was given.
        e_->openBytes(QStringLiteral("after.gxt"), GxtBytes({}));
        QCOMPARE(e_->dialogs.fileDialogs.back().title, QStringLiteral("Öffnen"));
        QCOMPARE(e_->dialogs.fileDialogs.back().filter, QStringLiteral("GTA3 Sprachdatei (*.gxt)|*.gxt"));

        // What the switch leaves alone.
        QCOMPARE(w.windowTitle(), caption);
        QCOMPARE(w.Label1->text(), QStringLiteral("Text:"));
        QCOMPARE(w.cmdAbout->text(), QStringLiteral("Info && Disclaimer"));
        QCOMPARE(w.cmdUpdate->text(), QStringLiteral("Auto-Update"));
        QCOMPARE(w.cmbColor->itemText(3), QStringLiteral("hWeiß"));
    }

    // Three clicks: to English, where an empty warning stays empty, then to German and back to
    // English with a warning showing.
    void languageSwitchRetranslatesAShowingKeyWarning()
    {
        TfrmMain& w = *e_->window;
        w.cmdLang->click();
        QVERIFY(w.lblWarning->text().isEmpty());
        // Sets the warning by hand in the current language, so no text with faulty keys is needed.
        w.lblWarning->setText(LangText(14));
        w.cmdLang->click();
        QVERIFY(w.lblWarning->text().startsWith(QStringLiteral("Die unterstrichenen Zeichenketten")));
        w.cmdLang->click();
        QVERIFY(w.lblWarning->text().startsWith(QStringLiteral("The underlined strings")));
    }

    void shortcutsOpenAndSave()
    {
        TfrmMain& w = *e_->window;
        w.show();
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QTest::keyClick(&w, Qt::Key_O, Qt::ControlModifier);
        QTest::keyClick(&w, Qt::Key_S, Qt::ControlModifier);
        // Both keys must reach a file dialog, Save too, although no file was opened before.
        QCOMPARE(e_->dialogs.fileDialogs.size(), 2u);
        QCOMPARE(e_->dialogs.fileDialogs[0].mode, FileDialogMode::Open);
        QCOMPARE(e_->dialogs.fileDialogs[1].mode, FileDialogMode::Save);
    }

    // Follows the signal count through each kind of move: selecting by code leaves it at 0, the
    // Down key makes it 1, a Down key at the last row adds nothing, a click makes it 2, and
    // clearing the selection by code leaves it there.
    void onlyTheUsersPickRaisesTheList()
    {
        e_->openBytes(QStringLiteral("pick.gxt"), GxtBytes({{"A", "x"}, {"B", "y"}, {"C", "z"}}));
        IdListView& list = *w().lstID;
        QSignalSpy picked(&list, &IdListView::userPicked);
        list.selectRow(1);
        QCOMPARE(list.selectedRow(), 1);
        QCOMPARE(picked.count(), 0);

        w().show();
        list.setFocus();
        QTest::keyClick(&list, Qt::Key_Down);
        QCOMPARE(list.selectedRow(), 2);
        QCOMPARE(picked.count(), 1);
        QTest::keyClick(&list, Qt::Key_Down); // at the end: no move, no pick
        QCOMPARE(picked.count(), 1);

        const QRect first = list.visualRect(list.model()->index(0, 0));
        // visualRect is in the viewport's coordinates, and the viewport is what receives mouse
        // clicks, so the click goes there and not to the list itself.
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, first.center());
        QCOMPARE(list.selectedRow(), 0);
        QCOMPARE(picked.count(), 2);

        list.selectRow(-1);
        QCOMPARE(list.selectedRow(), -1);
        QCOMPARE(picked.count(), 2);
    }

    // The ß must stay one character: a plain conversion to capitals would turn it into SS and
    // lengthen the text.
    void lookUpBoxTakesCapitals()
    {
        QSignalSpy changed(w().txtQuick, &QLineEdit::textChanged);
        QTest::keyClicks(w().txtQuick, QStringLiteral("ab1ß"));
        QCOMPARE(w().txtQuick->text(), QStringLiteral("AB1ß"));
        // Drops the signals raised by typing, so the counts below belong to setText alone: none
        // for the text already there, one for a new text.
        changed.clear();
        w().txtQuick->setText(QStringLiteral("AB1ß"));
        QCOMPARE(changed.count(), 0);
        w().txtQuick->setText(QStringLiteral("X"));
        QCOMPARE(changed.count(), 1);
    }
};

// Supplies main with an application object. The class is declared in a .cpp file, so its moc
// output has to be included after it.
QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
