/*
 * Checks the contrast formula, the lightening of a text colour and the filter that keeps a
 * widget's text readable, all with one pure red as the designed colour. Three of the tests are
 * tables: a slot ending in _data fills the rows, and the slot it is named after runs once for
 * each. The last test changes the application's palette and reads the label's palette back, so it
 * needs the QApplication that QTEST_MAIN makes.
 */
#include "ui/platform/readable_colour.h"

#include <QApplication>
#include <QLabel>
#include <QTest>

using namespace lexivane;

namespace {

const QColor DesignedRed(255, 0, 0);

QPalette windowPalette(const QColor& window)
{
    QPalette palette = QApplication::palette();
    palette.setColor(QPalette::Window, window);
    // White, so that a label showing red can have it from its own palette alone.
    palette.setColor(QPalette::WindowText, Qt::white);
    return palette;
}

// Qt hands a new palette on to the widgets from the event loop.
void setApplicationPalette(const QPalette& palette)
{
    QApplication::setPalette(palette);
    QCoreApplication::processEvents();
}

} // namespace

class ReadableColourTest : public QObject {
    Q_OBJECT

private slots:
    void contrastRatio_data()
    {
        QTest::addColumn<QColor>("a");
        QTest::addColumn<QColor>("b");
        QTest::addColumn<double>("ratio");
        QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
        QTest::newRow("the same") << QColor(53, 53, 53) << QColor(53, 53, 53) << 1.0;
        // Red has the luminance 0.2126, so the ratio is 1.05 / 0.2626 = 3.998.
        QTest::newRow("red on white") << DesignedRed << QColor(Qt::white) << 3.998;
        QTest::newRow("either order") << QColor(Qt::white) << DesignedRed << 3.998;
        QTest::newRow("red on a dark grey") << DesignedRed << QColor(53, 53, 53) << 3.068;
    }

    void contrastRatio()
    {
        QFETCH(QColor, a);
        QFETCH(QColor, b);
        QFETCH(double, ratio);
        // Qualified because the test slot of the same name hides the function. The tolerance
        // allows for expected values rounded to three decimals.
        QVERIFY2(std::abs(lexivane::contrastRatio(a, b) - ratio) < 0.005,
                 qPrintable(QString::number(lexivane::contrastRatio(a, b))));
    }

    void redOnALightWindowIsAsDesigned_data()
    {
        QTest::addColumn<QColor>("window");
        QTest::newRow("light grey") << QColor(239, 239, 239);
        // 3.998 is below ReadableContrast, yet red comes back: a window lighter than the colour
        // returns before any contrast is measured.
        QTest::newRow("white") << QColor(Qt::white);
        // Black is darker than red, so this row enters the loop and leaves it at step 0, with
        // 0.2626 / 0.05 = 5.25.
        QTest::newRow("black, where red reads already") << QColor(Qt::black);
    }

    void redOnALightWindowIsAsDesigned()
    {
        QFETCH(QColor, window);
        QCOMPARE(readableOn(window, DesignedRed), DesignedRed);
    }

    // Lightened just enough: a shade less light would not do.
    void redOnADarkWindowIsLightenedUntilReadable_data()
    {
        QTest::addColumn<QColor>("window");
        QTest::newRow("dark grey") << QColor(53, 53, 53);
        QTest::newRow("darker grey") << QColor(30, 30, 30);
        QTest::newRow("dark blue") << QColor(20, 20, 70);
        QTest::newRow("dark red") << QColor(90, 0, 0);
    }

    void redOnADarkWindowIsLightenedUntilReadable()
    {
        QFETCH(QColor, window);
        const QColor shown = readableOn(window, DesignedRed);
        QVERIFY2(lexivane::contrastRatio(shown, window) >= ReadableContrast, qPrintable(shown.name()));
        // Mixing with white leaves a full red channel at 255 and raises green and blue together
        // from 0.
        QCOMPARE(shown.red(), 255);
        QCOMPARE(shown.green(), shown.blue());
        QVERIFY(shown.green() > 0);
        // For pure red the green value equals the mixing step, so one less is the candidate tried
        // just before.
        const QColor lessLight(255, shown.green() - 1, shown.blue() - 1);
        QVERIFY(lexivane::contrastRatio(lessLight, window) < ReadableContrast);
    }

    void aWidgetFollowsThePalette()
    {
        const QPalette before = QApplication::palette();
        QWidget window;
        auto& label = *new QLabel(QStringLiteral("Warnung"), &window);
        QPalette designed;
        designed.setColor(QPalette::WindowText, DesignedRed);
        // Must come before keepTextReadable, which takes the label's colour at that moment as the
        // designed one.
        label.setPalette(designed);
        setApplicationPalette(windowPalette(QColor(239, 239, 239)));
        keepTextReadable(label);
        QCOMPARE(label.palette().color(QPalette::WindowText), DesignedRed);

        setApplicationPalette(windowPalette(QColor(53, 53, 53)));
        const QPalette dark = label.palette();
        QCOMPARE(dark.color(QPalette::Window), QColor(53, 53, 53));
        // The keeper sets its colour without naming a group, so it has to hold in all three.
        for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
            QVERIFY(lexivane::contrastRatio(dark.color(group, QPalette::WindowText),
                                            dark.color(group, QPalette::Window))
                    >= ReadableContrast);
        }

        setApplicationPalette(windowPalette(QColor(239, 239, 239)));
        // Exactly red again: each change starts from the kept designed colour, not from the
        // lightened one.
        QCOMPARE(label.palette().color(QPalette::WindowText), DesignedRed);
        setApplicationPalette(before);
    }
};

QTEST_MAIN(ReadableColourTest)
#include "readable_colour_test.moc"
