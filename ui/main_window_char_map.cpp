// The characters the texts are shown and stored as: the game's map, or for a file of tables a
// user's map file in char.txt's format (a fan translation's letters) in its place.

#include "ui/main_window.h"

#include "lang/runtime_error.h"
#include "lang/text_chars.h"
#include "lang/whole_file.h"
#include "ui/char_map_texts.h"
#include "ui/interface_texts.h"
#include "ui/overview_model.h"
#include "ui/overview_window.h"
#include "ui/platform/file_error_texts.h"
#include "ui/platform/file_names.h"
#include "ui/platform/game_title.h"
#include "ui/platform/interface_language.h"
#include "ui/platform/messages.h"

#include <QFileInfo>
#include <QStringList>

namespace lexivane {
namespace {

constexpr char UnstorableCharacterMessage[] =
    "Ungültiges Zeichen! Die Zeichentabelle char.txt kann es nicht in der Sprachdatei speichern: ";

// The plain reason where there is one, else the run time's message, which says it all.
QString reasonOf(const InOutError& error)
{
    const QString reason = ReasonText(error.error());
    return reason.isEmpty() ? RunTimeText(error.error()) : reason;
}

} // namespace

TextChars TfrmMain::textChars() const
{
    if (userCharMap_ && document_.game != Game::III)
        return TextChars(*userCharMap_);
    return TextChars(document_.game);
}

QString TfrmMain::unstorableCharacterMessage() const
{
    if (userCharMap_ && document_.game != Game::III)
        return CharMapUnstorableMessage(userCharMapFile_);
    if (document_.game == Game::III)
        return QString::fromUtf8(UnstorableCharacterMessage);
    return InInterfaceLanguage("Ungültiges Zeichen! %1 kann es nicht zeichnen: ",
                               "Invalid character! %1 cannot draw it: ")
        .arg(GameTitleText(document_.game));
}

QString TfrmMain::keptEntryWarning() const
{
    if (userCharMap_ && document_.game != Game::III)
        return CharMapKeptEntryWarning(userCharMapFile_);
    return KeptEntryWarningOf(document_.game);
}

void TfrmMain::actLoadCharMapTriggered(QObject*)
{
    // The census walks the texts; they must not change under it.
    if (document_.game == Game::III || censusRunning())
        return;
    FileDialog dialog{
        FileDialogMode::Open, LoadCharMapCommandText(), CharMapFileFilter(), QStringLiteral("txt"), {}, {}};
    if (!dialogs_.runFileDialog(this, dialog))
        return;
    const QString name = QFileInfo(dialog.fileName).fileName();
    CharMapTable pairs{};
    std::vector<CharMapWarning> warnings;
    try {
        warnings = ReadCharMapPairs(ReadWholeFile(filePathOf(dialog.fileName)), pairs);
    } catch (const InOutError& error) {
        showMessageDialog(dialogs_, this, MessageIcon::Error, CharMapNotLoadedMessage(name, reasonOf(error)));
        return;
    } catch (const ConvertError& error) {
        showMessageDialog(dialogs_, this, MessageIcon::Error,
                          CharMapNotLoadedMessage(name, CharMapLineReason(error.line(), ConvertText(error))));
        return;
    }
    // An edit typed through the old map is settled through it.
    if (!settlePendingEdit())
        return;
    userCharMap_ = UnitCharMap::FromPairs(pairs);
    userCharMapFile_ = name;
    if (frmOverview)
        frmOverview->rows().followTexts();
    setGameTexts();
    if (lstID->selectedRow() >= 0)
        lstIDClick(actLoadCharMap);
    // Read in part: the map works, but the user learns which lines did not count.
    QStringList texts;
    for (const CharMapWarning& warning : warnings)
        texts << CharMapWarningText(warning, name);
    if (!texts.isEmpty())
        showMessageDialog(dialogs_, this, MessageIcon::Warning, texts.join(QLatin1Char('\r')));
}

} // namespace lexivane
