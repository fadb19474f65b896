#pragma once

// PO files read and written through the gettext library, so that escapes, wrapping and the
// header are as every PO tool expects.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace lexivane {

struct PoMessage {
    std::string context;
    std::string source;      // msgid
    std::string translation; // msgstr
    bool fuzzy = false;
};

struct PoCatalog {
    std::optional<std::string> language; // the header's Language field
    std::vector<PoMessage> messages;     // without the header
};

// A problem the gettext library reports, where it names the place.
struct PoProblem {
    std::optional<std::string> file;
    std::optional<std::size_t> line;
    std::string message;
    bool error = true; // false for a warning
};

struct PoRead {
    PoCatalog catalog;
    std::vector<PoProblem> problems;
    bool failed = false; // the file could not be read or parsed; `catalog` is then incomplete
    int openError = 0;   // errno, when the file could not be opened (the library says nothing then)
};

// The PO file's bytes (UTF-8). Throws std::runtime_error with the library's message when it
// cannot make them.
std::string PoFileBytes(const PoCatalog& catalog);

// The messages of the PO file at `path` ("-": standard input), obsolete ones left out.
PoRead ReadPoFile(const std::string& path);

} // namespace lexivane
