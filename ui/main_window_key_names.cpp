// San Andreas stores only a hash of each key: a list of names names the keys it knows.

#include "ui/main_window.h"

#include "lang/key_hash.h"
#include "lang/key_names.h"
#include "lang/whole_file.h"
#include "ui/entry_command_texts.h"
#include "ui/platform/cp1252.h"
#include "ui/platform/file_names.h"
#include "ui/platform/messages.h"

namespace lexivane {

void TfrmMain::actLoadKeyNamesTriggered(QObject*)
{
    // The census walks the table; it must not change under it.
    if (document_.game != Game::SA || censusRunning())
        return;
    FileDialog dialog{
        FileDialogMode::Open, LoadKeyNamesCommandText(), KeyNamesFileFilter(), QStringLiteral("txt"), {}, {}};
    if (!dialogs_.runFileDialog(this, dialog))
        return;
    const KeyNames names = ParseKeyNames(ReadWholeFile(filePathOf(dialog.fileName)));
    // Only the identifiers shown change: the hashes, and so the file's bytes, stay.
    long long named = 0;
    const int selected = lstID->selectedRow();
    const int shown = shownRow();
    lstIDItems_->resetAround([this, &names, &named] {
        for (GxtTable& table : document_.tables) {
            for (std::int32_t slot = 1; slot <= table.entries.EntryCount; ++slot) {
                std::string& id = table.entries.Entries[static_cast<std::size_t>(slot)].ID;
                const std::optional<std::uint32_t> hash = HashOfSpelling(id);
                if (!hash)
                    continue;
                // A line spelled as a hash is no name: the key would be saved under that hash.
                if (const auto name = names.byHash.find(*hash);
                    name != names.byHash.end() && HashOfIdentifier(name->second) == *hash) {
                    id = name->second;
                    ++named;
                }
            }
        }
    });
    setShownRow(shown);
    if (selected >= 0)
        selectQuietly(selected);
    QString told = KeyNamesLoadedMessage(named);
    // Only the first name of a hash names its key; the user learns which did not.
    if (!names.clashes.empty()) {
        const KeyNameClash& first = names.clashes.front();
        told += QLatin1Char('\r')
                + KeyNameClashNote(fromCp1252(first.other), QString::fromStdString(HashSpelling(first.hash)),
                                   fromCp1252(first.kept), static_cast<long long>(names.clashes.size()) - 1);
    }
    showMessageDialog(dialogs_, this, MessageIcon::Information, told);
}

} // namespace lexivane
