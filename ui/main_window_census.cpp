// The tag census: every character used inside tags, reported once with the entry it first
// stands in. A diagnostic behind the hidden Button1.

#include "ui/main_window.h"

#include "lang/entry_table.h"
#include "ui/platform/busy_cursor.h"
#include "ui/platform/cp1252.h"
#include "ui/platform/messages.h"

#include <QScopedValueRollback>
#include <QTextBlock>

#include <cstdint>
#include <string_view>

namespace lexivane {
namespace {

// The census keeps the characters it reported as lines of the markup memo; capitals and
// small letters count as the same.
bool isListed(const QPlainTextEdit& memo, const QString& character)
{
    for (QTextBlock line = memo.document()->begin(); line.isValid(); line = line.next()) {
        if (QString::compare(line.text(), character, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

// "BANK " before a key of a file of tables; nothing for GTA III's one table.
std::string tablePrefix(const GxtTable& table)
{
    return table.name.empty() ? std::string() : table.name + ' ';
}

} // namespace

void TfrmMain::Button1Click(QObject*)
{
    // Every table of the file, in file order.
    std::int64_t count = 0;
    for (const GxtTable& table : document_.tables)
        count += table.entries.EntryCount;
    if (count <= 0)
        return;
    // Open and Apply would change the table under the walk; until it ends they do nothing.
    const QScopedValueRollback<bool> running(censusRunning_, true);
    std::int64_t walked = 0;
    for (const GxtTable& table : document_.tables) {
        for (std::int32_t k = 1; k <= table.entries.EntryCount; ++k) {
            const TData& entry = table.entries.Entries[static_cast<std::size_t>(k)];
            bool insideTag = false;
            // Held off, Open and Apply cannot change the text while a report is open.
            for (const char byte : entry.Text) {
                if (byte == '~') {
                    insideTag = !insideTag;
                    continue;
                }
                if (!insideTag || (byte >= 'A' && byte <= 'Z'))
                    continue;
                const QString character = fromCp1252(std::string_view(&byte, 1));
                if (isListed(*memRAW, character))
                    continue;
                memRAW->appendPlainText(character);
                showPlainMessage(dialogs_, this,
                                 QStringLiteral("neuer befehl:\t") + character + QStringLiteral("\r")
                                     + QStringLiteral("id:\t") + fromCp1252(tablePrefix(table) + entry.ID));
            }
            // Whole numbers: k/count*100 in floating point can fall just short, as 29/100 does.
            setWindowTitle(QString::number(++walked * 100 / count) + QLatin1Char('%'));
            processPendingMessages();
        }
    }
}

} // namespace lexivane
