#include "lang/runtime_error.h"

#include <array>
#include <cerrno>
#include <cstdint>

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

// Windows-1252 0x80..0x9F; 0 where the code page has no character.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0, 0x017D, 0,
    0, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0, 0x017E, 0x0178,
};

// Messages are UTF-8; a field cut from char.txt is Windows-1252.
std::string Windows1252ToUtf8(std::string_view bytes)
{
    std::string out;
    out.reserve(bytes.size() * 3);
    for (char c : bytes) {
        const auto b = static_cast<std::uint8_t>(c);
        char32_t cp = b;
        if (b >= 0x80 && b < 0xA0) {
            cp = kHighControls[b - 0x80] ? kHighControls[b - 0x80] : 0xFFFD;
        }
        if (cp < 0x80) {
            out += static_cast<char>(cp);
        } else if (cp < 0x800) {
            out += static_cast<char>(0xC0 | (cp >> 6));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            out += static_cast<char>(0xE0 | (cp >> 12));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        }
    }
    return out;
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
