#pragma once

// The errors the language files meet, as data (FileError); each program words them itself.

#include "lang/file_error.h"

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace lexivane {

// A file that cannot be opened, created, read or written. what() is a short technical line
// for logs only; the programs word error().
class InOutError : public std::runtime_error {
public:
    explicit InOutError(FileError error);

    const FileError& error() const noexcept { return error_; }
    int code() const noexcept { return error_.code; }
    FileErrorKind kind() const noexcept { return error_.kind; }
    const std::string& path() const noexcept { return error_.path; }
    int systemError() const noexcept { return error_.systemError; }

    InOutError& because(FileErrorKind kind)
    {
        error_.kind = kind;
        return *this;
    }
    InOutError& because(FileErrorKind kind, int systemError)
    {
        error_.kind = kind;
        error_.systemError = systemError;
        return *this;
    }
    InOutError& atOffset(std::int64_t offset)
    {
        error_.offset = offset;
        return *this;
    }
    InOutError& at(std::string path)
    {
        error_.path = std::move(path);
        return *this;
    }

private:
    FileError error_;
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

// A text that does not convert to a number. `field` holds its bytes (Windows-1252) as cut
// from a line; `line` is the line's number where one is known, else 0.
class ConvertError : public std::runtime_error {
public:
    explicit ConvertError(std::string field, int line = 0);
    const std::string& field() const noexcept { return field_; }
    int line() const noexcept { return line_; }

private:
    std::string field_;
    int line_;
};

// The run time's error codes (Windows-style) that the language files meet.
inline constexpr int FileNotFoundCode = 2;
inline constexpr int AccessDeniedCode = 5;
inline constexpr int DiskFullCode = 112;
inline constexpr int ReadPastEndCode = 100;
inline constexpr int NegativeSeekCode = 131;
inline constexpr int PipeNotConnectedCode = 233;
inline constexpr int FileTooLargeCode = 223;

// Whether the run time's own words for error.code fit: not for a system error whose errno
// has no Windows counterpart and kept its own number, which may be another code's.
bool CodeIsTheRunTimes(const FileError& error);

// The error for a run-time code alone, no system call behind it.
InOutError MakeInOutError(int code);

// The error for a failed system call, its errno mapped to a Windows-style code where one fits,
// and to its kind.
InOutError InOutErrorFromErrno(int err);

// More than `limit` bytes: `size` of them.
InOutError TooLargeError(std::uint64_t size, std::uint64_t limit);

// The conversion error for a field (8-bit Windows-1252 bytes as cut from a line).
ConvertError MakeConvertError(std::string_view field);

} // namespace lexivane
