#pragma once

// One open language file: its tables, where it came from and whether it differs from it.
// Each window and each command works on documents of its own; nothing of a file is global.

#include "lang/entry_table.h"
#include "lang/game.h"
#include "lang/gxt_file.h"
#include "lang/table_file.h"
#include "lang/table_layout.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace lexivane {

// A table of a language file: a GTA III file holds one, without a name.
struct GxtTable {
    std::string name;
    EntryTable entries;
    // What a file of tables held besides keys and texts; unused for GTA III.
    TableLayout layout{};
};

class Document {
public:
    // An empty GTA III file: one unnamed table without entries, from nowhere, unchanged.
    Document();

    Game game = Game::III;
    // Whether the file alone did not tell the game (Vice City or LCS), and what it did tell.
    bool gameGuessed = false;
    GameClue gameClue = GameClue::Given;
    // San Andreas: bits a text unit takes in the file, 8 or 16.
    std::uint16_t unitBits = 8;
    // In file order.
    std::vector<GxtTable> tables;
    // The file the tables were read from or last written to; empty for none.
    std::filesystem::path path;

    // The first table: the only one of a GTA III file.
    EntryTable& table() { return tables.front().entries; }
    const EntryTable& table() const { return tables.front().entries; }

    // Each change gives the document a state no change gave it before; the state at the last
    // load or save is the file's. A change taken back returns the document to the state it had
    // before, so undoing can bring it back to the file's, and a change made after that cannot.
    void markChanged() { state_ = ++lastState_; }
    void markSaved() { savedAt_ = state_; }
    bool isModified() const { return state_ != savedAt_; }
    std::uint64_t changeState() const { return state_; }
    // For a change taken back or made again: `state` is one changeState() gave.
    void returnToState(std::uint64_t state) { state_ = state; }

private:
    std::uint64_t state_ = 0;
    std::uint64_t lastState_ = 0;
    std::uint64_t savedAt_ = 0;
};

// Reads the file at `path` into `document`, of the game its first bytes tell: a GTA III file as
// LoadGxtFile does into its one table, a Vice City or LCS file as ReadTableFile does, `game`
// taken when given, a San Andreas file as its header says; the document then came from `path`
// and is unchanged. A refused file or an I/O error leaves it unchanged too, from nowhere, and
// one GTA III table without entries.
GxtLoadResult LoadDocument(const std::filesystem::path& path, Document& document,
                           std::optional<Game> game = std::nullopt);

// Writes the document to `path` as SaveGxtFile does, a document of tables as WriteTableFile
// does (WriteFault when the game could not load it); once written, the document came from
// `path` and is unchanged. Throws as SaveGxtFile; the document is then as it was.
void SaveDocument(const std::filesystem::path& path, Document& document);

// The bytes SaveDocument would write; empty for a document of tables the game could not load.
std::string SerializeDocument(const Document& document);

// Why the game could not load the document of tables as it would be written; none when it can
// and for GTA III.
std::optional<TableFault> FindDocumentWriteFault(const Document& document);

// Thrown by SaveDocument for a document the game could not load; nothing was written.
class WriteFault : public std::runtime_error {
public:
    explicit WriteFault(TableFault fault);
    const TableFault& fault() const { return fault_; }

private:
    TableFault fault_;
};

} // namespace lexivane
