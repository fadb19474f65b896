#pragma once

// The inputs every command shares: the language file and the character map.

#include "lang/gxt_view.h"
#include "lang/key_names.h"
#include "lang/table_file.h"
#include "lang/table_file_view.h"
#include "lang/whole_file.h"
#include "tools/invocation.h"

#include <optional>
#include <string>
#include <string_view>

namespace lexivane {

// A language file's entries read in place: the commands only read them, so neither the entry
// table nor a copy of the texts is made.
struct InputFile {
    std::optional<FileImage> image;
    GxtView view;
    std::optional<TableFileView> tableView; // a file of tables, seen in `image`
    std::optional<TableFile> tables;        // the same read whole, unless the command takes the view
    std::optional<KeyNames> keyNames;       // San Andreas: the --names list, when given
};

// What a command takes of a file of tables.
enum class TableNeed {
    Document, // the whole document: `tables`
    View,     // only `tableView`: the texts stay in the file's bytes
};

// Maps the language file ("-": reads standard input) and views its entries. Reports why and
// returns false when it is unreadable or refused; a file of tables is refused, naming its game.
bool ViewInputFile(const std::string& path, InputFile& input);

// As ViewInputFile, and a file of tables (Vice City, LCS, San Andreas) is seen in `tableView`
// and, as `need` says, read into `tables`, for the game --game gives; a guessed game is told on
// standard error. San Andreas's hashes are named from the --names list.
bool ViewInputFile(const std::string& path, InputFile& input, const Invocation& invocation,
                   TableNeed need = TableNeed::Document);

// The document of the file of tables `input` sees, its hashes named as ViewInputFile names them.
TableFile TableDocument(const InputFile& input);

// The entry's text in file characters, decoded into `buffer`. `units` gets every unit of the
// text when one is above 255 (the text form writes those as \uHHHH), and is emptied otherwise.
std::string_view FileText(const GxtEntryView& entry, std::string& buffer, std::u16string& units);

enum class CharMapChoice { Unmapped, Mapped, Failed };

// Loads the map the options ask for: --charmap FILE, else the first char.txt found (the
// working directory's, then the one installed with the program), nothing with --raw or when
// there is none. Reports why when the map cannot be read.
CharMapChoice SelectCharMap(const Invocation& invocation);

// The text in display characters when `mapped`, else the text itself.
std::string_view ToDisplay(std::string_view fileText, bool mapped, std::string& buffer);

} // namespace lexivane
