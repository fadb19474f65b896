#include "ui/command_line.h"
#include "ui/main_window.h"

#include "lexivane/version.h"
#include "testing/test_gxt_bytes.h"
#include "ui/interface_texts.h"
#include "testing/ui/test_editor_window.h"

#include <QDir>
#include <QMimeData>
#include <QTest>
#include <QUrl>

#include <memory>

// Files opened from outside the window: named on the command line, or dropped on it.

using namespace lexivane;
using lexivane::testing::EditorWindow;
using lexivane::testing::GxtBytes;

Q_DECLARE_METATYPE(lexivane::CommandLine::Action)
Q_DECLARE_METATYPE(lexivane::Answer)

class OpenFromOutsideTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<EditorWindow> e_;

    TfrmMain& w() const { return *e_->window; }

    // Drags `urls` over `target` and drops them; whether the drag was accepted.
    static bool dropOn(QWidget* target, const QList<QUrl>& urls)
    {
        QMimeData data;
        data.setUrls(urls);
        const QPoint at = target->rect().center();
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &enter);
        if (!enter.isAccepted())
            return false;
        QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &drop);
        // The drop opens the file once the drag has ended.
        QCoreApplication::processEvents();
        return drop.isAccepted();
    }

private slots:
    void init() { e_ = std::make_unique<EditorWindow>(); }

    void cleanup() { e_.reset(); }

    void openFileListsAndCountsAsOpenDoes()
    {
        const QString file =
            e_->writeFile(QStringLiteral("named.gxt"), GxtBytes({{"ZULU", "z"}, {"ALPHA", "a"}}));
        w().memRAW->setPlainText(QStringLiteral("old"));
        w().openFile(file);
        QCOMPARE(e_->listedIds(), (QStringList{"ZULU", "ALPHA"}));
        QCOMPARE(e_->messageTexts(), QStringList{"2 Texteinträge gefunden."});
        QVERIFY(e_->memo().isEmpty());
        QVERIFY(e_->dialogs.fileDialogs.empty());
        // Save proposes it, as after the open dialog.
        w().cmdSave->click();
        QCOMPARE(e_->dialogs.fileDialogs.back().fileName, file);
    }

    void openFileOfABadOrMissingFileTellsWhy_data()
    {
        QTest::addColumn<QByteArray>("bytes");  // empty: no file at all
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("text");
        QTest::newRow("wrong magic") << QByteArray("TKEX\0\0\0\0TDAT\0\0\0\0", 16)
                                     << QStringLiteral("Lexivane v0.6")
                                     << QStringLiteral("Ungültige Sprachdatei!\r\rTKEY nicht gefunden!");
        QTest::newRow("missing") << QByteArray() << QStringLiteral("Lexivane v0.6")
                                 << QStringLiteral("Datei nicht gefunden.");
    }

    void openFileOfABadOrMissingFileTellsWhy()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, caption);
        QFETCH(QString, text);
        e_->open({{"OLD", "o"}});
        const QString file = bytes.isEmpty()
                                 ? e_->path(QStringLiteral("absent.gxt"))
                                 : e_->writeFile(QStringLiteral("bad.gxt"), bytes.toStdString());
        w().openFile(file);
        QCOMPARE(e_->dialogs.messages.size(), 1u);
        QCOMPARE(e_->lastMessage().caption, caption);
        QVERIFY2(e_->lastMessage().text.startsWith(text), qPrintable(e_->lastMessage().text));
        QVERIFY(e_->listedIds().isEmpty());
    }

    void droppedFileOpensOverEveryControl_data()
    {
        QTest::addColumn<QString>("control");
        QTest::newRow("window") << QString();
        QTest::newRow("editor") << QStringLiteral("rtfMain");
        QTest::newRow("look-up box") << QStringLiteral("txtQuick");
        QTest::newRow("search box") << QStringLiteral("txtSearch");
        QTest::newRow("list") << QStringLiteral("lstID");
    }

    void droppedFileOpensOverEveryControl()
    {
        QFETCH(QString, control);
        QWidget* target = &w();
        if (!control.isEmpty()) {
            target = w().findChild<QWidget*>(control);
            QVERIFY(target != nullptr);
            // Scroll areas take drops on their viewport.
            if (auto* area = qobject_cast<QAbstractScrollArea*>(target))
                target = area->viewport();
        }
        const QString file = e_->writeFile(QStringLiteral("dropped.gxt"), GxtBytes({{"DROP", "d"}}));
        QVERIFY(dropOn(target, {QUrl::fromLocalFile(file)}));
        QCOMPARE(e_->listedIds(), QStringList{"DROP"});
        QCOMPARE(e_->messageTexts(), QStringList{"1 Texteinträge gefunden."});
        // The controls that take text were not given the file's name.
        QVERIFY(w().rtfMain->toPlainText().isEmpty());
        QVERIFY(w().txtSearch->text().isEmpty());
    }

    void onlyOneLocalFileIsTaken_data()
    {
        QTest::addColumn<QList<QUrl>>("urls");
        QTest::newRow("two files") << QList<QUrl>{QUrl::fromLocalFile(QStringLiteral("/tmp/a.gxt")),
                                                  QUrl::fromLocalFile(QStringLiteral("/tmp/b.gxt"))};
        QTest::newRow("web address") << QList<QUrl>{QUrl(QStringLiteral("https://lexivane.org/a.gxt"))};
        QTest::newRow("nothing") << QList<QUrl>{};
    }

    void onlyOneLocalFileIsTaken()
    {
        QFETCH(QList<QUrl>, urls);
        e_->open({{"KEEP", "k"}});
        QVERIFY(!dropOn(&w(), urls));
        QCOMPARE(e_->listedIds(), QStringList{"KEEP"});
        QVERIFY(e_->dialogs.messages.empty());
    }

    void unsavedChangesAreAskedAboutAsOpenAsks_data()
    {
        QTest::addColumn<bool>("dropped");
        QTest::addColumn<Answer>("answer");
        QTest::addColumn<bool>("opens");
        QTest::newRow("named, no: opens") << false << Answer::No << true;
        QTest::newRow("named, cancel: keeps") << false << Answer::Cancel << false;
        QTest::newRow("dropped, no: opens") << true << Answer::No << true;
        QTest::newRow("dropped, cancel: keeps") << true << Answer::Cancel << false;
    }

    void unsavedChangesAreAskedAboutAsOpenAsks()
    {
        QFETCH(bool, dropped);
        QFETCH(Answer, answer);
        QFETCH(bool, opens);
        e_->open({{"ALPHA", "first"}});
        e_->click(0);
        e_->typeAtEnd(QStringLiteral(" edited"));
        w().cmdApply->click();
        QVERIFY(w().unsavedChanges());
        const QString next = e_->writeFile(QStringLiteral("next.gxt"), GxtBytes({{"GAMMA", "third"}}));
        e_->dialogs.answerQuestion(answer);
        if (dropped)
            QVERIFY(dropOn(&w(), {QUrl::fromLocalFile(next)}));
        else
            w().openFile(next);
        QCOMPARE(e_->dialogs.questions.size(), 1u);
        QCOMPARE(e_->dialogs.questions[0].question.text, QStringLiteral("Änderungen speichern?"));
        QCOMPARE(e_->listedIds(), opens ? QStringList{"GAMMA"} : QStringList{"ALPHA"});
        QCOMPARE(w().unsavedChanges(), !opens);
    }

    void commandLine_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<CommandLine::Action>("action");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("output");  // a part of it
        const QString here = QDir::current().absoluteFilePath(QStringLiteral("texts/a.gxt"));
        using Action = CommandLine::Action;
        QTest::newRow("nothing") << QStringList{"lexivane"} << Action::Start << QString() << QString();
        QTest::newRow("absolute file") << QStringList{"lexivane", "/data/american.gxt"} << Action::Start
                                       << QStringLiteral("/data/american.gxt") << QString();
        QTest::newRow("relative file") << QStringList{"lexivane", "texts/a.gxt"} << Action::Start
                                       << here << QString();
        QTest::newRow("file after --") << QStringList{"lexivane", "--", "-odd.gxt"} << Action::Start
                                       << QDir::current().absoluteFilePath(QStringLiteral("-odd.gxt"))
                                       << QString();
        QTest::newRow("help") << QStringList{"lexivane", "--help"} << Action::Print << QString()
                              << QStringLiteral("[FILE]");
        QTest::newRow("short help") << QStringList{"lexivane", "-h", "a.gxt"} << Action::Print
                                    << QString() << QStringLiteral("--version");
        QTest::newRow("version") << QStringList{"lexivane", "--version"} << Action::Print << QString()
                                 << QStringLiteral("Lexivane %1\n").arg(QString::fromLatin1(ProgramVersion));
        QTest::newRow("question mark") << QStringList{"lexivane", "-?"} << Action::Print << QString()
                                       << QStringLiteral("[FILE]");
        QTest::newRow("no Qt help") << QStringList{"lexivane", "--help-all"} << Action::Fail
                                    << QString() << QStringLiteral("help-all");
        QTest::newRow("unknown option") << QStringList{"lexivane", "--frobnicate"} << Action::Fail
                                        << QString() << QStringLiteral("frobnicate");
        QTest::newRow("two files") << QStringList{"lexivane", "a.gxt", "b.gxt"} << Action::Fail
                                   << QString() << QStringLiteral("Only one FILE");
    }

    void commandLine()
    {
        QFETCH(QStringList, arguments);
        QFETCH(CommandLine::Action, action);
        QFETCH(QString, file);
        QFETCH(QString, output);
        NameApplication();
        const CommandLine parsed = ParseCommandLine(arguments);
        QCOMPARE(parsed.action, action);
        QCOMPARE(parsed.file, file);
        QVERIFY2(parsed.output.contains(output), qPrintable(parsed.output));
        if (action == CommandLine::Action::Start)
            QVERIFY(parsed.output.isEmpty());
    }

    void textOnlyArgumentsNeedNoWindowSystem_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("textOnly");
        QTest::newRow("help") << QStringList{"lexivane", "--help"} << true;
        QTest::newRow("version after a file") << QStringList{"lexivane", "a.gxt", "-v"} << true;
        QTest::newRow("a file") << QStringList{"lexivane", "a.gxt"} << false;
        QTest::newRow("file named --help") << QStringList{"lexivane", "--", "--help"} << false;
        QTest::newRow("Qt option") << QStringList{"lexivane", "-platform", "offscreen"} << false;
    }

    void textOnlyArgumentsNeedNoWindowSystem()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, textOnly);
        std::vector<QByteArray> bytes;
        for (const QString& argument : arguments)
            bytes.push_back(argument.toLocal8Bit());
        std::vector<char*> argv;
        for (QByteArray& argument : bytes)
            argv.push_back(argument.data());
        QCOMPARE(AsksForTextOnly(static_cast<int>(argv.size()), argv.data()), textOnly);
    }
};

QTEST_MAIN(OpenFromOutsideTest)
#include "open_from_outside_test.moc"
