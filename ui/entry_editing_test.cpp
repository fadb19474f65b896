/*
 * Drives the main window through the editing of an entry and checks what the list, editor, raw
 * memo, dialogs and table hold after the steps. A click on a row puts its ID into the look-up box
 * and shows the entry twice, as markup in memRAW and as styled text in rtfMain. Apply turns the
 * editor content back into markup and either refuses it with an error box or stores it in the
 * selected entry; Revert shows the stored text again. A click on a row and a successful store
 * disable Apply, and edits enable it. Each test, and each data row of a test, starts with a new
 * window.
 */
#include "ui/main_window.h"

#include "lang/entry_table.h"
#include "markup/markup.h"
#include "testing/test_styled_runs.h"
#include "testing/ui/test_editor_window.h"
#include "ui/display_text.h"
#include "ui/interface_texts.h"
#include "ui/platform/qt_dialogs.h"
#include "ui/rich_text_bridge.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <QTextCursor>

#include <algorithm>
#include <vector>

using namespace lexivane;
using lexivane::testing::EditorWindow;
using lexivane::testing::GxtBytes;

namespace {

// The error texts are compared in full, in German, the language a new window starts with. The
// tests append the name of the refused character to this prefix and the next one.
const QString ForeignPrefix =
    QStringLiteral("Ungültiges Zeichen! Nur Zeichen aus Windows-1252 sind erlaubt: ");
const QString UnstorablePrefix = QStringLiteral(
    "Ungültiges Zeichen! Die Zeichentabelle char.txt kann es nicht in der Sprachdatei speichern: ");
// Has no trailing space: the offending piece follows the full stop directly, as in "sein.[Zxahl".
const QString PlaceholderPrefix = QStringLiteral("Ungültiger Platzhalter! Muss [Zahl] oder [Text] sein.");

// Reads the characters with their formatting back from the live document, so a test can compare
// them with what RenderMarkup yields for the same markup, independently of the raw memo.
StyledText shownStyled(const TfrmMain& w)
{
    return readStyledText(*w.rtfMain->document()).styled;
}

// Half-open range of document positions, smaller one first whichever way the selection was made.
// Positions count UTF-16 units, so a character beyond 16 bits covers two.
std::pair<int, int> selection(const TfrmMain& w)
{
    const QTextCursor cursor = w.rtfMain->textCursor();
    return {cursor.selectionStart(), cursor.selectionEnd()};
}

// The entry's own sender paths that reach row 1 in the tests below.
enum class Reach { Click, LookUp, Search };

} // namespace

// Needed for Reach to serve as a test data column and in QFETCH. The macro specialises a Qt
// template and so has to stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(Reach)

class EntryEditingTest : public QObject {
    Q_OBJECT

private:
    // Owns the window and the recorded dialogs. Tests that need another character map replace it
    // after init() has already built the default one.
    std::unique_ptr<EditorWindow> e_;
    // Goes through e_ on every call, so it follows a replaced window; a reference kept from before
    // the replacement would dangle.
    TfrmMain& w() { return *e_->window; }

private slots:
    // Qt Test calls init() and cleanup() around each data row as well, not just around each test
    // function.
    void init() { e_ = std::make_unique<EditorWindow>(); }
    void cleanup() { e_.reset(); }

    void applyStoresIntoTheEntryTheListShows_data()
    {
        QTest::addColumn<QString>("gesture");
        QTest::addColumn<int>("row");
        QTest::newRow("pressed on ACCURA, released on AM1") << "drag" << 1;
        QTest::newRow("ctrl+click on the selected row") << "ctrl" << 0;
        QTest::newRow("click below the last row") << "below" << 0;
    }

    // Whatever the mouse gesture does to the selection, the selected row, the shown text and the
    // entry Apply writes to have to agree. The drag ends on row 1; the other two gestures must
    // leave row 0 selected.
    void applyStoresIntoTheEntryTheListShows()
    {
        QFETCH(QString, gesture);
        QFETCH(int, row);
        e_->open({{"ACCURA", "Accura"}, {"AM1", "Eins"}, {"AM2", "Zwei"}});
        e_->click(0);
        IdListView& list = *w().lstID;
        if (gesture == QLatin1String("drag")) {
            e_->drag(0, 1);
        } else if (gesture == QLatin1String("ctrl")) {
            QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::ControlModifier,
                              list.visualRect(list.model()->index(0, 0)).center());
        } else {
            // Two pixels above the lower edge of the viewport, which is empty space as long as the
            // three rows do not fill the list.
            QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, QPoint(10, list.viewport()->height() - 2));
        }
        // List row n belongs to Entries[n + 1]: row 0 is "ACCURA" in Entries[1]. Entries[0] has no
        // row in the list.
        const std::string before = e_->table().Entries[static_cast<std::size_t>(row + 1)].Text;
        QCOMPARE(list.selectedRow(), row);
        QCOMPARE(w().memRAW->toPlainText(), QString::fromStdString(before));
        e_->typeAtEnd(QStringLiteral("!"));
        w().cmdApply->click();
        QVERIFY(!w().cmdApply->isEnabled());
        // Looks at all three entries, so a store into a neighbouring entry fails the test even if
        // the right one was changed too.
        for (int other = 0; other < 3; ++other) {
            const std::string& text = e_->table().Entries[static_cast<std::size_t>(other + 1)].Text;
            QCOMPARE(text.ends_with('!'), other == row);
        }
        QCOMPARE(e_->table().Entries[static_cast<std::size_t>(row + 1)].Text, before + "!");
    }

    // Showing leaves the last character selected; arriving by Tab, typing adds to the text.
    void typingAfterTabbingIntoTheEditorAppends_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Tab from the list") << int(Qt::Key_Tab);
        QTest::newRow("Shift+Tab from the colour list") << int(Qt::Key_Backtab);
    }

    // With "abc" shown, the "c" is selected, and a key typed over that selection would give "abd".
    // Entering by Tab or Shift+Tab has to drop the selection and put the cursor at the end, which
    // gives "abcd".
    void typingAfterTabbingIntoTheEditorAppends()
    {
        QFETCH(int, key);
        e_->open({{"ONE", "abc"}});
        w().activateWindow();
        // Focus only moves in an active window; without the wait, focusWidget() below could still
        // be null.
        QVERIFY(QTest::qWaitForWindowActive(&w()));
        e_->click(0);
        // The colour list can take the focus here only because the showing left a character
        // selected; without a selection it is disabled.
        QWidget* from = key == Qt::Key_Tab ? static_cast<QWidget*>(w().lstID) : w().cmbColor;
        from->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(from, Qt::Key(key));
        QCOMPARE(QApplication::focusWidget(), w().rtfMain);
        QTest::keyClicks(w().rtfMain, QStringLiteral("d"));
        QCOMPARE(w().rtfMain->toPlainText(), QStringLiteral("abcd"));
    }

    void showingAnEntry()
    {
        // File characters differ from display characters: byte AC is shown as "ü", which is FC in
        // Windows-1252, while DF is "ß" in both. That is why the markup handed to RenderMarkup
        // below has FC.
        e_->open({{"ONE", "Gr\xAC\xDF ~r~rot ~k~~PED_SPRINT~"}, {"TWO", "x"}});
        e_->click(0);
        QCOMPARE(w().txtQuick->text(), QStringLiteral("ONE"));
        QCOMPARE(w().lstID->selectedRow(), 0);
        QCOMPARE(e_->memo(), QStringLiteral("Grüß ~r~rot ~k~~PED_SPRINT~"));
        QCOMPARE(w().rtfMain->toPlainText(), QStringLiteral("Grüß rot Ped-Sprint"));
        QCOMPARE(shownStyled(w()), RenderMarkup("Gr\xFC\xDF ~r~rot ~k~~PED_SPRINT~"));
        QVERIFY(!w().cmdApply->isEnabled());
        // The shown text has 19 characters: "Grüß " 5, "rot " 4, "Ped-Sprint" 10. The last one is
        // selected, from 18 to 19.
        QCOMPARE(selection(w()), std::make_pair(18, 19));
        QVERIFY(w().cmbColor->isEnabled());
        // Filling the editor must not be an undo step, or Undo would take the user back to an
        // empty editor or to the text of another entry.
        QVERIFY(!w().rtfMain->document()->isUndoAvailable());
        QCOMPARE(w().lblWarning->text(), shownText(LangText(14)));
        QVERIFY(e_->dialogs.messages.empty());
    }

    // Records the cursor shape at each textChanged of the editor. All of them must fall under the
    // wait cursor, and the override must be gone afterwards, as Qt stacks override cursors and a
    // missing restore would leave the application busy.
    void theEditorFillsUnderTheBusyCursor()
    {
        e_->open({{"ONE", "~r~a~g~b"}, {"TWO", "x"}});
        std::vector<Qt::CursorShape> whileFilling;
        connect(w().rtfMain, &QTextEdit::textChanged, this, [&whileFilling] {
            const QCursor* cursor = QApplication::overrideCursor();
            // No override counts as an arrow, so a change made outside the busy phase makes the
            // count below fall short.
            whileFilling.push_back(cursor != nullptr ? cursor->shape() : Qt::ArrowCursor);
        });
        e_->click(1);
        e_->click(0);
        // Without this check the comparison of the counts would also pass with 0 equal to 0.
        QVERIFY(!whileFilling.empty());
        QCOMPARE(std::count(whileFilling.begin(), whileFilling.end(), Qt::WaitCursor),
                 static_cast<std::ptrdiff_t>(whileFilling.size()));
        QCOMPARE(QApplication::overrideCursor(), nullptr);
    }

    // The palette colour is what QTextEdit uses for characters whose format sets no foreground of
    // its own.
    void defaultTextIsShownGrey()
    {
        QCOMPARE(w().rtfMain->palette().color(QPalette::Text), QColor(0xC0, 0xC0, 0xC0));
    }

    // The warning depends on the text and on the way to it: a click and a search warn once,
    // however many placeholders there are, while typing in the look-up box does not warn. Tags are
    // matched whole and by case, so neither "~A~" nor "~r1~" counts.
    void placeholderWarning_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<Reach>("reach");
        QTest::addColumn<int>("warnings");
        QTest::newRow("number, clicked") << QByteArray("a ~1~ b") << Reach::Click << 1;
        QTest::newRow("text, clicked") << QByteArray("~a~") << Reach::Click << 1;
        QTest::newRow("both, clicked: once") << QByteArray("~1~~a~~1~") << Reach::Click << 1;
        QTest::newRow("capital A is none") << QByteArray("~A~") << Reach::Click << 0;
        QTest::newRow("1 inside a longer tag is none") << QByteArray("~r1~") << Reach::Click << 0;
        QTest::newRow("number, looked up") << QByteArray("~1~") << Reach::LookUp << 0;
        QTest::newRow("number, searched") << QByteArray("~1~") << Reach::Search << 1;
    }

    void placeholderWarning()
    {
        QFETCH(QByteArray, text);
        QFETCH(Reach, reach);
        QFETCH(int, warnings);
        e_->open({{"ZERO", "plain"}, {"ONE", text.toStdString()}});
        switch (reach) {
        case Reach::Click: e_->click(1); break;
        // Lower-case "on" finds "ONE" by the start of its ID, so the look-up ignores case. "ZERO"
        // does not begin with it and cannot match first.
        case Reach::LookUp: QTest::keyClicks(w().txtQuick, QStringLiteral("on")); break;
        case Reach::Search:
            // The search term is the entry's whole text, which "plain" in the first entry does not
            // contain, so the search ends on row 1.
            w().txtSearch->setText(QString::fromLatin1(text));
            w().cmdGoSearch->click();
            break;
        }
        QCOMPARE(w().lstID->selectedRow(), 1);
        QCOMPARE(e_->memo(), QString::fromLatin1(text));
        QCOMPARE(static_cast<int>(e_->dialogs.messages.size()), warnings);
        for (const auto& shown : e_->dialogs.messages) {
            QCOMPARE(shown.message.icon, MessageIcon::Warning);
            QCOMPARE(shown.message.caption, QStringLiteral("Warnung"));
            QCOMPARE(shown.message.text, LangText(15));
        }
    }

    // Pins the order of a showing: the editor is filled first, then the placeholder dialog
    // appears, and the key label is set after it closes.
    void keyLabelIsSetAfterThePlaceholderDialogCloses()
    {
        e_->open({{"KEY", "~k~~GO_LEFT~"}, {"BOTH", "~1~ ~k~~GO_LEFT~"}, {"NONE", "~K~~GO_LEFT~"}});
        e_->click(0);
        QCOMPARE(w().lblWarning->text(), shownText(LangText(14)));
        e_->click(2); // a capital K is no key tag
        QVERIFY(w().lblWarning->text().isEmpty());

        // With the ID already in the look-up box, no nested showing sets the label first.
        w().txtQuick->setText(QStringLiteral("BOTH"));
        w().lblWarning->clear();
        e_->dialogs.messages.clear();
        // Starts with a text that is not empty, so the isEmpty() check below fails if no dialog
        // appears at all.
        QString labelBehindDialog = QStringLiteral("not shown");
        QString editorBehindDialog;
        // Runs while the dialog is up and captures the window as the user would see it behind the
        // box.
        e_->dialogs.whileMessageShows = [&](const Message&) {
            labelBehindDialog = w().lblWarning->text();
            editorBehindDialog = w().rtfMain->toPlainText();
        };
        e_->click(1);
        QVERIFY(labelBehindDialog.isEmpty());
        QCOMPARE(editorBehindDialog, QStringLiteral("[Zahl] Go-Left"));
        QCOMPARE(w().lblWarning->text(), shownText(LangText(14)));
        e_->click(2);
        QVERIFY(w().lblWarning->text().isEmpty());
    }

    // "\r\r" of the warning is a paragraph break: an empty line between the two paragraphs.
    void keyLabelBreaksItsParagraphs_data()
    {
        QTest::addColumn<bool>("english");
        QTest::addColumn<QString>("firstEnd");
        QTest::addColumn<QString>("secondStart");
        QTest::newRow("German") << false << "sobald der Text angezeigt wird."
                                << "Gültige Keys";
        QTest::newRow("English, after the switch") << true << "when the text is displayed!"
                                                   << "Accepted keys";
    }

    // The warning text has to arrive in the label with "\n\n" in place of "\r\r". The English row
    // switches the language with the entry already shown, so the label must be translated in place
    // and not only at the next showing.
    void keyLabelBreaksItsParagraphs()
    {
        QFETCH(bool, english);
        QFETCH(QString, firstEnd);
        QFETCH(QString, secondStart);
        e_->open({{"KEY", "~k~~GO_LEFT~"}});
        e_->click(0);
        if (english)
            w().cmdLang->click();
        const QStringList paragraphs = w().lblWarning->text().split(QStringLiteral("\n\n"));
        QCOMPARE(paragraphs.size(), 2);
        QVERIFY2(paragraphs[0].endsWith(firstEnd), qPrintable(paragraphs[0]));
        QVERIFY2(paragraphs[1].startsWith(secondStart), qPrintable(paragraphs[1]));
        QVERIFY(!w().lblWarning->text().contains(QLatin1Char('\r')));
        // An empty line between the paragraphs.
        const QFontMetrics metrics(w().lblWarning->font());
        const QRect bounds(0, 0, w().lblWarning->width(), 1000);
        // Counts the lines that a text takes when wrapped to the label's width. Adding half the
        // line spacing rounds to the nearest whole line: with a spacing of 16, a height of 47
        // gives (47 + 8) / 16 = 3, where plain division would give 2.
        const auto lines = [&](const QString& text) {
            const int height = metrics.boundingRect(bounds, Qt::TextWordWrap, text).height();
            return (height + metrics.lineSpacing() / 2) / metrics.lineSpacing();
        };
        // The paragraphs are measured separately and one line is added for the gap. Two lines and
        // three lines would have to make 6 in the label.
        QCOMPARE(lines(w().lblWarning->text()), lines(paragraphs[0]) + lines(paragraphs[1]) + 1);
    }

    // The whole warning, its last line included, within the label's place.
    void keyLabelFitsItsPlace_data()
    {
        QTest::addColumn<bool>("english");
        QTest::newRow("German") << false;
        QTest::newRow("English") << true;
    }

    void keyLabelFitsItsPlace()
    {
        QFETCH(bool, english);
        e_->open({{"KEY", "~k~~GO_LEFT~"}});
        e_->click(0);
        if (english)
            w().cmdLang->click();
        const QLabel& label = *w().lblWarning;
        const int needed = label.heightForWidth(label.width());
        // A lower bound of six text lines shows that the long warning was really measured; an
        // empty label would fit its place as well.
        QVERIFY2(needed > 6 * QFontMetrics(label.font()).height(), qPrintable(QString::number(needed)));
        QVERIFY2(needed <= label.height(), qPrintable(QString::number(needed)));
    }

    // Here the language changes before the file is opened, so the showing itself has to pick the
    // English text.
    void keyLabelInEnglish()
    {
        w().cmdLang->click();
        e_->open({{"KEY", "~k~~GO_LEFT~"}});
        e_->click(0);
        QVERIFY(w().lblWarning->text().startsWith(QStringLiteral("The underlined strings")));
    }

    // An earlier ID begins with the clicked one: the look-up moves the selection there, and
    // the outer showing concerns that entry, placeholder test included.
    void clickingAnItemThatAnEarlierIdBeginsWith_data()
    {
        QTest::addColumn<QByteArray>("earlierText");
        QTest::addColumn<QByteArray>("clickedText");
        QTest::addColumn<int>("warnings");
        QTest::newRow("earlier has the placeholder") << QByteArray("~1~ first") << QByteArray("second") << 1;
        QTest::newRow("clicked has the placeholder") << QByteArray("first") << QByteArray("~1~ second") << 0;
    }

    // Rows are "X", "ABC", "AB". Clicking "AB" writes that ID into the box, whose look-up takes
    // the first ID beginning with it, "ABC" in row 1. The warning then follows the text of "ABC":
    // one box if it has the placeholder, none if just the clicked entry has it.
    void clickingAnItemThatAnEarlierIdBeginsWith()
    {
        QFETCH(QByteArray, earlierText);
        QFETCH(QByteArray, clickedText);
        QFETCH(int, warnings);
        e_->open({{"X", "x"}, {"ABC", earlierText.toStdString()}, {"AB", clickedText.toStdString()}});
        // Leaves "X" in the box, so that the click on "AB" changes its text and sets off the
        // look-up.
        e_->click(0);
        e_->dialogs.messages.clear();
        e_->click(2);
        QCOMPARE(w().txtQuick->text(), QStringLiteral("AB"));
        QCOMPARE(w().lstID->selectedRow(), 1);
        QCOMPARE(e_->memo(), QString::fromLatin1(earlierText));
        QCOMPARE(static_cast<int>(e_->dialogs.messages.size()), warnings);
        QVERIFY(!w().cmdApply->isEnabled());
    }

    // The counterpart of the test above: QLineEdit emits textChanged only when its text differs.
    // The box already holds "A", so the click on row 1 starts no look-up, and the selection is not
    // pulled back to "AB".
    void clickingAnItemWhoseIdTheBoxHoldsShowsItWithoutALookUp()
    {
        e_->open({{"AB", "first"}, {"A", "second"}});
        w().txtQuick->setText(QStringLiteral("A")); // the look-up shows "AB"
        QCOMPARE(w().lstID->selectedRow(), 0);
        QSignalSpy changed(w().txtQuick, &QLineEdit::textChanged);
        e_->click(1);
        QCOMPARE(changed.count(), 0);
        QCOMPARE(w().lstID->selectedRow(), 1);
        QCOMPARE(e_->memo(), QStringLiteral("second"));
    }

    void applyStateThroughTheCycle()
    {
        QVERIFY(w().cmdApply->isEnabled()); // as designed
        e_->open({{"A", "~1~ Hallo"}});
        e_->click(0);
        QVERIFY(!w().cmdApply->isEnabled());
        e_->typeAtEnd(QStringLiteral("x"));
        QVERIFY(w().cmdApply->isEnabled());
        w().cmdApply->click();
        QVERIFY(!w().cmdApply->isEnabled());
        e_->select(0, 2);
        e_->pickColour(1);
        QVERIFY(w().cmdApply->isEnabled());
        w().cmdApply->click();
        QVERIFY(!w().cmdApply->isEnabled());
        // Revert leaves Apply enabled although the editor shows the stored text again; the click
        // on the row is what disables it.
        w().cmdRevert->click();
        QVERIFY(w().cmdApply->isEnabled());
        e_->click(0);
        QVERIFY(!w().cmdApply->isEnabled());

        // Refused: stays enabled.
        e_->typeAtEnd(QStringLiteral("Ω"));
        w().cmdApply->click();
        QVERIFY(w().cmdApply->isEnabled());
        // Showing the entry again discards the "Ω", so the next refusal comes from the damaged
        // placeholder alone.
        e_->click(0);
        e_->select(1, 0);
        QTest::keyClick(w().rtfMain, Qt::Key_Delete); // the placeholder loses its "Z"
        w().cmdApply->click();
        QVERIFY(w().cmdApply->isEnabled());
    }

    // The colour list is enabled exactly while characters are selected, whether by the user or by
    // the showing. An empty entry has no last character to select, so it leaves the list disabled.
    void colourListFollowsTheSelection()
    {
        e_->open({{"A", "Hallo"}, {"E", ""}});
        QVERIFY(!w().cmbColor->isEnabled());
        e_->click(0);
        QVERIFY(w().cmbColor->isEnabled()); // the last character is selected
        e_->select(2, 0);
        QVERIFY(!w().cmbColor->isEnabled());
        e_->select(1, 3);
        QVERIFY(w().cmbColor->isEnabled());
        e_->click(1); // empty: an empty selection at 0
        QVERIFY(!w().cmbColor->isEnabled());
        QCOMPARE(selection(w()), std::make_pair(0, 0));
    }

    // Stores "ü" and "ä" as the file bytes AC and 9A, while the memo keeps display characters. The
    // neighbouring entry and the ID must stay as they were.
    void applyStoresTheEditInFileCharacters()
    {
        e_->open({{"A", "Hallo"}, {"B", "other"}});
        e_->click(0);
        e_->typeAtEnd(QStringLiteral(" üä"));
        w().cmdApply->click();
        QCOMPARE(e_->table().Entries[1].Text, std::string("Hallo \xAC\x9A"));
        QCOMPARE(e_->table().Entries[1].ID, std::string("A"));
        QCOMPARE(e_->table().Entries[2].Text, std::string("other"));
        QCOMPARE(e_->memo(), QStringLiteral("Hallo üä"));
        QVERIFY(e_->dialogs.messages.empty());
        // "Hallo üä" has 8 characters, and the last is selected again. Typing had left a bare
        // cursor at the end, so this shows that the editor was filled anew after the store.
        QCOMPARE(selection(w()), std::make_pair(7, 8)); // the render after the capture
    }

    void applyDoesNotWarn()
    {
        e_->open({{"A", "~1~ ~k~~GO_LEFT~"}});
        e_->click(0);
        e_->dialogs.messages.clear();
        w().lblWarning->setText(QStringLiteral("kept"));
        w().cmdApply->click();
        QVERIFY(e_->dialogs.messages.empty());
        QCOMPARE(w().lblWarning->text(), QStringLiteral("kept"));
        QCOMPARE(e_->table().Entries[1].Text, std::string("~1~ ~k~~GO_LEFT~"));
    }

    // Without a selected row, Apply still copies the editor's markup to the memo and disables
    // itself, but it must not write to any entry. Entries[0] is checked by itself because a row of
    // -1 would lead there by the n + 1 rule.
    void applyWithNothingSelectedStoresNothing()
    {
        const std::string bytes = GxtBytes({{"A", "Hallo"}, {"B", "Welt"}});
        e_->open({{"A", "Hallo"}, {"B", "Welt"}});
        QTest::keyClicks(w().rtfMain, QStringLiteral("typed"));
        w().cmdApply->click();
        QVERIFY(!w().cmdApply->isEnabled());
        QCOMPARE(e_->memo(), QStringLiteral("typed"));
        QVERIFY(e_->table().Entries[0].Text.empty());
        e_->dialogs.answerFileDialog(e_->path(QStringLiteral("saved.gxt")));
        w().cmdSave->click();
        // Comparing the saved bytes with the file as opened covers every entry and the table
        // around them at once.
        QCOMPARE(e_->readFile(QStringLiteral("saved.gxt")), QByteArray::fromStdString(bytes));
    }

    // With no row there is no stored text to return to, so both the editor and the memo are
    // emptied; the old memo text shows that it is really cleared.
    void revertWithNothingSelectedEmptiesTheEditor()
    {
        e_->open({{"A", "Hallo"}});
        QTest::keyClicks(w().rtfMain, QStringLiteral("typed"));
        w().memRAW->setPlainText(QStringLiteral("old"));
        w().cmdRevert->click();
        QVERIFY(w().rtfMain->toPlainText().isEmpty());
        QVERIFY(e_->memo().isEmpty());
        QVERIFY(w().cmdApply->isEnabled());
    }

    // Revert refills the editor and the memo but touches neither the key label nor the dialogs,
    // unlike a click on the row. The "kept" text would be overwritten if it did.
    void revertShowsTheStoredText()
    {
        e_->open({{"A", "~r~Hallo"}});
        e_->click(0);
        w().lblWarning->setText(QStringLiteral("kept"));
        e_->typeAtEnd(QStringLiteral(" changed"));
        w().cmdRevert->click();
        QCOMPARE(shownStyled(w()), RenderMarkup("~r~Hallo"));
        QCOMPARE(e_->memo(), QStringLiteral("~r~Hallo"));
        QCOMPARE(w().lblWarning->text(), QStringLiteral("kept"));
        QVERIFY(e_->dialogs.messages.empty());
    }

    void invalidPlaceholderIsRefused()
    {
        e_->open({{"A", "ab ~1~"}});
        e_->click(0);
        e_->dialogs.messages.clear(); // the placeholder warning
        // The entry is shown as "ab [Zahl]": the bracket is at 3, "Z" at 4, so position 5 lies
        // between "Z" and "a".
        e_->select(5, 0);
        QTest::keyClicks(w().rtfMain, QStringLiteral("x")); // italic, like the word around it
        QCOMPARE(w().rtfMain->toPlainText(), QStringLiteral("ab [Zxahl]"));
        const StyledText before = shownStyled(w());
        w().cmdApply->click();
        QCOMPARE(e_->dialogs.messages.size(), 1u);
        const Message& box = e_->dialogs.messages[0].message;
        QCOMPARE(box.icon, MessageIcon::Error);
        QCOMPARE(box.caption, QStringLiteral("Fehler"));
        // The message quotes the piece from the bracket on, without the closing one, and the
        // selection below marks just the opening bracket, 3 to 4.
        QCOMPARE(box.text, PlaceholderPrefix + QStringLiteral("[Zxahl"));
        QCOMPARE(e_->memo(), QStringLiteral("ab ~1~"));
        QCOMPARE(shownStyled(w()), before);
        QCOMPARE(selection(w()), std::make_pair(3, 4));
        QCOMPARE(e_->table().Entries[1].Text, std::string("ab ~1~"));
    }

    void characterOutsideWindows1252IsRefused_data()
    {
        QTest::addColumn<QString>("inserted");
        QTest::addColumn<int>("length");
        QTest::newRow("Greek") << QStringLiteral("Ω") << 1;
        QTest::newRow("beyond 16 bits") << QStringLiteral("😀") << 2;
        QTest::newRow("soft line break") << QString(QChar(0x2028)) << 1;
    }

    // The text inserted at position 2 of "abc" holds two foreign characters, or three kinds with
    // the euro sign, which Windows-1252 does contain. Only the first foreign one is named and
    // selected, and the refusal leaves editor, memo and entry unchanged.
    void characterOutsideWindows1252IsRefused()
    {
        QFETCH(QString, inserted);
        QFETCH(int, length);
        e_->open({{"A", "~r~abc"}});
        e_->click(0);
        QTextCursor cursor(w().rtfMain->document());
        cursor.setPosition(2);
        cursor.insertText(inserted + QStringLiteral("€Ω"));
        const StyledText before = shownStyled(w());
        w().cmdApply->click();
        QCOMPARE(e_->messageTexts(), QStringList{ForeignPrefix + inserted});
        QCOMPARE(e_->dialogs.messages[0].message.icon, MessageIcon::Error);
        // The selection covers the whole character: 2 to 3 for "Ω", but 2 to 4 for the emoji,
        // which is a surrogate pair in the document.
        QCOMPARE(selection(w()), std::make_pair(2, 2 + length));
        QCOMPARE(e_->memo(), QStringLiteral("~r~abc"));
        QCOMPARE(e_->table().Entries[1].Text, std::string("~r~abc"));
        // toRawText() keeps U+2028 as it is, whereas toPlainText() would turn it into an ordinary
        // line feed and hide a change.
        QCOMPARE(w().rtfMain->document()->toRawText(),
                 QStringLiteral("ab") + inserted + QStringLiteral("€Ωc"));
        QCOMPARE(shownStyled(w()), before);
        QVERIFY(w().cmdApply->isEnabled());
    }

    // Typed at position 2 of the entry "ab c": the map would store it as a byte that shows as
    // another character, or as byte 0.
    void characterTheMapCannotStoreIsRefused_data()
    {
        QTest::addColumn<QByteArray>("charMap");
        QTest::addColumn<QString>("inserted");
        QTest::addColumn<QString>("named");
        QTest::addColumn<int>("selected"); // -1: the selection stays where it was
        // A map line pairs a display code with a file code. Here "À" (192) is stored as 128, which
        // is also the euro sign's own Windows-1252 code; an unpaired "€" would be written as 128
        // and come back as "À".
        const QByteArray font("192 128\r\n");
        QTest::newRow("euro sign, shown as A grave")
            << font << QStringLiteral("€") << QStringLiteral("€") << 2;
        // "À" itself can be stored and is passed over, so the refusal names the "€" behind it, at
        // position 3.
        QTest::newRow("second of two") << font << QStringLiteral("À€") << QStringLiteral("€") << 3;
        QTest::newRow("file byte of a pair")
            << QByteArray("252 172\r\n") << QStringLiteral("¬") << QStringLiteral("¬") << 2;
        // Code 65 is "A", paired with byte 0. The "x" at position 2 is fine, so the "A" at 3 is
        // selected.
        QTest::newRow("stored as byte 0")
            << QByteArray("065 000\r\n") << QStringLiteral("xA") << QStringLiteral("A") << 3;
        QTest::newRow("tab, named quoted")
            << QByteArray("066 009\r\n") << QStringLiteral("\t") << QStringLiteral("\\x09") << 2;
        // The tilde of "~r~" is not shown, so nothing is selected for it.
        QTest::newRow("tilde of a colour tag")
            << QByteArray("126 000\r\n") << QStringLiteral("x") << QStringLiteral("~") << -1;
    }

    void characterTheMapCannotStoreIsRefused()
    {
        QFETCH(QByteArray, charMap);
        QFETCH(QString, inserted);
        QFETCH(QString, named);
        QFETCH(int, selected);
        // The map is given at construction, so the window built by init() is replaced before
        // anything is opened.
        e_ = std::make_unique<EditorWindow>(charMap.toStdString());
        e_->open({{"A", "~r~ab c"}});
        e_->click(0);
        QTextCursor cursor(w().rtfMain->document());
        cursor.setPosition(2);
        cursor.insertText(inserted);
        // A selection other than the cursor left by the insertion, so the row with -1 can tell
        // that a refusal without a visible character leaves it alone.
        e_->select(0, 1);
        const StyledText before = shownStyled(w());
        w().cmdApply->click();
        QCOMPARE(e_->messageTexts(), QStringList{UnstorablePrefix + named});
        QCOMPARE(e_->dialogs.messages[0].message.icon, MessageIcon::Error);
        QCOMPARE(e_->dialogs.messages[0].message.caption, QStringLiteral("Fehler"));
        QCOMPARE(selection(w()),
                 selected < 0 ? std::make_pair(0, 1) : std::make_pair(selected, selected + 1));
        QCOMPARE(e_->memo(), QStringLiteral("~r~ab c"));
        QCOMPARE(e_->table().Entries[1].Text, std::string("~r~ab c"));
        QCOMPARE(shownStyled(w()), before);
        QVERIFY(w().cmdApply->isEnabled());
    }

    // With the same map as the euro sign case above, "À" is accepted and written as byte 80, which
    // is 128, while the unpaired "!" keeps its code.
    void charactersTheMapStoresAreApplied()
    {
        e_ = std::make_unique<EditorWindow>("192 128\r\n");
        e_->open({{"A", "ab"}});
        e_->click(0);
        e_->typeAtEnd(QStringLiteral("À!"));
        w().cmdApply->click();
        QVERIFY(e_->dialogs.messages.empty());
        QCOMPARE(QByteArray::fromStdString(e_->table().Entries[1].Text), QByteArray("ab\x80!"));
    }

    void everyCodeSurvivesShowAndApply()
    {
        e_ = std::make_unique<EditorWindow>(""); // no pairs: file and display characters agree
        std::string text;
        for (int code = 1; code < 256; ++code) {
            // The tilde is left out because it delimits tags and would be read as markup.
            if (code != '~')
                text.push_back(static_cast<char>(code));
        }
        e_->open({{"ALL", text}, {"CRLF", "~r~a\r\nb\r~w~c\n"}});
        for (int row = 0; row < 2; ++row) {
            const std::string stored = e_->table().Entries[static_cast<std::size_t>(row + 1)].Text;
            e_->click(row);
            w().cmdApply->click();
            QVERIFY(e_->dialogs.messages.empty());
            QCOMPARE(e_->table().Entries[static_cast<std::size_t>(row + 1)].Text, stored);
        }
        e_->click(1);
        // A carriage return is shown as a visible "↵" and a line feed as a line break, so "\r\n"
        // gives both and a lone "\r" stays distinguishable. The colour tags leave no character
        // behind.
        QCOMPARE(w().rtfMain->toPlainText(), QStringLiteral("a↵\nb↵c\n"));
    }

    // Return starts a new paragraph in the document; it has to be stored as a single "\n", without
    // a carriage return.
    void typedLineBreaksAreStoredAsLineFeeds()
    {
        e_->open({{"A", "ab"}});
        e_->click(0);
        e_->select(1, 0);
        QTest::keyClick(w().rtfMain, Qt::Key_Return);
        w().cmdApply->click();
        QCOMPARE(e_->table().Entries[1].Text, std::string("a\nb"));
    }

    void colouringKeepsUnderlineAndItalic()
    {
        e_->open({{"A", "~k~~PED_SPRINT~ ~1~ x"}});
        e_->click(0);
        QSignalSpy changed(w().rtfMain, &QTextEdit::textChanged);
        // characterCount() includes the document's closing paragraph separator, which cannot be
        // selected, hence the minus one.
        e_->select(0, w().rtfMain->document()->characterCount() - 1);
        e_->pickColour(3); // "hWeiß"
        // The text consists of pieces with different formats, but colouring them has to count as a
        // single change of the document.
        QCOMPARE(changed.count(), 1);
        // The expected result is the original rendering with only the colour replaced, so a lost
        // underline of the key or italic of the placeholder shows up as a difference.
        StyledText expected = RenderMarkup("~k~~PED_SPRINT~ ~1~ x");
        for (StyledChar& ch : expected)
            ch.color = TagColors['h'];
        QCOMPARE(shownStyled(w()), expected);
        w().cmdApply->click();
        QCOMPARE(e_->table().Entries[1].Text, std::string("~h~~k~~PED_SPRINT~ ~1~ x"));
    }

    // Positions 1 to 3 of "abcd" turn red. The selection and the chosen list item stay, so another
    // colour can be tried on the same characters.
    void colouringTouchesOnlyTheSelection()
    {
        e_->open({{"A", "abcd"}});
        e_->click(0);
        e_->select(1, 2);
        e_->pickColour(1); // "rRot"
        QCOMPARE(shownStyled(w()), Styled({Plain("a"), Plain("bc", Red), Plain("d")}));
        QCOMPARE(w().cmbColor->currentIndex(), 1);
        QCOMPARE(selection(w()), std::make_pair(1, 3));
    }

    // The first letter of an item is the letter of the tag it stores, as seen with ~h~ for "hWeiß"
    // and ~r~ for "rRot". Switching the language must change neither the texts nor their order.
    void colourListReadsTheSameInEnglish()
    {
        w().cmdLang->click();
        QStringList items;
        for (int i = 0; i < w().cmbColor->count(); ++i)
            items << w().cmbColor->itemText(i);
        QCOMPARE(items, (QStringList{"wGrau", "rRot", "gGrün", "hWeiß", "yGelb", "bBlau", "pPink"}));
    }

    void ctrlReturnApplies()
    {
        e_->open({{"A", "ab"}});
        e_->click(0);
        w().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w()));
        w().rtfMain->setFocus();
        e_->typeAtEnd(QStringLiteral("c"));
        QTest::keyClick(w().rtfMain, Qt::Key_Return, Qt::ControlModifier);
        QCOMPARE(e_->table().Entries[1].Text, std::string("abc"));
        QVERIFY(!w().cmdApply->isEnabled());
        // The key press must go to the shortcut alone; if the editor handled it too, the text
        // would gain a line break.
        QCOMPARE(w().rtfMain->toPlainText(), QStringLiteral("abc"));

        // Disabled: the shortcut does nothing, not even a capture.
        w().memRAW->setPlainText(QStringLiteral("untouched"));
        QTest::keyClick(w().rtfMain, Qt::Key_Return, Qt::ControlModifier);
        QCOMPARE(e_->memo(), QStringLiteral("untouched"));
    }

    // Runs the steps of the other tests in one go, down to the bytes on disk. The "ü" typed after
    // the red "Welt" takes over its colour, so no second tag is written, and the saved file holds
    // it as AC.
    void fullCycleOpenEditColourApplySave()
    {
        e_->open({{"A", "Hallo Welt"}, {"B", "~1~ ok"}});
        e_->click(0);
        e_->select(6, 4);
        e_->pickColour(1); // "Welt" red
        e_->typeAtEnd(QStringLiteral(" ü"));
        w().cmdApply->click();
        QCOMPARE(e_->memo(), QStringLiteral("Hallo ~r~Welt ü"));
        e_->dialogs.answerFileDialog(e_->path(QStringLiteral("out.gxt")));
        w().cmdSave->click();
        QCOMPARE(e_->readFile(QStringLiteral("out.gxt")),
                 QByteArray::fromStdString(GxtBytes({{"A", "Hallo ~r~Welt \xAC"}, {"B", "~1~ ok"}})));
    }
};

// Supplies main() with a QApplication, which widgets require. The moc output is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(EntryEditingTest)
#include "entry_editing_test.moc"
