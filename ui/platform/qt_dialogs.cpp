/*
 * Shows messages, questions and file choices with Qt's dialogs. For these, a QtDialogs method
 * creates the Qt dialog on the stack, lets a free configure function fill it, runs it and turns
 * the outcome into the program's own types. The configure functions stand apart from exec(), so a
 * dialog can be set up and looked at without waiting for a user. The box with three buttons builds
 * on the one with two and then moves its default and escape buttons.
 */
#include "ui/platform/qt_dialogs.h"

#include "ui/platform/identifier_dialog.h"
#include "ui/platform/mnemonics.h"
#include "ui/platform/whole_letters.h"

#include <QDesktopServices>
#include <QDialog>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>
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

// The box's label lays out its selectable text in a document of its own, at the font's line
// distance, which cuts the dots off "Ä": its lines get the height whole letters need.
void setMessageText(QMessageBox& box, const QString& text)
{
    // Set before the text, so that a '<' in a message or file name shows as itself and is not
    // taken for markup.
    box.setTextFormat(Qt::PlainText);
    box.setText(shownText(text));
    // Found by the name Qt gives the label internally. Where there is none, the box keeps its text
    // at the normal line distance.
    auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    if (label == nullptr)
        return;
    // Measuring fills the document with the text.
    label->sizeHint();
    auto* document = label->findChild<QTextDocument*>();
    if (document == nullptr)
        return;
    // The selection spans the whole document, so the format reaches each block of the text and not
    // just the first.
    QTextCursor whole(document);
    whole.select(QTextCursor::Document);
    // Merging changes only the properties that the new format sets and leaves the others of each
    // block alone.
    whole.mergeBlockFormat(wholeLetterBlockFormat(label->font()));
    // Measured again, at the new height.
    label->setWordWrap(label->wordWrap());
}

} // namespace

// Message texts break lines with a carriage return, which a QLabel does not show.
QString shownText(QString text)
{
    // Pairs go first: with the next line before it, "\r\n" would become two line breaks.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

QStringList qtNameFilters(const QString& filter)
{
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList filters;
    // Description and pattern come in pairs. A last part without a partner is dropped, and an
    // empty filter, which splits into one empty part, gives an empty list.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString& description = parts[i];
        const QString& pattern = parts[i + 1];
        const QString shown = QLatin1Char('(') + pattern + QLatin1Char(')');
        // Qt reads the pattern from the parentheses, so it must stand there: "All|*" becomes "All
        // (*)", while a description that already holds it is not given it twice.
        filters << (description.contains(shown) ? description : description + QLatin1Char(' ') + shown);
    }
    return filters;
}

void configureMessageBox(QMessageBox& box, const Message& message)
{
    box.setIcon(qtIcon(message.icon));
    box.setWindowTitle(message.caption);
    setMessageText(box, message.text);
    // As the only button it also answers Escape and the closing of the window.
    box.addButton(withMnemonics({QStringLiteral("OK")}).constFirst(), QMessageBox::AcceptRole);
}

void QtDialogs::showMessage(QWidget* parent, const Message& box)
{
    QMessageBox dialog(parent);
    configureMessageBox(dialog, box);
    dialog.exec();
}

QPushButton* configureQuestionBox(QMessageBox& box, const Question& question)
{
    box.setIcon(qtIcon(question.icon));
    box.setWindowTitle(question.caption);
    setMessageText(box, question.text);
    // Marked in one call, so that the two letters differ; the result keeps the order, yes first.
    const QStringList labels = withMnemonics({question.yes, question.no});
    // The role, not the order of these calls, decides where the desktop's style places a button.
    QPushButton* yes = box.addButton(labels[0], QMessageBox::YesRole);
    QPushButton* no = box.addButton(labels[1], QMessageBox::NoRole);
    // configureYesNoCancelBox fetches the "no" button back through defaultButton(), so it depends
    // on this line.
    box.setDefaultButton(no);
    box.setEscapeButton(no);
    return yes;
}

bool QtDialogs::askQuestion(QWidget* parent, const Question& question)
{
    QMessageBox box(parent);
    QPushButton* yes = configureQuestionBox(box, question);
    box.exec();
    // Buttons are compared, as exec() returns no standard button for ones added by text. Escape or
    // closing the window clicks "no" and so gives false.
    return box.clickedButton() == yes;
}

std::pair<QPushButton*, QPushButton*> configureYesNoCancelBox(QMessageBox& box, const Question& question,
                                                              const QString& cancel)
{
    QPushButton* yes = configureQuestionBox(box, question);
    // Must come before the default moves to "yes", or both pointers would name the same button.
    QPushButton* no = box.defaultButton();
    box.setDefaultButton(yes);
    // Its letter is one that yes and no left free.
    const QString cancelLabel = withMnemonics({question.yes, question.no, cancel}).constLast();
    // Takes the escape over from "no", so that Escape leaves the question open instead of
    // answering it.
    box.setEscapeButton(box.addButton(cancelLabel, QMessageBox::RejectRole));
    return {yes, no};
}

Answer QtDialogs::askYesNoCancel(QWidget* parent, const Question& question, const QString& cancel)
{
    QMessageBox box(parent);
    const auto [yes, no] = configureYesNoCancelBox(box, question, cancel);
    box.exec();
    if (box.clickedButton() == yes)
        return Answer::Yes;
    // Whatever is neither "yes" nor "no" counts as Cancel, closing the window included.
    return box.clickedButton() == no ? Answer::No : Answer::Cancel;
}

void configureFileDialog(QFileDialog& qtDialog, const FileDialog& dialog)
{
    qtDialog.setWindowTitle(dialog.title);
    qtDialog.setDirectory(dialog.initialFolder);
    qtDialog.setNameFilters(qtNameFilters(dialog.filter));
    // Qt appends this to a typed name without a suffix: with "gxt", "edited" becomes "edited.gxt".
    qtDialog.setDefaultSuffix(dialog.defaultExtension);
    if (dialog.mode == FileDialogMode::Open) {
        qtDialog.setAcceptMode(QFileDialog::AcceptOpen);
        qtDialog.setFileMode(QFileDialog::ExistingFile);
    } else {
        qtDialog.setAcceptMode(QFileDialog::AcceptSave);
        qtDialog.setFileMode(QFileDialog::AnyFile);
        // The option is worded in the negative: false makes Qt ask before a file is replaced.
        qtDialog.setOption(QFileDialog::DontConfirmOverwrite, false);
    }
    // Comes after setDirectory, because a name with a full path brings its own folder, which then
    // replaces initialFolder.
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
    // On cancel the caller's dialog is left untouched. The test for an empty list protects
    // constFirst() below.
    if (qtDialog.exec() != QDialog::Accepted || qtDialog.selectedFiles().isEmpty())
        return false;
    // Holds the full path from here on, even where a bare name was passed in.
    dialog.fileName = qtDialog.selectedFiles().constFirst();
    return true;
}

int QtDialogs::runModal(QDialog& dialog)
{
    return dialog.exec();
}

bool QtDialogs::openLink(const QUrl& link)
{
    // openLinkOrShowIt shows the address in a warning when this is false.
    return QDesktopServices::openUrl(link);
}

} // namespace lexivane
