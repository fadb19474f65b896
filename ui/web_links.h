#pragma once

// The author's contact address and the project's web page, and the three links built on them.

#include <QString>
#include <QUrl>

namespace lexivane {

inline constexpr char ContactAddress[] = "mail@lexivane.org";
// Written without a trailing slash; the links add their own.
inline constexpr char WebPageAddress[] = "https://lexivane.org";
// The version the update page is asked about.
inline constexpr int UpdateVersion = 601;

// "mailto:" + address + "?subject=" + the subject, URL-encoded.
QUrl mailLink(const QString& address, const QString& subject);

// The mail to the author with the program's name as subject.
QUrl contactLink();
// The project's web page.
QUrl webPageLink();
// The update page, asked about UpdateVersion.
QUrl updateLink();

} // namespace lexivane
