#include "lang/runtime_error.h"

#include "lang/windows1252.h"

#include <cerrno>

namespace lexivane {

namespace {

// Windows error numbers for the errno values a file operation can give.
int WindowsCodeForErrno(int err)
{
    switch (err) {
    case ENOENT: return FileNotFoundCode;
    case ENOTDIR: return 3;        // path not found
    case EMFILE:
    case ENFILE: return 4;         // too many open files
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR: return AccessDeniedCode;
    case EBADF: return 6;          // invalid handle
    case ENOMEM: return 8;         // not enough memory
    case EXDEV: return 17;         // not the same device
    case EBUSY:
    case ETXTBSY: return 32;       // sharing violation
    case EEXIST: return 80;        // file exists
    case EINVAL: return 87;        // invalid parameter
    case ENOSPC:
    case EDQUOT: return DiskFullCode;
    case ENAMETOOLONG: return 206; // file name too long
    case EFBIG: return 223;        // file too large
    case EIO: return 1117;         // I/O device error
    default: return -1;
    }
}

} // namespace

std::string InOutMessage(int code)
{
    switch (code) {
    case FileNotFoundCode: return "Datei nicht gefunden";
    case AccessDeniedCode: return "Dateizugriff verweigert";
    case ReadPastEndCode: return "Versuch hinter dem Dateiende zu lesen";
    default: return "E/A-Fehler " + std::to_string(code);
    }
}

InOutError MakeInOutError(int code)
{
    return InOutError(code, InOutMessage(code));
}

InOutError InOutErrorFromErrno(int err)
{
    const int code = WindowsCodeForErrno(err);
    if (code < 0) {
        // No Windows counterpart: keep the number, but never borrow another code's text.
        return InOutError(err, "E/A-Fehler " + std::to_string(err));
    }
    return MakeInOutError(code);
}

ConvertError MakeConvertError(std::string_view field)
{
    std::string message = "'";
    message += Windows1252ToUtf8(field);
    message += "' ist kein gültiger Integerwert";
    return ConvertError(message);
}

} // namespace lexivane
