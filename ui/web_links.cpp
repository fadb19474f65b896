/*
 * Builds the links from the header's constants, parsing strictly so that a malformed address gives
 * an invalid QUrl instead of a silently corrected one.
 */
#include "ui/web_links.h"

namespace lexivane {

QUrl mailLink(const QString& address, const QString& subject)
{
    // Percent-encoding leaves plain ASCII, so fromLatin1() loses nothing.
    return QUrl(QStringLiteral("mailto:") + address + QStringLiteral("?subject=")
                    + QString::fromLatin1(QUrl::toPercentEncoding(subject)),
                QUrl::StrictMode);
}

QUrl contactLink()
{
    return mailLink(QString::fromLatin1(ContactAddress), QStringLiteral("Lexivane"));
}

QUrl webPageLink()
{
    return QUrl(QString::fromLatin1(WebPageAddress) + QLatin1Char('/'), QUrl::StrictMode);
}

QUrl updateLink()
{
    return QUrl(QString::fromLatin1(WebPageAddress) + QStringLiteral("/?v=") + QString::number(UpdateVersion),
                QUrl::StrictMode);
}

} // namespace lexivane
