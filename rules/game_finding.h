#pragma once

// One thing in a language file or an edit that could make the game misbehave, as plain data:
// the command line and the window each word it in their own language.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace lexivane {

enum class FindingKind {
    // The file as a whole.
    FileSize, // value: the file's bytes; limit: what the game loads
    DataSize, // value: the TDAT size field; limit: the bytes its texts need
    // An entry's key.
    DuplicateKey,   // entry: the first entry of that key (1-based)
    KeyOrder,       // other: the key before it
    HiddenKeyBytes, // the key field holds bytes after its zero byte
    KeyLength,      // value: the key's characters; limit: what the game takes
    EmptyKey,
    KeyBlank,     // offset: the first blank
    KeyLowerCase, // offset: the first lower-case letter
    KeyCharacter, // offset, other: the first character outside A-Z, 0-9 and _
    // An entry's text.
    WideUnits,  // value: units above 255
    TextLength, // value: the text's characters; limit: what the game's buffer holds
    FontGlyphs, // value: bytes without a glyph; offset, other: the first of them
    OpenTilde,  // a tag or a key name left open
    KeyTagWithoutName,
    UnknownKeyName,   // other: the name as written; offset: where it starts in the markup
    UnknownTag,       // other: the tag's first character; offset: where its "~" stands
    MissingReference, // Liberty City Stories: other: the key of an entry a reference draws,
                      // which MAIN lacks; offset: where the reference's name starts
    // An edit of an entry's text.
    PlaceholdersChanged, // before, after: the placeholders in order, '1' a number, 'a' a text
};

struct GameFinding {
    FindingKind kind;
    std::string table{};              // the table's name; empty for GTA III's one table
    std::optional<std::string> key{}; // bytes; none for the file as a whole
    std::uint64_t value = 0;
    std::uint64_t limit = 0;
    std::size_t offset = 0; // 0-based, in the key or the text
    std::size_t entry = 0;
    std::size_t line = 0; // the text form's line (1-based); 0 when read from a file
    std::string other{};
    std::string before{};
    std::string after{};
};

} // namespace lexivane
