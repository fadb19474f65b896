#pragma once

#include "ui/dialogs.h"

namespace lexivane {

// The real dialogs of the desktop.
class QtDialogs final : public Dialogs {
public:
    void showMessage(QWidget* parent, const Message& box) override;
    bool runFileDialog(QWidget* parent, FileDialog& dialog) override;
    int runModal(QDialog& dialog) override;
    void openLink(const QUrl& link) override;
};

// A message text as a label shows it: "\r" breaks the line.
QString shownText(QString text);

// "GTA3 Sprachdatei (*.gxt)|*.gxt" as Qt's name filters: one per description and pattern.
QStringList qtNameFilters(const QString& filter);

} // namespace lexivane
