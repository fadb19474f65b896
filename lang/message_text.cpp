/*
 * Turns raw bytes into UTF-8 text for messages, writing what must not appear as itself as a
 * backslash escape. Windows1252ForMessage takes each byte alone through AppendWindows1252Char,
 * while QuoteControls walks UTF-8 sequences, escapes controls and malformed bytes, and copies the
 * other sequences whole. Both write their escapes through AppendByteEscape.
 */
#include "lang/message_text.h"

#include "lang/windows1252.h"

#include <algorithm>

namespace lexivane {

namespace {

constexpr char HexDigits[] = "0123456789abcdef";

bool IsControl(unsigned char byte)
{
    return byte < 32 || byte == 127;
}

// The length of the well-formed UTF-8 sequence at `pos`, or 0 when none starts there.
std::size_t WellFormedLength(std::string_view s, std::size_t pos)
{
    if (static_cast<unsigned char>(s[pos]) < 0x80)
        return 1;
    // DecodeUtf8 moves end past the sequence it reads, so pos stays behind to give the length.
    std::size_t end = pos;
    return DecodeUtf8(s, end) == NoCodePoint ? 0 : end - pos;
}

} // namespace

void AppendByteEscape(std::string& out, unsigned char byte)
{
    out += "\\x";
    out.push_back(HexDigits[byte >> 4]);
    out.push_back(HexDigits[byte & 15]);
}

void AppendUnitEscape(std::string& out, char16_t unit)
{
    out += "\\u";
    for (int shift = 12; shift >= 0; shift -= 4)
        out.push_back(HexDigits[(unit >> shift) & 15]);
}

void AppendWindows1252Char(std::string& out, unsigned char byte, bool escapeControls)
{
    const char32_t cp = Windows1252ToCodePoint(byte);
    // An undefined code has no character to append, so it is escaped even when escapeControls is
    // false.
    if (cp == NoCodePoint || (escapeControls && IsControl(byte)))
        AppendByteEscape(out, byte);
    else
        AppendUtf8(out, cp);
}

std::string Windows1252ForMessage(std::string_view bytes)
{
    std::string out;
    out.reserve(bytes.size() * 3);
    for (const char c : bytes)
        AppendWindows1252Char(out, static_cast<unsigned char>(c));
    return out;
}

std::string QuoteControls(std::string_view message)
{
    std::string out;
    out.reserve(message.size());
    std::size_t i = 0;
    while (i < message.size()) {
        const std::size_t length = WellFormedLength(message, i);
        // U+0080 to U+009F are encoded as C2 80 to C2 9F, so after C2 the second byte decides: C2
        // 9B is escaped, C2 A0 is kept.
        const bool control = length == 0 || (length == 1 && IsControl(static_cast<unsigned char>(message[i])))
                             || (length == 2 && static_cast<unsigned char>(message[i]) == 0xC2
                                 && static_cast<unsigned char>(message[i + 1]) < 0xA0);
        if (control) {
            // A malformed byte alone; a control of two bytes whole.
            for (std::size_t k = 0; k < std::max<std::size_t>(length, 1); ++k)
                AppendByteEscape(out, static_cast<unsigned char>(message[i + k]));
        } else {
            out.append(message.substr(i, length));
        }
        // A malformed byte has length 0 but must still move i on by one, or the loop would not
        // end.
        i += std::max<std::size_t>(length, 1);
    }
    return out;
}

} // namespace lexivane
