/*
 * Converts between Windows-1252 bytes, code points and UTF-8. Outside 0x80..0x9F a byte equals its
 * code point, so only that range has a table, and the reverse table is built from it at compile
 * time to keep both directions in step. Nothing is shared between calls; decoding moves the
 * caller's position, and only on success.
 */
#include "lang/windows1252.h"

#include <array>
#include <cstddef>

namespace lexivane {

namespace {

// 0x80..0x9F; the rest of the code page is Latin-1.
constexpr std::array<char32_t, 32> HighControlRange = {
    0x20AC,      NoCodePoint, 0x201A, 0x0192, 0x201E, 0x2026,      0x2020, 0x2021,
    0x02C6,      0x2030,      0x0160, 0x2039, 0x0152, NoCodePoint, 0x017D, NoCodePoint,
    NoCodePoint, 0x2018,      0x2019, 0x201C, 0x201D, 0x2022,      0x2013, 0x2014,
    0x02DC,      0x2122,      0x0161, 0x203A, 0x0153, NoCodePoint, 0x017E, 0x0178,
};

// The code points of 0x80..0x9F all lie in U+0100..U+02FF and U+2000..U+21FF: their bytes by
// code point, looked up directly (0 where the page has none).
constexpr char32_t LowBlock = 0x0100;
constexpr char32_t HighBlock = 0x2000;
constexpr std::size_t BlockSize = 0x200;

// Lays the two blocks side by side, with one last slot for everything else: U+0152 gives 0x52,
// U+20AC gives 0x2AC, U+3000 gives 0x400.
constexpr std::size_t BlockIndex(char32_t cp)
{
    if (cp >= LowBlock && cp < LowBlock + BlockSize)
        return cp - LowBlock;
    if (cp >= HighBlock && cp < HighBlock + BlockSize)
        return BlockSize + (cp - HighBlock);
    return 2 * BlockSize;
}

constexpr std::array<std::uint8_t, 2 * BlockSize + 1> HighControlBytes = [] {
    std::array<std::uint8_t, 2 * BlockSize + 1> bytes{};
    for (std::size_t i = 0; i < HighControlRange.size(); ++i)
        if (HighControlRange[i] != NoCodePoint)
            bytes[BlockIndex(HighControlRange[i])] = static_cast<std::uint8_t>(0x80 + i);
    return bytes;
}();
// An entry outside both blocks would have written its byte to the last slot, so the build stops
// here.
static_assert(HighControlBytes.back() == 0, "a code point of 0x80..0x9F lies outside both blocks");

} // namespace

char32_t Windows1252ToCodePoint(std::uint8_t byte)
{
    if (byte >= 0x80 && byte < 0xA0)
        return HighControlRange[byte - 0x80];
    return byte;
}

int Windows1252FromCodePoint(char32_t codePoint)
{
    if (codePoint < 0x80 || (codePoint >= 0xA0 && codePoint <= 0xFF))
        return static_cast<int>(codePoint);
    // U+0080..U+009F reach the last slot too and give -1: byte 0x80 is €, not U+0080.
    const std::uint8_t byte = HighControlBytes[BlockIndex(codePoint)];
    return byte == 0 ? -1 : byte;
}

// Writes at most three bytes, so cp must not exceed 0xFFFF. € (U+20AC) becomes E2 82 AC.
void AppendUtf8(std::string& out, char32_t cp)
{
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

// Needs pos < s.size(). ASCII bytes also give NoCodePoint, so callers handle them themselves.
char32_t DecodeUtf8(std::string_view s, std::size_t& pos)
{
    const auto lead = static_cast<unsigned char>(s[pos]);
    std::size_t n;
    char32_t cp;
    char32_t min;
    if (lead >= 0xC2 && lead <= 0xDF) {
        n = 1;
        cp = lead & 0x1F;
        min = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        n = 2;
        cp = lead & 0x0F;
        min = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        n = 3;
        cp = lead & 0x07;
        min = 0x10000;
    } else
        return NoCodePoint;
    if (s.size() - pos - 1 < n)
        return NoCodePoint;
    for (std::size_t i = 1; i <= n; ++i) {
        const auto c = static_cast<unsigned char>(s[pos + i]);
        if ((c & 0xC0) != 0x80)
            return NoCodePoint;
        cp = (cp << 6) | (c & 0x3F);
    }
    // `min` rejects overlong forms: E0 80 AF decodes to 0x2F, below 0x800.
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        return NoCodePoint;
    pos += n + 1;
    return cp;
}

} // namespace lexivane
