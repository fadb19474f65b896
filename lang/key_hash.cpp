/*
 * Turns key names into 32-bit hashes and moves hashes to and from their text form. Two tables
 * built at compile time do the work: one advances the checksum a byte at a time, the other
 * supplies digit pairs. The three functions that spell a hash share one writer, PutHashSpelling,
 * while HashOfIdentifier tries an identifier as a spelling first and then as a name.
 */
#include "lang/key_hash.h"

#include "lang/hex_digit.h"

#include <array>
#include <cstring>

namespace lexivane {

namespace {

// Entry b is what eight single-bit steps make of b, so KeyHash needs one lookup for each
// character.
constexpr std::array<std::uint32_t, 256> CrcTable = [] {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t b = 0; b < 256; ++b) {
        std::uint32_t crc = b;
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 1) ? (crc >> 1) ^ 0xEDB88320u : crc >> 1;
        table[b] = crc;
    }
    return table;
}();

// Each byte's two hex digits, upper-case: a hash is spelled a byte at a time.
constexpr std::array<std::array<char, 2>, 256> ByteDigits = [] {
    constexpr std::string_view digits = "0123456789ABCDEF";
    std::array<std::array<char, 2>, 256> table{};
    for (std::size_t b = 0; b < table.size(); ++b)
        table[b] = {digits[b >> 4], digits[b & 15]};
    return table;
}();

} // namespace

std::uint32_t KeyHash(std::string_view name)
{
    std::uint32_t crc = 0xFFFFFFFFu;
    for (const char c : name) {
        // The game upper-cases ASCII letters only.
        const auto b = static_cast<std::uint8_t>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
        crc = CrcTable[(crc ^ b) & 0xFF] ^ (crc >> 8);
    }
    return crc;
}

std::string HashSpelling(std::uint32_t hash)
{
    std::string spelled;
    AppendHashSpelling(spelled, hash);
    return spelled;
}

void AppendHashSpelling(std::string& out, std::uint32_t hash)
{
    char spelled[HashSpellingSize];
    // No zero ends the buffer; the returned pointer marks where the ten characters stop.
    out.append(spelled, PutHashSpelling(spelled, hash));
}

char* PutHashSpelling(char* at, std::uint32_t hash)
{
    *at++ = '0';
    *at++ = 'x';
    for (int shift = 24; shift >= 0; shift -= 8) {
        std::memcpy(at, ByteDigits[(hash >> shift) & 0xFF].data(), 2);
        at += 2;
    }
    return at;
}

std::optional<std::uint32_t> HashOfSpelling(std::string_view spelled)
{
    if (spelled.size() != 10 || !spelled.starts_with("0x"))
        return std::nullopt;
    std::uint32_t hash = 0;
    for (const char c : spelled.substr(2)) {
        const int digit = HexDigitValue(c);
        if (digit < 0)
            return std::nullopt;
        // Eight digits of four bits fill the 32 bits exactly, so no digit is shifted out.
        hash = (hash << 4) | static_cast<std::uint32_t>(digit);
    }
    return hash;
}

std::uint32_t HashOfIdentifier(std::string_view id)
{
    // A name that itself looks like 0x and eight hex digits is taken as the hash.
    return HashOfSpelling(id).value_or(KeyHash(id));
}

} // namespace lexivane
