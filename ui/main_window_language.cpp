// The language switch.

#include "ui/main_window.h"

#include "ui/accessible_names.h"
#include "ui/interface_texts.h"
#include "ui/platform/qt_dialogs.h"
#include "ui/platform/qt_translation.h"

namespace lexivane {

// Flips the interface language, then rewrites in place the texts set so far: captions, dialog
// titles and filters, menus, the overview and the accessible names. The warning label comes last,
// as it may hold one of several messages: the disk notice is tested first, then the kept entry's
// warning. Other text is replaced by the control-key warning, and an empty label stays empty.
void TfrmMain::cmdLangClick(QObject*)
{
    // Read before the flip: afterwards keptEntryWarning() gives the new language's text, which the
    // label does not hold yet.
    const bool keptEntryShown = lblWarning->text() == keptEntryWarning();
    const bool diskNotice = diskNoticeShown();
    English = !English;
    followInterfaceLanguageInQt();
    cmdOpen->setText(LangText(3));
    cmdSave->setText(LangText(4));
    grpSearch->setTitle(LangText(5));
    cmdGoSearch->setText(LangText(6));
    cmdApply->setText(LangText(1));
    cmdRevert->setText(LangText(2));
    cmdLang->setToolTip(LangText(10));
    dlgSave.title = LangText(4);
    dlgOpen.title = LangText(3);
    dlgSave.filter = LangText(11);
    dlgOpen.filter = LangText(11);
    setEntryCommandTexts();
    setTableCommandTexts();
    setOverviewTexts();
    setGameTexts();
    cmbColor->retranslate();
    nameControls(*this);
    // The label shows the notice of a change on disk, the warning about 16-bit characters or
    // the control-key warning.
    if (diskNotice)
        showDiskNotice();
    else if (keptEntryShown)
        lblWarning->setText(keptEntryWarning());
    else if (!lblWarning->text().isEmpty())
        lblWarning->setText(shownText(KeyTagWarningOf(document_.game)));
}

} // namespace lexivane
