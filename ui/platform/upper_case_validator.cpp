#include "ui/platform/upper_case_validator.h"

namespace lexivane {

QValidator::State UpperCaseValidator::validate(QString& input, int&) const
{
    // Letter by letter, so that the text keeps its length ("ß" stays one character).
    for (QChar& ch : input)
        ch = ch.toUpper();
    return Acceptable;
}

} // namespace lexivane
