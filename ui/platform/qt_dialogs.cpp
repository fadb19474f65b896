#include "ui/platform/qt_dialogs.h"

#include "ui/platform/identifier_dialog.h"

#include <QDesktopServices>
#include <QDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QUrl>

namespace lexivane {
namespace {

QMessageBox::Icon qtIcon(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::Information: return QMessageBox::Information;
    case MessageIcon::Warning: return QMessageBox::Warning;
    case MessageIcon::Error: return QMessageBox::Critical;
    case MessageIcon::Question: return QMessageBox::Question;
    case MessageIcon::None: break;
    }
    return QMessageBox::NoIcon;
}

} // namespace

// Message texts break lines with a carriage return, which a QLabel does not show.
QString shownText(QString text)
{
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

QStringList qtNameFilters(const QString& filter)
{
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString& description = parts[i];
        const QString& pattern = parts[i + 1];
        const QString shown = QLatin1Char('(') + pattern + QLatin1Char(')');
        filters << (description.contains(shown) ? description
                                                : description + QLatin1Char(' ') + shown);
    }
    return filters;
}

void QtDialogs::showMessage(QWidget* parent, const Message& box)
{
    QMessageBox dialog(qtIcon(box.icon), box.caption, shownText(box.text), QMessageBox::NoButton,
                       parent);
    dialog.setTextFormat(Qt::PlainText);
    dialog.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    dialog.exec();
}

QPushButton* configureQuestionBox(QMessageBox& box, const Question& question)
{
    box.setIcon(qtIcon(question.icon));
    box.setWindowTitle(question.caption);
    box.setTextFormat(Qt::PlainText);
    box.setText(shownText(question.text));
    QPushButton* yes = box.addButton(question.yes, QMessageBox::YesRole);
    QPushButton* no = box.addButton(question.no, QMessageBox::NoRole);
    box.setDefaultButton(no);
    box.setEscapeButton(no);
    return yes;
}

bool QtDialogs::askQuestion(QWidget* parent, const Question& question)
{
    QMessageBox box(parent);
    QPushButton* yes = configureQuestionBox(box, question);
    box.exec();
    return box.clickedButton() == yes;
}

std::pair<QPushButton*, QPushButton*> configureYesNoCancelBox(QMessageBox& box,
                                                              const Question& question,
                                                              const QString& cancel)
{
    QPushButton* yes = configureQuestionBox(box, question);
    QPushButton* no = box.defaultButton();
    box.setDefaultButton(yes);
    box.setEscapeButton(box.addButton(cancel, QMessageBox::RejectRole));
    return {yes, no};
}

Answer QtDialogs::askYesNoCancel(QWidget* parent, const Question& question, const QString& cancel)
{
    QMessageBox box(parent);
    const auto [yes, no] = configureYesNoCancelBox(box, question, cancel);
    box.exec();
    if (box.clickedButton() == yes)
        return Answer::Yes;
    return box.clickedButton() == no ? Answer::No : Answer::Cancel;
}

void configureFileDialog(QFileDialog& qtDialog, const FileDialog& dialog)
{
    qtDialog.setWindowTitle(dialog.title);
    qtDialog.setDirectory(dialog.initialFolder);
    qtDialog.setNameFilters(qtNameFilters(dialog.filter));
    qtDialog.setDefaultSuffix(dialog.defaultExtension);
    if (dialog.mode == FileDialogMode::Open) {
        qtDialog.setAcceptMode(QFileDialog::AcceptOpen);
        qtDialog.setFileMode(QFileDialog::ExistingFile);
    } else {
        qtDialog.setAcceptMode(QFileDialog::AcceptSave);
        qtDialog.setFileMode(QFileDialog::AnyFile);
        qtDialog.setOption(QFileDialog::DontConfirmOverwrite, false);
    }
    if (!dialog.fileName.isEmpty())
        qtDialog.selectFile(dialog.fileName);
}

std::optional<QString> QtDialogs::askIdentifier(QWidget* parent, const IdentifierRequest& request)
{
    IdentifierDialog dialog(request, parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.identifier();
}

bool QtDialogs::runFileDialog(QWidget* parent, FileDialog& dialog)
{
    QFileDialog qtDialog(parent);
    configureFileDialog(qtDialog, dialog);
    if (qtDialog.exec() != QDialog::Accepted || qtDialog.selectedFiles().isEmpty())
        return false;
    dialog.fileName = qtDialog.selectedFiles().constFirst();
    return true;
}

int QtDialogs::runModal(QDialog& dialog)
{
    return dialog.exec();
}

bool QtDialogs::openLink(const QUrl& link)
{
    return QDesktopServices::openUrl(link);
}

} // namespace lexivane
