// An entry with units above 255: shown read-only with its warning, found, and saved unchanged.

#include "ui/main_window.h"

#include "lang/entry_table.h"
#include "testing/ui/test_editor_window.h"
#include "ui/interface_texts.h"
#include "ui/platform/qt_dialogs.h"

#include <QTest>

using namespace lexivane;
using lexivane::testing::EditorWindow;
using lexivane::testing::GxtUnitList;

namespace {

// In key order; the texts stand in the file in reverse order. Row 1 holds a Cyrillic letter, a
// quote as its code point, a unit whose low byte is 0 and a colour tag.
const GxtUnitList File = {
    {"KEY", u"ab ~k~~PED_SPRINT~"},
    {"RU", u"\u0402a~r~b\u201a\u0100 \u00ac"},
    {"ZED", u"z"},
};

const QString GermanLabel =
    QStringLiteral("Dieser Text enthält 16-Bit-Zeichen; er bleibt beim Speichern unverändert und ist "
                   "hier nicht bearbeitbar.");
const QString EnglishLabel =
    QStringLiteral("This text holds 16-bit characters; it is saved unchanged and cannot be edited here.");

} // namespace

class KeptEntryTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<EditorWindow> e_;
    TfrmMain& w() { return *e_->window; }

    void openFile() { e_->openQuietly(QStringLiteral("wide.gxt"), testing::GxtBytesTextsReversed(File)); }

private slots:
    void init() { e_ = std::make_unique<EditorWindow>(); }
    void cleanup() { e_.reset(); }

    void keptEntryIsShownReadOnly()
    {
        openFile();
        e_->click(1);
        // Each unit above 255 shows as the replacement character; the char map shows 172 as "ü".
        QCOMPARE(e_->memo(), QStringLiteral("\uFFFDa~r~b\uFFFD\uFFFD \u00fc"));
        QCOMPARE(w().rtfMain->toPlainText(), QStringLiteral("\uFFFDab\uFFFD\uFFFD \u00fc"));
        QVERIFY(w().rtfMain->isReadOnly());
        QCOMPARE(w().lblWarning->text(), GermanLabel);
        QVERIFY(!w().cmdApply->isEnabled());

        e_->typeAtEnd(QStringLiteral("x"));
        QCOMPARE(w().rtfMain->toPlainText(), QStringLiteral("\uFFFDab\uFFFD\uFFFD \u00fc"));
        e_->select(0, 2);
        QVERIFY(!w().cmbColor->isEnabled());
        w().cmdRevert->click();
        QVERIFY(!w().cmdApply->isEnabled());
        // Even called directly, Apply leaves the entry as read.
        w().cmdApplyClick(w().cmdApply);
        QCOMPARE(e_->table().Entries[2].Units, File[1].second);
        QVERIFY(!w().cmdApply->isEnabled());

        w().cmdLang->click();
        QCOMPARE(w().lblWarning->text(), EnglishLabel);
        w().cmdLang->click();
        QCOMPARE(w().lblWarning->text(), GermanLabel);
    }

    void anotherEntryIsEditableAgain()
    {
        openFile();
        e_->click(1);
        e_->click(0);
        QVERIFY(!w().rtfMain->isReadOnly());
        QCOMPARE(w().lblWarning->text(), shownText(LangText(14)));
        e_->typeAtEnd(QStringLiteral("x"));
        QVERIFY(w().cmdApply->isEnabled());
        e_->click(2);
        QCOMPARE(w().lblWarning->text(), QString());
    }

    void lookUpAndSearchFindIt()
    {
        openFile();
        w().txtQuick->setText(QStringLiteral("R"));
        QCOMPARE(w().lstID->selectedRow(), 1);
        QVERIFY(w().rtfMain->isReadOnly());
        w().lstID->selectRow(0);
        w().txtSearch->setText(QStringLiteral("A~R~B"));
        w().cmdGoSearch->click();
        QCOMPARE(w().lstID->selectedRow(), 1);
        QCOMPARE(w().lblWarning->text(), GermanLabel);
    }

    void saveKeepsEveryUnitAndWritesTheEditedEntry()
    {
        openFile();
        e_->click(1);
        e_->click(2);
        e_->typeAtEnd(QStringLiteral("!"));
        w().cmdApply->click();
        e_->saveAs(QStringLiteral("saved.gxt"));
        GxtUnitList expected = File;
        expected[2].second = u"z!";
        QCOMPARE(testing::ReadGxtUnits(e_->readFile(QStringLiteral("saved.gxt")).toStdString()), expected);
    }
};

QTEST_MAIN(KeptEntryTest)
#include "kept_entry_test.moc"
