#pragma once

// What in a table file makes the game misbehave although it reads: data for check, each
// finding with its table and key.

#include "lang/table_file.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace lexivane {

enum class TableFindingKind {
    TooManyTables,    // `value` tables, the game loads `limit`: more overwrites its memory
    EmptyTable,       // the loader never finishes on it
    TableNamePrefix,  // the table is loaded for the later table `other` too (`value` its place, from 0)
    NameTooLong,      // `value` characters, at most `limit`
    KeysBeyondSearch, // `value` keys, the game's search reaches `limit`
    UnsortedKey,      // below the key before it, `other`: the search misses it (San Andreas: by hash)
    KeyTooLong,       // `value` characters, the game never finds it
    SharedHash,       // San Andreas: the hash `value` also of the key `other` before it (by name or
                      // by hash alone): the game finds only one of them
    UnusableKeyName,  // San Andreas: empty or starting with a space: never looked up
    UnknownTag,       // `tag` the tag's first character, `value` its position (units, from 0)
    UnclosedTag,      // the "~" at `value` is never closed: the game reads on past the text
    MissingReference, // Liberty City Stories: "~k~ ~NAME~" with its name at `value` draws the entry
                      // `other` (C0NAME or C1NAME), which MAIN does not hold
};

struct TableFinding {
    TableFindingKind kind;
    std::string table{};
    std::string key{}; // empty for a finding about a table or the file; San Andreas's as KeyShown gives it
    std::uint64_t value = 0;
    std::uint64_t limit = 0;
    std::string other{}; // a table's name or a key, as the kind says
    char16_t tag = 0;
    friend bool operator==(const TableFinding&, const TableFinding&) = default;
};

// Whether the game loads the table stored as `earlier` when it asks for `later`: it takes the
// first table whose stored name starts the name asked for.
inline bool LoadedInsteadOf(std::string_view earlier, std::string_view later)
{
    return later.starts_with(earlier);
}

// The characters a game takes after "~" (formats: colours, styles, placeholders, buttons).
struct TagLetters {
    std::u16string_view letters;
    bool caseFolded; // San Andreas: letters read in either case, but for 'l'
};
// `key`, where given, is the entry's: Liberty City Stories' referenced entries know more.
TagLetters KnownTagLetters(Game game, std::string_view key = {});
// Whether `c` is one of `known`, in either case where the game reads both.
bool IsKnownTagLetter(const TagLetters& known, char16_t c);

// The tags of one text the game does not know, and a "~" left open, as findings without table
// and key.
std::vector<TableFinding> FindTagProblems(std::u16string_view text, Game game, std::string_view key = {});

// Every finding of the file: tables first, in table order, then each table's keys, each
// entry's tags and then its references to entries MAIN lacks.
std::vector<TableFinding> CheckTableFile(const TableFile& file);

// The finding in English (UTF-8), without its table and key.
std::string DescribeTableFinding(const TableFinding& finding);

} // namespace lexivane
