/*
 * Picks each text in the interface language and, for the two questions and the notice, puts the
 * file's name in place of "%s". The button texts name no file and are returned as they are.
 * Nothing is kept here between calls, so a caller that leaves a text on screen has to ask for it
 * again once the language changes.
 */
#include "ui/disk_change_texts.h"

#include "ui/platform/interface_language.h"

#include <QFileInfo>

namespace lexivane {
namespace {

// `format` is a copy because replace() changes it in place. Only the last part of the path goes
// in: "/tmp/american.gxt" gives "american.gxt". Inserted text is not searched again, so a file
// name that itself holds "%s" stays whole.
QString withFileName(QString format, const QString& fileName)
{
    return format.replace(QLatin1String("%s"), QFileInfo(fileName).fileName());
}

} // namespace

// Both languages need the "%s"; a text without it would come out with no file name and no error.
QString ChangedBeforeSaveQuestion(const QString& fileName)
{
    return withFileName(
        InInterfaceLanguage("%s wurde seit dem Öffnen von einem anderen Programm geändert. Wird "
                            "die Datei überschrieben, gehen dessen Änderungen verloren.\r\rTrotzdem "
                            "überschreiben? Abbrechen behält deine Änderungen hier im Fenster.",
                            "%s has been changed by another program since it was opened. "
                            "Overwriting the file loses those changes.\r\rOverwrite it anyway? "
                            "Cancel keeps your changes here in the window."),
        fileName);
}

QString OverwriteButtonText()
{
    return InInterfaceLanguage("Überschreiben", "Overwrite");
}

QString ReloadQuestion(const QString& fileName)
{
    return withFileName(InInterfaceLanguage("%s wurde von einem anderen Programm geändert.\r\rDie "
                                            "Datei neu laden?",
                                            "%s has been changed by another program.\r\rReload "
                                            "the file?"),
                        fileName);
}

QString ReloadButtonText()
{
    return InInterfaceLanguage("Neu laden", "Reload");
}

QString KeepShownButtonText()
{
    return InInterfaceLanguage("Nicht laden", "Do not reload");
}

QString ChangedOnDiskNotice(const QString& fileName)
{
    return withFileName(InInterfaceLanguage("%s wurde von einem anderen Programm geändert. Deine "
                                            "Änderungen sind noch nicht gespeichert; Speichern "
                                            "fragt, bevor es die Datei überschreibt.",
                                            "%s has been changed by another program. Your changes "
                                            "are not saved yet; Save asks before it writes over "
                                            "the file."),
                        fileName);
}

} // namespace lexivane
