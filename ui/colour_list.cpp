/*
 * Looks up an item's colour by its first character and paints the item in it. cmbColorDrawItem
 * does the painting for both the open list, through the delegate, and the closed box, through
 * paintEvent. The list has two parts: the items present at the first setGame, counted in
 * madeWith_, and behind them the game's own, which are removed and listed anew when the game or
 * the language changes. Items meant to stay must therefore be added before the first setGame.
 */
#include "ui/colour_list.h"

#include "ui/platform/cp1252.h"
#include "ui/platform/interface_language.h"
#include "ui/platform/qcolor_conversion.h"
#include "ui/rich_text_bridge.h"

#include <QPainter>
#include <QStylePainter>
#include <QStyledItemDelegate>

namespace lexivane {
namespace {

class ColourItemDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // The game is asked for at each painting, so setGame needs no new delegate. With a parent
        // of another type GTA III's colours are used.
        const auto* box = qobject_cast<const ColourListBox*>(parent());
        cmbColorDrawItem(*painter, index.data().toString(), option.rect, box ? box->game() : Game::III);
        if (option.state & QStyle::State_HasFocus) {
            QStyleOptionFocusRect focus;
            // Copies only the part the two option types share, such as state, rectangle and
            // palette.
            focus.QStyleOption::operator=(option);
            const QWidget* widget = option.widget;
            QStyle* style = widget ? widget->style() : nullptr;
            if (style)
                style->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, widget);
        }
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        return {QStyledItemDelegate::sizeHint(option, index).width(), ColourListBox::ItemHeight};
    }
};

} // namespace

namespace {

char letterOfItem(const QString& item)
{
    const std::string letter = toCp1252(item.left(1));
    // An empty item gives '\0', which is still a valid index for the colour lookup.
    return letter.empty() ? '\0' : letter.front();
}

// The letters a game draws a colour for beyond GTA III's seven, named in the interface
// language; the letter stays in both.
QStringList extraItemsOf(Game game)
{
    const QStringList viceCity = {InInterfaceLanguage("oLachs", "oSalmon"),
                                  InInterfaceLanguage("qFlieder", "qLilac"),
                                  InInterfaceLanguage("tMintgrün", "tMint"),
                                  InInterfaceLanguage("xLavendel", "xLavender")};
    switch (game) {
    case Game::VC: return viceCity;
    case Game::LCS: return viceCity + QStringList{InInterfaceLanguage("YGoldgelb", "YAmber")};
    case Game::SA: return {InInterfaceLanguage("sHellgrau", "sLight grey")};
    case Game::III: break;
    }
    return {};
}

} // namespace

Color colourOfItem(const QString& item, Game game)
{
    // The cast keeps a letter above 0x7F from becoming a negative index where char is signed.
    return TagColorsOf(game)[static_cast<unsigned char>(letterOfItem(item))];
}

QTextCharFormat colourFormatOfItem(const QString& item, Game game)
{
    return colourFormat(colourOfItem(item, game), game == Game::III ? '\0' : letterOfItem(item));
}

void cmbColorDrawItem(QPainter& canvas, const QString& item, const QRect& rect, Game game)
{
    // The painter belongs to the caller; without save and restore the black pen would stay set for
    // what it draws next.
    canvas.save();
    canvas.fillRect(rect, toQColor(colourOfItem(item, game)));
    canvas.setPen(Qt::black);
    canvas.drawText(rect.adjusted(4, 1, 0, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                    item.mid(1, 10));
    canvas.restore();
}

ColourListBox::ColourListBox(QWidget* parent) : QComboBox(parent)
{
    setItemDelegate(new ColourItemDelegate(this));
}

void ColourListBox::setGame(Game game)
{
    // Counted before the early return: a first setGame(Game::III) changes no item but must still
    // fix the number.
    if (madeWith_ < 0)
        madeWith_ = count();
    if (game == game_)
        return;
    game_ = game;
    listGameItems();
}

void ColourListBox::retranslate()
{
    // listGameItems needs a real count: with -1 its loop would never end, as count() does not fall
    // below 0.
    if (madeWith_ < 0)
        return;
    // Relisting removes the picked item if it is one of the game's own. The index can be set again
    // because both languages list the same letters in the same order.
    const int current = currentIndex();
    listGameItems();
    setCurrentIndex(current);
}

void ColourListBox::listGameItems()
{
    while (count() > madeWith_)
        removeItem(count() - 1);
    addItems(extraItemsOf(game_));
    // The closed box needs repainting even if its item stays, since the game may colour it
    // differently.
    update();
}

void ColourListBox::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    option.currentText.clear();
    option.currentIcon = {};
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    // With nothing picked, only the empty frame is shown.
    if (currentIndex() < 0)
        return;
    const QRect field =
        style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    cmbColorDrawItem(painter, itemText(currentIndex()), field, game_);
}

} // namespace lexivane
