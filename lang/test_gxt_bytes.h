#pragma once

// Tests only: language-file bytes built from (identifier, text) pairs, laid out as the
// writer lays them out, and little-endian pieces for hand-made files.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace lexivane::testing {

inline std::string Le32(std::int64_t value)
{
    const auto bits = static_cast<std::uint32_t>(value);
    std::string out(4, '\0');
    for (int i = 0; i < 4; ++i) {
        out[static_cast<std::size_t>(i)] = static_cast<char>((bits >> (8 * i)) & 0xFF);
    }
    return out;
}

// The identifier field: the first 8 bytes of `id`, zero-filled.
inline std::string IdField(const std::string& id)
{
    std::string field = id.substr(0, 8);
    field.resize(8, '\0');
    return field;
}

// Each text byte as a unit with high byte 0, then the ending unit.
inline std::string Units(const std::string& text)
{
    std::string out;
    for (char c : text) {
        out += c;
        out += '\0';
    }
    return out + std::string(2, '\0');
}

using GxtEntryList = std::vector<std::pair<std::string, std::string>>;

inline std::string GxtBytes(const GxtEntryList& entries)
{
    std::string keys;
    std::string texts;
    for (const auto& [id, text] : entries) {
        keys += Le32(static_cast<std::int64_t>(texts.size())) + IdField(id);
        texts += Units(text);
    }
    return "TKEY" + Le32(static_cast<std::int64_t>(keys.size())) + keys + "TDAT"
           + Le32(static_cast<std::int64_t>(texts.size())) + texts;
}

} // namespace lexivane::testing
