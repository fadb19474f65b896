#pragma once

// The run time's errors, carrying its German messages (UTF-8) for the standard exception box.

#include <stdexcept>
#include <string>
#include <string_view>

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

// The run time's error codes (Windows-style) that the language files meet.
inline constexpr int FileNotFoundCode = 2;
inline constexpr int AccessDeniedCode = 5;
inline constexpr int DiskFullCode = 112;
inline constexpr int ReadPastEndCode = 100;
inline constexpr int NegativeSeekCode = 131;

// The run time's text for a code: its own words where it has them, else "E/A-Fehler %d".
std::string InOutMessage(int code);
InOutError MakeInOutError(int code);

// The error for a failed system call, its errno mapped to a Windows-style code where one fits.
InOutError InOutErrorFromErrno(int err);

// The conversion error for a field (8-bit Windows-1252 bytes as cut from a line).
ConvertError MakeConvertError(std::string_view field);

} // namespace lexivane
