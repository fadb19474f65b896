#include "lang/runtime_error.h"

#include "lang/message_text.h"

#include <cerrno>
#include <system_error>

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
    case EFBIG: return FileTooLargeCode;
    case EPIPE: return 109;        // the pipe has been ended
    case EIO: return 1117;         // I/O device error
    case ELOOP: return 1921;       // the name cannot be resolved
    default: return -1;
    }
}

FailureReason ReasonForErrno(int err)
{
    switch (err) {
    case ENOENT: return FailureReason::None;
    case ENOTDIR: return FailureReason::FolderMissing;
    case EISDIR: return FailureReason::IsFolder;
    case EACCES:
    case EPERM: return FailureReason::AccessDenied;
    case EROFS: return FailureReason::ReadOnlyDisk;
    case ENOSPC:
    case EDQUOT: return FailureReason::DiskFull;
    case ENAMETOOLONG: return FailureReason::NameTooLong;
    case ELOOP: return FailureReason::LinkLoop;
    default: return FailureReason::System;
    }
}

struct ReasonWords {
    const char* german;
    const char* english;
};

ReasonWords WordsFor(FailureReason reason)
{
    switch (reason) {
    case FailureReason::FolderMissing: return {"Ordner fehlt", "folder does not exist"};
    case FailureReason::IsFolder: return {"ist ein Ordner", "is a folder"};
    case FailureReason::AccessDenied: return {"keine Berechtigung", "permission denied"};
    case FailureReason::ReadOnlyDisk: return {"Datenträger schreibgeschützt", "read-only file system"};
    case FailureReason::DiskFull: return {"Datenträger voll", "disk full"};
    case FailureReason::NameTooLong: return {"Name zu lang", "name too long"};
    case FailureReason::DanglingLink: return {"Verknüpfung ohne Ziel", "link to nothing"};
    case FailureReason::LinkLoop: return {"Verknüpfungen im Kreis", "loop of links"};
    case FailureReason::NoReader: return {"niemand liest daraus", "nothing reads from it"};
    case FailureReason::None:
    case FailureReason::System: break;
    }
    return {"", ""};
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
    // No Windows counterpart: keep the number, but never borrow another code's text.
    InOutError error = code < 0 ? InOutError(err, "E/A-Fehler " + std::to_string(err)) : MakeInOutError(code);
    error.because(ReasonForErrno(err), err);
    return error;
}

std::string ReasonText(const InOutError& error, ReasonLanguage language)
{
    if (error.reason() == FailureReason::System)
        return std::generic_category().message(error.systemError());
    const ReasonWords words = WordsFor(error.reason());
    return language == ReasonLanguage::English ? words.english : words.german;
}

ConvertError MakeConvertError(std::string_view field)
{
    std::string message = "'";
    message += Windows1252ForMessage(field);
    message += "' ist kein gültiger Integerwert";
    return ConvertError(message);
}

} // namespace lexivane
