/*
 * Checks how a file named or dropped from outside reaches the editor, and what the user is then
 * told or asked. Command-line arguments go as raw bytes through ProgramArguments, which splits
 * them between Qt and ParseCommandLine; the file that the latter gives is handed to the window's
 * openFile. Drops are made by sending drag events straight to a widget. Each test gets a new
 * EditorWindow, but the current folder belongs to the whole process, so the tests that change it
 * put it back.
 */
#include "ui/command_line.h"
#include "ui/main_window.h"

#include "lexivane/version.h"
#include "testing/test_gxt_bytes.h"
#include "testing/ui/test_editor_window.h"
#include "ui/interface_texts.h"
#include "ui/platform/file_names.h"

#include <QDir>
#include <QMimeData>
#include <QTest>
#include <QUrl>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

// Files opened from outside the window: named on the command line, or dropped on it.

using namespace lexivane;
using lexivane::testing::EditorWindow;
using lexivane::testing::GxtBytes;

Q_DECLARE_METATYPE(lexivane::CommandLine::Action)
Q_DECLARE_METATYPE(lexivane::Answer)

class OpenFromOutsideTest : public QObject {
    Q_OBJECT

private:
    // A new one for every data row, so listed entries, waiting answers and files of one row do not
    // reach the next.
    std::unique_ptr<EditorWindow> e_;

    TfrmMain& w() const { return *e_->window; }

    // The arguments as the system hands them over: bytes, with a null pointer after the last.
    struct Argv {
        // The strings are in their final place before a pointer to them is taken, and the vector
        // is not touched afterwards. A copy of an Argv would still point into the strings of the
        // original, so pass its members on and keep the object alive while they are used.
        explicit Argv(std::vector<std::string> arguments) : bytes(std::move(arguments))
        {
            for (std::string& argument : bytes)
                pointers.push_back(argument.data());
            // Taken from bytes, as argc does not count the closing null: {"lexivane", "-reverse"}
            // gives 2, with 3 pointers.
            count = static_cast<int>(bytes.size());
            pointers.push_back(nullptr);
        }
        std::vector<std::string> bytes;
        std::vector<char*> pointers;
        int count;
    };

    // Writes a language file under a name of any bytes in the window's folder; its path.
    std::filesystem::path writeNamed(const std::string& name, const std::string& bytes) const
    {
        // Joined as a native path and not as a QString, so a byte such as 0xFF in the name reaches
        // the file system unchanged.
        const std::filesystem::path path = filePathOf(e_->folder().absolutePath()) / name;
        // The stream is a temporary that closes at the semicolon, so the file is complete before
        // its path is returned.
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }

    // Drags `urls` over `target` and drops them; whether the drag was accepted.
    static bool dropOn(QWidget* target, const QList<QUrl>& urls)
    {
        // Outlives both events, which keep a pointer to it and do not own it.
        QMimeData data;
        data.setUrls(urls);
        const QPoint at = target->rect().center();
        // Qt sends a drop only to a widget that took the drag, so the enter event comes first and
        // a refusal ends here with false.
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
        // ZULU stands before ALPHA so that the expected list tells the file's order from an
        // alphabetical one.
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
        QTest::addColumn<QByteArray>("bytes"); // empty: no file at all
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("text");
        // The length is given because the bytes contain nulls; a QByteArray made from the pointer
        // alone would end after "TKEX".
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
        // Entries of an earlier file, to show that the list is emptied even when the new one
        // cannot be opened.
        e_->open({{"OLD", "o"}});
        const QString file = bytes.isEmpty() ? e_->path(QStringLiteral("absent.gxt"))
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
        // The empty name stands for the window itself. For the others findChild looks up the
        // object name.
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
        // Qt's text controls take dropped addresses as text by default, so empty ones show that
        // the drop went to the window instead.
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
        // False covers a refusal at the enter event as well as a drop not accepted. The file
        // opened before must remain and no message may appear.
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
        // Has to be set before the file is opened, since the question comes up inside openFile or
        // inside the events that dropOn runs.
        e_->dialogs.answerQuestion(answer);
        // A drop counts as accepted even in the Cancel row: the question comes only after the drag
        // has ended.
        if (dropped)
            QVERIFY(dropOn(&w(), {QUrl::fromLocalFile(next)}));
        else
            w().openFile(next);
        QCOMPARE(e_->dialogs.questions.size(), 1u);
        QCOMPARE(e_->dialogs.questions[0].question.text, QStringLiteral("Änderungen speichern?"));
        QCOMPARE(e_->listedIds(), opens ? QStringList{"GAMMA"} : QStringList{"ALPHA"});
        // After Cancel the edited entry is still unsaved; after No it is gone with its file, and
        // the new one has no changes yet.
        QCOMPARE(w().unsavedChanges(), !opens);
    }

    void commandLine_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<CommandLine::Action>("action");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("output"); // a part of it
        const QString here = QDir::current().absoluteFilePath(QStringLiteral("texts/a.gxt"));
        using Action = CommandLine::Action;
        QTest::newRow("nothing") << QStringList{"lexivane"} << Action::Start << QString() << QString();
        QTest::newRow("absolute file") << QStringList{"lexivane", "/data/american.gxt"} << Action::Start
                                       << QStringLiteral("/data/american.gxt") << QString();
        QTest::newRow("relative file")
            << QStringList{"lexivane", "texts/a.gxt"} << Action::Start << here << QString();
        // Behind "--" nothing is an option, so the leading dash belongs to the name.
        QTest::newRow("file after --")
            << QStringList{"lexivane", "--", "-odd.gxt"} << Action::Start
            << QDir::current().absoluteFilePath(QStringLiteral("-odd.gxt")) << QString();
        QTest::newRow("help") << QStringList{"lexivane", "--help"} << Action::Print << QString()
                              << QStringLiteral("[FILE]");
        // An option that prints wins over a file named with it: the file column is empty.
        QTest::newRow("short help") << QStringList{"lexivane", "-h", "a.gxt"} << Action::Print << QString()
                                    << QStringLiteral("--version");
        QTest::newRow("version") << QStringList{"lexivane", "--version"} << Action::Print << QString()
                                 << QStringLiteral("Lexivane %1\n").arg(QString::fromLatin1(ProgramVersion));
        QTest::newRow("question mark")
            << QStringList{"lexivane", "-?"} << Action::Print << QString() << QStringLiteral("[FILE]");
        // Qt's own parser can offer this option beside --help; here it has to be refused like an
        // unknown one.
        QTest::newRow("no Qt help") << QStringList{"lexivane", "--help-all"} << Action::Fail << QString()
                                    << QStringLiteral("help-all");
        QTest::newRow("unknown option") << QStringList{"lexivane", "--frobnicate"} << Action::Fail
                                        << QString() << QStringLiteral("frobnicate");
        QTest::newRow("two files") << QStringList{"lexivane", "a.gxt", "b.gxt"} << Action::Fail << QString()
                                   << QStringLiteral("Only one FILE");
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
        // Rows for Start have an empty part, which any text contains; that their output is empty
        // needs the check below.
        QVERIFY2(parsed.output.contains(output), qPrintable(parsed.output));
        if (action == CommandLine::Action::Start)
            QVERIFY(parsed.output.isEmpty());
    }

    void aNameThatIsNotUtf8Opens_data()
    {
        QTest::addColumn<bool>("relative");
        QTest::newRow("absolute") << false;
        QTest::newRow("relative") << true;
    }

    void aNameThatIsNotUtf8Opens()
    {
        QFETCH(bool, relative);
        // 0xFF occurs in no valid UTF-8, so a name decoded as such would not lead back to this
        // file.
        const std::filesystem::path path = writeNamed("inv\xff.gxt", GxtBytes({{"BYTES", "b"}}));
        const QString before = QDir::currentPath();
        if (relative)
            QVERIFY(QDir::setCurrent(e_->folder().absolutePath()));
        Argv argv({"lexivane", relative ? std::string("inv\xff.gxt") : path.native()});
        const ProgramArguments arguments(argv.count, argv.pointers.data());
        const CommandLine parsed = ParseCommandLine(arguments.arguments());
        // The test's folder stays current until ParseCommandLine is done, as that makes the name
        // absolute. The old one comes back before the first comparison, because a failing one
        // leaves the function and later tests would start in the wrong folder.
        QDir::setCurrent(before);
        QCOMPARE(parsed.action, CommandLine::Action::Start);
        QCOMPARE(filePathOf(parsed.file).native(), path.native());
        w().openFile(parsed.file);
        QCOMPARE(e_->listedIds(), QStringList{"BYTES"});
        QCOMPARE(e_->messageTexts(), QStringList{"1 Texteinträge gefunden."});
    }

    void aNameThatIsNotUtf8IsSavedAsItIs()
    {
        const std::filesystem::path path = writeNamed("inv\xff.gxt", GxtBytes({{"BYTES", "b"}}));
        w().openFile(fileNameFromBytes(path.native()));
        e_->dialogs.messages.clear();
        e_->dialogs.answerFileDialog(fileNameFromBytes(path.native()));
        w().cmdSave->click();
        QCOMPARE(e_->messageTexts(), QStringList{"Speichern ok."});
        std::ifstream saved(path, std::ios::binary);
        // Without the inner parentheses this line would declare a function.
        const std::string bytes((std::istreambuf_iterator<char>(saved)), std::istreambuf_iterator<char>());
        QCOMPARE(QByteArray::fromStdString(bytes), QByteArray::fromStdString(GxtBytes({{"BYTES", "b"}})));
        // Beside it only char.txt: nothing was written under another name.
        const auto files = std::distance(std::filesystem::directory_iterator(path.parent_path()),
                                         std::filesystem::directory_iterator());
        QCOMPARE(files, 2);
    }

    void noEntriesOverANameThatIsNotUtf8IsAsked()
    {
        // A file with no entries opens but leaves nothing to save, which is what Save asks about.
        const std::filesystem::path path = writeNamed("inv\xff.gxt", GxtBytes({}));
        w().openFile(fileNameFromBytes(path.native()));
        // Both answers wait before the click: this one for Save's file dialog, the next for the
        // question.
        e_->dialogs.answerFileDialog(fileNameFromBytes(path.native()));
        e_->dialogs.answerQuestion(false);
        w().cmdSave->click();
        QCOMPARE(e_->dialogs.questions.size(), 1u);
        QVERIFY2(e_->dialogs.questions[0].question.text.startsWith(QStringLiteral("Es gibt keine Einträge.")),
                 qPrintable(e_->dialogs.questions[0].question.text));
    }

    void filesAreKeptFromQtsOptions_data()
    {
        // The rows rest on the folder made in the test: "-reverse" and "a.gxt" are files there and
        // "sub" is a folder. Each row gives the arguments, Qt's share of them and what the
        // program's own parser gets.
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("forQt");
        QTest::addColumn<QStringList>("parsed");
        // Qt has an option -reverse. Since a file of that name exists, it is kept from Qt and put
        // behind "--", where the parser takes it as a name.
        QTest::newRow("an existing file named like an option")
            << QStringList{"lexivane", "-reverse"} << QStringList{"lexivane"}
            << QStringList{"lexivane", "--", "-reverse"};
        // The file is taken out even where Qt would read it as the value of -style, which is then
        // left without one.
        QTest::newRow("an option's value that is a file")
            << QStringList{"lexivane", "-style", "-reverse"} << QStringList{"lexivane", "-style"}
            << QStringList{"lexivane", "-style", "--", "-reverse"};
        // Nothing behind "--" goes to Qt, and neither does the "--" itself.
        QTest::newRow("after --") << QStringList{"lexivane", "--", "-style", "--help"}
                                  << QStringList{"lexivane"}
                                  << QStringList{"lexivane", "--", "-style", "--help"};
        QTest::newRow("a second -- is a file")
            << QStringList{"lexivane", "--", "--"} << QStringList{"lexivane"}
            << QStringList{"lexivane", "--", "--"};
        QTest::newRow("Qt's options otherwise")
            << QStringList{"lexivane", "-style", "fusion", "-platform", "offscreen", "a.gxt"}
            << QStringList{"lexivane", "-style", "fusion", "-platform", "offscreen"}
            << QStringList{"lexivane", "-style", "fusion", "-platform", "offscreen", "--", "a.gxt"};
        // Whether a name is a file depends on its existence: one that is missing is passed to
        // both, without a "--" put in.
        QTest::newRow("a missing file stays with them")
            << QStringList{"lexivane", "missing.gxt"} << QStringList{"lexivane", "missing.gxt"}
            << QStringList{"lexivane", "missing.gxt"};
        QTest::newRow("a folder is no file")
            << QStringList{"lexivane", "sub"} << QStringList{"lexivane", "sub"}
            << QStringList{"lexivane", "sub"};
    }

    void filesAreKeptFromQtsOptions()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, forQt);
        QFETCH(QStringList, parsed);
        writeNamed("-reverse", GxtBytes({{"REVERSE", "r"}}));
        writeNamed("a.gxt", GxtBytes({{"A", "a"}}));
        QVERIFY(e_->folder().mkdir(QStringLiteral("sub")));
        std::vector<std::string> bytes;
        for (const QString& argument : arguments)
            bytes.push_back(argument.toStdString());
        Argv argv(bytes);
        const QString before = QDir::currentPath();
        // The names are relative, so ProgramArguments must be made while this folder is the
        // current one; its answers are read after the old one is back.
        QVERIFY(QDir::setCurrent(e_->folder().absolutePath()));
        ProgramArguments split(argv.count, argv.pointers.data());
        QDir::setCurrent(before);
        QStringList givenToQt;
        for (int i = 0; i < split.qtArgc(); ++i)
            givenToQt << QString::fromUtf8(split.qtArgv()[i]);
        QCOMPARE(givenToQt, forQt);
        // Like main's argv, Qt's share must end in a null pointer that its count leaves out: for
        // two arguments it is at index 2.
        QCOMPARE(split.qtArgv()[split.qtArgc()], nullptr);
        QCOMPARE(split.arguments(), parsed);
    }

    void anExistingFileNamedLikeAnOptionOpens()
    {
        const std::filesystem::path path = writeNamed("-reverse", GxtBytes({{"REVERSE", "r"}}));
        Argv argv({"lexivane", "-reverse"});
        const QString before = QDir::currentPath();
        QVERIFY(QDir::setCurrent(e_->folder().absolutePath()));
        const ProgramArguments arguments(argv.count, argv.pointers.data());
        const CommandLine parsed = ParseCommandLine(arguments.arguments());
        QDir::setCurrent(before);
        QCOMPARE(filePathOf(parsed.file).native(), path.native());
        w().openFile(parsed.file);
        QCOMPARE(e_->listedIds(), QStringList{"REVERSE"});
    }

    void textOnlyArgumentsNeedNoWindowSystem_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("textOnly");
        QTest::newRow("help") << QStringList{"lexivane", "--help"} << true;
        QTest::newRow("version after a file") << QStringList{"lexivane", "a.gxt", "-v"} << true;
        QTest::newRow("a file") << QStringList{"lexivane", "a.gxt"} << false;
        // Here "--help" is the name of a file, so a window is wanted.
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
        // No null pointer is added here as Argv does: the count alone tells where the arguments
        // end.
        std::vector<char*> argv;
        // Taken in a second loop, after bytes has stopped growing, and by reference, so that the
        // pointers lead into buffers which live until the call.
        for (QByteArray& argument : bytes)
            argv.push_back(argument.data());
        QCOMPARE(AsksForTextOnly(static_cast<int>(argv.size()), argv.data()), textOnly);
    }
};

QTEST_MAIN(OpenFromOutsideTest)
#include "open_from_outside_test.moc"
