#pragma once

// Tests only: what every interface text owes both languages, checked on the text as the
// program words it in German and in English.

#include "ui/platform/interface_language.h"

#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <functional>
#include <utility>

namespace lexivane::testing {

struct BothLanguages {
    QString german;
    QString english;
};

// `text` worded once in each language; the language is German again afterwards.
inline BothLanguages InBothLanguages(const std::function<QString()>& text)
{
    English = false;
    BothLanguages both{text(), {}};
    English = true;
    both.english = text();
    English = false;
    return both;
}

// The places a caller fills in ("%d", "%s", "%1"), sorted.
inline QStringList Placeholders(const QString& text)
{
    static const QRegularExpression placeholder(QStringLiteral("%(?:[0-9]+|[a-z])"));
    QStringList found;
    for (const QRegularExpressionMatch& match : placeholder.globalMatch(text))
        found << match.captured();
    std::sort(found.begin(), found.end());
    return found;
}

// Why these two wordings of one text fail it, or the empty text when they do not: each is
// there, they differ, they leave the caller the same places to fill, keep the same padding and
// paragraphs, break lines as message boxes do ("\r") and hold no character lost in encoding.
inline QString BilingualFault(const BothLanguages& text)
{
    const auto padding = [](const QString& s) {
        qsizetype leading = 0;
        while (leading < s.size() && s[leading].isSpace())
            ++leading;
        qsizetype trailing = 0;
        while (trailing < s.size() - leading && s[s.size() - 1 - trailing].isSpace())
            ++trailing;
        return std::pair(leading, trailing);
    };
    if (text.german.isEmpty() || text.english.isEmpty())
        return QStringLiteral("a language has no text");
    if (text.german == text.english)
        return QStringLiteral("both languages read the same");
    if (Placeholders(text.german) != Placeholders(text.english))
        return QStringLiteral("the languages leave different places to fill");
    if (padding(text.german) != padding(text.english))
        return QStringLiteral("the languages are padded differently");
    if (text.german.count(QStringLiteral("\r\r")) != text.english.count(QStringLiteral("\r\r")))
        return QStringLiteral("the languages have different paragraphs");
    for (const QString& s : {text.german, text.english}) {
        if (s.contains(QLatin1Char('\n')))
            return QStringLiteral("a line feed where message boxes break at \\r");
        if (s.contains(QChar::ReplacementCharacter))
            return QStringLiteral("a character lost in encoding");
    }
    return {};
}

} // namespace lexivane::testing
