/*
 * Presses F1 in the main window and checks the ReadMe window that comes up: its rendered text, its
 * reuse, the error for a missing file and the way a link takes out of it. A test names the two
 * search places first, then writes its ReadMe or leaves it out, and only then presses F1. What the
 * program would have shown or opened is read back from the recorded dialogs of the editor window.
 */
#include "ui/read_me_window.h"

#include "testing/ui/test_editor_window.h"

#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>

using namespace lexivane;
using lexivane::testing::EditorWindow;

namespace {

std::filesystem::path place(const EditorWindow& e, const char* name)
{
    return QFile::encodeName(e.path(QLatin1String(name))).toStdString();
}

} // namespace

class ReadMeWindowTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<EditorWindow> e_;
    TfrmMain& w() { return *e_->window; }

    // The ReadMe is looked for first where it is installed, then in the build tree.
    void lookInTheTwoPlaces()
    {
        // Only the folders are made here. A test that writes no file into them gets the missing
        // ReadMe.
        QVERIFY(e_->folder().mkpath(QStringLiteral("share/doc/lexivane")));
        QVERIFY(e_->folder().mkpath(QStringLiteral("build/doc")));
        // The order counts: the message about a missing ReadMe is expected to list the folders in
        // it.
        w().readMePlaces = {place(*e_, "share/doc/lexivane/ReadMe.md"), place(*e_, "build/doc/ReadMe.md")};
    }

    void pressF1()
    {
        // Qt runs a window's shortcuts only while that window is active, so the key waits for the
        // activation.
        w().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w()));
        QTest::keyClick(w().lstID, Qt::Key_F1);
    }

    // Null as long as no ReadMe window has been made, which the test of the missing file relies
    // on.
    ReadMeWindow* readMeWindow() { return w().findChild<ReadMeWindow*>(); }

private slots:
    void init() { e_ = std::make_unique<EditorWindow>(); }
    void cleanup() { e_.reset(); }

    void f1ShowsTheReadMeRendered()
    {
        lookInTheTwoPlaces();
        // Written to the second place only, so F1 has to pass over the first.
        e_->writeFile(QStringLiteral("build/doc/ReadMe.md"),
                      "# Lexivane ReadMe\n\nThe *tags* of the editor.\n");
        pressF1();
        ReadMeWindow* window = readMeWindow();
        QVERIFY(window != nullptr);
        QVERIFY(window->isVisible());
        QVERIFY(window->isWindow());
        QCOMPARE(window->windowModality(), Qt::NonModal);
        const QTextBlock heading = window->browser->document()->firstBlock();
        QCOMPARE(heading.text(), QStringLiteral("Lexivane ReadMe"));
        // A heading level, and "tags" without its asterisks below, show that the Markdown was
        // parsed and not shown as plain text.
        QCOMPARE(heading.blockFormat().headingLevel(), 1);
        QCOMPARE(heading.next().text(), QStringLiteral("The tags of the editor."));
        QVERIFY(e_->dialogs.links.empty());
        QVERIFY(e_->dialogs.messages.empty());
        // The main window goes on taking input while the ReadMe is open.
        QVERIFY(QApplication::activeModalWidget() == nullptr);
    }

    // One window, showing the file as it is now.
    void f1AgainReadsTheReadMeAnew()
    {
        lookInTheTwoPlaces();
        e_->writeFile(QStringLiteral("share/doc/lexivane/ReadMe.md"), "# First\n");
        pressF1();
        ReadMeWindow* first = readMeWindow();
        QVERIFY(first != nullptr);
        // Closing may only hide the window: the same pointer is compared and used after the second
        // F1.
        first->close();
        e_->writeFile(QStringLiteral("share/doc/lexivane/ReadMe.md"), "# Second\n");
        pressF1();
        QCOMPARE(w().findChildren<ReadMeWindow*>().size(), 1);
        QCOMPARE(readMeWindow(), first);
        QVERIFY(first->isVisible());
        QCOMPARE(first->browser->document()->firstBlock().text(), QStringLiteral("Second"));
    }

    void f1SaysWhereTheMissingReadMeWasLookedFor()
    {
        lookInTheTwoPlaces();
        pressF1();
        QVERIFY(readMeWindow() == nullptr);
        QCOMPARE(e_->dialogs.messages.size(), 1u);
        QCOMPARE(e_->lastMessage().icon, MessageIcon::Error);
        QCOMPARE(e_->lastMessage().text,
                 QStringLiteral("Datei nicht gefunden.\r\rReadMe.md, gesucht in:\r%1\r%2")
                     .arg(e_->path(QStringLiteral("share/doc/lexivane")),
                          e_->path(QStringLiteral("build/doc"))));
    }

    // A link out of the ReadMe goes to the desktop, or its address is shown.
    void aLinkOutOfTheReadMeGoesThroughTheDesktop()
    {
        lookInTheTwoPlaces();
        e_->writeFile(QStringLiteral("build/doc/ReadMe.md"), "# R\n\n[page](https://example.org/x)\n");
        pressF1();
        ReadMeWindow* window = readMeWindow();
        QVERIFY(window != nullptr);
        // Emitted directly, which spares the test from finding the link's place on the screen.
        emit window->browser->anchorClicked(QUrl(QStringLiteral("https://example.org/x")));
        QCOMPARE(e_->dialogs.links, std::vector<QUrl>{QUrl(QStringLiteral("https://example.org/x"))});
    }
};

QTEST_MAIN(ReadMeWindowTest)
#include "read_me_window_test.moc"
