#include "ui/main_window.h"

#include "testing/ui/bilingual_texts.h"
#include "testing/ui/test_editor_window.h"
#include "ui/disk_change_texts.h"
#include "ui/entry_command_texts.h"
#include "ui/platform/file_names.h"

#include <QFileSystemWatcher>
#include <QSaveFile>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>

using namespace lexivane;
using namespace lexivane::testing;

namespace {

const GxtEntryList TwoEntries = {{"ALPHA", "first"}, {"BETA", "second"}};
const GxtEntryList OutsideEntries = {{"ALPHA", "outside"}, {"BETA", "second"}};

// How another program writes the file: over its bytes, or a new file renamed over it.
enum class Write { InPlace, Replaced };

void writeAsAnotherProgram(const QString& path, const std::string& bytes, Write how)
{
    if (how == Write::InPlace) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(file.write(bytes.data(), static_cast<qint64>(bytes.size())), qint64(bytes.size()));
        return;
    }
    QSaveFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes.data(), static_cast<qint64>(bytes.size()));
    QVERIFY(file.commit());
}

} // namespace

Q_DECLARE_METATYPE(Write)

class DiskChangesTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<EditorWindow> e_;
    TfrmMain& w() { return *e_->window; }
    QString file() const { return e_->path(QStringLiteral("open.gxt")); }

    QFileSystemWatcher& watcher(TfrmMain& window)
    {
        auto* found = window.findChild<QFileSystemWatcher*>();
        if (found == nullptr)
            qFatal("the window watches no file");
        return *found;
    }

    // ALPHA's text with " edited" typed and applied, not saved.
    void applyAnEdit(EditorWindow& e)
    {
        e.click(0);
        e.typeAtEnd(QStringLiteral(" edited"));
        e.window->cmdApply->click();
        QVERIFY(e.window->unsavedChanges());
    }

private slots:
    void init() { e_ = std::make_unique<EditorWindow>(); }
    void cleanup() { e_.reset(); }

    void anOutsideChangeIsAskedAboutBeforeSave_data()
    {
        QTest::addColumn<Write>("how");
        QTest::addColumn<bool>("overwrite");
        QTest::newRow("in place, overwritten") << Write::InPlace << true;
        QTest::newRow("in place, cancelled") << Write::InPlace << false;
        QTest::newRow("replaced, overwritten") << Write::Replaced << true;
        QTest::newRow("replaced, cancelled") << Write::Replaced << false;
    }

    void anOutsideChangeIsAskedAboutBeforeSave()
    {
        QFETCH(Write, how);
        QFETCH(bool, overwrite);
        e_->open(TwoEntries);
        applyAnEdit(*e_);
        const std::string outside = GxtBytes(OutsideEntries);
        writeAsAnotherProgram(file(), outside, how);

        e_->dialogs.answerQuestion(overwrite);
        e_->saveAs(QStringLiteral("open.gxt"));
        QCOMPARE(e_->dialogs.questionTexts(), QStringList{ChangedBeforeSaveQuestion(file())});
        const Question& asked = e_->dialogs.questions.back().question;
        QCOMPARE(asked.icon, MessageIcon::Warning);
        QCOMPARE(asked.yes, QStringLiteral("Überschreiben"));
        QCOMPARE(asked.no, QStringLiteral("Abbrechen"));
        QVERIFY(asked.text.startsWith(QStringLiteral("open.gxt wurde seit dem Öffnen")));

        const QByteArray onDisk = e_->readFile(QStringLiteral("open.gxt"));
        if (overwrite) {
            QCOMPARE(onDisk,
                     QByteArray::fromStdString(GxtBytes({{"ALPHA", "first edited"}, {"BETA", "second"}})));
            QVERIFY(!w().unsavedChanges());
            QCOMPARE(e_->messageTexts().constLast(), QStringLiteral("Speichern ok."));
        } else {
            QCOMPARE(onDisk, QByteArray::fromStdString(outside));
            QVERIFY(w().unsavedChanges());
            QCOMPARE(e_->memo(), QStringLiteral("first edited"));
            QVERIFY(e_->messageTexts().isEmpty());
            // Asked again, the edit kept is written.
            e_->dialogs.answerQuestion(true);
            e_->saveAs(QStringLiteral("open.gxt"));
            QCOMPARE(e_->dialogs.questions.size(), 2u);
            QCOMPARE(e_->readFile(QStringLiteral("open.gxt")),
                     QByteArray::fromStdString(GxtBytes({{"ALPHA", "first edited"}, {"BETA", "second"}})));
        }
    }

    // Nothing of another program's is at stake: the usual save, no question.
    void anUnchangedFileIsSavedWithoutTheQuestion_data()
    {
        QTest::addColumn<bool>("rewrittenTheSame");
        QTest::newRow("untouched") << false;
        QTest::newRow("written again with the same bytes") << true;
    }

    void anUnchangedFileIsSavedWithoutTheQuestion()
    {
        QFETCH(bool, rewrittenTheSame);
        e_->open(TwoEntries);
        applyAnEdit(*e_);
        if (rewrittenTheSame)
            writeAsAnotherProgram(file(), GxtBytes(TwoEntries), Write::Replaced);
        e_->saveAs(QStringLiteral("open.gxt"));
        QVERIFY(e_->dialogs.questions.empty());
        QCOMPARE(e_->readFile(QStringLiteral("open.gxt")),
                 QByteArray::fromStdString(GxtBytes({{"ALPHA", "first edited"}, {"BETA", "second"}})));
    }

    // Only the file the window read is guarded; another name has the save dialog's question.
    void aSaveUnderAnotherNameIsNotAskedAbout()
    {
        e_->open(TwoEntries);
        writeAsAnotherProgram(file(), GxtBytes(OutsideEntries), Write::InPlace);
        e_->dialogs.answerQuestion(false); // the reload offer
        QTRY_COMPARE(e_->dialogs.questions.size(), 1u);
        e_->writeFile(QStringLiteral("other.gxt"), GxtBytes(OutsideEntries));
        e_->saveAs(QStringLiteral("other.gxt"));
        QCOMPARE(e_->dialogs.questions.size(), 1u);
        QCOMPARE(e_->readFile(QStringLiteral("other.gxt")), QByteArray::fromStdString(GxtBytes(TwoEntries)));
    }

    void theWatcherOffersToReload_data()
    {
        QTest::addColumn<Write>("how");
        QTest::newRow("in place") << Write::InPlace;
        QTest::newRow("replaced") << Write::Replaced;
    }

    // Declined, the window keeps what it shows; the next change is offered again, also after
    // a replace took the file out of the watch; accepted, the other program's entries show.
    void theWatcherOffersToReload()
    {
        QFETCH(Write, how);
        e_->open(TwoEntries);
        writeAsAnotherProgram(file(), GxtBytes(OutsideEntries), how);
        e_->dialogs.answerQuestion(false);
        QTRY_COMPARE(e_->dialogs.questionTexts(), QStringList{ReloadQuestion(file())});
        const Question& offer = e_->dialogs.questions.back().question;
        QCOMPARE(offer.icon, MessageIcon::Question);
        QCOMPARE(offer.yes, QStringLiteral("Neu laden"));
        QCOMPARE(offer.no, QStringLiteral("Nicht laden"));
        QCOMPARE(e_->listedIds(), (QStringList{"ALPHA", "BETA"}));

        writeAsAnotherProgram(file(), GxtBytes({{"GAMMA", "third"}}), how);
        e_->dialogs.answerQuestion(true);
        QTRY_COMPARE(e_->dialogs.questions.size(), 2u);
        QTRY_COMPARE(e_->listedIds(), QStringList{"GAMMA"});
        QCOMPARE(e_->messageTexts().constLast(), QStringLiteral("1 Texteinträge gefunden."));
        QVERIFY(!w().unsavedChanges());

        // Reloaded, the window's file is the other program's version: saved without asking.
        e_->saveAs(QStringLiteral("open.gxt"));
        QCOMPARE(e_->dialogs.questions.size(), 2u);
    }

    // With work to lose the window asks nothing while the user works; the label says it, in
    // the interface language.
    void withUnsavedChangesTheLabelTellsOfTheChange()
    {
        e_->open(TwoEntries);
        applyAnEdit(*e_);
        writeAsAnotherProgram(file(), GxtBytes(OutsideEntries), Write::Replaced);
        QTRY_COMPARE(w().lblWarning->text(), ChangedOnDiskNotice(file()));
        QVERIFY(w().lblWarning->text().startsWith(
            QStringLiteral("open.gxt wurde von einem anderen Programm geändert.")));
        QVERIFY(e_->dialogs.questions.empty());
        w().cmdLang->click();
        QVERIFY(w().lblWarning->text().startsWith(
            QStringLiteral("open.gxt has been changed by another program.")));
        QCOMPARE(e_->memo(), QStringLiteral("first edited"));

        // Written over, the file is this window's again and the notice goes.
        e_->dialogs.answerQuestion(true);
        e_->saveAs(QStringLiteral("open.gxt"));
        QCOMPARE(e_->dialogs.questions.size(), 1u);
        QVERIFY(w().lblWarning->text().isEmpty());
    }

    // The watch sees this window's own save as well: it offers nothing for it, and still sees
    // the next change of another program's.
    void ownSaveIsNotOffered()
    {
        e_->open(TwoEntries);
        applyAnEdit(*e_);
        QSignalSpy noticed(&watcher(w()), &QFileSystemWatcher::fileChanged);
        e_->saveAs(QStringLiteral("open.gxt"));
        QTRY_VERIFY(noticed.count() > 0);
        QVERIFY(e_->dialogs.questions.empty());
        QVERIFY(w().lblWarning->text().isEmpty());

        noticed.clear();
        writeAsAnotherProgram(file(), GxtBytes(OutsideEntries), Write::InPlace);
        QTRY_VERIFY(noticed.count() > 0);
        QTRY_COMPARE(e_->dialogs.questionTexts(), QStringList{ReloadQuestion(file())});
    }

    // A second window on the same file: its save is noticed by the first, which offers to
    // reload while it has no changes and asks before writing over it when it has.
    void aSecondWindowsSaveIsNoticed()
    {
        e_->open(TwoEntries);
        EditorWindow second;
        second.openPath(file());
        QSignalSpy secondNoticed(&watcher(*second.window), &QFileSystemWatcher::fileChanged);
        applyAnEdit(second);
        second.dialogs.answerFileDialog(file());
        second.window->cmdSave->click();
        QCOMPARE(second.messageTexts().constLast(), QStringLiteral("Speichern ok."));
        const QByteArray secondsBytes = e_->readFile(QStringLiteral("open.gxt"));

        QTRY_COMPARE(e_->dialogs.questionTexts(), QStringList{ReloadQuestion(file())});
        QTRY_VERIFY(secondNoticed.count() > 0);
        QVERIFY(second.dialogs.questions.empty());

        // Declined, and then the first window's own change: its save asks, and Cancel keeps the
        // second window's file.
        w().document().markChanged();
        e_->dialogs.answerQuestion(false);
        e_->saveAs(QStringLiteral("open.gxt"));
        QCOMPARE(e_->dialogs.questionTexts().constLast(), ChangedBeforeSaveQuestion(file()));
        QCOMPARE(e_->readFile(QStringLiteral("open.gxt")), secondsBytes);
        QVERIFY(w().unsavedChanges());
    }

    void aNameThatIsNotUtf8IsGuarded_data()
    {
        QTest::addColumn<Write>("how");
        QTest::newRow("in place") << Write::InPlace;
        QTest::newRow("replaced") << Write::Replaced;
    }

    // The window watches and checks the file of that name, not one whose name Qt's decoding
    // made of it, and saves over another program's change only when told to.
    void aNameThatIsNotUtf8IsGuarded()
    {
        QFETCH(Write, how);
        const std::filesystem::path path = filePathOf(e_->folder().absolutePath()) / "inv\xff.gxt";
        std::ofstream(path, std::ios::binary) << GxtBytes(TwoEntries);
        // The temporary folder cannot remove a name Qt cannot reach.
        const auto removed = qScopeGuard([&path] { std::filesystem::remove(path); });
        // What Qt's own encoding makes of the name: another file, which nobody touches.
        e_->writeFile(QString::fromUtf8("inv\xef\xbf\xbd.gxt"), GxtBytes(TwoEntries));
        const QString name = fileNameFromBytes(path.native());
        w().openFile(name);
        QCOMPARE(e_->listedIds(), (QStringList{"ALPHA", "BETA"}));

        const std::string outside = GxtBytes(OutsideEntries);
        const auto writeOutside = [&] {
            std::ofstream out(path, std::ios::binary | std::ios::trunc);
            out << outside;
        };
        if (how == Write::InPlace) {
            writeOutside();
        } else {
            const std::filesystem::path fresh = path.parent_path() / "fresh.tmp";
            std::ofstream(fresh, std::ios::binary) << outside;
            std::filesystem::rename(fresh, path);
        }
        e_->dialogs.answerQuestion(false);
        QTRY_COMPARE(e_->dialogs.questionTexts(), QStringList{ReloadQuestion(name)});
        // The watch follows the file that took the name: a write into it is noticed too.
        {
            std::ofstream out(path, std::ios::binary | std::ios::trunc);
            out << GxtBytes({{"GAMMA", "third"}});
        }
        e_->dialogs.answerQuestion(false);
        QTRY_COMPARE(e_->dialogs.questionTexts(), (QStringList{ReloadQuestion(name), ReloadQuestion(name)}));
        writeOutside();

        w().document().markChanged();
        e_->dialogs.answerQuestion(false);
        e_->dialogs.answerFileDialog(name);
        w().cmdSave->click();
        QCOMPARE(e_->dialogs.questionTexts().constLast(), ChangedBeforeSaveQuestion(name));
        std::ifstream saved(path, std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(saved)), std::istreambuf_iterator<char>());
        QCOMPARE(QByteArray::fromStdString(bytes), QByteArray::fromStdString(outside));
    }

    void theTextsServeBothLanguages_data()
    {
        const QString name = QStringLiteral("/tmp/american.gxt");
        QTest::addColumn<std::function<QString()>>("text");
        QTest::newRow("before save") << std::function<QString()>(
            [name] { return ChangedBeforeSaveQuestion(name); });
        QTest::newRow("overwrite") << std::function<QString()>(OverwriteButtonText);
        QTest::newRow("reload offer") << std::function<QString()>([name] { return ReloadQuestion(name); });
        QTest::newRow("reload") << std::function<QString()>(ReloadButtonText);
        QTest::newRow("do not reload") << std::function<QString()>(KeepShownButtonText);
        QTest::newRow("notice") << std::function<QString()>([name] { return ChangedOnDiskNotice(name); });
    }

    void theTextsServeBothLanguages()
    {
        QFETCH(std::function<QString()>, text);
        const BothLanguages both = InBothLanguages(text);
        const QString fault = BilingualFault(both);
        QVERIFY2(fault.isEmpty(), qPrintable(fault + QStringLiteral(": ") + both.german));
        // The file is named by its name, not its folder.
        QVERIFY(!both.german.contains(QStringLiteral("/tmp")));
        QVERIFY(!both.english.contains(QStringLiteral("/tmp")));
    }
};

QTEST_MAIN(DiskChangesTest)
#include "disk_changes_test.moc"
