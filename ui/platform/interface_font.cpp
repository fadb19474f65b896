/*
 * Registers the two font files once, then builds a new QFont from the remembered family name on
 * each call.
 */
#include "ui/platform/interface_font.h"

#include <QFontDatabase>
#include <QStringList>

namespace lexivane {
namespace {

QString registerTahoma()
{
    const QString folder = QStringLiteral("/usr/share/wine/fonts/");
    const int regular = QFontDatabase::addApplicationFont(folder + QStringLiteral("tahoma.ttf"));
    // Its result is not needed: the family name is taken from the regular face alone.
    QFontDatabase::addApplicationFont(folder + QStringLiteral("tahomabd.ttf"));
    if (regular >= 0) {
        const QStringList families = QFontDatabase::applicationFontFamilies(regular);
        if (!families.isEmpty())
            return families.constFirst();
    }
    return QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
}

} // namespace

QFont interfaceFont()
{
    // Set on the first call, which must come after the application object exists, as the font
    // database needs it.
    static const QString family = registerTahoma();
    QFont font(family);
    font.setPixelSize(11);
    return font;
}

} // namespace lexivane
