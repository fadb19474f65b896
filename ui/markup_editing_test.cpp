// Typing at the edge of a key name or placeholder, and cut, copy and paste of markup.

#include "ui/main_window.h"

#include "lang/entry_table.h"
#include "markup/markup.h"
#include "testing/test_styled_runs.h"
#include "testing/ui/game_files.h"
#include "testing/ui/test_editor_window.h"
#include "ui/markup_text_edit.h"
#include "ui/rich_text_bridge.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QTest>
#include <QTextCursor>

#include <algorithm>

using namespace lexivane;
using lexivane::testing::EditorWindow;
using lexivane::testing::ShowOnlyEntryOf;

// Lets a Game be a test column: QFETCH takes it out of a QVariant by its metatype.
Q_DECLARE_METATYPE(lexivane::Game)

namespace {

constexpr int AtEnd = -1;

// Reads the styles back from the document, so the tests judge what the editor holds now, typed and
// pasted text included, and not the entry it came from. Whether the reading met foreign characters
// is dropped here.
StyledText shownStyled(const QTextEdit& editor)
{
    return readStyledText(*editor.document()).styled;
}

// Lines of "[char colour u i]" so that a failing comparison shows where.
QString describe(const StyledText& styled)
{
    // An italic Z of colour 0xff00 gives "[Z ff00i]". Bold is left out, so two texts that differ
    // in nothing but bold compare equal here; boldCharacters counts that.
    QString out;
    for (const StyledChar& c : styled) {
        out += QStringLiteral("[%1 %2%3%4]")
                   .arg(QLatin1Char(c.ch))
                   .arg(c.color, 0, 16)
                   .arg(c.underline ? "u" : "")
                   .arg(c.italic ? "i" : "");
    }
    return out;
}

int boldCharacters(const QTextEdit& editor)
{
    const StyledText styled = shownStyled(editor);
    return static_cast<int>(
        std::count_if(styled.begin(), styled.end(), [](const StyledChar& c) { return c.bold; }));
}

// Offers plain text alone, without MarkupMimeType, as another program would; a paste then goes
// through markupOf's reading of text and not its private type.
void putOnClipboard(const QString& text)
{
    // The clipboard takes over the object, so it is not deleted here.
    auto* data = new QMimeData;
    data->setText(text);
    QApplication::clipboard()->setMimeData(data);
}

} // namespace

// Drives an editor window by key clicks and clipboard calls, then presses Apply and compares the
// stored entry with the expected markup. Qt Test runs the private slots; one whose name ends in
// _data fills the rows that its namesake fetches. Positions in the rows count shown characters,
// not markup: ~1~ shows as "[Zahl]", 6 characters, and ~k~~PED_SPRINT~ as "Ped-Sprint", 10. The
// last two tests use a bare MarkupTextEdit instead of the window.
class MarkupEditingTest : public QObject {
    Q_OBJECT

private:
    // init makes it anew for each test and each data row, so no text, message or undo step carries
    // over. w() may be called only while it is set.
    std::unique_ptr<EditorWindow> e_;
    TfrmMain& w() { return *e_->window; }

    // Shows the only entry, holding `text`, and forgets the warnings that showing gives.
    void showEntry(const std::string& text)
    {
        // The table counts from 1 and the list from 0: this entry is click(0) here and Entries[1]
        // in applyAndExpect.
        e_->open({{"A", text}});
        e_->click(0);
        e_->dialogs.messages.clear();
    }

    // The caret at `position` (AtEnd: Ctrl+End), as the user puts it there.
    void placeCaret(int position)
    {
        w().rtfMain->setFocus();
        if (position == AtEnd)
            QTest::keyClick(w().rtfMain, Qt::Key_End, Qt::ControlModifier);
        else
            e_->select(position, 0);
    }

    // Applies, answering Yes to the warning that an added key name or placeholder gives,
    // and checks what was stored.
    void applyAndExpect(const std::string& stored, bool risky = false)
    {
        // The answer has to wait before the click, because click() returns only after Apply has
        // finished, question included.
        if (risky)
            e_->dialogs.answerQuestion(true);
        w().cmdApply->click();
        // A failing QCOMPARE returns from this helper and not from the test that called it, so the
        // tests call it as their last step.
        QCOMPARE(e_->messageTexts(), QStringList{});
        QCOMPARE(e_->dialogs.questions.empty(), !risky);
        QCOMPARE(e_->table().Entries[1].Text, stored);
    }

private slots:
    void init() { e_ = std::make_unique<EditorWindow>(); }
    void cleanup() { e_.reset(); }

    void typingAtTheEdgeOfAKeyOrPlaceholder_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        QTest::newRow("after a placeholder at the end") << "Noch ~1~" << AtEnd << " Uhr"
                                                        << "Noch ~1~ Uhr";
        // No tag follows the placeholder in the stored text, since what is typed there stays
        // green.
        QTest::newRow("after a coloured placeholder") << "Noch ~g~~1~" << AtEnd << " Uhr"
                                                      << "Noch ~g~~1~ Uhr";
        QTest::newRow("after a placeholder, before text") << "~1~ km" << 6 << ","
                                                          << "~1~, km";
        QTest::newRow("before a placeholder at the start") << "~a~ fehlt" << 0 << "Wer "
                                                           << "Wer ~a~ fehlt";
        QTest::newRow("after a key name at the end") << "Druecke ~k~~TOGGLE_SUBMISSIONS~" << AtEnd << "-Taste"
                                                     << "Druecke ~k~~TOGGLE_SUBMISSIONS~-Taste";
        QTest::newRow("after a key name, before text") << "~k~~PED_SPRINT~ rennt" << 10 << "-Taste"
                                                       << "~k~~PED_SPRINT~-Taste rennt";
        QTest::newRow("a line break after a key name") << "~r~~k~~PED_SPRINT~" << AtEnd << "\nlos"
                                                       << "~r~~k~~PED_SPRINT~\nlos";
        // The longer key is unknown: Apply asks first.
        QTest::newRow("inside a key name") << "~k~~PED_SPRINT~" << 3 << "x"
                                           << "~k~~PEDX_SPRINT~";
        // Shown as "ab [Zahl]": 5 is between Z and a. The x makes it "[Zxahl]" and Backspace mends
        // it, so Apply must find the placeholder whole and ask nothing.
        QTest::newRow("inside a placeholder, then mended") << "ab ~1~" << 5 << "x\b"
                                                           << "ab ~1~";
    }

    void typingAtTheEdgeOfAKeyOrPlaceholder()
    {
        QFETCH(QString, text);
        QFETCH(int, position);
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        showEntry(text.toStdString());
        placeCaret(position);
        // Each character is a key press of its own, so the first is typed at the edge and the next
        // behind it.
        for (const QChar ch : typed) {
            if (ch == QLatin1Char('\n'))
                QTest::keyClick(w().rtfMain, Qt::Key_Return);
            else if (ch == QLatin1Char('\b'))
                QTest::keyClick(w().rtfMain, Qt::Key_Backspace);
            else
                QTest::keyClicks(w().rtfMain, QString(ch));
        }
        // currentDataTag() gives a char pointer; the QByteArray on the other side makes == compare
        // the characters and not the addresses.
        applyAndExpect(stored.toStdString(), QTest::currentDataTag() == QByteArray("inside a key name"));
    }

    void typingOverASelection_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("anchor");
        QTest::addColumn<int>("caret");
        QTest::addColumn<QString>("stored");
        // "Zeit: [Zahl] Uhr": the placeholder covers 6 to 11 and " Uhr" 12 to 15, so anchor 12 and
        // caret 16 select " Uhr".
        QTest::newRow("after a placeholder") << "Zeit: ~1~ Uhr" << 12 << 16 << "Zeit: ~1~X";
        // As Shift+Home or a drag to the left selects: the caret stands after the placeholder.
        QTest::newRow("after a placeholder, selected backwards")
            << "Zeit: ~1~ Uhr" << 16 << 12 << "Zeit: ~1~X";
        QTest::newRow("after a key name, selected backwards")
            << "Druecke ~k~~TOGGLE_SUBMISSIONS~ jetzt" << 32 << 26 << "Druecke ~k~~TOGGLE_SUBMISSIONS~X";
        QTest::newRow("a whole placeholder") << "a ~1~ b" << 2 << 8 << "a X b";
        QTest::newRow("a whole key name") << "a ~k~~PED_SPRINT~ b" << 2 << 12 << "a X b";
        // Selects the "ah" of "[Zahl]". The stored column repeats the entry, since nothing may be
        // stored.
        QTest::newRow("inside a placeholder") << "a ~1~ b" << 4 << 6 << "a ~1~ b";
    }

    // What replaces a selection takes the style of the text around it, as typing at a caret
    // there does; one undo in the editor brings the selection back.
    void typingOverASelection()
    {
        QFETCH(QString, text);
        QFETCH(int, anchor);
        QFETCH(int, caret);
        QFETCH(QString, stored);
        showEntry(text.toStdString());
        w().rtfMain->setFocus();
        QTextCursor selection(w().rtfMain->document());
        // This call moves anchor and caret together, the next one the caret alone, so a caret
        // before the anchor gives a selection made backwards.
        selection.setPosition(anchor);
        selection.setPosition(caret, QTextCursor::KeepAnchor);
        // The cursor above is a separate object; the editor's own caret and selection change only
        // here.
        w().rtfMain->setTextCursor(selection);
        const QString shown = w().rtfMain->toPlainText();
        QTest::keyClicks(w().rtfMain, QStringLiteral("X"));
        if (QTest::currentDataTag() == QByteArray("inside a placeholder")) {
            // "[ZXl]": still a word in italics, which Apply refuses as before.
            w().cmdApply->click();
            QCOMPARE(e_->dialogs.messages.size(), std::size_t{1});
            QCOMPARE(e_->table().Entries[1].Text, stored.toStdString());
            return;
        }
        // One undo() has to take back both the X and the removal of the selection; were they two
        // steps, the next comparison would find the selected text still missing.
        w().rtfMain->undo();
        QCOMPARE(w().rtfMain->toPlainText(), shown);
        w().rtfMain->redo();
        // A placeholder less is a change Apply warns of.
        applyAndExpect(stored.toStdString(), QTest::currentDataTag() == QByteArray("a whole placeholder"));
    }

    // Only underline and italics stop at the edge: the colour goes on.
    void typedTextKeepsTheColourOfTheRunBeforeIt()
    {
        showEntry("a ~g~~1~");
        placeCaret(AtEnd);
        QTest::keyClicks(w().rtfMain, QStringLiteral(" b"));
        QCOMPARE(describe(shownStyled(*w().rtfMain)),
                 describe(Styled({Plain("a "), Italic("[Zahl]", Green), Plain(" b", Green)})));
    }

    // Inside a placeholder the typed letter is italic, so Apply still refuses the word.
    void typingInsideAPlaceholderKeepsItsItalics()
    {
        showEntry("ab ~1~");
        placeCaret(5);
        QTest::keyClicks(w().rtfMain, QStringLiteral("x"));
        QCOMPARE(describe(shownStyled(*w().rtfMain)), describe(Styled({Plain("ab "), Italic("[Zxahl]")})));
    }

    void cutCopyAndPasteKeepTheMarkup_data()
    {
        QTest::addColumn<bool>("cut");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("pasteAt");
        QTest::addColumn<QString>("copied");
        QTest::addColumn<QString>("stored");
        // "a Press Ped-Sprint [Zahl] m": "Press " from 2, the key from 8, the placeholder from 19.
        const QString text = QStringLiteral("a ~r~Press ~k~~PED_SPRINT~ ~g~~1~ m");
        // 23 is "Press " (6), the key name (10), a space (1) and the placeholder (6). What stays
        // is "a " and " m", and " m" keeps its green, hence the ~g~ before it.
        QTest::newRow("cut and pasted at the end")
            << true << 2 << 23 << AtEnd << "~r~Press ~k~~PED_SPRINT~ ~g~~1~"
            << "a ~g~ m~r~Press ~k~~PED_SPRINT~ ~g~~1~";
        // 17 is the key name, a space and the placeholder. The copy begins with ~r~ though the
        // entry has that tag before the selection: the colour comes from the selected characters
        // themselves.
        QTest::newRow("copied and pasted at the start")
            << false << 8 << 17 << 0 << "~r~~k~~PED_SPRINT~ ~g~~1~"
            << "~r~~k~~PED_SPRINT~ ~g~~1~a ~r~Press ~k~~PED_SPRINT~ ~g~~1~ m";
        // 12 is behind "Ped-", so "Sprint" is selected; the part is written as a key name of its
        // own, SPRINT.
        QTest::newRow("half a key name")
            << false << 12 << 6 << AtEnd << "~r~~k~~SPRINT~" << text + "~r~~k~~SPRINT~";
    }

    void cutCopyAndPasteKeepTheMarkup()
    {
        QFETCH(bool, cut);
        QFETCH(int, start);
        QFETCH(int, length);
        QFETCH(int, pasteAt);
        QFETCH(QString, copied);
        QFETCH(QString, stored);
        showEntry("a ~r~Press ~k~~PED_SPRINT~ ~g~~1~ m");
        e_->select(start, length);
        if (cut)
            w().rtfMain->cut();
        else
            w().rtfMain->copy();
        const QMimeData& clipboard = *QApplication::clipboard()->mimeData();
        QCOMPARE(QString::fromLatin1(clipboard.data(QLatin1String(MarkupMimeType))), copied);
        QCOMPARE(clipboard.text(), copied);
        placeCaret(pasteAt);
        w().rtfMain->paste();
        // A cut pasted back leaves the same key name and placeholder, so nothing is asked; a copy
        // adds to them and Apply asks.
        applyAndExpect(stored.toStdString(), !cut);
    }

    // Kept exactly, a CR of the entry included, which plain text from elsewhere would lose.
    void aCopyCarriesTheEntrysBytes()
    {
        showEntry("~b~x\r\ny\xac");
        // The five characters are x, CR, LF, y and the letter stored as 0xAC.
        e_->select(0, 5);
        w().rtfMain->copy();
        const QMimeData& clipboard = *QApplication::clipboard()->mimeData();
        // The clipboard holds display characters: 0xAC of the entry goes out as 0xFC,
        // Windows-1252's ü.
        QCOMPARE(clipboard.data(QLatin1String(MarkupMimeType)), QByteArray("~b~x\r\ny\xfc"));
        QCOMPARE(clipboard.text(), QStringLiteral("~b~x\r\nyü"));
        placeCaret(AtEnd);
        w().rtfMain->paste();
        // The second half has no ~b~, as the colour already runs on, and 0xFC has become 0xAC
        // again.
        applyAndExpect("~b~x\r\ny\xacx\r\ny\xac");
    }

    // What the game draws a colour or bold for comes and goes as that game's tags: another
    // game's letter of the same colour is never written for it.
    void aCopyHoldsTheGamesTags_data()
    {
        QTest::addColumn<Game>("game");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("copied");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("bold");
        QTest::newRow("GTA III: yellow") << Game::III << "a~y~gelb" << 1 << 4 << "~y~gelb"
                                         << "a~y~gelbgelb" << 0;
        QTest::newRow("Vice City: salmon, its own letter") << Game::VC << "a~o~lachs" << 1 << 5 << "~o~lachs"
                                                           << "a~o~lachslachs" << 0;
        QTest::newRow("Vice City: green, the colour of red there") << Game::VC << "~g~gr" << 0 << 2 << "~g~gr"
                                                                   << "~g~grgr" << 0;
        // Bold from the letters to the closing tag: 7 characters a run.
        QTest::newRow("Vice City: a bold run with its tags")
            << Game::VC << "a~B~fett~B~" << 1 << 10 << "~B~fett~B~"
            << "a~B~fett~B~~B~fett~B~" << 14;
        QTest::newRow("Liberty City Stories: gold") << Game::LCS << "~Y~gold" << 0 << 4 << "~Y~gold"
                                                    << "~Y~goldgold" << 0;
        QTest::newRow("San Andreas: light grey, the colour of white there")
            << Game::SA << "~s~hell" << 0 << 4 << "~s~hell"
            << "~s~hellhell" << 0;
    }

    void aCopyHoldsTheGamesTags()
    {
        QFETCH(Game, game);
        QFETCH(QString, text);
        QFETCH(int, start);
        QFETCH(int, length);
        QFETCH(QString, copied);
        QFETCH(QString, stored);
        QFETCH(int, bold);
        ShowOnlyEntryOf(*e_, game, text.toStdString());
        // Copies are written with the editor's game_, GTA III until set, so the rows for other
        // games mean nothing unless the editor has been given the game.
        QCOMPARE(w().rtfMain->game(), game);
        e_->select(start, length);
        w().rtfMain->copy();
        const QMimeData& clipboard = *QApplication::clipboard()->mimeData();
        QCOMPARE(QString::fromLatin1(clipboard.data(QLatin1String(MarkupMimeType))), copied);
        QCOMPARE(clipboard.text(), copied);
        placeCaret(AtEnd);
        w().rtfMain->paste();
        QCOMPARE(boldCharacters(*w().rtfMain), bold);
        applyAndExpect(stored.toStdString());
    }

    void pastedPlainTextIsTheGamesMarkup_data()
    {
        QTest::addColumn<Game>("game");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("bold");
        // GTA III has no ~o~ here, so the tag stays in sight as text, where Vice City in the next
        // row turns it into a colour and hides it.
        QTest::newRow("GTA III: a tag it does not know") << Game::III << "~o~lachs"
                                                         << "x~o~lachs" << 0;
        QTest::newRow("Vice City: its colour") << Game::VC << "~o~lachs"
                                               << "xlachs" << 0;
        // Bold tags stay visible, unlike those of colours. The 7 are the four letters and the
        // closing ~B~.
        QTest::newRow("Vice City: bold") << Game::VC << "~B~fett~B~"
                                         << "x~B~fett~B~" << 7;
        // The ~n~ stays visible and a line break is shown behind it, yet nothing extra is stored
        // for that break.
        QTest::newRow("Liberty City Stories: a line break") << Game::LCS << "a~n~b"
                                                            << "xa~n~\nb" << 0;
        QTest::newRow("San Andreas: its colour") << Game::SA << "~s~hell"
                                                 << "xhell" << 0;
    }

    void pastedPlainTextIsTheGamesMarkup()
    {
        QFETCH(Game, game);
        QFETCH(QString, pasted);
        QFETCH(QString, shown);
        QFETCH(int, bold);
        ShowOnlyEntryOf(*e_, game, "x");
        placeCaret(AtEnd);
        putOnClipboard(pasted);
        w().rtfMain->paste();
        QCOMPARE(w().rtfMain->toPlainText(), shown);
        QCOMPARE(boldCharacters(*w().rtfMain), bold);
        applyAndExpect("x" + pasted.toStdString());
    }

    // Half a placeholder has no markup: the copy is its plain text.
    void aCopyOfHalfAPlaceholderIsPlainText()
    {
        showEntry("ab ~1~");
        e_->select(1, 4);
        w().rtfMain->copy();
        const QMimeData& clipboard = *QApplication::clipboard()->mimeData();
        QVERIFY(!clipboard.hasFormat(QLatin1String(MarkupMimeType)));
        QCOMPARE(clipboard.text(), QStringLiteral("b [Z"));
    }

    void pastedPlainTextWithTagsIsMarkup_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<int>("pasteAt");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("risky");
        QTest::newRow("colour, key and placeholder")
            << "Du: "
            << "~r~Druecke ~k~~PED_SPRINT~ fuer ~1~ m" << AtEnd << "Du: Druecke Ped-Sprint fuer [Zahl] m"
            << "Du: ~r~Druecke ~k~~PED_SPRINT~ fuer ~1~ m" << true;
        // The x becomes green like the text at 1, the y yellow by its own tag. The old b stays
        // green, so ~g~ has to be written again before it.
        QTest::newRow("untagged text takes the colour at the cursor") << "~g~ab"
                                                                      << "x~y~y" << 1 << "axyb"
                                                                      << "~g~ax~y~y~g~b" << false;
        QTest::newRow("after a placeholder, not italic") << "~1~"
                                                         << "abc" << AtEnd << "[Zahl]abc"
                                                         << "~1~abc" << false;
        // CR LF, CR and LF each become one LF. markupOf replaces the pair first, or "b\r\nc" would
        // end up with two breaks.
        QTest::newRow("line breaks of other programs") << "a"
                                                       << "b\r\nc\rd\ne" << AtEnd << "ab\nc\nd\ne"
                                                       << "ab\nc\nd\ne" << false;
        QTest::newRow("in place of the selection") << "abc"
                                                   << "~k~~JUMP~" << 1 << "aJumpc"
                                                   << "a~k~~JUMP~c" << true;
    }

    void pastedPlainTextWithTagsIsMarkup()
    {
        QFETCH(QString, text);
        QFETCH(QString, pasted);
        QFETCH(int, pasteAt);
        QFETCH(QString, shown);
        QFETCH(QString, stored);
        QFETCH(bool, risky);
        showEntry(text.toStdString());
        if (QTest::currentDataTag() == QByteArray("in place of the selection"))
            e_->select(pasteAt, 1);
        else
            placeCaret(pasteAt);
        putOnClipboard(pasted);
        w().rtfMain->paste();
        QCOMPARE(w().rtfMain->toPlainText(), shown);
        applyAndExpect(stored.toStdString(), risky);
    }

    // Apply then names the character, as for one typed.
    void pastedTextOutsideWindows1252StaysAsPasted()
    {
        showEntry("~r~ab");
        placeCaret(1);
        // Ω has no code in Windows-1252, so markupOf gives nothing and the text goes in unparsed:
        // ~g~ stays in sight and sets no colour.
        putOnClipboard(QStringLiteral("~g~Ω"));
        w().rtfMain->paste();
        QCOMPARE(w().rtfMain->toPlainText(), QStringLiteral("a~g~Ωb"));
        w().cmdApply->click();
        QCOMPARE(e_->messageTexts(),
                 QStringList{QStringLiteral("Ungültiges Zeichen! Nur Zeichen aus Windows-1252 "
                                            "sind erlaubt: Ω")});
        QCOMPARE(e_->table().Entries[1].Text, std::string("~r~ab"));
    }

    // Fonts, sizes and images of rich text never enter.
    void pasteTakesNoRichText()
    {
        MarkupTextEdit editor;
        showStyledText(editor, Styled({Plain("ab", Red)}));
        editor.moveCursor(QTextCursor::End);
        auto* data = new QMimeData;
        // Offers HTML and text together, as a browser does; the editor has to pick the text.
        data->setHtml(QStringLiteral("<b style=\"font-size:30pt\">big</b><img src=\"x.png\">"));
        data->setText(QStringLiteral("big"));
        QApplication::clipboard()->setMimeData(data);
        editor.paste();
        QCOMPARE(describe(shownStyled(editor)), describe(Styled({Plain("abbig", Red)})));
        QTextCursor cursor(editor.document());
        // charFormat() tells of the character before the cursor: 5 is behind the g, the last one
        // pasted.
        cursor.setPosition(5);
        // Asks whether the property is set at all; a weight merely equal to the default would pass
        // a test of the value.
        QVERIFY(!cursor.charFormat().hasProperty(QTextFormat::FontWeight));
        QVERIFY(!cursor.charFormat().hasProperty(QTextFormat::FontPointSize));
    }

    void pasteWithoutTextInsertsNothing()
    {
        MarkupTextEdit editor;
        showStyledText(editor, Styled({Plain("ab")}));
        auto* data = new QMimeData;
        data->setImageData(QImage(4, 4, QImage::Format_RGB32));
        QApplication::clipboard()->setMimeData(data);
        editor.paste();
        // In the raw text an inserted image would stand as an object replacement character, so the
        // two letters alone prove that none came in.
        QCOMPARE(editor.document()->toRawText(), QStringLiteral("ab"));
    }
};

// Makes the QApplication that widgets and clipboard need. The .moc is included below because the
// Q_OBJECT class stands in a .cpp file.
QTEST_MAIN(MarkupEditingTest)
#include "markup_editing_test.moc"
