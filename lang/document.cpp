/*
 * Loads a language file into a Document and writes it back, in one of two layouts. Loading empties
 * the document, lets the first bytes choose the reader and, if that reader refuses the file,
 * empties the document again and returns the reason. Writing goes by `game` instead: Game::III
 * writes the one table, any other game gathers all tables through FileOfTables. A save updates the
 * path and the saved mark only once the file is written.
 */
#include "lang/document.h"

#include "lang/gxt_view.h"
#include "lang/replace_file.h"
#include "lang/runtime_error.h"
#include "lang/table_document.h"
#include "lang/whole_file.h"

#include <array>
#include <utility>

namespace lexivane {

namespace {

// What each layout starts with: FileImage reads whole only a file that starts with one.
constexpr std::array<std::string_view, 4> FileMagics{GxtMagic, "TABL",
                                                     std::string_view("\x04\x00\x08\x00", 4),
                                                     std::string_view("\x04\x00\x10\x00", 4)};

// Runs before a load and again after a refused one, so fields set halfway do not remain. It needs
// at least one table, which the constructor provides.
void EmptyTheDocument(Document& document)
{
    document.game = Game::III;
    document.gameGuessed = false;
    document.gameClue = GameClue::Given;
    document.unitBits = 8;
    // The one table keeps its slots: those above the new file's entries stay as they were.
    document.tables.resize(1);
    document.tables.front().name.clear();
    document.tables.front().layout = {};
    document.table().EntryCount = 0;
    document.path.clear();
    document.markSaved();
}

// Adds the path to the refusal, so callers fill in only the kind and its details. `loaded` keeps
// its default.
GxtLoadResult Refused(const std::filesystem::path& path, FileError refusal)
{
    GxtLoadResult result;
    result.refusal = std::move(refusal);
    result.refusal.path = path.string();
    return result;
}

// The image starts with "TABL"; one too large to read has no bytes and is refused as a GTA III file.
GxtLoadResult LoadTables(const std::filesystem::path& path, const FileImage& image, Document& document,
                         std::optional<Game> game)
{
    TableFileRead read = ReadTableFile(image.bytes(), game);
    if (!read.file) {
        FileError refusal;
        refusal.kind = FileErrorKind::BadTables;
        refusal.offset = static_cast<std::int64_t>(read.fault->offset);
        refusal.block = DescribeTableFault(*read.fault);
        return Refused(path, std::move(refusal));
    }
    // All tables are checked before the document is touched; one with more than MaxEntries entries
    // refuses the whole file.
    for (const TableFileTable& table : read.file->tables) {
        if (table.entries.size() > static_cast<std::size_t>(MaxEntries)) {
            FileError refusal;
            refusal.kind = FileErrorKind::TooManyEntries;
            refusal.size = table.entries.size();
            refusal.limit = static_cast<std::uint64_t>(MaxEntries);
            return Refused(path, std::move(refusal));
        }
    }
    GxtLoadResult result;
    result.fingerprint = FingerprintOf(image);
    document.game = read.file->game;
    document.gameGuessed = read.choice.guessed;
    document.gameClue = read.choice.clue;
    document.unitBits = read.file->unitBits;
    // Moves the file's content out, so its game and unit bits have to be read before this line.
    result.wideUnits = TablesOfFile(std::move(*read.file), document.tables);
    result.loaded = true;
    return result;
}

} // namespace

Document::Document()
{
    tables.emplace_back();
}

// The base class is initialised before the member, so the message is built while `fault` is still
// whole.
WriteFault::WriteFault(TableFault fault)
    : std::runtime_error(DescribeTableFault(fault)), fault_(std::move(fault))
{}

GxtLoadResult LoadDocument(const std::filesystem::path& path, Document& document, std::optional<Game> game)
{
    EmptyTheDocument(document);
    const FileImage image(path, FileMagics);
    GxtLoadResult result;
    // The bytes decide, not `game`, which is handed on only for the table layouts. An unknown
    // layout also goes to LoadGxtImage.
    switch (LayoutOfFirstBytes(image.bytes())) {
    case FileLayout::Tables:
    case FileLayout::HashedTables: result = LoadTables(path, image, document, game); break;
    case FileLayout::OneTable:
    case FileLayout::Unknown: result = LoadGxtImage(path, image, document.table()); break;
    }
    if (result.loaded)
        document.path = path;
    else
        EmptyTheDocument(document);
    return result;
}

std::string SerializeDocument(const Document& document)
{
    if (document.game == Game::III)
        return SerializeGxt(document.table());
    std::optional<TableFault> fault;
    return WriteTableFile(FileOfTables(document.game, document.tables, document.unitBits), fault);
}

std::optional<TableFault> FindDocumentWriteFault(const Document& document)
{
    // Returns without looking at the table, so nullopt is no verdict on a Game::III document.
    if (document.game == Game::III)
        return std::nullopt;
    return FindWriteFault(FileOfTables(document.game, document.tables, document.unitBits));
}

void SaveDocument(const std::filesystem::path& path, Document& document)
{
    if (document.game == Game::III) {
        SaveGxtFile(path, document.table());
    } else {
        const TableFile file = FileOfTables(document.game, document.tables, document.unitBits);
        // Checked before the replacement starts: a fault throws while the file at `path` is still
        // as it was.
        if (auto fault = FindWriteFault(file))
            throw WriteFault(*fault);
        ReplaceFileSafely(
            path, [&file](const ByteSink& sink) { WriteCheckedTableFileTo(file, sink); },
            PipeWithoutReader::Refuse);
    }
    // Reached only when nothing above threw, so after a failed save the document keeps its former
    // path and is not marked as saved.
    document.path = path;
    document.markSaved();
}

} // namespace lexivane
