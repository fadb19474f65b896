/*
 * Builds a dialog with one edit box from the texts and the length limit in the request. The
 * validator and the limit hold back what is typed, and each change of the text switches the OK
 * button. Either button only closes the dialog; the text stays in the box for identifier() to
 * return.
 */
#include "ui/platform/identifier_dialog.h"

#include "ui/platform/identifier_validator.h"
#include "ui/platform/mnemonics.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace lexivane {

IdentifierDialog::IdentifierDialog(const IdentifierRequest& request, QWidget* parent)
    : QDialog(parent), edit(new QLineEdit(this))
{
    setWindowTitle(request.caption);
    auto* prompt = new QLabel(request.prompt, this);
    // Otherwise a prompt that looks like markup would be rendered as rich text.
    prompt->setTextFormat(Qt::PlainText);
    prompt->setBuddy(edit);
    edit->setMaxLength(request.maxLength);
    edit->setValidator(new IdentifierValidator(edit));
    edit->setText(request.text);
    edit->selectAll();
    auto* buttons = new QDialogButtonBox(this);
    const QStringList labels = withMnemonics({request.ok, request.cancel});
    okButton = buttons->addButton(labels[0], QDialogButtonBox::AcceptRole);
    okButton->setDefault(true);
    buttons->addButton(labels[1], QDialogButtonBox::RejectRole);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(prompt);
    layout->addWidget(edit);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(edit, &QLineEdit::textChanged, okButton,
            [this](const QString& text) { okButton->setEnabled(!text.isEmpty()); });
    // setText ran before the connection was made, so the starting state is set here; without a
    // proposed text OK starts disabled.
    okButton->setEnabled(!edit->text().isEmpty());
}

QString IdentifierDialog::identifier() const
{
    return edit->text();
}

} // namespace lexivane
