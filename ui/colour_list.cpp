#include "ui/colour_list.h"

#include "ui/platform/cp1252.h"
#include "ui/platform/qcolor_conversion.h"

#include <QPainter>
#include <QStyledItemDelegate>
#include <QStylePainter>

namespace lexivane {
namespace {

class ColourItemDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override
    {
        cmbColorDrawItem(*painter, index.data().toString(), option.rect);
        if (option.state & QStyle::State_HasFocus) {
            QStyleOptionFocusRect focus;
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

Color colourOfItem(const QString& item)
{
    const std::string letter = toCp1252(item.left(1));
    return TagColors[letter.empty() ? 0 : static_cast<unsigned char>(letter.front())];
}

void cmbColorDrawItem(QPainter& canvas, const QString& item, const QRect& rect)
{
    canvas.save();
    canvas.fillRect(rect, toQColor(colourOfItem(item)));
    canvas.setPen(Qt::black);
    canvas.drawText(rect.adjusted(4, 1, 0, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                    item.mid(1, 10));
    canvas.restore();
}

ColourListBox::ColourListBox(QWidget* parent) : QComboBox(parent)
{
    setItemDelegate(new ColourItemDelegate(this));
}

void ColourListBox::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    option.currentText.clear();
    option.currentIcon = {};
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    if (currentIndex() < 0)
        return;
    const QRect field =
        style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    cmbColorDrawItem(painter, itemText(currentIndex()), field);
}

} // namespace lexivane
