#pragma once

// The one writer of the language-file layout, for any list of entries: the editor's table and
// an import's entries read in place are written byte for byte alike.

#include "lang/byte_sink.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

// As WriteUnits for the sixteen bytes at `sixteen`: 32 bytes at `units`.
inline void WriteSixteenUnits(const char* sixteen, char* units)
{
#if defined(__SSE2__)
    // Each byte interleaved with a zero byte.
    const __m128i zero = _mm_setzero_si128();
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(sixteen));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(units), _mm_unpacklo_epi8(bytes, zero));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(units + 16), _mm_unpackhi_epi8(bytes, zero));
#else
    WriteUnits({sixteen, 16}, units);
#endif
}

// Hands the file's bytes to `sink` in pieces: the key block first, then the texts.
void WriteGxtTo(GxtEntrySource& entries, const ByteSink& sink);

} // namespace lexivane
