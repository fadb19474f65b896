#pragma once

// The small dialog that asks for an identifier.

#include "ui/platform/dialogs.h"

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace lexivane {

class IdentifierDialog final : public QDialog {
    Q_OBJECT

public:
    IdentifierDialog(const IdentifierRequest& request, QWidget* parent = nullptr);

    QString identifier() const;

    QLineEdit* edit;
    // Disabled while the box is empty.
    QPushButton* okButton;
};

} // namespace lexivane
