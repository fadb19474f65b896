#pragma once

#include "ui/platform/dialogs.h"

#include <utility>

class QFileDialog;
class QMessageBox;
class QPushButton;

namespace lexivane {

// The real dialogs of the desktop.
class QtDialogs final : public Dialogs {
public:
    void showMessage(QWidget* parent, const Message& box) override;
    bool askQuestion(QWidget* parent, const Question& question) override;
    Answer askYesNoCancel(QWidget* parent, const Question& question, const QString& cancel) override;
    std::optional<QString> askIdentifier(QWidget* parent, const IdentifierRequest& request) override;
    bool runFileDialog(QWidget* parent, FileDialog& dialog) override;
    int runModal(QDialog& dialog) override;
    bool openLink(const QUrl& link) override;
};

// Gives a Qt file dialog the settings of `dialog`: the open dialog takes existing files only,
// the save dialog also a new name and asks before replacing a file.
void configureFileDialog(QFileDialog& qtDialog, const FileDialog& dialog);

// Gives a message box the message's caption, icon and text, and one OK button.
void configureMessageBox(QMessageBox& box, const Message& message);

// Gives a message box the question's caption, icon, text and two buttons, "no" being the
// default and the escape: a stray Return does not take the risk. Returns the "yes" button.
QPushButton* configureQuestionBox(QMessageBox& box, const Question& question);

// Gives a message box the question's buttons and `cancel`: "yes" the default, so Return
// keeps the work, and `cancel` the escape. Returns the "yes" and "no" buttons.
std::pair<QPushButton*, QPushButton*> configureYesNoCancelBox(QMessageBox& box, const Question& question,
                                                              const QString& cancel);

// A message text as a label shows it: "\r" breaks the line.
QString shownText(QString text);

// "GTA3 Sprachdatei (*.gxt)|*.gxt" as Qt's name filters: one per description and pattern.
QStringList qtNameFilters(const QString& filter);

} // namespace lexivane
