/*
 * Builds the main window and ties its signals to its handlers. The constructor creates the
 * controls, gives the list its model, binds the signals and lets the design steps add the rest;
 * FormCreate comes last, loading the character map and emptying the reserved entry. User events
 * reach a handler through bind and FormCreate through runHandler, and both guard the call so that
 * a failure is shown and the window works on.
 */
#include "ui/main_window.h"

#include "lang/char_map.h"
#include "ui/accessible_names.h"
#include "ui/interface_texts.h"
#include "ui/platform/file_error_texts.h"
#include "ui/platform/interface_font.h"
#include "ui/platform/messages.h"
#include "ui/platform/qt_translation.h"
#include "ui/platform/readable_colour.h"
#include "ui/platform/upper_case_validator.h"

#include <QAction>
#include <QKeySequence>
#include <QStringList>

#include <optional>

namespace lexivane {
// lstIDItems_ is built from document_'s table, so document_ must stay declared before it in the
// class. setupUi creates the form's controls and so has to come before the steps that touch them.
TfrmMain::TfrmMain(Dialogs& dialogs, std::vector<std::filesystem::path> charMapPlaces, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      dialogs_(dialogs),
      charMapPlaces_(std::move(charMapPlaces)),
      lstIDItems_(new IdListModel(document_.table(), this))
{
    followInterfaceLanguageInQt();
    setupUi(this);
    setFont(interfaceFont());
    setFixedSize(472, 328);
    keepTextReadable(*lblWarning);
    nameControls(*this);
    lstID->setModel(lstIDItems_);
    txtQuick->setValidator(new UpperCaseValidator(txtQuick));
    designDialogs();
    wireHandlers();
    acceptFileDrops();
    designEntryCommands();
    designTables();
    designTableCommands();
    designUndo();
    designOverview();
    watchDisk();
    // A failing step is shown at once, before the window is; the window then works on.
    runHandler(this, &TfrmMain::FormCreate);
}

void TfrmMain::FormCreate(QObject*)
{
    // The colour tag table is a constant of the markup layer: nothing to fill here.
    const std::optional<std::filesystem::path> charMap = FirstExisting(charMapPlaces_);
    if (!charMap) {
        showMissingFileBox(dialogs_, this, QStringLiteral("char.txt"), charMapPlaces_);
        return;
    }
    // Read in part: the map works, but the user learns which lines did not count.
    QStringList warnings;
    // The call in the loop head does the loading itself, once, whether or not it returns warnings.
    for (const CharMapWarning& warning : LoadCharMap(*charMap))
        warnings << CharMapWarningText(warning);
    if (!warnings.isEmpty())
        showMessageDialog(dialogs_, this, MessageIcon::Warning, warnings.join(QLatin1Char('\r')));
    // Entry 0 has no row in lstID: rows start at entry 1, so row 1 is Entries[2].
    TData& reserved = document_.table().Entries[0];
    reserved.Text.clear();
    reserved.ID.clear();
    cmdLang->setToolTip(LangText(10));
}

void TfrmMain::wireHandlers()
{
    // addAction puts each action on the window; without it the shortcut would not fire.
    auto* actOpen = new QAction(this);
    actOpen->setShortcut(QKeySequence::Open);
    addAction(actOpen);
    auto* actSave = new QAction(this);
    actSave->setShortcut(QKeySequence::Save);
    addAction(actSave);
    auto* actSearch = new QAction(this);
    actSearch->setShortcut(Qt::Key_F3);
    addAction(actSearch);
    auto* actHelp = new QAction(this);
    actHelp->setShortcut(QKeySequence::HelpContents);
    addAction(actHelp);
    auto* actApply = new QAction(this);
    actApply->setShortcuts({Qt::CTRL | Qt::Key_Return, Qt::CTRL | Qt::Key_Enter});
    addAction(actApply);

    bind(cmdOpen, &QPushButton::clicked, &TfrmMain::cmdOpenClick);
    bind(actOpen, &QAction::triggered, &TfrmMain::cmdOpenClick);
    bind(cmdSave, &QPushButton::clicked, &TfrmMain::cmdSaveClick);
    bind(actSave, &QAction::triggered, &TfrmMain::cmdSaveClick);
    bind(cmdLang, &QToolButton::clicked, &TfrmMain::cmdLangClick);
    bind(lstID, &IdListView::userPicked, &TfrmMain::lstIDClick);
    bind(cmdApply, &QPushButton::clicked, &TfrmMain::cmdApplyClick);
    // A click does nothing while the button is disabled.
    connect(actApply, &QAction::triggered, cmdApply, &QPushButton::click);
    bind(cmdRevert, &QPushButton::clicked, &TfrmMain::cmdRevertClick);
    bind(rtfMain, &QTextEdit::textChanged, &TfrmMain::rtfMainChange);
    bind(rtfMain, &QTextEdit::selectionChanged, &TfrmMain::rtfMainSelectionChange);
    // activated comes only from the user's choice, so setting the colour in code does not run the
    // handler.
    bind(cmbColor, &QComboBox::activated, &TfrmMain::cmbColorChange);
    // textChanged also comes when code sets the text, so filling the box from code starts the
    // look-up too unless that is held off.
    bind(txtQuick, &QLineEdit::textChanged, &TfrmMain::txtQuickChange);
    bind(cmdGoSearch, &QPushButton::clicked, &TfrmMain::cmdGoSearchClick);
    // Return and F3 press the button, so they take the same guarded path as a click.
    connect(txtSearch, &QLineEdit::returnPressed, cmdGoSearch, &QPushButton::click);
    connect(actSearch, &QAction::triggered, cmdGoSearch, &QPushButton::click);
    bind(cmdAbout, &QPushButton::clicked, &TfrmMain::cmdAboutClick);
    bind(cmdUpdate, &QPushButton::clicked, &TfrmMain::cmdUpdateClick);
    bind(Button1, &QPushButton::clicked, &TfrmMain::Button1Click);
    bind(actHelp, &QAction::triggered, &TfrmMain::helpKeyPressed);
}

void TfrmMain::runHandler(QObject* sender, Handler handler)
{
    // The lambda holds sender and handler by reference, so it has to run before this method
    // returns.
    runGuarded(dialogs_, this, [&] { (this->*handler)(sender); });
}

} // namespace lexivane
