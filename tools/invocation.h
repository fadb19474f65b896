#pragma once

// A command's operands and options as given on the command line.

#include "lang/table_file.h"
#include "tools/finding.h"

#include <optional>
#include <string>
#include <vector>

namespace lexivane {

enum class TextFormat { Tab, Csv };

// When show colours its text: on a terminal that takes colour, always, never.
enum class ColorChoice { Auto, Always, Never };

struct Invocation {
    std::vector<std::string> operands;
    bool raw = false;                           // no character map
    std::optional<std::string> charMap;         // --charmap FILE
    bool styled = false;                        // show --styled
    bool sort = false;                          // import --sort
    bool allowDuplicates = false;               // import --allow-duplicates
    FindingFormat format = FindingFormat::Text; // --format
    std::optional<std::string> only;            // compare --only KIND
    TextFormat textFormat = TextFormat::Tab;    // export, import --format
    ColorChoice color = ColorChoice::Auto;      // show --color (--styled is always)
    std::optional<std::string> output;          // po -o FILE
    std::optional<std::string> language;        // po --language CODE
    bool fuzzySame = false;                     // po --fuzzy-same
    bool skipFuzzy = false;                     // po-import --skip-fuzzy
    bool add = false;                           // po-import --add
    std::optional<Game> game;                   // --game vc|lcs|sa: the game of a table file
    std::optional<std::string> names;           // --names FILE: San Andreas's key names
    std::optional<std::string> table;           // show --table NAME
};

// Exit codes of every command.
inline constexpr int ExitSuccess = 0;
inline constexpr int ExitNothing = 1; // not found, or findings
inline constexpr int ExitFailure = 2; // usage error, unreadable or invalid input, failed output

} // namespace lexivane
