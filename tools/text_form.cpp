#include "tools/text_form.h"

#include "lang/gxt_write.h"
#include "lang/windows1252.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace lexivane {

namespace {

constexpr char HexDigits[] = "0123456789abcdef";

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
    default: {
        const char32_t cp = Windows1252ToCodePoint(byte);
        if (byte < 32 || byte == 127 || cp == NoCodePoint)
            AppendByteEscape(s, byte);
        else
            AppendUtf8(s, cp);
    }
    }
    Spelling sp{static_cast<std::uint8_t>(s.size()), {}};
    for (std::size_t i = 0; i < s.size(); ++i)
        sp.chars[i] = s[i];
    return sp;
}

const std::array<Spelling, 256>& Spellings()
{
    static const std::array<Spelling, 256> table = [] {
        std::array<Spelling, 256> t{};
        for (int b = 0; b < 256; ++b)
            t[b] = SpellingOf(static_cast<std::uint8_t>(b));
        return t;
    }();
    return table;
}

bool IsPlain(unsigned char c) { return c >= 32 && c < 127 && c != '\\'; }

// Whether any of the eight bytes from `at` is not plain: most of a text is plain and is copied
// eight bytes at a time. (A byte after one that is not plain may be counted wrongly; the word
// is then looked at byte by byte anyway.)
bool WordNeedsSpelling(const char* at)
{
    constexpr std::uint64_t ones = 0x0101010101010101ull;
    constexpr std::uint64_t tops = 0x8080808080808080ull;
    std::uint64_t word;
    std::memcpy(&word, at, 8);
    const std::uint64_t backslashes = word ^ (ones * '\\');
    const std::uint64_t controls = (word - ones * 32) & ~word;
    // The top bit of a byte 127 and above, or of one whose low seven bits are all set (127).
    const std::uint64_t high = word | ((word & ~tops) + ones);
    return (((backslashes - ones) & ~backslashes) | controls | high) & tops;
}

int HexValue(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Length of the UTF-8 sequence that `lead` starts, for quoting it in a message.
std::size_t SequenceLength(unsigned char lead)
{
    if (lead >= 0xF0) return 4;
    if (lead >= 0xE0) return 3;
    if (lead >= 0xC0) return 2;
    return 1;
}

// Decodes one strict UTF-8 sequence at `pos`; returns NoCodePoint when it is malformed.
char32_t DecodeUtf8(std::string_view s, std::size_t& pos)
{
    const auto lead = static_cast<unsigned char>(s[pos]);
    std::size_t n;
    char32_t cp;
    char32_t min;
    if (lead >= 0xC2 && lead <= 0xDF) { n = 1; cp = lead & 0x1F; min = 0x80; }
    else if (lead >= 0xE0 && lead <= 0xEF) { n = 2; cp = lead & 0x0F; min = 0x800; }
    else if (lead >= 0xF0 && lead <= 0xF4) { n = 3; cp = lead & 0x07; min = 0x10000; }
    else return NoCodePoint;
    if (s.size() - pos - 1 < n)
        return NoCodePoint;
    for (std::size_t i = 1; i <= n; ++i) {
        const auto c = static_cast<unsigned char>(s[pos + i]);
        if ((c & 0xC0) != 0x80)
            return NoCodePoint;
        cp = (cp << 6) | (c & 0x3F);
    }
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        return NoCodePoint;
    pos += n + 1;
    return cp;
}

std::string CodePointName(char32_t cp)
{
    std::string hex;
    for (char32_t v = cp; v != 0 || hex.size() < 4; v >>= 4)
        hex.insert(hex.begin(), HexDigits[v & 15]);
    for (char& c : hex)
        if (c >= 'a') c = static_cast<char>(c - 'a' + 'A');
    return "U+" + hex;
}

std::string ByteZeroReason() { return "byte 0 (\\x00) is not allowed"; }

} // namespace

void AppendByteEscape(std::string& out, unsigned char byte)
{
    out += "\\x";
    out.push_back(HexDigits[byte >> 4]);
    out.push_back(HexDigits[byte & 15]);
}

void AppendTextFormField(std::string& out, std::string_view bytes)
{
    const auto& spellings = Spellings();
    std::size_t i = 0;
    while (i < bytes.size()) {
        std::size_t run = i;
        while (run + 8 <= bytes.size() && !WordNeedsSpelling(bytes.data() + run))
            run += 8;
        while (run < bytes.size() && IsPlain(static_cast<unsigned char>(bytes[run])))
            ++run;
        out.append(bytes.data() + i, run - i);
        if (run == bytes.size())
            break;
        const Spelling& sp = spellings[static_cast<unsigned char>(bytes[run])];
        out.append(sp.chars.data(), sp.length);
        i = run + 1;
    }
}

void AppendTextFormIdentifier(std::string& out, std::string_view id)
{
    if (!id.empty() && id.front() == '#') {
        out += "\\x23";
        id.remove_prefix(1);
    }
    AppendTextFormField(out, id);
}

void AppendTextFormLine(std::string& out, std::string_view id, std::string_view text)
{
    AppendTextFormIdentifier(out, id);
    out.push_back('\t');
    AppendTextFormField(out, text);
    out.push_back('\n');
}

namespace {

// Marks the top bit of each of the eight bytes from `at` that is 0, a backslash or 0x80 and
// above, the first byte lowest: most of a text is none of these and is passed over eight bytes
// at a time. (A byte after a marked one may be marked wrongly; only the first counts.)
std::uint64_t DecodingMarks(const char* at)
{
    constexpr std::uint64_t ones = 0x0101010101010101ull;
    constexpr std::uint64_t tops = 0x8080808080808080ull;
    std::uint64_t word;
    std::memcpy(&word, at, 8);
    if constexpr (std::endian::native == std::endian::big)
        word = __builtin_bswap64(word);
    const std::uint64_t backslashes = word ^ (ones * '\\');
    return (((word - ones) & ~word) | ((backslashes - ones) & ~backslashes) | word) & tops;
}

bool NeedsDecoding(unsigned char c) { return c == 0 || c == '\\' || c >= 0x80; }

// Where the next byte that needs decoding stands, from `from`; the field's size when none does.
std::size_t NextToDecode(std::string_view field, std::size_t from)
{
    std::size_t at = from;
    for (; at + 8 <= field.size(); at += 8) {
        if (const std::uint64_t marks = DecodingMarks(field.data() + at))
            return at + static_cast<std::size_t>(std::countr_zero(marks)) / 8;
    }
    while (at < field.size() && !NeedsDecoding(static_cast<unsigned char>(field[at])))
        ++at;
    return at;
}

#if defined(__SSE2__)
// Bit i set when byte i of the sixteen from `at` needs decoding.
unsigned DecodingMask(const char* at)
{
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
    const __m128i zeros = _mm_cmpeq_epi8(bytes, _mm_setzero_si128());
    const __m128i backslashes = _mm_cmpeq_epi8(bytes, _mm_set1_epi8('\\'));
    // The top bit of a byte itself marks 0x80 and above.
    return static_cast<unsigned>(_mm_movemask_epi8(_mm_or_si128(_mm_or_si128(zeros, backslashes), bytes)));
}
#endif

// Hands the plain bytes from `from` to `bytes`; returns where the next byte that needs decoding
// stands, or the field's size. Sixteen bytes at a time where the processor allows: the test
// and the output's copy touch each byte once.
template <typename Output>
std::size_t PassPlain(std::string_view field, std::size_t from, Output& bytes)
{
    std::size_t at = from;
#if defined(__SSE2__)
    for (; at + 16 <= field.size(); at += 16) {
        if (const unsigned mask = DecodingMask(field.data() + at)) {
            const auto plain = static_cast<std::size_t>(std::countr_zero(mask));
            bytes.plainOfSixteen(field.data() + at, plain);
            return at + plain;
        }
        bytes.plainOfSixteen(field.data() + at, 16);
    }
    if (at < field.size() && field.size() >= 16) {
        // The last sixteen bytes of the field, of which those from `at` count.
        const std::size_t rest = field.size() - at;
        const unsigned mask = DecodingMask(field.data() + field.size() - 16) >> (16 - rest);
        const std::size_t plain = mask ? static_cast<std::size_t>(std::countr_zero(mask)) : rest;
        bytes.append(field.data() + at, plain);
        return at + plain;
    }
    from = at;
#endif
    at = NextToDecode(field, at);
    bytes.append(field.data() + from, at - from);
    return at;
}

// Where a decoded field goes: whole into a string, straight into a language file's units, or
// only counted (its first bytes kept) when a line is checked before anything is written.
struct StringOutput {
    std::string& bytes;
    void append(const char* at, std::size_t count) { bytes.append(at, count); }
    void push_back(char c) { bytes.push_back(c); }
    // The first `count` of the sixteen bytes at `at`, all of which may be read.
    void plainOfSixteen(const char* at, std::size_t count) { append(at, count); }
};

// Decoded bytes written as the units of a language file.
struct UnitOutput {
    char* units;
    void append(const char* at, std::size_t count)
    {
        WriteUnits({at, count}, units);
        units += 2 * count;
    }
    void plainOfSixteen(const char* at, std::size_t count) { append(at, count); }
    void push_back(char c)
    {
        units[0] = c;
        units[1] = 0;
        units += 2;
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
    void plainOfSixteen(const char* at, std::size_t count) { append(at, count); }
};

template <typename Output>
std::optional<std::string> DecodeField(std::string_view field, Output& bytes)
{
    std::size_t i = 0;
    while (i < field.size()) {
        i = PassPlain(field, i, bytes);
        if (i == field.size())
            break;
        const auto c = static_cast<unsigned char>(field[i]);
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
        case '\\': bytes.push_back('\\'); i += 2; continue;
        case 't': bytes.push_back('\t'); i += 2; continue;
        case 'n': bytes.push_back('\n'); i += 2; continue;
        case 'r': bytes.push_back('\r'); i += 2; continue;
        case 'x':
            if (i + 3 < field.size()) {
                const int hi = HexValue(field[i + 2]);
                const int lo = HexValue(field[i + 3]);
                if (hi >= 0 && lo >= 0) {
                    if (hi == 0 && lo == 0)
                        return ByteZeroReason();
                    bytes.push_back(static_cast<char>(hi * 16 + lo));
                    i += 4;
                    continue;
                }
            }
            break;
        default:
            break;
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
    return DecodeField(field, output);
}

std::string_view SpanText(const TextFormSpan& span, std::string& buffer)
{
    // Every escape and every character of two or more bytes decodes to fewer bytes.
    if (span.textSize == span.spelled.size())
        return span.spelled;
    DecodeTextFormField(span.spelled, buffer);
    return buffer;
}

void WriteSpanUnits(const TextFormSpan& span, char* units)
{
    if (span.textSize == span.spelled.size()) {
        WriteUnits(span.spelled, units);
        return;
    }
    UnitOutput output{units};
    DecodeField(span.spelled, output);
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
        std::size_t end = input.find('\n', pos);
        const bool hasLineFeed = end != std::string_view::npos;
        if (!hasLineFeed)
            end = input.size();
        std::string_view line = input.substr(pos, end - pos);
        pos = hasLineFeed ? end + 1 : end;
        ++lineNumber;
        if (hasLineFeed && !line.empty() && line.back() == '\r')
            line.remove_suffix(1);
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
        if (auto reason = DecodeField(line.substr(0, tab), id)) {
            result.refusals.add(lineNumber, "identifier: " + *reason);
            continue;
        }
        if (id.size > TextFormMaxIdentifier) {
            result.refusals.add(lineNumber, "identifier longer than 8 bytes ("
                                                + std::to_string(id.size) + ")");
            continue;
        }
        CountingOutput<0> text;
        const std::string_view spelled = line.substr(tab + 1);
        if (auto reason = DecodeField(spelled, text)) {
            result.refusals.add(lineNumber, "text: " + *reason);
            continue;
        }
        if (entryCount <= maxEntries)
            result.entries.push_back(TextFormSpan{spelled, text.size, lineNumber, id.kept,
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
        result.entries.push_back({std::string(span.id()), std::string(SpanText(span, buffer))});
    return result;
}

} // namespace lexivane
