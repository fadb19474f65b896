#pragma once

// The one writer of the language-file layout, for any list of entries: the editor's table and
// an import's entries read in place are written byte for byte alike.

#include "lang/byte_sink.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace lexivane {

// What writing takes from each entry. Slot 0 counts in the first offset, as in the table, where
// it is always empty; slots 1..count() are the file's entries, in file order.
class GxtEntrySource {
public:
    virtual std::int32_t count() const = 0;
    // At most eight bytes of it are written.
    virtual std::string_view id(std::int32_t slot) const = 0;
    // The length of the text in file characters, known before the text is made.
    virtual std::size_t textSize(std::int32_t slot) const = 0;
    // The text as units, 2 * textSize(slot) bytes at `units` (WriteUnits does it for a string).
    virtual void writeText(std::int32_t slot, char* units) = 0;

protected:
    ~GxtEntrySource() = default;
};

// Each byte of `text` as a 16-bit little-endian unit with high byte 0: 2 * text.size() bytes.
void WriteUnits(std::string_view text, char* units);
// Each unit little-endian: 2 * units.size() bytes.
void WriteUnits(std::u16string_view units, char* out);

// The size of the file WriteGxtTo makes, without making it.
std::uint64_t WrittenGxtSize(const GxtEntrySource& entries);

// Hands the file's bytes to `sink` in pieces: the key block first, then the texts.
void WriteGxtTo(GxtEntrySource& entries, const ByteSink& sink);

} // namespace lexivane
