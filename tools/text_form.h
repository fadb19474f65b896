#pragma once

// The text form of a language file: UTF-8 lines "identifier<TAB>text" with backslash
// escapes, for version control, scripts and review. Pure functions on strings.

#include "lang/message_text.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lexivane {

class UnitCharMap;

inline constexpr std::string_view TextFormHeader = "# lexivane-gxt text 1\n";
inline constexpr std::size_t TextFormMaxIdentifier = 8;

struct TextFormEntry {
    std::string id;   // bytes, never mapped
    std::string text; // display characters (or file characters without a map)
    // Every unit of the text when one is above 255 (written \uHHHH, never mapped); the text then
    // holds WideUnitStandIn for those. Empty otherwise.
    std::u16string units{};
    friend bool operator==(const TextFormEntry&, const TextFormEntry&) = default;
};

// Appends `bytes` escaped: \\ \t \n \r, \xhh for the other bytes below 32, 127 and the five
// codes Windows-1252 leaves undefined; every other byte as its character in UTF-8. With
// `units` (one for each byte), each unit above 255 is written \uhhhh in its byte's place.
void AppendTextFormField(std::string& out, std::string_view bytes, std::u16string_view units = {});

// One byte as a field spells it: the same as AppendTextFormField of that byte alone.
void AppendTextFormByte(std::string& out, char byte);

// As a field, and a leading '#' as \x23 so that the line cannot read as a comment.
void AppendTextFormIdentifier(std::string& out, std::string_view id);

// One entry's line, ending in LF; `units` as for AppendTextFormField.
void AppendTextFormLine(std::string& out, std::string_view id, std::string_view text,
                        std::u16string_view units = {});

// Decodes one field (UTF-8 with escapes; \xHH in either case stands for any byte 01-FF).
// Returns the reason when it does not decode; `bytes` then holds no meaningful value. \u, which
// only a text takes, is refused.
std::optional<std::string> DecodeTextFormField(std::string_view field, std::string& bytes);

// Decodes one text field as a text line's field: \uHHHH is taken, `bytes` then holds
// WideUnitStandIn in its place and `units` every unit of the text (emptied otherwise).
std::optional<std::string> DecodeTextFormText(std::string_view field, std::string& bytes,
                                              std::u16string& units);

// Marks a decoded element of DecodeTextFormUnits that was written \uHHHH.
inline constexpr char32_t EscapedUnit = 0x10000;

// Decodes a text field whose \uHHHH may stand for any unit but 0: each element of `out` is a
// byte, or EscapedUnit | the unit written \uHHHH. Returns the reason when it does not decode.
std::optional<std::string> DecodeTextFormUnits(std::string_view field, std::u32string& out);

// Decodes text fields straight into a table file's units: each byte through a map to its unit,
// \uHHHH the unit it names (any but 0). Which unit each byte written as it is stands for is
// resolved once, for the many texts read through one map.
class MappedTextDecoder {
public:
    explicit MappedTextDecoder(const UnitCharMap& map);
    // `field` into `units`, decoded in one pass. Returns the reason when it does not decode or
    // names a character the map has no unit for; `units` then hold no meaningful value. `wide`
    // tells whether a unit above 255 is among them (only \uHHHH writes one).
    std::optional<std::string> decode(std::string_view field, std::u16string& units, bool& wide) const;
    std::optional<std::string> decode(std::string_view field, std::u16string& units) const;
    // The same written as a file stores the units, `unitSize` (1 or 2) bytes each, the low byte
    // first, at `stored`, which has room for `unitSize` bytes for each byte of `field`; `units`
    // gets how many were written. A unit above 255 keeps only its low byte in units of one byte.
    std::optional<std::string> decodeStored(std::string_view field, std::uint64_t unitSize, char* stored,
                                            std::size_t& units, bool& wide) const;

private:
    const UnitCharMap& map_;
    // By byte: its unit where the byte is written as it is and the map names one, else 0.
    std::array<char16_t, 256> plain_{};
    // Whether each byte written as it is is its own unit but `notItself_` (0: none), as in a raw
    // map and every game's own (Vice City's and San Andreas's draw no '^'): a run of the others is
    // then copied whole.
    bool plainIsItself_ = true;
    char notItself_ = '\0';
    // By byte: whether it is written as it is and is its own unit.
    std::array<bool, 256> isItself_{};
};

struct TextFormRefusal {
    std::size_t line;   // 1-based
    std::string reason; // English, UTF-8
    friend bool operator==(const TextFormRefusal&, const TextFormRefusal&) = default;
};

// The bad lines of a text form, every one counted. Only those with the lowest line numbers
// are kept, so that a long file of bad lines takes no more memory than a short one.
class TextFormRefusals {
public:
    static constexpr std::size_t Kept = 20;

    // In any order: a refusal for an earlier line pushes out a kept later one.
    void add(std::size_t line, std::string reason);

    bool empty() const { return count_ == 0; }
    std::size_t count() const { return count_; }
    // In line order (and in the order added, for one line).
    const std::vector<TextFormRefusal>& kept() const { return kept_; }

private:
    std::vector<TextFormRefusal> kept_;
    std::size_t count_ = 0;
};

struct TextFormParse {
    std::vector<TextFormEntry> entries; // empty when refused
    TextFormRefusals refusals;
};

// An entry's line as it stands in the input: the identifier decoded, the text checked and
// measured but still spelled as in the line, so that reading a large file copies no text.
struct TextFormSpan {
    std::string_view spelled; // the text field, pointing into the input
    std::size_t textSize;     // bytes (and so units) it decodes to
    std::size_t wideUnits;    // of them written \uHHHH
    std::size_t line;         // 1-based
    std::array<char, TextFormMaxIdentifier> idBytes;
    std::uint8_t idSize;
    std::string_view id() const { return {idBytes.data(), idSize}; }
};

struct TextFormScan {
    std::vector<TextFormSpan> entries; // of the good lines, up to the most allowed
    TextFormRefusals refusals;
};

// Reads a whole text form and finds every bad line, one reason a line. Lines end in LF or
// CR LF, and a carriage return anywhere else is refused; empty lines and lines starting with
// '#' are skipped; a UTF-8 byte order mark at the very start is skipped too.
TextFormScan ScanTextForm(std::string_view input, std::size_t maxEntries);

// The line of `input` that starts at `pos`, without its line feed and a CR before that, and
// `pos` moved past it. A last line without a line feed keeps a CR at its end. Inline: it is
// taken once for every line of a text.
inline std::string_view TakeTextFormLine(std::string_view input, std::size_t& pos)
{
    std::string_view line = input.substr(pos);
    const std::size_t end = line.find('\n');
    if (end == std::string_view::npos) {
        pos = input.size();
        return line;
    }
    pos += end + 1;
    line = line.substr(0, end);
    if (line.ends_with('\r'))
        line.remove_suffix(1);
    return line;
}

// The span's text decoded: its spelling itself when that needs no decoding, else decoded into
// `buffer`. A \uHHHH unit is WideUnitStandIn there.
std::string_view SpanText(const TextFormSpan& span, std::string& buffer);

// The span's text decoded straight into a language file's units: 2 * textSize bytes at `units`.
void WriteSpanUnits(const TextFormSpan& span, char* units);

// The units of the span's text.
std::u16string SpanUnits(const TextFormSpan& span);

// As ScanTextForm, with each entry decoded.
TextFormParse ParseTextForm(std::string_view input, std::size_t maxEntries);

} // namespace lexivane
