#include "lang/message_text.h"

#include "lang/windows1252.h"

#include <algorithm>

namespace lexivane {

namespace {

constexpr char HexDigits[] = "0123456789abcdef";

bool IsControl(unsigned char byte) { return byte < 32 || byte == 127; }

// The length of the well-formed UTF-8 sequence at `pos`, or 0 when none starts there.
std::size_t WellFormedLength(std::string_view s, std::size_t pos)
{
    const auto lead = static_cast<unsigned char>(s[pos]);
    if (lead < 0x80)
        return 1;
    std::size_t length = 0;
    unsigned char low = 0x80;   // the range of the second byte, which rules out overlong forms,
    unsigned char high = 0xBF;  // surrogates and code points beyond U+10FFFF
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    if (s.size() - pos < length)
        return 0;
    for (std::size_t k = 1; k < length; ++k) {
        const auto c = static_cast<unsigned char>(s[pos + k]);
        if (c < (k == 1 ? low : 0x80) || c > (k == 1 ? high : 0xBF))
            return 0;
    }
    return length;
}

} // namespace

void AppendByteEscape(std::string& out, unsigned char byte)
{
    out += "\\x";
    out.push_back(HexDigits[byte >> 4]);
    out.push_back(HexDigits[byte & 15]);
}

std::string Windows1252ForMessage(std::string_view bytes)
{
    std::string out;
    out.reserve(bytes.size() * 3);
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        const char32_t cp = Windows1252ToCodePoint(byte);
        if (IsControl(byte) || cp == NoCodePoint)
            AppendByteEscape(out, byte);
        else
            AppendUtf8(out, cp);
    }
    return out;
}

std::string QuoteControls(std::string_view message)
{
    std::string out;
    out.reserve(message.size());
    std::size_t i = 0;
    while (i < message.size()) {
        const std::size_t length = WellFormedLength(message, i);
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
        i += std::max<std::size_t>(length, 1);
    }
    return out;
}

} // namespace lexivane
