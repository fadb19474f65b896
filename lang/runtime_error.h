#pragma once

// The run time's errors, carrying its German messages (UTF-8) for the standard exception box.

#include <stdexcept>
#include <string>

namespace lexivane {

// A file that cannot be opened, created, read or written.
class InOutError : public std::runtime_error {
public:
    InOutError(int code, const std::string& message) : std::runtime_error(message), code_(code) {}
    int code() const noexcept { return code_; }

private:
    int code_;
};

// A text that does not convert to a number: "'%s' ist kein gültiger Integerwert".
class ConvertError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace lexivane
