// What only a real window shows: the pixels the editor and the warning label draw.

#include "ui/main_window.h"

#include "testing/ui/test_editor_window.h"
#include "ui/platform/interface_font.h"
#include "ui/platform/qt_dialogs.h"

#include <QLabel>
#include <QMessageBox>
#include <QTest>

#include <functional>

using namespace lexivane;
using lexivane::testing::EditorWindow;

namespace {

using Ink = std::function<bool(QRgb)>;

// Text on the editor's black ground; red on the window's grey.
const Ink OnBlack = [](QRgb pixel) { return qMax(qRed(pixel), qMax(qGreen(pixel), qBlue(pixel))) > 64; };
// Grey has three equal channels, which cannot be above 150 and below 130 at once, so no grey pixel
// counts as ink.
const Ink Red = [](QRgb pixel) { return qRed(pixel) > 150 && qGreen(pixel) < 130 && qBlue(pixel) < 130; };
// One channel below 200 is enough, so coloured strokes count as well as black ones, while a
// near-white ground does not.
const Ink Dark = [](QRgb pixel) { return qMin(qRed(pixel), qMin(qGreen(pixel), qBlue(pixel))) < 200; };

// Both rows belong to the band: ink in rows 3 to 7 gives {3, 7}.
struct Band {
    int top;
    int bottom;
};

// The runs of rows with ink in them, top to bottom.
std::vector<Band> inkBands(const QImage& image, const Ink& ink)
{
    std::vector<Band> bands;
    bool inBand = false;
    for (int y = 0; y < image.height(); ++y) {
        bool any = false;
        for (int x = 0; x < image.width() && !any; ++x)
            any = ink(image.pixel(x, y));
        // Ink in rows 2, 3 and 6 gives {2, 3} and {6, 6}. The bottom moves with each inked row, so
        // a band that reaches the last row of the image needs no closing step.
        if (any && !inBand)
            bands.push_back({y, y});
        if (any)
            bands.back().bottom = y;
        inBand = any;
    }
    return bands;
}

// Pixels inked in `accented` but not in `plain`, in rows [from, to).
int addedInk(const QImage& accented, const QImage& plain, const Ink& ink, int from, int to)
{
    // Both pictures are read at the same x and y, so they must share one layout. Strokes found in
    // both cancel out, and ink that only `plain` has is not counted.
    int count = 0;
    for (int y = qMax(from, 0); y < to; ++y)
        for (int x = 0; x < accented.width(); ++x)
            count += ink(accented.pixel(x, y)) && !ink(plain.pixel(x, y));
    return count;
}

// Each line of `accented` has its accents drawn above the capitals of `plain`, below the line
// before it, and a free row still parts the lines.
void checkWholeLetters(const QImage& accented, const QImage& plain, const Ink& ink, int lines)
{
    const std::vector<Band> plainBands = inkBands(plain, ink);
    QCOMPARE(int(plainBands.size()), lines);
    // Fewer bands than lines would mean that accents run into the line above them.
    QCOMPARE(int(inkBands(accented, ink).size()), lines);
    for (int i = 0; i < lines; ++i) {
        // The rows searched lie strictly between two lines of capitals. With plain bands {10, 20}
        // and {30, 40}, the accents of the second line are counted in rows 21 to 29; the first
        // line is searched from row 0.
        const int above = i == 0 ? 0 : plainBands[size_t(i - 1)].bottom + 1;
        QVERIFY2(addedInk(accented, plain, ink, above, plainBands[size_t(i)].top) >= 8,
                 qPrintable(QStringLiteral("line %1 lost its accents").arg(i + 1)));
    }
}

// The two strings match letter for letter, so their pictures should differ only where the accents
// are.
const QString Accented = QStringLiteral("ÄÖÜ ÀÉÎ Ñ");
const QString Plain = QStringLiteral("AOU AEI N");

} // namespace

// Apart from the carriage return test, each test draws the accented text and its plain twin in the
// same control and hands both pictures to checkWholeLetters, accented first. The plain picture
// tells where the capitals stand, so no row numbers of a particular font are written down here.
class DrawnLettersTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<EditorWindow> e_;
    TfrmMain& w() { return *e_->window; }

    QImage editorPicture()
    {
        // With the focus elsewhere, no blinking caret gets into the picture, where it would count
        // as ink. The events are processed so that pending layout and painting are done before the
        // grab.
        w().txtSearch->setFocus();
        QApplication::processEvents();
        return w().rtfMain->viewport()->grab().toImage();
    }

private slots:
    void init()
    {
        e_ = std::make_unique<EditorWindow>("");
        w().activateWindow();
        QVERIFY(QTest::qWaitForWindowExposed(&w()));
    }
    void cleanup() { e_.reset(); }

    void editorDrawsAccentsWhole_data()
    {
        QTest::addColumn<bool>("selected");
        QTest::newRow("as shown, the last letter selected") << true;
        QTest::newRow("the caret only") << false;
    }

    void editorDrawsAccentsWhole()
    {
        QFETCH(bool, selected);
        // These letters have the same codes in Latin-1 and Windows-1252, so the bytes are what an
        // entry holds.
        const std::string accented = Accented.toLatin1().toStdString();
        const std::string plain = Plain.toLatin1().toStdString();
        e_->open({{"ACCENTS", accented + '\n' + accented + '\n' + accented},
                  {"PLAIN", plain + '\n' + plain + '\n' + plain}});
        QImage pictures[2];
        for (int row = 0; row < 2; ++row) {
            e_->click(row);
            // Collapses the selection that the click leaves, so that both ways of drawing the text
            // are covered.
            if (!selected)
                e_->select(0, 0);
            pictures[row] = editorPicture();
        }
        checkWholeLetters(pictures[0], pictures[1], OnBlack, 3);
    }

    void warningLabelDrawsAccentsWhole()
    {
        // Four copies with spaces between them make 39 characters, which the label has to wrap
        // into the two lines checked below. A label width or font that gives another number of
        // lines fails the band count.
        const QString accented = QStringList(4, Accented).join(QLatin1Char(' '));
        const QString plain = QStringList(4, Plain).join(QLatin1Char(' '));
        const QString texts[2] = {accented, plain};
        QImage pictures[2];
        for (int i = 0; i < 2; ++i) {
            w().lblWarning->setText(texts[i]);
            QApplication::processEvents();
            pictures[i] = w().lblWarning->grab().toImage();
        }
        checkWholeLetters(pictures[0], pictures[1], Red, 2);
    }

    void messageBoxDrawsAccentsWhole_data()
    {
        QTest::addColumn<bool>("question");
        QTest::newRow("message") << false;
        QTest::newRow("question") << true;
    }

    // In the program's font, as every box shows it.
    void messageBoxDrawsAccentsWhole()
    {
        QFETCH(bool, question);
        const QFont shownFont = QApplication::font();
        // The font applies to the whole application, so the previous one is put back after the
        // grabs for the tests that follow.
        QApplication::setFont(interfaceFont());
        // The '\r' has to come out as a line break, since two bands are expected.
        const QString texts[2] = {Accented + QLatin1Char('\r') + Accented, Plain + QLatin1Char('\r') + Plain};
        QImage pictures[2];
        for (int i = 0; i < 2; ++i) {
            QMessageBox box;
            if (question)
                configureQuestionBox(box, {MessageIcon::Question, QStringLiteral("Bestätigen"), texts[i],
                                           QStringLiteral("Ja"), QStringLiteral("Nein")});
            else
                configureMessageBox(box, {MessageIcon::Information, QStringLiteral("Information"), texts[i]});
            box.show();
            QVERIFY(QTest::qWaitForWindowExposed(&box));
            // This is the name Qt gives the label with the box's text; grabbing it alone keeps the
            // icon and the buttons out of the ink.
            pictures[i] = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))->grab().toImage();
        }
        QApplication::setFont(shownFont);
        checkWholeLetters(pictures[0], pictures[1], Dark, 2);
    }

    // The sign for a carriage return is a glyph, not the box of a character no font has.
    void carriageReturnShowsAGlyph()
    {
        e_->open({{"CR", "a\rb"}});
        e_->click(0);
        // No selection may be left, or its highlight would make this picture differ from the two
        // below whatever the glyph.
        e_->select(0, 0);
        const QImage standIn = editorPicture();
        // U+E000 is a private use character, taken here as one that no font draws, so this picture
        // shows the box for a missing glyph.
        w().rtfMain->setPlainText(QStringLiteral("a\uE000b"));
        const QImage missing = editorPicture();
        w().rtfMain->setPlainText(QStringLiteral("ab"));
        const QImage none = editorPicture();
        // Differing from "ab" shows that something is drawn between the letters; the next check
        // shows that it is not the box.
        QVERIFY(standIn != none);
        QVERIFY2(standIn != missing, "the carriage return is drawn as the box of a missing glyph");
    }
};

QTEST_MAIN(DrawnLettersTest)
#include "drawn_letters_test.moc"
