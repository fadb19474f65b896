#pragma once

// Reading and writing GTA III language files (.gxt) into and out of an entry table.

#include "lang/byte_sink.h"
#include "lang/entry_table.h"
#include "lang/file_error.h"
#include "lang/file_fingerprint.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lexivane {

struct ParsedEntry {
    std::string ID;
    std::string Text;              // the byte text, as TData's, without the ending unit
    std::int32_t wideUnits = 0;    // units of this text above 255
    std::u16string units;          // every unit of the text when wideUnits > 0, else empty
    bool idHasHiddenBytes = false; // the identifier field held bytes after its first 0 byte
};

// A language file parsed from its bytes. `refusal` is empty when the file was read;
// otherwise it says why the file is refused and `entries` is empty.
struct ParsedGxt {
    std::vector<ParsedEntry> entries;
    std::optional<FileError> refusal;
    std::optional<std::int32_t> dataSize; // the TDAT size field, when the file holds it whole
    std::int64_t dataNeeded = 0;          // bytes after that field up to the furthest text's ending unit
};

// Parses a whole file image. Reads past the end, and positions before the start,
// throw InOutError (ReadPastEnd, NegativeSeek).
ParsedGxt ParseGxt(std::string_view bytes);

struct GxtView;
// The entries of a file already viewed, with their texts copied and decoded.
ParsedGxt ParseGxtView(const GxtView& view);

struct GxtLoadResult {
    bool loaded = false;         // false: refused, `refusal` says why
    FileError refusal;           // with the file's path; meaningful only when not loaded
    std::int64_t wideUnits = 0;  // units of the file above 255
    FileFingerprint fingerprint; // of the file as it was read, when loaded
};

// The largest file the game loads: it reads into a buffer of 262,144 bytes and writes a 0 byte
// after the last byte read.
inline constexpr std::uint64_t GameFileLimit = 262143;

// Reads the file at `path` into slots 1.. and the EntryCount of `table`; slots above the file's
// entries keep what they held. A refused file or an I/O error leaves EntryCount 0.
GxtLoadResult LoadGxtFile(const std::filesystem::path& path, EntryTable& table);
class FileImage;
// The same for the file's bytes already read from `path`.
GxtLoadResult LoadGxtImage(const std::filesystem::path& path, const FileImage& image, EntryTable& table);

// The bytes SaveGxtFile would write for slots 0..EntryCount of `table`.
std::string SerializeGxt(const EntryTable& table);
// The size of that file, without building it.
std::uint64_t SerializedGxtSize(const EntryTable& table);
// The same bytes handed to `sink` in pieces.
void SerializeGxtTo(const EntryTable& table, const ByteSink& sink);

// Writes slots 1..EntryCount of `table` to `path` as ReplaceFileSafely does; a pipe without a
// reader is refused rather than waited for. Throws InOutError naming `path`; an existing file
// is then as it was, unless it had to be written in place.
void SaveGxtFile(const std::filesystem::path& path, const EntryTable& table);

} // namespace lexivane
