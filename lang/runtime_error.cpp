#include "lang/runtime_error.h"

#include <cerrno>

namespace lexivane {

namespace {

// Windows error numbers for the errno values a file operation can give.
int WindowsCodeForErrno(int err)
{
    switch (err) {
    case ENOENT: return FileNotFoundCode;
    case ENOTDIR: return 3; // path not found
    case EMFILE:
    case ENFILE: return 4; // too many open files
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR: return AccessDeniedCode;
    case EBADF: return 6;  // invalid handle
    case ENOMEM: return 8; // not enough memory
    case EXDEV: return 17; // not the same device
    case EBUSY:
    case ETXTBSY: return 32; // sharing violation
    case EEXIST: return 80;  // file exists
    case EINVAL: return 87;  // invalid parameter
    case ENOSPC:
    case EDQUOT: return DiskFullCode;
    case ENAMETOOLONG: return 206; // file name too long
    case EFBIG: return FileTooLargeCode;
    case EPIPE: return 109;  // the pipe has been ended
    case EIO: return 1117;   // I/O device error
    case ELOOP: return 1921; // the name cannot be resolved
    default: return -1;
    }
}

FileErrorKind KindForErrno(int err)
{
    switch (err) {
    case ENOENT: return FileErrorKind::NotFound;
    case ENOTDIR: return FileErrorKind::FolderMissing;
    case EISDIR: return FileErrorKind::IsFolder;
    case EACCES:
    case EPERM: return FileErrorKind::NoAccess;
    case EROFS: return FileErrorKind::ReadOnlyDisk;
    case ENOSPC:
    case EDQUOT: return FileErrorKind::DiskFull;
    case ENAMETOOLONG: return FileErrorKind::NameTooLong;
    case ELOOP: return FileErrorKind::LinkLoop;
    case EEXIST: return FileErrorKind::Exists;
    default: return FileErrorKind::System;
    }
}

FileErrorKind KindForCode(int code)
{
    switch (code) {
    case FileNotFoundCode: return FileErrorKind::NotFound;
    case ReadPastEndCode: return FileErrorKind::ReadPastEnd;
    case NegativeSeekCode: return FileErrorKind::NegativeSeek;
    default: return FileErrorKind::System;
    }
}

} // namespace

InOutError::InOutError(FileError error)
    : std::runtime_error("file error " + std::to_string(error.code)), error_(std::move(error))
{}

ConvertError::ConvertError(std::string field, int line)
    : std::runtime_error("not a number"), field_(std::move(field)), line_(line)
{}

bool CodeIsTheRunTimes(const FileError& error)
{
    return error.kind != FileErrorKind::System || error.systemError == 0
           || WindowsCodeForErrno(error.systemError) == error.code;
}

InOutError MakeInOutError(int code)
{
    FileError error;
    error.kind = KindForCode(code);
    error.code = code;
    return InOutError(std::move(error));
}

InOutError InOutErrorFromErrno(int err)
{
    FileError error;
    error.kind = KindForErrno(err);
    error.systemError = err;
    // No Windows counterpart: the number is kept, never another code's.
    const int code = WindowsCodeForErrno(err);
    error.code = code < 0 ? err : code;
    return InOutError(std::move(error));
}

InOutError TooLargeError(std::uint64_t size, std::uint64_t limit)
{
    FileError error;
    error.kind = FileErrorKind::TooLarge;
    error.code = FileTooLargeCode;
    error.size = size;
    error.limit = limit;
    return InOutError(std::move(error));
}

ConvertError MakeConvertError(std::string_view field)
{
    return ConvertError(std::string(field));
}

} // namespace lexivane
