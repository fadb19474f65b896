#include "ui/styled_text_delegate.h"

#include "testing/ui/image_pixels.h"
#include "ui/cell_text.h"
#include "ui/rich_text_bridge.h"

#include <QImage>
#include <QPainter>
#include <QStandardItemModel>
#include <QStyleOptionViewItem>
#include <QTest>

#include <optional>

// Table cells of markup read as the game of their file reads it.

using namespace lexivane;
using lexivane::testing::PixelsOf;

Q_DECLARE_METATYPE(lexivane::Game)

namespace {

// One cell of `markup`, of `game` where one is given, painted on 200 x 20 pixels.
QImage paintedCell(const QByteArray& markup, std::optional<Game> game)
{
    QStandardItemModel model(1, 1);
    model.setData(model.index(0, 0), markup, StyledTextDelegate::MarkupRole);
    if (game)
        model.setData(model.index(0, 0), static_cast<int>(*game), StyledTextDelegate::GameRole);
    QImage image(200, 20, QImage::Format_RGB32);
    image.fill(Qt::white);
    QStyleOptionViewItem option;
    option.rect = image.rect();
    option.font = QFont();
    option.fontMetrics = QFontMetrics(option.font);
    QPainter painter(&image);
    StyledTextDelegate().paint(&painter, option, model.index(0, 0));
    return image;
}

// The pixels neither the black ground nor a token's plate: the letters' ink.
int inkOf(const QImage& image)
{
    return image.width() * image.height() - PixelsOf(image, qRgb(0, 0, 0))
           - PixelsOf(image, TokenPlateColour().rgb());
}

} // namespace

class StyledTextDelegateTest : public QObject {
    Q_OBJECT

private slots:
    void aCellShowsTheCharactersOfItsGame_data()
    {
        QTest::addColumn<Game>("game");
        QTest::addColumn<QString>("markup");
        QTest::addColumn<QString>("chars");
        QTest::newRow("GTA III: a tag it does not know") << Game::III << "~o~x"
                                                         << "~o~x";
        QTest::newRow("GTA III: no line break") << Game::III << "a~n~b"
                                                << "a~n~b";
        QTest::newRow("Vice City: a colour") << Game::VC << "~o~x"
                                             << "x";
        QTest::newRow("Liberty City Stories: a line break") << Game::LCS << "a~n~b"
                                                            << "a~n~\nb";
        QTest::newRow("San Andreas: a colour") << Game::SA << "~s~x"
                                               << "x";
    }

    void aCellShowsTheCharactersOfItsGame()
    {
        QFETCH(Game, game);
        QFETCH(QString, markup);
        QFETCH(QString, chars);
        QCOMPARE(QString::fromStdString(RenderedChars(markup.toStdString(), game)), chars);
    }

    void aCellIsPaintedInTheColoursOfItsGame()
    {
        const QRgb salmon = qRgb(229, 125, 126);
        QVERIFY(PixelsOf(paintedCell("~o~xxxx", Game::VC), salmon) > 0);
        // Without a game of its own the cell is GTA III's, which has no "~o~".
        const QImage third = paintedCell("~o~xxxx", std::nullopt);
        QCOMPARE(PixelsOf(third, salmon), 0);
        QCOMPARE(third, paintedCell("~o~xxxx", Game::III));
    }

    // San Andreas's button: its characters on a token's plate, as the editor shows them.
    void aTagShownAsATokenIsPaintedOnItsPlate()
    {
        const QRgb plate = TokenPlateColour().rgb();
        QVERIFY(PixelsOf(paintedCell("~<~ links", Game::SA), plate) > 0);
        QCOMPARE(PixelsOf(paintedCell("~<~ links", Game::III), plate), 0);
    }

    void aBoldRunIsPaintedBold()
    {
        const QByteArray markup("~B~WWWW~B~");
        QVERIFY(inkOf(paintedCell(markup, Game::VC)) > inkOf(paintedCell(markup, Game::III)));
    }
};

QTEST_MAIN(StyledTextDelegateTest)
#include "styled_text_delegate_test.moc"
