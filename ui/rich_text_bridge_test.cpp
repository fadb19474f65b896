/*
 * Sends styled text through a real editor widget and compares what comes back, in characters,
 * styles, wrapping, selection and undo history. Most checks show a text with showStyledText, then
 * read the document with readStyledText or look at Qt's own formats. The later tests begin with a
 * game's markup instead: RenderMarkup makes the styled text and CaptureMarkup must give the same
 * markup again. The last test takes that path through the whole main window, with its Apply button
 * and colour list.
 */
#include "ui/rich_text_bridge.h"

#include "markup/markup.h"
#include "testing/test_styled_runs.h"
#include "testing/test_table_bytes.h"
#include "testing/ui/test_editor_window.h"
#include "ui/display_text.h"
#include "ui/platform/entry_text_edit.h"

#include <QFont>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>

using namespace lexivane;

// Lets the test data tables hold styled text as a column and QFETCH take it out again.
Q_DECLARE_METATYPE(lexivane::StyledText)

namespace {

constexpr Color White = 0xFFFFFF;

// A foreign character only gives a warning here. The reading then has no styled characters at all,
// so a comparison with a text that isn't empty still fails.
StyledText read(const QTextEdit& editor)
{
    const StyledReading reading = readStyledText(*editor.document());
    if (reading.foreign)
        qWarning("unexpected foreign character at %d", reading.foreign->position);
    return reading.styled;
}

// Makes text of the characters so that a failed comparison prints both sides. A white italic "a"
// becomes "[97 ffffffi]". Bold, token mark and tag letter are left out, so tests of those must
// compare in another way.
QString describe(const StyledText& styled)
{
    QString out;
    for (const StyledChar& c : styled) {
        // By way of unsigned char, so that codes from 128 on don't print as negative numbers where
        // char is signed.
        out += QStringLiteral("[%1 %2%3%4]")
                   .arg(static_cast<int>(static_cast<unsigned char>(c.ch)))
                   .arg(c.color, 0, 16)
                   .arg(c.underline ? "u" : "")
                   .arg(c.italic ? "i" : "");
    }
    return out;
}

// "ab" `repeats` times, red and green by turns: one word of many colour runs.
StyledText colourChanges(int repeats)
{
    // The result has twice `repeats` characters. Neighbours differ in colour, so it has as many
    // runs as characters.
    StyledText styled;
    for (int i = 0; i < repeats; ++i) {
        styled.push_back({'a', Red, false, false});
        styled.push_back({'b', Green, false, false});
    }
    return styled;
}

StyledText everyCode()
{
    StyledText styled;
    // Code 0 is left out. Even codes are red, multiples of 3 underlined and multiples of 5 italic,
    // so the styles meet in changing combinations: code 30 has all three, code 31 none.
    for (int code = 1; code < 256; ++code)
        styled.push_back(
            {static_cast<char>(code), code % 2 ? DefaultColor : Red, code % 3 == 0, code % 5 == 0});
    return styled;
}

} // namespace

class RichTextBridgeTest : public QObject {
    Q_OBJECT

private slots:
    void showAndReadBack_data()
    {
        QTest::addColumn<StyledText>("styled");
        QTest::newRow("empty") << StyledText{};
        QTest::newRow("default colour") << Styled({Plain("Hello")});
        // The default colour sets no foreground while grey sets one, so the two must stay apart on
        // reading back.
        QTest::newRow("grey is not the default") << Styled({Plain("a"), Plain("b", Grey), Plain("c")});
        QTest::newRow("black stays black") << Styled({Plain("x", Black)});
        QTest::newRow("key and placeholder")
            << Styled({Plain("Press "), Key("Ped-Sprint", Red), Italic("[Zahl]", White)});
        QTest::newRow("underlined and italic at once") << Styled({{"ab", Green, true, true}});
        // A line break is a paragraph separator in the document, and its format is read from the
        // block after it. Breaks in two colours in a row would show a format taken from the wrong
        // block.
        QTest::newRow("line breaks keep their colour")
            << Styled({Plain("a\n", Red), Plain("\n", Blue), Plain("b\n")});
        QTest::newRow("CR LF and a lone CR")
            << Styled({Plain("a\r\nb", Red), Plain("\r"), Key("c\r", Green)});
        QTest::newRow("every code, the undefined five included") << everyCode();
        QTest::newRow("line break first and last") << Styled({Plain("\nx\n", Green)});
        QTest::newRow("a word of 2000 colour runs") << colourChanges(1000);
    }

    void showAndReadBack()
    {
        QFETCH(StyledText, styled);
        EntryTextEdit editor;
        showStyledText(editor, styled);
        QCOMPARE(describe(read(editor)), describe(styled));
        // Qt counts the separator of the last paragraph as well, so an empty document has a count
        // of 1. Less that one, there must be one position for each character.
        QCOMPARE(editor.document()->characterCount() - 1, static_cast<int>(styled.size()));
    }

    void showReplacesTheWholeContentAsOneChange()
    {
        EntryTextEdit editor;
        editor.setPlainText(QStringLiteral("old text\nover lines"));
        // Set up after the old text is in, so that only the signals of showStyledText are counted.
        QSignalSpy changed(&editor, &QTextEdit::textChanged);
        showStyledText(editor, Styled({Plain("ab", Red), Plain("cd"), Key("Ef")}));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(editor.toPlainText(), QStringLiteral("abcdEf"));

        // Emptying an empty editor is a change too.
        showStyledText(editor, {});
        // Drops the signal of the call before, which only made sure that the editor is empty.
        changed.clear();
        showStyledText(editor, {});
        QCOMPARE(changed.count(), 1);
    }

    void wrapping_data()
    {
        QTest::addColumn<StyledText>("styled");
        QTest::addColumn<int>("wrapMode");
        const int atWords = QTextOption::WrapAtWordBoundaryOrAnywhere;
        QTest::newRow("words") << Styled({Plain("Press "), Key("Ped-Sprint", Red), Plain(" now")}) << atWords;
        QTest::newRow("a word of 500 characters") << colourChanges(250) << atWords;
        // 251 repeats make 502 characters. With the row of 500 above, this holds the limit between
        // the two lengths.
        QTest::newRow("a word of 502 characters") << colourChanges(251) << int(QTextOption::WrapAnywhere);
        StyledText broken = colourChanges(200);
        // The space parts 801 characters into two words of 400, each below the limit: the longest
        // word decides, not the length of the text.
        broken.push_back({' ', DefaultColor, false, false});
        const StyledText more = colourChanges(200);
        broken.insert(broken.end(), more.begin(), more.end());
        QTest::newRow("two words of 400 characters") << broken << atWords;
        StyledText lines = colourChanges(200);
        // A line break ends a word just as the space does.
        lines.push_back({'\n', Red, false, false});
        lines.insert(lines.end(), more.begin(), more.end());
        QTest::newRow("two lines of 400 characters") << lines << atWords;
    }

    // Laid out at word boundaries, a word of thousands of characters would take seconds.
    void wrapping()
    {
        QFETCH(StyledText, styled);
        QFETCH(int, wrapMode);
        EntryTextEdit editor;
        // A word of 10000 characters comes first and leaves the document wrapping anywhere. The
        // rows that expect word boundaries then prove that the mode is also set back.
        showStyledText(editor, colourChanges(5000));
        showStyledText(editor, styled);
        QCOMPARE(int(editor.document()->defaultTextOption().wrapMode()), wrapMode);
        QCOMPARE(describe(read(editor)), describe(styled));
    }

    void insertedTextWrapsAsTheWholeText_data()
    {
        QTest::addColumn<StyledText>("shown");
        QTest::addColumn<StyledText>("inserted");
        QTest::addColumn<int>("wrapMode");
        const int atWords = QTextOption::WrapAtWordBoundaryOrAnywhere;
        QTest::newRow("a short word") << Styled({Plain("Hallo ")}) << Styled({Plain("Welt", Red)}) << atWords;
        QTest::newRow("a word of 600 characters")
            << Styled({Plain("Hallo ")}) << colourChanges(300) << int(QTextOption::WrapAnywhere);
        // "xy" and the 500 inserted characters make one word of 502. Neither part is over the
        // limit alone, so the mode has to come from the whole text after the insertion.
        QTest::newRow("joined into one word of 502 characters")
            << Styled({Plain("xy")}) << colourChanges(250) << int(QTextOption::WrapAnywhere);
    }

    void insertedTextWrapsAsTheWholeText()
    {
        QFETCH(StyledText, shown);
        QFETCH(StyledText, inserted);
        QFETCH(int, wrapMode);
        EntryTextEdit editor;
        showStyledText(editor, shown);
        QTextCursor cursor(editor.document());
        // With nothing selected the insertion replaces nothing, and the two lengths add up in the
        // check below.
        cursor.movePosition(QTextCursor::End);
        insertStyledText(cursor, inserted);
        QCOMPARE(int(editor.document()->defaultTextOption().wrapMode()), wrapMode);
        QCOMPARE(editor.document()->characterCount() - 1, static_cast<int>(shown.size() + inserted.size()));
    }

    void eachRunIsOneFragment()
    {
        EntryTextEdit editor;
        showStyledText(editor, Styled({Plain("ab", Red), Plain("cd"), Key("Ef"), Plain("gh", Red)}));
        QStringList fragments;
        // Walks the first paragraph only, which is enough since the text has no line break. Four
        // runs must give four fragments, the red ones at both ends staying apart.
        for (auto it = editor.document()->begin().begin(); !it.atEnd(); ++it)
            fragments << it.fragment().text();
        QCOMPARE(fragments, (QStringList{"ab", "cd", "Ef", "gh"}));
    }

    void defaultColourSetsNoForeground()
    {
        EntryTextEdit editor;
        showStyledText(editor, Styled({Plain("a"), Plain("b", Grey)}));
        QTextCursor cursor(editor.document());
        // A cursor without a selection reports the format of the character before it: position 1
        // tells of "a", position 2 of "b".
        cursor.setPosition(1);
        QVERIFY(!cursor.charFormat().hasProperty(QTextFormat::ForegroundBrush));
        cursor.setPosition(2);
        QCOMPARE(cursor.charFormat().foreground().color(), QColor(0xC0, 0xC0, 0xC0));
    }

    // The grey of the test before has three equal parts and would pass with red and blue swapped.
    // These two colours would not.
    void coloursAreBlueGreenRed()
    {
        EntryTextEdit editor;
        showStyledText(editor, Styled({Plain("r", Red), Plain("b", Blue)}));
        QTextCursor cursor(editor.document());
        cursor.setPosition(1);
        QCOMPARE(cursor.charFormat().foreground().color(), QColor(Qt::red));
        cursor.setPosition(2);
        QCOMPARE(cursor.charFormat().foreground().color(), QColor(Qt::blue));
    }

    void selectionAfterShow_data()
    {
        QTest::addColumn<StyledText>("styled");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("end");
        QTest::newRow("last character") << Styled({Plain("abc")}) << 2 << 3;
        QTest::newRow("one character") << Styled({Plain("a")}) << 0 << 1;
        // The selected character is the paragraph separator itself, from position 2 to 3, which
        // leaves the end of the selection on the empty last line.
        QTest::newRow("a line break last") << Styled({Plain("ab\n")}) << 2 << 3;
        QTest::newRow("empty") << StyledText{} << 0 << 0;
    }

    void selectionAfterShow()
    {
        QFETCH(StyledText, styled);
        QFETCH(int, start);
        QFETCH(int, end);
        EntryTextEdit editor;
        editor.setPlainText(QStringLiteral("something longer"));
        // The old selection reaches past the end of the new texts, so it can't pass for the one
        // expected.
        editor.selectAll();
        showStyledText(editor, styled);
        QCOMPARE(editor.textCursor().selectionStart(), start);
        QCOMPARE(editor.textCursor().selectionEnd(), end);
    }

    void showLeavesNoUndoHistory()
    {
        EntryTextEdit editor;
        // There must be something to undo first, or the check after showing would hold without the
        // history being emptied.
        QTest::keyClicks(&editor, QStringLiteral("typed"));
        QVERIFY(editor.document()->isUndoAvailable());
        showStyledText(editor, Styled({Plain("shown", Red)}));
        QVERIFY(!editor.document()->isUndoAvailable());
        // With an empty history this does nothing; otherwise it could bring back the typed text.
        editor.undo();
        QCOMPARE(editor.toPlainText(), QStringLiteral("shown"));
    }

    void typingIntoAnEmptiedEditorIsInTheDefaultColour()
    {
        EntryTextEdit editor;
        // Leaves red and underline behind as the last format in use, which the empty text shown
        // next must clear for the typing.
        showStyledText(editor, Styled({Key("Red", Red)}));
        showStyledText(editor, {});
        QTest::keyClicks(&editor, QStringLiteral("x"));
        QCOMPARE(describe(read(editor)), describe(Styled({Plain("x")})));
    }

    void typedTextTakesTheStyleBeforeIt()
    {
        EntryTextEdit editor;
        showStyledText(editor, Styled({Plain("ab", Red)}));
        editor.moveCursor(QTextCursor::End);
        QTest::keyClicks(&editor, QStringLiteral("c"));
        QCOMPARE(describe(read(editor)), describe(Styled({Plain("abc", Red)})));
    }

    void foreignCharacters_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("character");
        // The second omega goes unreported: reading stops at the first foreign character.
        QTest::newRow("Greek") << QStringLiteral("abΩcΩ") << 2 << 1 << QStringLiteral("Ω");
        // The emoji takes two 16-bit units, a surrogate pair, and must be reported whole with
        // length 2.
        QTest::newRow("beyond 16 bits") << QStringLiteral("a😀b") << 1 << 2 << QStringLiteral("😀");
        // The line break counts as one position, so the letter after it is at 2.
        QTest::newRow("after a line break") << QStringLiteral("a\nč") << 2 << 1 << QStringLiteral("č");
        // The first three characters have Windows-1252 codes between 0x80 and 0x9F although their
        // Unicode values lie far higher. Only the omega at position 3 is foreign.
        QTest::newRow("euro sign is in the code page")
            << QStringLiteral("€‰ŸΩ") << 3 << 1 << QStringLiteral("Ω");
    }

    void foreignCharacters()
    {
        QFETCH(QString, text);
        QFETCH(int, position);
        QFETCH(int, length);
        QFETCH(QString, character);
        EntryTextEdit editor;
        editor.setPlainText(text);
        const StyledReading reading = readStyledText(*editor.document());
        QVERIFY(reading.foreign.has_value());
        QCOMPARE(reading.foreign->position, position);
        QCOMPARE(reading.foreign->length, length);
        QCOMPARE(reading.foreign->character, character);
    }

    void theStandInReadsAsCarriageReturn()
    {
        EntryTextEdit editor;
        editor.setPlainText(QString(QChar(CarriageReturnStandIn)) + QStringLiteral("\n?"));
        const StyledReading reading = readStyledText(*editor.document());
        QVERIFY(!reading.foreign);
        QCOMPARE(describe(reading.styled), describe(Styled({Plain("\r\n?")})));
    }

    void shiftReturnBreaksTheLineLikeReturn()
    {
        EntryTextEdit editor;
        QTest::keyClicks(&editor, QStringLiteral("a"));
        // In Qt's text editor Shift+Return puts in a line separator and Return begins a new
        // paragraph. Both have to be read as the same line break.
        QTest::keyClick(&editor, Qt::Key_Return, Qt::ShiftModifier);
        QTest::keyClicks(&editor, QStringLiteral("b"));
        QTest::keyClick(&editor, Qt::Key_Return);
        const StyledReading reading = readStyledText(*editor.document());
        QVERIFY(!reading.foreign);
        QCOMPARE(describe(reading.styled), describe(Styled({Plain("a\nb\n")})));
    }

    void selectCharactersSelectsAsTheUserWould()
    {
        EntryTextEdit editor;
        editor.setPlainText(QStringLiteral("abcdef"));
        QSignalSpy selection(&editor, &QTextEdit::selectionChanged);
        selectCharacters(editor, 2, 3);
        QCOMPARE(editor.textCursor().selectedText(), QStringLiteral("cde"));
        // Both ends are set on a separate cursor that the editor gets once, so the selection
        // changes in one step.
        QCOMPARE(selection.count(), 1);
    }

    void laterGamesTextsComeBackThroughTheEditor_data()
    {
        QTest::addColumn<int>("game");
        QTest::addColumn<QByteArray>("markup");
        const auto row = [](const char* name, Game game, const char* markup) {
            // The game is held as an int column and cast back in the test.
            QTest::newRow(name) << static_cast<int>(game) << QByteArray(markup);
        };
        // Red and pink look the same in Vice City, so only the tag letter kept in the character's
        // format can tell ~r~ from ~g~ on the way back.
        row("VC bold, flash, duplicate colours", Game::VC, "~g~a~r~b ~B~bold~B~ ~f~x~f~~y~");
        row("VC key name and unknown tag", Game::VC, "~k~~PED_SPRINT~ ~z~~n~end");
        row("LCS line breaks", Game::LCS, "~Y~One~n~~y~Two~n~\nThree~n~");
        row("SA buttons, subtitle, capitals", Game::SA, "~z~~R~Press ~o~ or ~<~~n~~s~now ~L~");
    }

    void laterGamesTextsComeBackThroughTheEditor()
    {
        QFETCH(int, game);
        QFETCH(QByteArray, markup);
        const Game shownGame = static_cast<Game>(game);
        EntryTextEdit editor;
        showStyledText(editor, RenderMarkup(markup.toStdString(), shownGame));
        // Compared directly and not through describe, which would not show a lost bold, token mark
        // or tag letter.
        QCOMPARE(read(editor), RenderMarkup(markup.toStdString(), shownGame));
        QCOMPARE(QByteArray::fromStdString(CaptureMarkup(read(editor), shownGame).markup), markup);
    }

    void boldAndTokensHaveTheirOwnLook()
    {
        EntryTextEdit editor;
        // The tag stays visible as a token of three characters, so the text has five: position 2
        // is behind the first tilde and position 5 behind the bold "b".
        showStyledText(editor, RenderMarkup("a~B~b", Game::VC));
        QTextCursor cursor(editor.document());
        cursor.setPosition(1);
        QVERIFY(cursor.charFormat().fontWeight() < QFont::Bold);
        cursor.setPosition(2);
        QVERIFY(cursor.charFormat().background().style() != Qt::NoBrush);
        cursor.setPosition(5);
        QCOMPARE(cursor.charFormat().fontWeight(), static_cast<int>(QFont::Bold));
        QCOMPARE(cursor.charFormat().background().style(), Qt::NoBrush);
    }

    void viceCityBoldShowsInTheWindowAndApplyStoresItUnchanged()
    {
        testing::EditorWindow e;
        e.openBytes(QStringLiteral("vc.gxt"),
                    testing::TableFileBytes(
                        {{"MAIN", {{"BOLD", u"~r~Go ~B~now~B~ ~f~!"}, {"PINK", u"x~g~pink"}}}})
                        .bytes);
        TfrmMain& w = *e.window;
        QCOMPARE(w.document().game, Game::VC);
        e.click(0);
        QTextCursor cursor(w.rtfMain->document());
        cursor.setPosition(8); // behind the "n" of "now"
        QCOMPARE(cursor.charFormat().fontWeight(), static_cast<int>(QFont::Bold));
        // Enabled by hand because nothing was edited yet, and a click on a disabled button does
        // nothing. Applying the untouched text must store the markup it came from.
        w.cmdApply->setEnabled(true);
        w.cmdApply->click();
        // The entries count from 1 while the list's rows count from 0: row 0 is Entries[1].
        QCOMPARE(w.shownEntries().Entries[1].Text, std::string("~r~Go ~B~now~B~ ~f~!"));
        e.typeAtEnd(QStringLiteral("?"));
        w.cmdApply->click();
        QCOMPARE(w.shownEntries().Entries[1].Text, std::string("~r~Go ~B~now~B~ ~f~!?"));

        // Red and pink are one colour in Vice City: the picked letter is the one written.
        e.click(1);
        e.select(0, 1);
        e.pickColour(1);
        QCOMPARE(w.cmbColor->itemText(1), QStringLiteral("rRot"));
        w.cmdApply->click();
        // The "~g~" has to stay although "x" before it now has the same colour on the screen.
        QCOMPARE(w.shownEntries().Entries[2].Text, std::string("~r~x~g~pink"));
    }
};

QTEST_MAIN(RichTextBridgeTest)
#include "rich_text_bridge_test.moc"
