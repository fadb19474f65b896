// Reaching an entry by the start of its identifier or by a piece of its text.

#include "ui/main_window.h"

#include "lang/entry_table.h"
#include "lang/text_chars.h"
#include "ui/interface_texts.h"
#include "ui/platform/cp1252.h"
#include "ui/platform/messages.h"
#include "ui/text_search.h"

#include <array>

namespace lexivane {

void TfrmMain::txtQuickChange(QObject*)
{
    // A character outside Windows-1252 begins no identifier.
    const std::optional<std::string> start = toCp1252Exactly(txtQuick->text());
    if (!start)
        return;
    const int shownTableBefore = shownTable_;
    const auto [table, row] = findKeyInTables(*start);
    if (row < 0 || !pickTable(table))
        return;
    if (table != shownTableBefore)
        lookUpMovedTo_ = table;
    lstID->selectRow(row);
    lstIDClick(txtQuick);
    if (table == lookUpMovedTo_)
        tellFoundInTable(row);
}

void TfrmMain::cmdGoSearchClick(QObject*)
{
    const std::optional<std::string> typed = toCp1252Exactly(txtSearch->text());
    if (typed) {
        const std::string pattern = CapitalsAToZ(*typed);
        // Mapping and folding in one step, into one buffer for every text.
        const std::array<char, 256> fold = TextChars(document_.game).capitalDisplayTable();
        std::string text;
        // On from the selected entry, through the later tables in file order.
        int from = lstID->selectedRow() + 1;
        for (int t = shownTable_; t < static_cast<int>(document_.tables.size()); ++t, from = 0) {
            const EntryTable& table = document_.tables[static_cast<std::size_t>(t)].entries;
            for (std::int32_t row = from; row < table.EntryCount; ++row) {
                const std::string& fileText = table.Entries[static_cast<std::size_t>(row + 1)].Text;
                text.resize(fileText.size());
                for (std::size_t i = 0; i < fileText.size(); ++i)
                    text[i] = fold[static_cast<unsigned char>(fileText[i])];
                if (FindPos(pattern, text) > 0) {
                    if (!pickTable(t))
                        return;
                    lstID->selectRow(row);
                    lstIDClick(lstID);
                    return;
                }
            }
        }
    }
    showMessageDialog(dialogs_, this, MessageIcon::Information, LangText(12));
}

} // namespace lexivane
