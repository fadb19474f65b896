/*
 * Gives the controls of the main window, the overview and the About dialog the names that a screen
 * reader says. The language is chosen at the moment of the call and the result is a plain string
 * stored in the widget, so old names stay until the function for that window runs again. Most
 * texts are a German and English pair given on the spot; a few come from LangText.
 */
#include "ui/accessible_names.h"

#include "ui/interface_texts.h"
#include "ui/overview_window.h"
#include "ui/platform/interface_language.h"
#include "ui/web_links.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

namespace lexivane {

// Sets 16 names. The pickers for table and game are not among them, though AccessibleNamesTest
// counts them too and so arrives at 18.
void nameControls(Ui::TfrmMain& form)
{
    form.cmdOpen->setAccessibleName(InInterfaceLanguage("Sprachdatei öffnen", "Open a language file"));
    form.cmdSave->setAccessibleName(InInterfaceLanguage("Sprachdatei speichern", "Save the language file"));
    form.grpSearch->setAccessibleName(InInterfaceLanguage("Suche in Texten", "Text search"));
    form.txtSearch->setAccessibleName(InInterfaceLanguage("Gesuchter Text", "Text to search for"));
    form.cmdGoSearch->setAccessibleName(InInterfaceLanguage("Suche starten", "Start the search"));
    form.Button1->setAccessibleName(InInterfaceLanguage("Tags zählen", "Count the tags"));
    // The flag says what it does; its tooltip offers the other language in that language.
    form.cmdLang->setAccessibleName(
        InInterfaceLanguage("Sprache auf Englisch umstellen", "Switch the language to German"));
    // In the German interface this is "Switch to english", in the English one "Sprache auf deutsch
    // umstellen", so it has to be renewed along with the name.
    form.cmdLang->setAccessibleDescription(LangText(10));
    form.cmdUpdate->setAccessibleName(
        InInterfaceLanguage("Webseite mit neuen Versionen öffnen", "Open the web page of new versions"));
    form.cmdAbout->setAccessibleName(
        InInterfaceLanguage("Info und Haftungsausschluss", "About and disclaimer"));
    form.txtQuick->setAccessibleName(InInterfaceLanguage("Bezeichner nachschlagen", "Look up an identifier"));
    form.lstID->setAccessibleName(
        InInterfaceLanguage("Bezeichner der Einträge", "Identifiers of the entries"));
    form.cmbColor->setAccessibleName(
        InInterfaceLanguage("Farbe des markierten Texts", "Colour of the selected text"));
    form.rtfMain->setAccessibleName(InInterfaceLanguage("Text des Eintrags", "Text of the entry"));
    form.cmdApply->setAccessibleName(
        InInterfaceLanguage("Änderung in den Eintrag übernehmen", "Apply the change to the entry"));
    form.cmdRevert->setAccessibleName(
        InInterfaceLanguage("Gespeicherten Text zurückholen", "Revert to the stored text"));
    form.memRAW->setAccessibleName(InInterfaceLanguage("Text mit Tags", "Text with tags"));
}

// An accessible name takes the place of a check box's caption for a screen reader, so each one
// states the whole effect of ticking the box.
void nameControls(OverviewWindow& window)
{
    window.txtFilter->setAccessibleName(
        InInterfaceLanguage("Bezeichner und Texte filtern", "Filter identifiers and texts"));
    window.chkFindingsOnly->setAccessibleName(
        InInterfaceLanguage("Nur Einträge mit Warnungen zeigen", "Show only entries with findings"));
    window.chkRawTags->setAccessibleName(
        InInterfaceLanguage("Tags roh statt formatiert zeigen", "Show tags raw instead of styled"));
    window.cmdCompare->setAccessibleName(
        InInterfaceLanguage("Mit einer Quelldatei vergleichen", "Compare with a source file"));
    window.chkMissing->setAccessibleName(
        InInterfaceLanguage("Nur fehlende Einträge zeigen", "Show only missing entries"));
    window.chkUntranslated->setAccessibleName(
        InInterfaceLanguage("Nur unübersetzte Einträge zeigen", "Show only untranslated entries"));
    window.chkPlaceholders->setAccessibleName(InInterfaceLanguage(
        "Nur Einträge mit geänderten Platzhaltern zeigen", "Show only entries with changed placeholders"));
    window.tblEntries->setAccessibleName(InInterfaceLanguage("Alle Einträge", "All entries"));
}

void nameControls(Ui::TfrmAbout& form)
{
    // Each memo holds a text in one fixed language, so its name stays in that language and does
    // not follow the interface.
    form.memDE->setAccessibleName(QStringLiteral("Haftungsausschluss"));
    form.memEN->setAccessibleName(QStringLiteral("Disclaimer"));
    // Gives "Schließen" or "Close", the same word as the button's caption, so that what is heard
    // matches what is seen.
    form.cmdClose->setAccessibleName(LangText(9));
    form.Label5->setAccessibleName(
        InInterfaceLanguage("E-Mail an %1", "Mail to %1").arg(QString::fromLatin1(ContactAddress)));
    // The address is filled in after the language is chosen, because its place differs: in the
    // middle of the German sentence, at the end of the English one.
    form.Label6->setAccessibleName(InInterfaceLanguage("Webseite %1 öffnen", "Open the web page %1")
                                       .arg(QString::fromLatin1(WebPageAddress)));
}

} // namespace lexivane
