#pragma once

#include <QValidator>

namespace lexivane {

// Turns every letter of a line edit into a capital as it is typed or set.
class UpperCaseValidator final : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int& pos) const override;
};

} // namespace lexivane
