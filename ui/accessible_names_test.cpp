/*
 * Reads the names of the controls through Qt's accessibility interface, as a screen reader would,
 * and checks them in both interface languages. spokenNames collects them by object name, and
 * checkNamed then demands the expected number, no empty name and no two alike. The main window is
 * checked right after its creation and after language switches, the About dialog only after a
 * showing, since that is when its controls are named.
 */
#include "testing/ui/test_editor_window.h"
#include "ui/about_dialog.h"
#include "ui/main_window.h"
#include "ui/platform/link_label.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSet>
#include <QTest>
#include <QTextEdit>

using namespace lexivane;
using lexivane::testing::EditorWindow;

namespace {

// Plain labels are left out, but a LinkLabel counts because it can be clicked. QTextEdit and
// QPlainTextEdit are unrelated classes, so both are listed. A control of another kind goes
// unchecked until it is added here.
bool isControl(const QWidget* widget)
{
    return qobject_cast<const QAbstractButton*>(widget) || qobject_cast<const QLineEdit*>(widget)
           || qobject_cast<const QAbstractItemView*>(widget) || qobject_cast<const QComboBox*>(widget)
           || qobject_cast<const QTextEdit*>(widget) || qobject_cast<const QPlainTextEdit*>(widget)
           || qobject_cast<const QGroupBox*>(widget) || qobject_cast<const LinkLabel*>(widget);
}

// Each control of the form (Qt's own inner widgets left out) by the name a screen reader says.
QMap<QString, QString> spokenNames(const QWidget& window)
{
    QMap<QString, QString> names;
    // The search goes through all levels and does not ask for visibility, so hidden controls are
    // found as well, such as the disclaimer in the other language.
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        if (!isControl(widget) || widget->objectName().isEmpty()
            || widget->objectName().startsWith(QLatin1String("qt_")) || widget->isWindow())
            continue;
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
        // A widget without an accessibility interface gets an empty name, which checkNamed then
        // rejects.
        names[widget->objectName()] = accessible ? accessible->text(QAccessible::Name) : QString();
    }
    return names;
}

} // namespace

class AccessibleNamesTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<EditorWindow> e_;
    TfrmMain& w() { return *e_->window; }

    // Each control named, and no two alike.
    static void checkNamed(const QMap<QString, QString>& names, qsizetype controls)
    {
        // A control added to a form fails here until the caller's number is raised. A failed check
        // leaves only this function; the calling test goes on, though it counts as failed.
        QCOMPARE(names.size(), controls);
        for (auto it = names.begin(); it != names.end(); ++it)
            QVERIFY2(!it.value().isEmpty(), qPrintable(it.key()));
        const QList<QString> spoken = names.values();
        // A set drops repeats: the names A, A, B make a set of 2 against a list of 3.
        QCOMPARE(QSet<QString>(spoken.begin(), spoken.end()).size(), spoken.size());
    }

private slots:
    void init() { e_ = std::make_unique<EditorWindow>(); }
    void cleanup() { e_.reset(); }

    void everyControlOfTheMainWindowIsNamedInTheLanguage()
    {
        const QMap<QString, QString> german = spokenNames(w());
        // Open, Save, the search box, its field and button, the census, the flag, update,
        // About, the look-up, the table and game pickers, the list, the colours, the editor,
        // Apply, Revert, the raw text.
        checkNamed(german, 18);
        QCOMPARE(german[QStringLiteral("cmdLang")], QStringLiteral("Sprache auf Englisch umstellen"));
        QCOMPARE(german[QStringLiteral("rtfMain")], QStringLiteral("Text des Eintrags"));

        w().cmdLang->click();
        const QMap<QString, QString> english = spokenNames(w());
        checkNamed(english, 18);
        QCOMPARE(english[QStringLiteral("cmdLang")], QStringLiteral("Switch the language to German"));
        // A name that is the same in both languages most likely missed its translation, so each
        // one has to change with the switch.
        for (auto it = german.begin(); it != german.end(); ++it)
            QVERIFY2(english[it.key()] != it.value(), qPrintable(it.key()));

        w().cmdLang->click();
        // Switching back must restore each name exactly, which the comparison of the whole maps
        // covers.
        QCOMPARE(spokenNames(w()), german);
    }

    // Besides its name, the flag offers the other language worded in that language.
    void theFlagDescribesItselfInTheOtherLanguage()
    {
        QAccessibleInterface* flag = QAccessible::queryAccessibleInterface(w().cmdLang);
        QCOMPARE(flag->text(QAccessible::Description), QStringLiteral("Switch to english"));
        w().cmdLang->click();
        // Read through the interface fetched before the click, so the description comes from the
        // widget's current state.
        QCOMPARE(flag->text(QAccessible::Description), QStringLiteral("Sprache auf deutsch umstellen"));
    }

    void everyControlOfTheAboutDialogIsNamedInTheLanguage()
    {
        // The default locale will do, as it affects only the version line and that label is not
        // counted as a control. Being local, the dialog is gone before cleanup destroys the
        // window.
        TfrmAbout about(e_->dialogs, &w());
        w().setAboutDialog(&about);
        w().cmdAbout->click();
        const QMap<QString, QString> german = spokenNames(about);
        // The two disclaimers, Close and the two links.
        checkNamed(german, 5);
        QCOMPARE(german[QStringLiteral("cmdClose")], QStringLiteral("Schließen"));
        QCOMPARE(german[QStringLiteral("Label5")], QStringLiteral("E-Mail an mail@lexivane.org"));

        // The switch alone is not enough; the second showing renames the controls. The names are
        // not required to differ here, because those of the two memos are the same in either
        // language.
        w().cmdLang->click();
        w().cmdAbout->click();
        const QMap<QString, QString> english = spokenNames(about);
        checkNamed(english, 5);
        QCOMPARE(english[QStringLiteral("cmdClose")], QStringLiteral("Close"));
        QCOMPARE(english[QStringLiteral("Label6")], QStringLiteral("Open the web page https://lexivane.org"));
    }
};

QTEST_MAIN(AccessibleNamesTest)
#include "accessible_names_test.moc"
