/*
 * Checks withMnemonics from a table of label lists and the marked lists expected, compared whole,
 * so order and unmarked labels count too.
 */
#include "ui/platform/mnemonics.h"

#include <QTest>

using namespace lexivane;

class MnemonicsTest : public QObject {
    Q_OBJECT

private slots:
    void eachLabelGetsAFreeLetter_data()
    {
        QTest::addColumn<QStringList>("labels");
        QTest::addColumn<QStringList>("marked");
        QTest::newRow("German question")
            << QStringList{"Ja", "Nein", "Abbrechen"} << QStringList{"&Ja", "&Nein", "&Abbrechen"};
        QTest::newRow("English question")
            << QStringList{"Yes", "No", "Cancel"} << QStringList{"&Yes", "&No", "&Cancel"};
        QTest::newRow("same first letter, either case")
            << QStringList{"Save", "save as"} << QStringList{"&Save", "s&ave as"};
        // 'Ü' and 'ü' fold to one letter, so the second label moves on to 'b'.
        QTest::newRow("umlaut") << QStringList{"Übernehmen", "übrig"} << QStringList{"&Übernehmen", "ü&brig"};
        // The first two labels take 'a' and 'b', which leaves "a" without a mark.
        QTest::newRow("no letter left") << QStringList{"ab", "ba", "a"} << QStringList{"&ab", "&ba", "a"};
        // Both signs of the doubled "&&" and the space are passed over, as they are neither letter
        // nor digit.
        QTest::newRow("an ampersand shows as itself") << QStringList{"& more"} << QStringList{"&& &more"};
    }

    void eachLabelGetsAFreeLetter()
    {
        QFETCH(QStringList, labels);
        QFETCH(QStringList, marked);
        QCOMPARE(withMnemonics(labels), marked);
    }
};

QTEST_MAIN(MnemonicsTest)
#include "mnemonics_test.moc"
