/*
 * Refuses a text at its first unfit character; letters before it may already have been raised in
 * place.
 */
#include "ui/platform/identifier_validator.h"

#include "lang/identifier_rule.h"

namespace lexivane {

QValidator::State IdentifierValidator::validate(QString& input, int&) const
{
    for (QChar& ch : input) {
        if (ch >= QLatin1Char('a') && ch <= QLatin1Char('z'))
            ch = ch.toUpper();
        // The range test comes first, as the cast would cut a wider code down: U+0141 would be
        // tested as 'A'.
        if (ch.unicode() > 127 || !IsIdentifierCharacter(static_cast<char>(ch.unicode())))
            return Invalid;
    }
    return Acceptable;
}

} // namespace lexivane
