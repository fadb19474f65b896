/*
 * Turns a file error into a short phrase in English and German, by its numeric code or by its
 * kind. The two lookups are independent, and each gives std::nullopt where it has no fixed phrase,
 * so the caller must have wording of its own. The phrases are string literals and stay valid for
 * the whole run.
 */
#include "lang/file_error_words.h"

#include "lang/runtime_error.h"

namespace lexivane {

std::optional<BilingualWords> RunTimeWords(const FileError& error)
{
    // The number alone is not enough: an error that fails this test gets no phrase, even if its
    // code equals one below.
    if (!CodeIsTheRunTimes(error))
        return std::nullopt;
    switch (error.code) {
    case FileNotFoundCode: return BilingualWords{"file not found", "Datei nicht gefunden"};
    case AccessDeniedCode: return BilingualWords{"access denied", "Dateizugriff verweigert"};
    case ReadPastEndCode:
        return BilingualWords{"read past the end of the file", "Versuch hinter dem Dateiende zu lesen"};
    default: return std::nullopt;
    }
}

std::optional<BilingualWords> ReasonWords(const FileError& error)
{
    switch (error.kind) {
    case FileErrorKind::FolderMissing: return BilingualWords{"folder does not exist", "Ordner fehlt"};
    case FileErrorKind::IsFolder: return BilingualWords{"is a folder", "ist ein Ordner"};
    case FileErrorKind::NoAccess: return BilingualWords{"permission denied", "keine Berechtigung"};
    case FileErrorKind::ReadOnlyDisk:
        return BilingualWords{"read-only file system", "Datenträger schreibgeschützt"};
    case FileErrorKind::DiskFull: return BilingualWords{"disk full", "Datenträger voll"};
    case FileErrorKind::NameTooLong: return BilingualWords{"name too long", "Name zu lang"};
    case FileErrorKind::DanglingLink: return BilingualWords{"link to nothing", "Verknüpfung ohne Ziel"};
    case FileErrorKind::LinkLoop: return BilingualWords{"loop of links", "Verknüpfungen im Kreis"};
    case FileErrorKind::NoReader: return BilingualWords{"nothing reads from it", "niemand liest daraus"};
    case FileErrorKind::Exists:
        return BilingualWords{
            "another program created it meanwhile, try again",
            "ein anderes Programm hat sie inzwischen angelegt, bitte noch einmal versuchen"};
    case FileErrorKind::CannotReplace:
        return BilingualWords{"cannot be replaced", "lässt sich nicht ersetzen"};
    // Listed one by one rather than under a default, so that a compiler that checks enum switches
    // can point here when a kind is added. NotFound has its words in RunTimeWords, under
    // FileNotFoundCode.
    case FileErrorKind::System:
    case FileErrorKind::NotFound:
    case FileErrorKind::TooLarge:
    case FileErrorKind::ReadPastEnd:
    case FileErrorKind::NegativeSeek:
    case FileErrorKind::NotALanguageFile:
    case FileErrorKind::TooManyEntries:
    case FileErrorKind::UnreadGame:
    case FileErrorKind::BadTables: break;
    }
    // Reached by the kinds that break above, and by a value outside the enumeration.
    return std::nullopt;
}

} // namespace lexivane
