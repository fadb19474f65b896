#pragma once

// cmbColor: a drop-down list of colour tags whose items paint themselves in their colour.
// An item's first character is its tag letter, the rest its name.

#include "markup/styled_text.h"

#include <QComboBox>
#include <QTextCharFormat>

class QPainter;

namespace lexivane {

// The game's colour (TagColorsOf) of the item's first character.
Color colourOfItem(const QString& item, Game game = Game::III);

// What picking the item merges into the editor's selection; in the later games it keeps the
// item's letter, which shares its colour with another there.
QTextCharFormat colourFormatOfItem(const QString& item, Game game);

// Paints one item: its colour as background, its name (at most 10 characters) in black,
// 4 pixels in from the left and 1 from the top. The item's state does not matter.
void cmbColorDrawItem(QPainter& canvas, const QString& item, const QRect& rect, Game game = Game::III);

class ColourListBox final : public QComboBox {
    Q_OBJECT

public:
    static constexpr int ItemHeight = 16;

    explicit ColourListBox(QWidget* parent = nullptr);

    // Paints the items in the game's colours and lists the letters only that game has
    // after the items the list was made with.
    void setGame(Game game);
    Game game() const { return game_; }
    // Names the game's own items again in the interface language; the picked item stays.
    void retranslate();

protected:
    // The closed box shows the last picked item, painted like the list's items.
    void paintEvent(QPaintEvent* event) override;

private:
    void listGameItems();

    Game game_ = Game::III;
    int madeWith_ = -1; // the number of items before the first setGame
};

} // namespace lexivane
