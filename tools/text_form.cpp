#include "tools/text_form.h"

#include "lang/entry_table.h"
#include "lang/gxt_write.h"
#include "lang/hex_digit.h"
#include "lang/message_text.h"
#include "lang/unit_char_map.h"
#include "lang/windows1252.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <variant>

namespace lexivane {

namespace {

// What export writes for one byte: at most four bytes of UTF-8 or an escape.
struct Spelling {
    std::uint8_t length;
    std::array<char, 4> chars;
};

Spelling SpellingOf(std::uint8_t byte)
{
    std::string s;
    switch (byte) {
    case '\\': s = "\\\\"; break;
    case '\t': s = "\\t"; break;
    case '\n': s = "\\n"; break;
    case '\r': s = "\\r"; break;
    default: AppendWindows1252Char(s, byte); break;
    }
    Spelling sp{static_cast<std::uint8_t>(s.size()), {}};
    for (std::size_t i = 0; i < s.size(); ++i)
        sp.chars[i] = s[i];
    return sp;
}

inline const std::array<Spelling, 256>& Spellings()
{
    static const std::array<Spelling, 256> table = [] {
        std::array<Spelling, 256> t{};
        for (int b = 0; b < 256; ++b)
            t[b] = SpellingOf(static_cast<std::uint8_t>(b));
        return t;
    }();
    return table;
}

// A byte export writes as it is.
constexpr auto IsPlainByte = [](char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte >= 32 && byte < 127 && byte != '\\';
};

// A byte a field holds as it is: all but 0, the backslash and those of UTF-8 sequences.
constexpr bool IsTakenAsIs(char c)
{
    const auto byte = static_cast<unsigned char>(c);
    return byte != 0 && byte < 0x80 && byte != '\\';
}

// The same through a table, for a byte tested alone: one lookup.
constexpr std::array<bool, 256> TakenAsIs = [] {
    std::array<bool, 256> table{};
    for (int byte = 0; byte < 256; ++byte)
        table[byte] = IsTakenAsIs(static_cast<char>(byte));
    return table;
}();

bool IsTakenAsIsAlone(char c)
{
    return TakenAsIs[static_cast<unsigned char>(c)];
}

// Length of the UTF-8 sequence that `lead` starts, for quoting it in a message.
std::size_t SequenceLength(unsigned char lead)
{
    if (lead >= 0xF0)
        return 4;
    if (lead >= 0xE0)
        return 3;
    if (lead >= 0xC0)
        return 2;
    return 1;
}

std::string CodePointName(char32_t cp)
{
    std::string hex;
    for (char32_t v = cp; v != 0 || hex.size() < 4; v >>= 4)
        hex.insert(hex.begin(), "0123456789ABCDEF"[v & 15]);
    return "U+" + hex;
}

std::string ByteZeroReason()
{
    return "byte 0 (\\x00) is not allowed";
}

} // namespace

namespace {

// Runs of bytes of one kind are looked for in blocks of this many, then byte by byte near the end.
// The games' texts are short: a block of 32 fits in most of them, one of 64 in few.
constexpr std::uint8_t RunBlock = 32;

// The index of the first byte among the RunBlock bytes at `bytes` that is not of the kind, or
// RunBlock: the smallest index of one, found by a loop without a branch, which the compiler does
// many bytes at a time.
template <typename IsOfKind>
std::size_t FirstNotOfBlock(const char* bytes, IsOfKind isOfKind)
{
    std::uint8_t first = RunBlock;
    for (std::uint8_t i = 0; i < RunBlock; ++i) {
        const std::uint8_t notOfKindAt = isOfKind(bytes[i]) ? RunBlock : i;
        first = std::min(first, notOfKindAt);
    }
    return first;
}

// `isOfKindAlone` is the same test for the bytes after the last block: a lookup where that is
// cheaper one byte at a time. Lambdas, so that each test is inlined.
template <typename IsOfKind, typename IsOfKindAlone>
std::string_view::const_iterator FirstNot(std::string_view::const_iterator from,
                                          std::string_view::const_iterator end, IsOfKind isOfKind,
                                          IsOfKindAlone isOfKindAlone)
{
    for (; end - from >= RunBlock; from += RunBlock) {
        const std::size_t first = FirstNotOfBlock(&*from, isOfKind);
        if (first < RunBlock)
            return from + static_cast<std::ptrdiff_t>(first);
    }
    return std::find_if_not(from, end, isOfKindAlone);
}

void AppendBytes(std::string& out, std::string_view bytes)
{
    const auto& spellings = Spellings();
    auto plain = bytes.begin();
    while (plain != bytes.end()) {
        const auto other = FirstNot(plain, bytes.end(), IsPlainByte, IsPlainByte);
        out.append(plain, other);
        if (other == bytes.end())
            break;
        const Spelling& sp = spellings[static_cast<unsigned char>(*other)];
        out.append(sp.chars.data(), sp.length);
        plain = other + 1;
    }
}

} // namespace

void AppendTextFormField(std::string& out, std::string_view bytes, std::u16string_view units)
{
    if (units.empty()) {
        AppendBytes(out, bytes);
        return;
    }
    // The bytes between the units above 255 as bytes, those units as escapes.
    std::size_t from = 0;
    for (std::size_t i = 0; i < units.size(); ++i) {
        if (units[i] <= 0xFF)
            continue;
        AppendBytes(out, bytes.substr(from, i - from));
        AppendUnitEscape(out, units[i]);
        from = i + 1;
    }
    AppendBytes(out, bytes.substr(from));
}

void AppendTextFormByte(std::string& out, char byte)
{
    const Spelling& sp = Spellings()[static_cast<unsigned char>(byte)];
    out.append(sp.chars.data(), sp.length);
}

void AppendTextFormIdentifier(std::string& out, std::string_view id)
{
    if (!id.empty() && id.front() == '#') {
        out += "\\x23";
        id.remove_prefix(1);
    }
    AppendTextFormField(out, id);
}

void AppendTextFormLine(std::string& out, std::string_view id, std::string_view text,
                        std::u16string_view units)
{
    AppendTextFormIdentifier(out, id);
    out.push_back('\t');
    AppendTextFormField(out, text, units);
    out.push_back('\n');
}

namespace {

// Hands the plain bytes from `from` to `bytes`; returns where the next byte that needs decoding
// stands, or the field's size.
template <typename Output>
std::size_t PassPlain(std::string_view field, std::size_t from, Output& bytes)
{
    const auto plainEnd = std::find_if_not(field.begin() + from, field.end(), IsTakenAsIsAlone);
    const auto at = static_cast<std::size_t>(plainEnd - field.begin());
    bytes.append(field.data() + from, at - from);
    return at;
}

// Where mapped units go: a string of units, or the bytes a file stores them as, one or two a
// unit (low byte first). Each through a pointer of its own into room made once: a store through
// the string would read its size and data again at every unit.
struct UnitSlots {
    char16_t* at;
    void put(std::size_t i, char16_t u) const { at[i] = u; }
    // Each of `count` bytes as its own unit.
    void putBytes(const char* bytes, std::size_t count) const
    {
        for (std::size_t i = 0; i < count; ++i)
            at[i] = static_cast<unsigned char>(bytes[i]);
    }
    void skip(std::size_t count) { at += count; }
};

struct ByteSlots {
    char* at;
    void put(std::size_t i, char16_t u) const { at[i] = static_cast<char>(u); }
    void putBytes(const char* bytes, std::size_t count) const { std::memcpy(at, bytes, count); }
    void skip(std::size_t count) { at += count; }
};

struct BytePairSlots {
    char* at;
    void put(std::size_t i, char16_t u) const
    {
        at[2 * i] = static_cast<char>(u & 0xFF);
        at[2 * i + 1] = static_cast<char>(u >> 8);
    }
    void putBytes(const char* bytes, std::size_t count) const { WriteUnits({bytes, count}, at); }
    void skip(std::size_t count) { at += 2 * count; }
};

// Decoded bytes through a map of units, straight into a table file's text. A byte without a
// unit is left 0 and noted.
template <typename Slots>
struct MappedUnitOutput {
    const std::array<char16_t, 256>& plain;
    bool plainIsItself;
    char notItself;
    const std::array<bool, 256>& isItself;
    const UnitCharMap& map;
    Slots out;
    std::size_t count = 0; // units written
    std::optional<char> unmapped{};
    bool wide = false;
    void push_back(char c)
    {
        const std::optional<char16_t> mapped = map.unit(static_cast<unsigned char>(c));
        if (!mapped && !unmapped)
            unmapped = c;
        unit(mapped.value_or(0));
    }
    void unit(char16_t u)
    {
        out.put(0, u);
        out.skip(1);
        ++count;
        wide = wide || u > 0xFF;
    }
};

// The plain bytes mapped as they are passed: copied whole where each is its own unit, else one
// lookup a byte; a byte without a unit ends the run as one that needs decoding does.
template <typename Slots>
std::size_t PassPlain(std::string_view field, std::size_t from, MappedUnitOutput<Slots>& output)
{
    // Through copies of their own: a store of a byte may alias anything, and would have the
    // field, the map and the output's place read again at every unit.
    const char* const bytes = field.data() + from;
    const std::size_t size = field.size() - from;
    const char16_t* const plain = output.plain.data();
    Slots out = output.out;
    // One count for the bytes read and the units written.
    std::size_t passed = 0;
    if (output.plainIsItself) {
        // The byte that is not its own unit ends the run, as one that needs decoding does.
        const char notItself = output.notItself;
        const auto isItself = [notItself](char c) { return IsTakenAsIs(c) && c != notItself; };
        const bool* const isItselfAlone = output.isItself.data();
        passed = static_cast<std::size_t>(
            FirstNot(field.begin() + from, field.end(), isItself,
                     [isItselfAlone](char c) { return isItselfAlone[static_cast<unsigned char>(c)]; })
            - (field.begin() + from));
        out.putBytes(bytes, passed);
    } else {
        for (; passed < size; ++passed) {
            const char16_t unit = plain[static_cast<unsigned char>(bytes[passed])];
            if (unit == 0)
                break;
            out.put(passed, unit);
        }
    }
    out.skip(passed);
    output.out = out;
    output.count += passed;
    return from + passed;
}

// Where a decoded field goes: whole into a string, straight into a language file's units, or
// only counted (its first bytes kept) when a line is checked before anything is written.
// A unit written \uHHHH goes to unit(); where only bytes go, it is the stand-in byte.
struct StringOutput {
    std::string& bytes;
    void append(const char* at, std::size_t count) { bytes.append(at, count); }
    void push_back(char c) { bytes.push_back(c); }
    void unit(char16_t) { bytes.push_back(WideUnitStandIn); }
};

// Decoded bytes written as the units of a language file.
struct UnitOutput {
    char* units;
    void append(const char* at, std::size_t count)
    {
        WriteUnits({at, count}, units);
        units += 2 * count;
    }
    void push_back(char c) { unit(static_cast<unsigned char>(c)); }
    void unit(char16_t u)
    {
        units[0] = static_cast<char>(u & 0xFF);
        units[1] = static_cast<char>(u >> 8);
        units += 2;
    }
};

struct UnitStringOutput {
    std::u16string& units;
    void append(const char* at, std::size_t count)
    {
        for (std::size_t i = 0; i < count; ++i)
            push_back(at[i]);
    }
    void push_back(char c) { units.push_back(static_cast<unsigned char>(c)); }
    void unit(char16_t u) { units.push_back(u); }
};

// Both the bytes and the units, for a text decoded whole.
struct TextOutput {
    std::string& bytes;
    std::u16string& units;
    bool wide = false;
    void append(const char* at, std::size_t count)
    {
        for (std::size_t i = 0; i < count; ++i)
            push_back(at[i]);
    }
    void push_back(char c)
    {
        bytes.push_back(c);
        units.push_back(static_cast<unsigned char>(c));
    }
    void unit(char16_t u)
    {
        bytes.push_back(WideUnitStandIn);
        units.push_back(u);
        wide = true;
    }
};

template <std::size_t Kept>
struct CountingOutput {
    std::array<char, Kept> kept{};
    std::size_t size = 0;
    void append(const char* at, std::size_t count)
    {
        if constexpr (Kept > 0) {
            if (size < Kept)
                std::memcpy(kept.data() + size, at, std::min(count, Kept - size));
        }
        size += count;
    }
    void push_back(char c)
    {
        if constexpr (Kept > 0) {
            if (size < Kept)
                kept[size] = c;
        }
        ++size;
    }
    void unit(char16_t)
    {
        push_back(WideUnitStandIn);
        ++wideUnits;
    }
    std::size_t wideUnits = 0;
};

// The unit of "\uHHHH" at the start of `escape`, or the reason it is not one. Below 0100 only
// where `anyUnit`.
std::variant<char16_t, std::string> UnitEscape(std::string_view escape, bool anyUnit)
{
    // The reasons are appended piece by piece: GCC 12 misreads operator+ here in Release.
    const std::string_view spelled = escape.substr(0, 6);
    char16_t unit = 0;
    for (std::size_t k = 2; k < 6; ++k) {
        const int digit = k < spelled.size() ? HexDigitValue(spelled[k]) : -1;
        if (digit < 0) {
            std::string reason = "\\u needs four hex digits: \"";
            reason.append(spelled.substr(0, k + 1));
            reason += '"';
            return reason;
        }
        unit = static_cast<char16_t>(unit * 16 + digit);
    }
    if (unit <= 0xFF && !anyUnit) {
        std::string reason = "\"";
        reason.append(spelled);
        reason += "\" is a unit below 0100; write the character or \\xHH";
        return reason;
    }
    if (unit == 0)
        return ByteZeroReason();
    return unit;
}

// Refused: no \uHHHH; Taken: above 00FF; Any: any unit but 0 (a text read through a map of units).
enum class Units { Taken, Refused, Any };

// A text's field takes \uHHHH for a unit above 255; an identifier's, a search's do not.
template <typename Output>
std::optional<std::string> DecodeField(std::string_view field, Output& bytes, Units units)
{
    std::size_t i = 0;
    while (i < field.size()) {
        i = PassPlain(field, i, bytes);
        if (i == field.size())
            break;
        const auto c = static_cast<unsigned char>(field[i]);
        // Where the output's own pass ends a run at a byte written as it is.
        if (IsTakenAsIsAlone(field[i])) {
            bytes.push_back(field[i]);
            ++i;
            continue;
        }
        if (c == 0)
            return ByteZeroReason();
        if (c >= 0x80) {
            // U+00A0 to U+00FF, the accented letters, are the code page's own bytes.
            if ((c == 0xC2 || c == 0xC3) && i + 1 < field.size()) {
                const auto low = static_cast<unsigned char>(field[i + 1]);
                const unsigned cp = ((c & 0x1Fu) << 6) | (low & 0x3Fu);
                if ((low & 0xC0) == 0x80 && cp >= 0xA0) {
                    bytes.push_back(static_cast<char>(cp));
                    i += 2;
                    continue;
                }
            }
            const char32_t cp = DecodeUtf8(field, i);
            if (cp == NoCodePoint)
                return std::string("invalid UTF-8");
            const int byte = Windows1252FromCodePoint(cp);
            if (byte < 0)
                return "character " + CodePointName(cp) + " is not in Windows-1252";
            bytes.push_back(static_cast<char>(byte));
            continue;
        }
        // A backslash.
        const char next = i + 1 < field.size() ? field[i + 1] : '\0';
        switch (next) {
        case '\\':
            bytes.push_back('\\');
            i += 2;
            continue;
        case 't':
            bytes.push_back('\t');
            i += 2;
            continue;
        case 'n':
            bytes.push_back('\n');
            i += 2;
            continue;
        case 'r':
            bytes.push_back('\r');
            i += 2;
            continue;
        case 'x':
            if (i + 3 < field.size()) {
                const int hi = HexDigitValue(field[i + 2]);
                const int lo = HexDigitValue(field[i + 3]);
                if (hi >= 0 && lo >= 0) {
                    if (hi == 0 && lo == 0)
                        return ByteZeroReason();
                    bytes.push_back(static_cast<char>(hi * 16 + lo));
                    i += 4;
                    continue;
                }
            }
            break;
        case 'u':
            if (units == Units::Refused)
                break;
            if (const auto escape = UnitEscape(field.substr(i), units == Units::Any); escape.index() == 0) {
                bytes.unit(std::get<char16_t>(escape));
                i += 6;
                continue;
            } else {
                return std::get<std::string>(escape);
            }
        default: break;
        }
        std::size_t quoted = 1;
        if (i + 1 < field.size()) {
            quoted += next == 'x' ? std::min<std::size_t>(3, field.size() - i - 1)
                                  : SequenceLength(static_cast<unsigned char>(next));
        }
        return "unknown escape \"" + std::string(field.substr(i, quoted)) + "\"";
    }
    return std::nullopt;
}

} // namespace

std::optional<std::string> DecodeTextFormField(std::string_view field, std::string& bytes)
{
    bytes.clear();
    bytes.reserve(field.size());
    StringOutput output{bytes};
    return DecodeField(field, output, Units::Refused);
}

std::optional<std::string> DecodeTextFormText(std::string_view field, std::string& bytes,
                                              std::u16string& units)
{
    bytes.clear();
    units.clear();
    TextOutput output{bytes, units};
    std::optional<std::string> reason = DecodeField(field, output, Units::Taken);
    if (!output.wide)
        units.clear();
    return reason;
}

namespace {

struct MarkedOutput {
    std::u32string& out;
    void append(const char* at, std::size_t count)
    {
        const std::size_t from = out.size();
        out.resize(from + count);
        for (std::size_t i = 0; i < count; ++i)
            out[from + i] = static_cast<unsigned char>(at[i]);
    }
    void push_back(char c) { out.push_back(static_cast<unsigned char>(c)); }
    void unit(char16_t u) { out.push_back(EscapedUnit | u); }
};

} // namespace

std::optional<std::string> DecodeTextFormUnits(std::string_view field, std::u32string& out)
{
    out.clear();
    out.reserve(field.size());
    MarkedOutput output{out};
    return DecodeField(field, output, Units::Any);
}

MappedTextDecoder::MappedTextDecoder(const UnitCharMap& map) : map_(map)
{
    for (std::size_t byte = 0; byte < plain_.size(); ++byte) {
        if (!IsTakenAsIs(static_cast<char>(byte)))
            continue;
        plain_[byte] = map.unit(static_cast<unsigned char>(byte)).value_or(0);
        isItself_[byte] = plain_[byte] == byte;
        if (isItself_[byte])
            continue;
        if (notItself_ == '\0')
            notItself_ = static_cast<char>(byte);
        else
            plainIsItself_ = false;
    }
}

namespace {

// The field decoded through `output`: the reason when it does not decode or names a character
// the map has no unit for.
template <typename Slots>
std::optional<std::string> DecodeMapped(std::string_view field, MappedUnitOutput<Slots>& output)
{
    std::optional<std::string> reason = DecodeField(field, output, Units::Any);
    if (reason || !output.unmapped)
        return reason;
    // Appended piece by piece: GCC 12 misreads a chain of operator+ on strings in Release.
    std::string unnamed = "\"";
    unnamed += Windows1252ForMessage({&*output.unmapped, 1});
    unnamed += "\" has no unit in the character map; write \\uHHHH for a unit as it is";
    return unnamed;
}

} // namespace

std::optional<std::string> MappedTextDecoder::decode(std::string_view field, std::u16string& units,
                                                     bool& wide) const
{
    // Every escape and every character of two or more bytes decodes to fewer units.
    units.resize(field.size());
    MappedUnitOutput<UnitSlots> output{plain_, plainIsItself_, notItself_, isItself_, map_, {units.data()}};
    std::optional<std::string> reason = DecodeMapped(field, output);
    units.resize(output.count);
    wide = output.wide;
    return reason;
}

std::optional<std::string> MappedTextDecoder::decodeStored(std::string_view field, std::uint64_t unitSize,
                                                           char* stored, std::size_t& units, bool& wide) const
{
    const auto decodeInto = [&](auto slots) {
        MappedUnitOutput<decltype(slots)> output{plain_, plainIsItself_, notItself_, isItself_, map_, slots};
        std::optional<std::string> reason = DecodeMapped(field, output);
        units = output.count;
        wide = output.wide;
        return reason;
    };
    return unitSize == 1 ? decodeInto(ByteSlots{stored}) : decodeInto(BytePairSlots{stored});
}

std::optional<std::string> MappedTextDecoder::decode(std::string_view field, std::u16string& units) const
{
    bool wide = false;
    return decode(field, units, wide);
}

std::string_view SpanText(const TextFormSpan& span, std::string& buffer)
{
    // Every escape and every character of two or more bytes decodes to fewer bytes.
    if (span.textSize == span.spelled.size())
        return span.spelled;
    buffer.clear();
    StringOutput output{buffer};
    DecodeField(span.spelled, output, Units::Taken);
    return buffer;
}

void WriteSpanUnits(const TextFormSpan& span, char* units)
{
    if (span.textSize == span.spelled.size()) {
        WriteUnits(span.spelled, units);
        return;
    }
    UnitOutput output{units};
    DecodeField(span.spelled, output, Units::Taken);
}

std::u16string SpanUnits(const TextFormSpan& span)
{
    std::u16string units;
    units.reserve(span.textSize);
    UnitStringOutput output{units};
    DecodeField(span.spelled, output, Units::Taken);
    return units;
}

void TextFormRefusals::add(std::size_t line, std::string reason)
{
    ++count_;
    const auto at = std::upper_bound(kept_.begin(), kept_.end(), line,
                                     [](std::size_t l, const TextFormRefusal& r) { return l < r.line; });
    if (at - kept_.begin() >= static_cast<std::ptrdiff_t>(Kept))
        return;
    kept_.insert(at, TextFormRefusal{line, std::move(reason)});
    if (kept_.size() > Kept)
        kept_.pop_back();
}

TextFormScan ScanTextForm(std::string_view input, std::size_t maxEntries)
{
    TextFormScan result;
    constexpr std::string_view bom = "\xEF\xBB\xBF";
    if (input.substr(0, bom.size()) == bom)
        input.remove_prefix(bom.size());

    // An entry takes a byte at least, so the vector is not moved while it fills; the room it
    // does not fill is never touched.
    result.entries.reserve(std::min(input.size(), maxEntries));

    std::size_t pos = 0;
    std::size_t lineNumber = 0;
    std::size_t entryCount = 0;
    while (pos < input.size()) {
        const std::string_view line = TakeTextFormLine(input, pos);
        ++lineNumber;
        // Checked before comments too: a file with CR-only line ends is one long line, which
        // could start with '#'.
        if (line.find('\r') != std::string_view::npos) {
            result.refusals.add(lineNumber, "raw carriage return; write \\r");
            continue;
        }
        if (line.empty() || line.front() == '#')
            continue;

        const std::size_t tab = line.find('\t');
        if (tab == std::string_view::npos) {
            result.refusals.add(lineNumber, "no TAB between identifier and text");
            continue;
        }
        if (++entryCount == maxEntries + 1) {
            result.refusals.add(lineNumber, "more than " + std::to_string(maxEntries) + " entries");
            continue;
        }
        CountingOutput<TextFormMaxIdentifier> id;
        if (auto reason = DecodeField(line.substr(0, tab), id, Units::Refused)) {
            result.refusals.add(lineNumber, "identifier: " + *reason);
            continue;
        }
        if (id.size > TextFormMaxIdentifier) {
            result.refusals.add(lineNumber, "identifier longer than " + std::to_string(TextFormMaxIdentifier)
                                                + " bytes (" + std::to_string(id.size) + ")");
            continue;
        }
        CountingOutput<0> text;
        const std::string_view spelled = line.substr(tab + 1);
        if (auto reason = DecodeField(spelled, text, Units::Taken)) {
            result.refusals.add(lineNumber, "text: " + *reason);
            continue;
        }
        if (entryCount <= maxEntries)
            result.entries.push_back(TextFormSpan{spelled, text.size, text.wideUnits, lineNumber, id.kept,
                                                  static_cast<std::uint8_t>(id.size)});
    }
    return result;
}

TextFormParse ParseTextForm(std::string_view input, std::size_t maxEntries)
{
    TextFormScan scan = ScanTextForm(input, maxEntries);
    TextFormParse result;
    result.refusals = std::move(scan.refusals);
    if (!result.refusals.empty())
        return result;
    result.entries.reserve(scan.entries.size());
    std::string buffer;
    for (const TextFormSpan& span : scan.entries)
        result.entries.push_back({std::string(span.id()), std::string(SpanText(span, buffer)),
                                  span.wideUnits > 0 ? SpanUnits(span) : std::u16string()});
    return result;
}

} // namespace lexivane
