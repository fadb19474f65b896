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

} // namespace

void TfrmMain::Button1Click(QObject*)
{
    const EntryTable& table = shownEntries();
    if (table.EntryCount <= 0)
        return;
    // Open and Apply would change the table under the walk; until it ends they do nothing.
    const QScopedValueRollback<bool> running(censusRunning_, true);
    const std::int32_t count = table.EntryCount;
    for (std::int32_t k = 1; k <= count; ++k) {
        bool insideTag = false;
        // Held off, Open and Apply cannot change the text while a report is open.
        for (const char byte : table.Entries[static_cast<std::size_t>(k)].Text) {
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
                                 + QStringLiteral("id:\t") + fromCp1252(table.Entries[static_cast<std::size_t>(k)].ID));
        }
        // Whole numbers: k/count*100 in floating point can fall just short, as 29/100 does.
        setWindowTitle(QString::number(std::int64_t{k} * 100 / count) + QLatin1Char('%'));
        processPendingMessages();
    }
}

} // namespace lexivane
