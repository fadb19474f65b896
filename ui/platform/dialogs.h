#pragma once

// The seam through which the windows open every dialog and hand links to the desktop.
// The program uses QtDialogs; tests install an answerer that records and never blocks.

#include <QString>

#include <optional>

class QDialog;
class QUrl;
class QWidget;

namespace lexivane {

enum class MessageIcon { None, Information, Warning, Error, Question };

// One message box: the caption, the icon and the text as shown, with a single "OK" button.
struct Message {
    MessageIcon icon = MessageIcon::None;
    QString caption;
    QString text;
};

// A question with two buttons, `yes` and `no`, as shown.
struct Question {
    MessageIcon icon = MessageIcon::None;
    QString caption;
    QString text;
    QString yes;
    QString no;
};

enum class Answer { Yes, No, Cancel };

// A question for an identifier, of at most `maxLength` capitals, digits and '_'; small
// letters typed turn into capitals, other characters are not taken.
struct IdentifierRequest {
    QString caption;
    QString prompt;
    QString text; // proposed
    int maxLength = 0;
    QString ok;
    QString cancel;
};

enum class FileDialogMode { Open, Save };

// A file dialog's settings, kept between showings like a designed dialog component.
// `filter` is "description|pattern" pairs joined by '|'.
struct FileDialog {
    FileDialogMode mode = FileDialogMode::Open;
    QString title;
    QString filter;
    QString defaultExtension;
    QString initialFolder;
    QString fileName; // proposed before, chosen after a showing
};

class Dialogs {
public:
    virtual ~Dialogs() = default;

    // Modal; returns when the user has pressed OK.
    virtual void showMessage(QWidget* parent, const Message& box) = 0;
    // Modal; true when the user pressed `question.yes`, false for `question.no` or closing it.
    virtual bool askQuestion(QWidget* parent, const Question& question) = 0;
    // Modal, with a third button, `cancel`; closing it is Cancel.
    virtual Answer askYesNoCancel(QWidget* parent, const Question& question, const QString& cancel) = 0;
    // Modal; the identifier typed, or std::nullopt when the user cancelled.
    virtual std::optional<QString> askIdentifier(QWidget* parent, const IdentifierRequest& request) = 0;
    // Modal; true and `dialog.fileName` set when the user chose a file, false when cancelled.
    virtual bool runFileDialog(QWidget* parent, FileDialog& dialog) = 0;
    // Shows a window of the program modally, e.g. the About dialog; returns its result.
    virtual int runModal(QDialog& dialog) = 0;
    // Hands a web or mail link to the user's browser or mail program; false where no program
    // took it.
    virtual bool openLink(const QUrl& link) = 0;
};

} // namespace lexivane
