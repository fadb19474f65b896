/*
 * Checks the colour list by the pixels it paints and by the items it holds. drawn paints one item
 * into an image and writing measures where its name stands, so names can be compared across
 * different backgrounds. The other tests build a ColourListBox from the same Items and change its
 * game, language or picked item. The language is a global flag, so a test that switches it has to
 * switch it back.
 */
#include "ui/colour_list.h"

#include "testing/ui/bilingual_texts.h"
#include "testing/ui/image_pixels.h"
#include "ui/platform/qcolor_conversion.h"

#include <QAbstractItemView>
#include <QImage>
#include <QPainter>
#include <QTest>

using namespace lexivane;
using lexivane::testing::BilingualFault;
using lexivane::testing::PixelsOf;

// Lets a Game be a column of test data; the macro has to stand outside any namespace.
Q_DECLARE_METATYPE(lexivane::Game)

namespace {

// The order counts: tests pick rRot as index 1 and pPink as index 6, and expect the letters
// "wrghybp".
const QStringList Items = {"wGrau", "rRot", "gGrün", "hWeiß", "yGelb", "bBlau", "pPink"};

QImage drawn(const QString& item, QSize size = {81, 16})
{
    QImage image(size, QImage::Format_RGB32);
    // A colour none of the items has, so a spot the painting leaves out would not pass for
    // background.
    image.fill(Qt::darkCyan);
    QPainter painter(&image);
    cmbColorDrawItem(painter, item, QRect(QPoint(0, 0), size));
    return image;
}

// The pixels that are not the background: the writing.
QRect writing(const QImage& image, QRgb background)
{
    // Starts as a null rectangle, which a union ignores; if no pixel differs, it is returned
    // empty.
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != background)
                box |= QRect(x, y, 1, 1);
    return box;
}

} // namespace

class ColourListTest : public QObject {
    Q_OBJECT

private slots:
    void itemColourIsTheTagColourOfItsFirstCharacter()
    {
        for (const QString& item : Items)
            QCOMPARE(colourOfItem(item), TagColors[static_cast<unsigned char>(item[0].toLatin1())]);
        QCOMPARE(colourOfItem(QStringLiteral("hWeiß")), Color{0xFFFFFF});
        // Color keeps red in its lowest byte: 0x0000FF is the red that an image holds as qRgb(255,
        // 0, 0).
        QCOMPARE(colourOfItem(QStringLiteral("rRot")), Color{0x0000FF});
    }

    void itemIsItsColourWithItsNameInBlack_data()
    {
        QTest::addColumn<QString>("item");
        for (const QString& item : Items)
            QTest::newRow(qPrintable(item)) << item;
    }

    void itemIsItsColourWithItsNameInBlack()
    {
        QFETCH(QString, item);
        const QImage image = drawn(item);
        const QRgb background = toQColor(colourOfItem(item)).rgb();
        QCOMPARE(image.pixel(0, 0), background);
        // The last pixel of the default 81 by 16 image, so the background has to reach the far
        // corner.
        QCOMPARE(image.pixel(80, 15), background);
        const QRect text = writing(image, background);
        QVERIFY(!text.isEmpty());
        QVERIFY2(text.left() >= 4 && text.top() >= 1, qPrintable(QString::number(text.left())));
        // Letter edges may be blended with the background, so one pixel of pure black is enough.
        QVERIFY(PixelsOf(image, qRgb(0, 0, 0)) > 0);
    }

    void theNameStartsAtTheSecondCharacter()
    {
        // The tag letter is not drawn: "bRot" and "rRot" differ only in their background.
        const QImage red = drawn(QStringLiteral("rRot"));
        const QImage blue = drawn(QStringLiteral("bRot"));
        QCOMPARE(writing(red, qRgb(255, 0, 0)), writing(blue, qRgb(0, 0, 255)));
        // The counter-check: a longer name must change the measured rectangle, or the comparison
        // above would prove nothing.
        QVERIFY(writing(drawn(QStringLiteral("rRotX")), qRgb(255, 0, 0)) != writing(red, qRgb(255, 0, 0)));
    }

    void atMostTenCharactersOfTheName()
    {
        // Wider than the default, so that the limit on the name and not the image's edge decides
        // what is seen.
        const QSize wide(300, 16);
        QCOMPARE(drawn(QStringLiteral("wABCDEFGHIJKLMN"), wide), drawn(QStringLiteral("wABCDEFGHIJ"), wide));
        // Nine letters must look different from ten, which shows that the limit is not lower than
        // ten.
        QVERIFY(drawn(QStringLiteral("wABCDEFGHI"), wide) != drawn(QStringLiteral("wABCDEFGHIJ"), wide));
    }

    void itemsAreSixteenPixelsHigh()
    {
        ColourListBox box;
        box.addItems(Items);
        QCOMPARE(box.view()->sizeHintForRow(0), ColourListBox::ItemHeight);
        QCOMPARE(ColourListBox::ItemHeight, 16);
    }

    void itemsTakeTheGamesColours()
    {
        QCOMPARE(colourOfItem(QStringLiteral("rRot"), Game::VC), TagColorsOf(Game::VC)['r']);
        QCOMPARE(toQColor(colourOfItem(QStringLiteral("rRot"), Game::LCS)), QColor(174, 0, 0));
        QCOMPARE(toQColor(colourOfItem(QStringLiteral("yGelb"), Game::SA)), QColor(226, 192, 99));
        QCOMPARE(colourOfItem(QStringLiteral("rRot"), Game::III), colourOfItem(QStringLiteral("rRot")));
        QImage image(81, 16, QImage::Format_RGB32);
        QPainter painter(&image);
        cmbColorDrawItem(painter, QStringLiteral("bBlau"), image.rect(), Game::VC);
        painter.end();
        QCOMPARE(image.pixel(0, 0), qRgb(27, 89, 130));
    }

    void theGamesOwnLettersFollowTheMadeItems()
    {
        ColourListBox box;
        box.addItems(Items);
        // Joins the first characters in list order, so one comparison covers number, order and
        // letters.
        const auto itemLetters = [&box] {
            QString letters;
            for (int i = 0; i < box.count(); ++i)
                letters += box.itemText(i).left(1);
            return letters;
        };
        box.setGame(Game::LCS);
        // Seven made items, Vice City's o, q, t and x, then Y: twelve in all.
        QCOMPARE(itemLetters(), QStringLiteral("wrghybpoqtxY"));
        box.setGame(Game::SA);
        // Coming from LCS, five items have to go and one is added, which leaves eight.
        QCOMPARE(itemLetters(), QStringLiteral("wrghybps"));
        box.setGame(Game::III);
        QCOMPARE(itemLetters(), QStringLiteral("wrghybp"));
        box.setGame(Game::VC);
        for (int i = 0; i < box.count(); ++i)
            QVERIFY(colourOfItem(box.itemText(i), Game::VC) != 0);
    }

    void theGamesOwnItemsAreNamedInBothLanguages_data()
    {
        QTest::addColumn<Game>("game");
        QTest::newRow("Vice City") << Game::VC;
        QTest::newRow("Liberty City Stories") << Game::LCS;
        QTest::newRow("San Andreas") << Game::SA;
    }

    void theGamesOwnItemsAreNamedInBothLanguages()
    {
        QFETCH(Game, game);
        ColourListBox box;
        box.addItems(Items);
        box.setGame(game);
        const int last = box.count() - 1;
        // The last item is one of the game's own. Relisting removes it, so this shows that the
        // choice survives.
        box.setCurrentIndex(last);
        QStringList german;
        for (int i = static_cast<int>(Items.size()); i < box.count(); ++i)
            german << box.itemText(i);
        English = true;
        box.retranslate();
        // Set back before the first check, because a failing QCOMPARE leaves the function at once
        // and would otherwise leave later tests in English.
        English = false;
        QCOMPARE(box.count(), static_cast<int>(Items.size() + german.size()));
        QCOMPARE(box.currentIndex(), last);
        for (int i = 0; i < german.size(); ++i) {
            const QString english = box.itemText(static_cast<int>(Items.size()) + i);
            const QString fault = BilingualFault({german[i], english});
            QVERIFY2(fault.isEmpty(), qPrintable(fault + QStringLiteral(": ") + german[i]));
            // The letter is the tag's: the same in both, and the item keeps its colour.
            QCOMPARE(english.left(1), german[i].left(1));
            QVERIFY(colourOfItem(english, game) != 0);
        }
        // The items GTA III's list was made with stay as they are.
        for (int i = 0; i < static_cast<int>(Items.size()); ++i)
            QCOMPARE(box.itemText(i), Items[i]);
    }

    void closedBoxShowsTheLastPickedItemOnly()
    {
        ColourListBox box;
        box.addItems(Items);
        box.resize(81, 22);
        // A combo box picks its first item when it is filled, so the empty state has to be set
        // explicitly.
        box.setCurrentIndex(-1);
        const QRgb pink = qRgb(255, 0, 255);
        QCOMPARE(PixelsOf(box.grab().toImage(), pink), 0);
        box.setCurrentIndex(6);
        // More than 100 pixels means a painted area and not a few stray dots.
        QVERIFY(PixelsOf(box.grab().toImage(), pink) > 100);
        box.setCurrentIndex(1);
        const QImage red = box.grab().toImage();
        QCOMPARE(PixelsOf(red, pink), 0);
        QVERIFY(PixelsOf(red, qRgb(255, 0, 0)) > 100);
    }
};

QTEST_MAIN(ColourListTest)
#include "colour_list_test.moc"
