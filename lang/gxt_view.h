#pragma once

// A language file's entries as they stand in its image: identifiers copied (8 bytes at most),
// texts left in place as 16-bit units and decoded only when wanted. Read-only walks over a
// large file need no copy of its texts.

#include "lang/entry_table.h"
#include "lang/file_error.h"
#include "lang/whole_file.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lexivane {

struct GxtEntryView {
    const char* units = nullptr; // the text's 16-bit units, little-endian, without the ending unit
    std::size_t unitCount = 0;
    std::array<char, 8> idBytes{}; // the field's bytes before its first 0 byte
    std::uint8_t idLength = 0;
    bool idHasHiddenBytes = false; // bytes other than 0 after that 0 byte, which the game never sees

    std::string_view id() const { return {idBytes.data(), idLength}; }
};

// `refusal` is empty when the file was read; otherwise it says why the file is refused
// (NotALanguageFile, TooManyEntries, TooLarge; no path) and `entries` is empty.
struct GxtView {
    std::vector<GxtEntryView> entries;
    std::optional<FileError> refusal;
    std::optional<std::int32_t> dataSize; // the TDAT size field, when the file holds it whole
    std::int64_t dataNeeded = 0;          // bytes after that field up to the furthest text's ending unit
};

// Reads the key block and finds every text's end. Reads past the end, and positions before
// the start, throw InOutError (ReadPastEnd, NegativeSeek) with the
// offset. The views point into `bytes`.
// A table that would be larger than MaxInputSize when written out (texts that share an
// offset are written once each) is refused before any text is copied.
GxtView ViewGxt(std::string_view bytes);

// What a language file starts with; FileImage reads no further a file that does not.
inline constexpr std::string_view GxtMagic = "TKEY";

// ViewGxt of a file read as FileImage(path, GxtMagic); one too large to read is refused.
GxtView ViewGxtImage(const FileImage& image);

// The byte that stands in the byte text for the unit at `unit` (two bytes, little-endian).
inline char TextByteOfUnit(const char* unit)
{
    // Both bytes read first: the loops that call it are then vectorised.
    const char low = unit[0];
    const char high = unit[1];
    return high != 0 ? WideUnitStandIn : low;
}

// The text as the table keeps it: its byte text in `text` (each unit up to 255 as its byte, each
// above 255 as WideUnitStandIn) and, when a unit is above 255, every unit in `units`, which is
// emptied otherwise. Returns how many units were above 255.
std::int32_t DecodeKeptText(const GxtEntryView& entry, std::string& text, std::u16string& units);

} // namespace lexivane
