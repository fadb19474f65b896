/*
 * Renders an InOutError or a FileError as one line of text, with the kind's word taken from
 * KindName. The InOutError form puts the code first and the path last; the FileError form ends in
 * a position or in a size against a limit, depending on the kind. Nothing is kept between calls.
 */
#pragma once

// Tests only: file errors as short lines that a test compares whole.

#include "lang/file_error.h"
#include "lang/runtime_error.h"

#include <string>

namespace lexivane::testing {

inline const char* KindName(FileErrorKind kind)
{
    // No default label: a compiler that warns about unhandled enumerators then points at a kind
    // added without a name here.
    switch (kind) {
    case FileErrorKind::NotFound: return "NotFound";
    case FileErrorKind::NoAccess: return "NoAccess";
    case FileErrorKind::IsFolder: return "IsFolder";
    case FileErrorKind::FolderMissing: return "FolderMissing";
    case FileErrorKind::ReadOnlyDisk: return "ReadOnlyDisk";
    case FileErrorKind::DiskFull: return "DiskFull";
    case FileErrorKind::NameTooLong: return "NameTooLong";
    case FileErrorKind::DanglingLink: return "DanglingLink";
    case FileErrorKind::LinkLoop: return "LinkLoop";
    case FileErrorKind::NoReader: return "NoReader";
    case FileErrorKind::Exists: return "Exists";
    case FileErrorKind::CannotReplace: return "CannotReplace";
    case FileErrorKind::TooLarge: return "TooLarge";
    case FileErrorKind::ReadPastEnd: return "ReadPastEnd";
    case FileErrorKind::NegativeSeek: return "NegativeSeek";
    case FileErrorKind::NotALanguageFile: return "NotALanguageFile";
    case FileErrorKind::TooManyEntries: return "TooManyEntries";
    case FileErrorKind::UnreadGame: return "UnreadGame";
    case FileErrorKind::BadTables: return "BadTables";
    case FileErrorKind::System: return "System";
    }
    // Reached only by a value that matches no case, so that the callers still get a valid string
    // to join.
    return "?";
}

// "5 IsFolder | /tmp/x/folder.gxt".
inline std::string Described(const InOutError& error)
{
    return std::to_string(error.code()) + " " + KindName(error.kind()) + " | " + error.path();
}

// "TooLarge 70000000/67108864", "NotALanguageFile TKEY@0", "TooManyEntries 16385/16384".
inline std::string Described(const FileError& refusal)
{
    std::string text = KindName(refusal.kind);
    // This kind is told by where it was found; with any other, size and limit are printed whatever
    // they hold.
    if (refusal.kind == FileErrorKind::NotALanguageFile)
        return text + " " + refusal.block + "@" + std::to_string(refusal.offset);
    return text + " " + std::to_string(refusal.size) + "/" + std::to_string(refusal.limit);
}

} // namespace lexivane::testing
