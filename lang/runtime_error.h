#pragma once

// The run time's errors, carrying its German messages (UTF-8) for the standard exception box.

#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace lexivane {

// Why a file operation failed, in plain words beside the run time's message, which often
// says little ("E/A-Fehler 112").
enum class FailureReason {
    None,           // the run time's message says it all ("Datei nicht gefunden")
    FolderMissing,
    IsFolder,
    AccessDenied,
    ReadOnlyDisk,
    DiskFull,
    NameTooLong,
    DanglingLink,
    LinkLoop,
    NoReader,       // a pipe nobody reads from
    System,         // the system's own words for the error number
};

// A file that cannot be opened, created, read or written.
class InOutError : public std::runtime_error {
public:
    InOutError(int code, const std::string& message) : std::runtime_error(message), code_(code) {}
    int code() const noexcept { return code_; }

    // The file concerned as the caller named it; empty where it is not known.
    const std::string& path() const noexcept { return path_; }
    FailureReason reason() const noexcept { return reason_; }
    // The errno behind the failure; 0 where no system call failed.
    int systemError() const noexcept { return systemError_; }

    InOutError& because(FailureReason reason, int systemError = 0)
    {
        reason_ = reason;
        systemError_ = systemError;
        return *this;
    }
    InOutError& at(std::string path)
    {
        path_ = std::move(path);
        return *this;
    }

private:
    int code_;
    std::string path_;
    FailureReason reason_ = FailureReason::None;
    int systemError_ = 0;
};

// Runs `run`; an InOutError it throws that names no file yet is named `path`.
template <class Run>
auto NamingThePath(const std::string& path, Run run)
{
    try {
        return run();
    } catch (InOutError& error) {
        if (error.path().empty())
            error.at(path);
        throw;
    }
}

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
inline constexpr int PipeNotConnectedCode = 233;
inline constexpr int FileTooLargeCode = 223;

// The run time's text for a code: its own words where it has them, else "E/A-Fehler %d".
std::string InOutMessage(int code);
InOutError MakeInOutError(int code);

// The error for a failed system call, its errno mapped to a Windows-style code where one fits,
// and the plain reason to it.
InOutError InOutErrorFromErrno(int err);

enum class ReasonLanguage { German, English };

// The error's reason in plain words ("Datenträger voll" / "disk full"); empty for None. The
// system's own words (System) exist in English only.
std::string ReasonText(const InOutError& error, ReasonLanguage language);

// The conversion error for a field (8-bit Windows-1252 bytes as cut from a line).
ConvertError MakeConvertError(std::string_view field);

} // namespace lexivane
