#pragma once

// What went wrong with a file, as data: the window and the command line word it, each in its
// own language.

#include "lang/game.h"

#include <cstdint>
#include <string>

namespace lexivane {

enum class FileErrorKind {
    NotFound,
    NoAccess,
    IsFolder,
    FolderMissing, // a folder on the way does not exist
    ReadOnlyDisk,
    DiskFull,
    NameTooLong,
    DanglingLink,
    LinkLoop,
    NoReader,         // a pipe nobody reads from
    Exists,           // created by another program between the look and the write
    CannotReplace,    // its folder takes no file beside it (/proc)
    TooLarge,         // `size` is above `limit`
    ReadPastEnd,      // `offset`: where the read started
    NegativeSeek,     // `offset`: the position asked for
    NotALanguageFile, // `block`: the block that is missing, at `offset`
    TooManyEntries,   // `size` entries, `limit` at most
    UnreadGame,       // a file of `game`, which is not read here
    BadTables,        // a file of tables that cannot be read: `block` says what and where
    System,           // another failure of the system: `systemError`, when one is known
};

struct FileError {
    FileErrorKind kind = FileErrorKind::System;
    std::string path;    // as the caller named it; empty where not known
    int systemError = 0; // the errno behind it; 0 where no system call failed
    int code = 0;        // the run time's (Windows-style) error number
    std::uint64_t size = 0;
    std::uint64_t limit = 0;
    std::int64_t offset = 0;
    std::string block;     // "TKEY" or "TDAT" for NotALanguageFile; the fault for BadTables
    Game game = Game::III; // for UnreadGame
};

} // namespace lexivane
