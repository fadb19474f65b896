#pragma once

// TfrmAbout, the About dialog: the program's name, its version line, the disclaimer in the
// interface language and the two links. Created once at start and hidden between showings.

#include "ui/platform/dialogs.h"
#include "ui_about_dialog.h"

#include <QDialog>
#include <QLocale>

namespace lexivane {

class TfrmAbout final : public QDialog, public Ui::TfrmAbout {
    Q_OBJECT

public:
    // `owner` is the main window, over which the dialog first appears; links and the modal
    // showing go through `dialogs`. `locale` writes the version number: the system's locale
    // for the program.
    TfrmAbout(Dialogs& dialogs, QWidget* owner, const QLocale& locale = QLocale::system());

    // Event handlers; Sender is the object that raised the event.
    void Label5Click(QObject* Sender);
    void FormCreate(QObject* Sender);
    void Label6Click(QObject* Sender);
    void FormShow(QObject* Sender);

    // Shows the dialog modally until cmdClose (or Esc) closes it; centred over the owner the
    // first time, later where it last stood.
    void showModally();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void placeOverOwner();

    Dialogs& dialogs_;
    QLocale locale_;
    bool placed_ = false;
};

} // namespace lexivane
