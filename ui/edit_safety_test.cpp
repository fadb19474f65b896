/*
 * Drives a whole editor window through scripted dialogs to check when Apply and Save ask about a
 * risk, how the question is worded, and what either answer leaves behind. A test opens a small
 * table, changes the text in the editor, queues an answer where one matters, clicks the button,
 * and then reads the recorded questions and messages along with the table, memo and editor.
 * Answers have to be queued before the click, because the question is put and answered while the
 * click is being handled. init builds a fresh window for each test and data row, so records do not
 * carry over.
 */
#include "ui/main_window.h"

#include "lang/entry_table.h"
#include "lang/gxt_file.h"
#include "markup/markup.h"
#include "testing/ui/test_editor_window.h"
#include "ui/display_text.h"
#include "ui/interface_texts.h"
#include "ui/rich_text_bridge.h"

#include <QTest>
#include <QTextCursor>

using namespace lexivane;
using lexivane::testing::EditorWindow;
using lexivane::testing::GxtBytes;
using lexivane::testing::GxtEntryList;

namespace {

QString germanQuestion(const QStringList& risks)
{
    // Spelled out here instead of calling ApplyAnywayQuestion, so a change of wording or line
    // break there shows up as a failure.
    return (QStringList{QStringLiteral("Diese Änderung kann das Spiel zum Hängen bringen:")} + risks
            + QStringList{QStringLiteral("Trotzdem übernehmen?")})
        .join(QLatin1Char('\r'));
}

StyledText shownStyled(const TfrmMain& w)
{
    return readStyledText(*w.rtfMain->document()).styled;
}

std::pair<int, int> selectionOf(const TfrmMain& w)
{
    const QTextCursor cursor = w.rtfMain->textCursor();
    return {cursor.selectionStart(), cursor.selectionEnd()};
}

// Everything an Apply turned down must leave as it was.
struct EditorState {
    std::string entry;
    QString memo;
    QString raw;
    StyledText styled;
    std::pair<int, int> selection;
    bool applyEnabled;

    static EditorState of(const TfrmMain& w)
    {
        // Slot 1 is the entry of list row 0. The text is taken both raw from the document and as
        // styled text, so a lost format is noticed even when the characters match.
        return {w.document().table().Entries[1].Text,
                w.memRAW->toPlainText(),
                w.rtfMain->document()->toRawText(),
                shownStyled(w),
                selectionOf(w),
                w.cmdApply->isEnabled()};
    }
    bool operator==(const EditorState&) const = default;
};

// One entry of `length` characters: the file is 30 + 2 * length bytes.
GxtEntryList entryOfLength(std::size_t length)
{
    return {{"BIG", std::string(length, 'x')}};
}

} // namespace

class EditSafetyTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<EditorWindow> e_;
    TfrmMain& w() { return *e_->window; }

    // Shows the only entry, holding `stored`, and puts `edited` in the editor as plain text.
    void showAndRetype(const std::string& stored, const QString& edited)
    {
        // Opening and clicking come first, since Apply stores into the selected entry.
        // setPlainText then replaces the whole text, with tags typed out as characters, and leaves
        // an edit for Apply to pick up.
        e_->open({{"A", stored}});
        e_->click(0);
        e_->dialogs.messages.clear(); // a placeholder warning
        w().rtfMain->document()->setPlainText(edited);
    }

private slots:
    void init() { e_ = std::make_unique<EditorWindow>(); }
    void cleanup() { e_.reset(); }

    void eachRiskIsListed_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QString>("edited");
        QTest::addColumn<QStringList>("risks");
        QTest::newRow("unknown key") << QByteArray("Hallo") << QStringLiteral("Hallo ~k~~PED_JUMP~")
                                     << QStringList{"Unbekannter Key: PED_JUMP"};
        // go_left is unknown while GO_LEFT is known, so case matters in a name, and the second
        // NOPE adds no second line.
        QTest::newRow("each unknown key once, in order")
            << QByteArray("") << QStringLiteral("~k~~NOPE~ ~k~~GO_LEFT~ ~k~~go_left~ ~k~~NOPE~")
            << QStringList{"Unbekannter Key: NOPE", "Unbekannter Key: go_left"};
        QTest::newRow("placeholder added")
            << QByteArray("~1~ x") << QStringLiteral("~1~ x ~a~")
            << QStringList{"Platzhalter geändert: vorher [Zahl], jetzt [Zahl] [Text]"};
        // The same placeholders in another order are a change too: the sequence is compared, not
        // the count.
        QTest::newRow("placeholders swapped")
            << QByteArray("~1~ ~a~") << QStringLiteral("~a~ ~1~")
            << QStringList{"Platzhalter geändert: vorher [Zahl] [Text], jetzt [Text] [Zahl]"};
        QTest::newRow("placeholder removed")
            << QByteArray("a ~1~") << QStringLiteral("a")
            << QStringList{"Platzhalter geändert: vorher [Zahl], jetzt keine"};
        QTest::newRow("tag left open")
            << QByteArray("a") << QStringLiteral("a ~r") << QStringList{"Offene Tilde"};
        QTest::newRow("key name left open")
            << QByteArray("a") << QStringLiteral("a ~k~~GO_LEFT") << QStringList{"Offene Tilde"};
        QTest::newRow("256 characters") << QByteArray("") << QString(256, QLatin1Char('x'))
                                        << QStringList{"Text länger als 255 Zeichen (256)"};
        // 250 letters and the six characters of "~r~~g~" make 256, one over the limit.
        QTest::newRow("tags count as stored")
            << QByteArray("") << QString(250, QLatin1Char('x')) + QStringLiteral("~r~~g~")
            << QStringList{"Text länger als 255 Zeichen (256)"};
        // The length is 10 characters for "~k~~NOPE~ ", 250 letters and 2 for " ~", 262 in all.
        // The lone tilde at the end is the open one.
        QTest::newRow("all together, in this order")
            << QByteArray("~1~ x")
            << QStringLiteral("~k~~NOPE~ ") + QString(250, QLatin1Char('x')) + QStringLiteral(" ~")
            << QStringList{"Unbekannter Key: NOPE", "Platzhalter geändert: vorher [Zahl], jetzt keine",
                           "Offene Tilde", "Text länger als 255 Zeichen (262)"};
    }

    void eachRiskIsListed()
    {
        QFETCH(QByteArray, stored);
        QFETCH(QString, edited);
        QFETCH(QStringList, risks);
        showAndRetype(stored.toStdString(), edited);
        w().cmdApply->click();
        // The risks of one Apply share one question, even in the row that has four of them.
        QCOMPARE(e_->dialogs.questions.size(), 1u);
        const Question& asked = e_->dialogs.questions[0].question;
        QCOMPARE(asked.icon, MessageIcon::Warning);
        QCOMPARE(asked.caption, QStringLiteral("Warnung"));
        QCOMPARE(asked.text, germanQuestion(risks));
        QCOMPARE(asked.yes, QStringLiteral("Ja"));
        QCOMPARE(asked.no, QStringLiteral("Nein"));
        QVERIFY(e_->dialogs.messages.empty());
    }

    void englishQuestion()
    {
        // The window starts in German, and one click on cmdLang switches to English. The caption
        // "Warnung" and the label [Zahl] stay German, as the expectations below show.
        w().cmdLang->click();
        showAndRetype("~1~ x",
                      QStringLiteral("~k~~NOPE~ ") + QString(250, QLatin1Char('x')) + QStringLiteral(" ~"));
        w().cmdApply->click();
        QCOMPARE(e_->dialogs.questions.size(), 1u);
        const Question& asked = e_->dialogs.questions[0].question;
        QCOMPARE(asked.caption, QStringLiteral("Warnung"));
        QCOMPARE(asked.text, QStringLiteral("This change may make the game hang:\rUnknown key: NOPE\r"
                                            "Placeholders changed: before [Zahl], now none\r"
                                            "Unclosed tilde\rText longer than 255 characters (262)\r"
                                            "Apply anyway?"));
        QCOMPARE(asked.yes, QStringLiteral("Yes"));
        QCOMPARE(asked.no, QStringLiteral("No"));

        showAndRetype("x", QStringLiteral("~1~"));
        w().cmdApply->click();
        // The earlier questions stay on record, so the newest one is taken from the back.
        QCOMPARE(e_->dialogs.questions.back().question.text,
                 QStringLiteral("This change may make the game hang:\r"
                                "Placeholders changed: before none, now [Zahl]\rApply anyway?"));
    }

    void noAnswerKeepsEverythingAsItWas()
    {
        e_->open({{"A", "~r~Hallo"}});
        e_->click(0);
        e_->typeAtEnd(QStringLiteral(" ~k~~NOPE~"));
        // A selection away from where typing left the cursor shows that a refusal does not move
        // it.
        e_->select(1, 2);
        const EditorState before = EditorState::of(w());
        // Without this the comparison could pass with the button disabled both times.
        QVERIFY(before.applyEnabled);
        e_->dialogs.answerQuestion(false);
        w().cmdApply->click();
        QCOMPARE(e_->dialogs.questions.size(), 1u);
        QVERIFY(EditorState::of(w()) == before);
        QVERIFY(e_->dialogs.messages.empty());

        // Asked again on the next Apply, and stored once the answer is yes.
        e_->dialogs.answerQuestion(true);
        w().cmdApply->click();
        QCOMPARE(e_->dialogs.questions.size(), 2u);
        QCOMPARE(e_->table().Entries[1].Text, std::string("~r~Hallo ~k~~NOPE~"));
    }

    void yesAnswerAppliesAsAlways()
    {
        // \xAC and \x9A are ü and ä in the stored text, while RenderMarkup below gets them as the
        // display characters \xFC and \xE4. The second entry is there to show that only the
        // selected one is written.
        e_->open({{"A", "Hall\xAC"}, {"B", "other"}});
        e_->click(0);
        e_->typeAtEnd(QStringLiteral(" ~1~ ä"));
        EditorState behindQuestion;
        // Takes a snapshot while the question is up, a moment the checks after the click could not
        // see.
        e_->dialogs.whileQuestionShows = [&](const Question&) { behindQuestion = EditorState::of(w()); };
        const EditorState before = EditorState::of(w());
        e_->dialogs.answerQuestion(true);
        w().cmdApply->click();
        QVERIFY(behindQuestion == before); // asked before anything changed
        QCOMPARE(e_->table().Entries[1].Text, std::string("Hall\xAC ~1~ \x9A"));
        QCOMPARE(e_->table().Entries[2].Text, std::string("other"));
        QCOMPARE(e_->memo(), QStringLiteral("Hallü ~1~ ä"));
        // After Apply the editor shows the placeholder as its label, while the memo keeps the
        // markup.
        QCOMPARE(w().rtfMain->toPlainText(), QStringLiteral("Hallü [Zahl] ä"));
        QCOMPARE(shownStyled(w()), RenderMarkup("Hall\xFC ~1~ \xE4"));
        QVERIFY(!w().cmdApply->isEnabled());
        QVERIFY(e_->dialogs.messages.empty());
    }

    void applyWithoutRiskAsksNothing_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QString>("edited");
        QTest::newRow("known keys") << QByteArray("a")
                                    << QStringLiteral("~k~~GO_LEFT~ ~k~~TAKE_SCREEN_SHOT~");
        // The added ~r~ raises nothing, as ~1~ and ~a~ keep their order.
        QTest::newRow("placeholders kept") << QByteArray("~1~ x ~a~") << QStringLiteral("~r~~1~ new ~a~!");
        QTest::newRow("255 characters") << QByteArray("") << QString(255, QLatin1Char('x'));
        // Four tildes pair up, with "~~" as an empty pair, so none is left open.
        QTest::newRow("closed tags") << QByteArray("") << QStringLiteral("~r~a~~b");
    }

    void applyWithoutRiskAsksNothing()
    {
        QFETCH(QByteArray, stored);
        QFETCH(QString, edited);
        showAndRetype(stored.toStdString(), edited);
        w().cmdApply->click();
        QVERIFY(e_->dialogs.questions.empty());
        QVERIFY(e_->dialogs.messages.empty());
        QCOMPARE(e_->table().Entries[1].Text, edited.toStdString());
        QVERIFY(!w().cmdApply->isEnabled());
    }

    // Nothing is stored then, so there is nothing to warn about.
    void applyWithNothingSelectedAsksNothing()
    {
        e_->open({{"A", "~1~"}});
        w().rtfMain->setPlainText(QStringLiteral("~k~~NOPE~ ~"));
        w().cmdApply->click();
        QVERIFY(e_->dialogs.questions.empty());
        QCOMPARE(e_->memo(), QStringLiteral("~k~~NOPE~ ~"));
        QCOMPARE(e_->table().Entries[1].Text, std::string("~1~"));
        // Row -1 plus one would be slot 0, so a store made without a selection would show there.
        QVERIFY(e_->table().Entries[0].Text.empty());
        QVERIFY(!w().cmdApply->isEnabled());
    }

    void refusedCaptureAsksNothing()
    {
        // Ω is outside Windows-1252. One error message comes in place of the question that NOPE
        // alone would bring up.
        showAndRetype("a", QStringLiteral("~k~~NOPE~ Ω"));
        w().cmdApply->click();
        QVERIFY(e_->dialogs.questions.empty());
        QCOMPARE(e_->dialogs.messages.size(), 1u);
        QCOMPARE(e_->dialogs.messages[0].message.icon, MessageIcon::Error);
    }

    void fileUpToTheGameLimitSavesWithoutAsking()
    {
        // Saved files have an even size: 262,142 bytes is the largest below the game's limit.
        e_->open(entryOfLength(131056));
        // 30 + 2 * 131056 = 262142. The text is far longer than 255 characters, yet saving asks
        // nothing about that: a text's length is a matter for Apply.
        QCOMPARE(SerializedGxtSize(e_->table()), 262142u);
        e_->saveAs(QStringLiteral("out.gxt"));
        QVERIFY(e_->dialogs.questions.empty());
        QCOMPARE(e_->readFile(QStringLiteral("out.gxt")).size(), 262142);
        QCOMPARE(e_->messageTexts(), QStringList{QStringLiteral("Speichern ok.")});
    }

    void largerFileAsksBeforeSaving_data()
    {
        QTest::addColumn<bool>("english");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("no");
        QTest::newRow("German") << false
                                << QStringLiteral(
                                       "Die Datei wird 262144 Bytes groß; das Spiel lädt höchstens 262143 "
                                       "Bytes.\r\rTrotzdem speichern?")
                                << QStringLiteral("Nein");
        QTest::newRow("English") << true
                                 << QStringLiteral(
                                        "The file will be 262144 bytes; the game loads at most 262143 bytes."
                                        "\r\rSave anyway?")
                                 << QStringLiteral("No");
    }

    void largerFileAsksBeforeSaving()
    {
        QFETCH(bool, english);
        QFETCH(QString, text);
        QFETCH(QString, no);
        if (english)
            w().cmdLang->click();
        // One character more than in the test above gives 262144 bytes, one over the limit of
        // 262143.
        e_->open(entryOfLength(131057));
        // An existing target with other contents shows whether a refused save touches the file.
        e_->writeFile(QStringLiteral("old.gxt"), GxtBytes({{"OLD", "kept"}}));
        const QByteArray before = e_->readFile(QStringLiteral("old.gxt"));

        e_->dialogs.answerQuestion(false);
        e_->saveAs(QStringLiteral("old.gxt"));
        QCOMPARE(e_->dialogs.questions.size(), 1u);
        const ScriptedDialogs::ShownQuestion& asked = e_->dialogs.questions[0];
        QCOMPARE(asked.question.icon, MessageIcon::Warning);
        QCOMPARE(asked.question.caption, QStringLiteral("Warnung"));
        QCOMPARE(asked.question.text, text);
        QCOMPARE(asked.question.no, no);
        // The question must not appear under the busy cursor, and after a refusal no override
        // cursor may be left behind.
        QVERIFY(!asked.busyCursor);
        QCOMPARE(e_->readFile(QStringLiteral("old.gxt")), before);
        QVERIFY(e_->dialogs.messages.empty());
        QCOMPARE(QApplication::overrideCursor(), nullptr);

        e_->dialogs.answerQuestion(true);
        e_->saveAs(QStringLiteral("old.gxt"));
        QCOMPARE(e_->dialogs.questions.size(), 2u);
        // After a yes the file is written whole, not cut at the limit.
        QCOMPARE(e_->readFile(QStringLiteral("old.gxt")),
                 QByteArray::fromStdString(GxtBytes(entryOfLength(131057))));
        QCOMPARE(e_->dialogs.messages.size(), 1u);
        QCOMPARE(e_->dialogs.messages[0].message.icon, MessageIcon::Information);
        QVERIFY(!e_->dialogs.messages[0].busyCursor);
    }
};

// The class is declared with Q_OBJECT in a .cpp file, so its moc output has to be included after
// it.
QTEST_MAIN(EditSafetyTest)
#include "edit_safety_test.moc"
