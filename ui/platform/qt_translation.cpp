/*
 * Keeps one translator for the whole run: each call takes it out, loads the catalogue for the
 * current language and installs it again if the load succeeds.
 */
#include "ui/platform/qt_translation.h"

#include "ui/platform/interface_language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace lexivane {

void followInterfaceLanguageInQt()
{
    static QTranslator translator;
    QCoreApplication::removeTranslator(&translator);
    const QString name = English ? QStringLiteral("qtbase_en") : QStringLiteral("qtbase_de");
    if (translator.load(name, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&translator);
}

} // namespace lexivane
