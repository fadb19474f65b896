#pragma once

#include <QValidator>

namespace lexivane {

// Lets a line edit take capitals, digits and '_' only, turning small letters a to z into
// capitals as they are typed, as the look-up box does.
class IdentifierValidator final : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int& pos) const override;
};

} // namespace lexivane
