/*
 * Opens a command's input, a file or standard input, and loads the character map for showing its
 * texts. View gets the bytes, looks at their layout and passes them to ViewGxtImage or ReadTables,
 * which fill the InputFile in stages: image first, then a view of it, then key names and the
 * document. The views read the image's bytes in place, so the image must outlast them. Failures
 * are reported beside the path they concern and returned as false or CharMapChoice::Failed.
 */
#include "tools/gxt_input.h"

#include "lang/char_map.h"
#include "lang/char_map_places.h"
#include "lang/key_hash.h"
#include "lang/key_names.h"
#include "lang/runtime_error.h"
#include "tools/error_words.h"
#include "tools/text_form.h"
#include "tools/tool_io.h"

#include <array>
#include <filesystem>
#include <unistd.h>

namespace lexivane {

namespace {

// What every table-file header starts with: "TABL", or San Andreas's version 4 and its bits.
constexpr std::array<std::string_view, 4> FileMagics{GxtMagic, "TABL",
                                                     std::string_view("\x04\x00\x08\x00", 4),
                                                     std::string_view("\x04\x00\x10\x00", 4)};

// Throws InOutError when the list cannot be read; two names of one hash are told.
KeyNames ReadKeyNames(const std::string& namesPath)
{
    KeyNames names = ParseKeyNames(ReadWholeFile(namesPath));
    // A clash is only a note: the list is still returned and the input still opens.
    for (const KeyNameClash& clash : names.clashes) {
        std::string message = "note: \"";
        AppendTextFormField(message, clash.other);
        message += "\" has the hash " + HashSpelling(clash.hash) + " of \"";
        AppendTextFormField(message, clash.kept);
        ReportError(namesPath, message + "\", which names it; the game finds only one");
    }
    return names;
}

bool ReadTables(const std::string& path, InputFile& input, const Invocation* invocation, TableNeed need)
{
    // Without --game this is empty, and ViewTableFile chooses the game itself.
    const std::optional<Game> game = invocation ? invocation->game : std::nullopt;
    TableFileViewRead read = ViewTableFile(input.image->bytes(), game);
    if (!read.view) {
        ReportError(path, DescribeTableFault(*read.fault));
        return false;
    }
    if (read.choice.guessed)
        ReportError(path, "note: read as a " + std::string(GameTitle(read.choice.game))
                              + " file, which the file alone does not tell; --game vc or --game lcs chooses");
    input.tableView = std::move(read.view);
    // For any other game the --names file is not even opened.
    if (invocation && invocation->names && input.tableView->game == Game::SA) {
        try {
            input.keyNames = ReadKeyNames(*invocation->names);
        } catch (const std::exception& error) {
            // Caught here because the handler in View would blame the language file instead of the
            // names list.
            ReportFailure(*invocation->names, error);
            return false;
        }
    }
    // This comes after the names are read, since TableDocument takes them from input.keyNames.
    // With TableNeed::View, tables stays empty and the caller can still call TableDocument later.
    if (need == TableNeed::Document)
        input.tables = TableDocument(input);
    return true;
}

// `invocation` null: the command reads no files of tables.
bool View(const std::string& path, InputFile& input, const Invocation* invocation, TableNeed need)
{
    try {
        // Standard input is read to its end, no further than a file is read.
        if (path == "-")
            input.image.emplace(FileImage::Descriptor{STDIN_FILENO}, FileMagics);
        else
            input.image.emplace(path, FileMagics);
        // The layout is judged from the first bytes alone. A file of tables that is too large
        // skips the branch below and goes to ViewGxtImage, whose refusal is reported like any
        // other.
        const FileLayout layout = LayoutOfFirstBytes(input.image->bytes());
        if ((layout == FileLayout::Tables || layout == FileLayout::HashedTables)
            && !input.image->tooLarge()) {
            if (invocation)
                return ReadTables(path, input, invocation, need);
            ReportError(
                path,
                "a Vice City, Liberty City Stories or San Andreas file (tables), which this command does "
                "not read yet");
            return false;
        }
        input.view = ViewGxtImage(*input.image);
        if (input.view.refusal) {
            ReportRefusal(path, *input.view.refusal);
            return false;
        }
        return true;
    } catch (const std::exception& error) {
        ReportFailure(path, error);
        return false;
    }
}

} // namespace

bool ViewInputFile(const std::string& path, InputFile& input)
{
    // With a null invocation a file of tables is refused, so the TableNeed given here is never
    // looked at.
    return View(path, input, nullptr, TableNeed::Document);
}

bool ViewInputFile(const std::string& path, InputFile& input, const Invocation& invocation, TableNeed need)
{
    return View(path, input, &invocation, need);
}

// tableView must be set, as it is dereferenced unchecked. Each call builds a new document.
TableFile TableDocument(const InputFile& input)
{
    TableFile file = TableFileOfView(*input.tableView);
    if (input.keyNames)
        NameHashedKeys(file, *input.keyNames);
    return file;
}

// The result points into buffer, so it holds only until buffer is changed or reused for the next
// entry.
std::string_view FileText(const GxtEntryView& entry, std::string& buffer, std::u16string& units)
{
    DecodeKeptText(entry, buffer, units);
    return buffer;
}

// --raw wins before any path is looked for. A --charmap path is not tested for existence first, so
// trouble with it shows up in loading and gives Failed, while finding no default map gives
// Unmapped.
CharMapChoice SelectCharMap(const Invocation& invocation)
{
    if (invocation.raw)
        return CharMapChoice::Unmapped;
    std::filesystem::path path;
    if (invocation.charMap) {
        path = *invocation.charMap;
    } else if (const auto found = FirstExisting(CharMapPlaces())) {
        path = *found;
    } else {
        return CharMapChoice::Unmapped;
    }
    try {
        const ToolLanguage language = MessageLanguage();
        // Warnings are told but the map still counts as loaded.
        for (const CharMapWarning& warning : LoadCharMap(path))
            ReportError(path.string(), CharMapWarningWords(warning, language));
        return CharMapChoice::Mapped;
    } catch (const std::exception& error) {
        ReportFailure(path.string(), error);
        return CharMapChoice::Failed;
    }
}

// The result points into fileText's bytes or into buffer, depending on mapped, so both must
// outlive it.
std::string_view ToDisplay(std::string_view fileText, bool mapped, std::string& buffer)
{
    if (!mapped)
        return fileText;
    MapCharsInto(fileText, MapToDisplay, buffer);
    return buffer;
}

} // namespace lexivane
