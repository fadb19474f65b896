/*
 * Serves the labels in list order, so an earlier label has first choice of a letter.
 */
#include "ui/platform/mnemonics.h"

#include <QSet>

namespace lexivane {

QStringList withMnemonics(const QStringList& labels)
{
    QSet<QChar> taken;
    QStringList marked;
    for (const QString& label : labels) {
        QString shown = label;
        // Done before the mark goes in, which would otherwise be doubled too.
        shown.replace(QLatin1Char('&'), QLatin1String("&&"));
        for (qsizetype i = 0; i < shown.size(); ++i) {
            // Folded, so that 'S' and 's' count as one key.
            const QChar letter = shown[i].toCaseFolded();
            if (shown[i].isLetterOrNumber() && !taken.contains(letter)) {
                taken.insert(letter);
                shown.insert(i, QLatin1Char('&'));
                break;
            }
        }
        marked << shown;
    }
    return marked;
}

} // namespace lexivane
