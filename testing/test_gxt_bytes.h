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

// The little-endian 32-bit field at `at`; a field past the end throws std::out_of_range.
inline std::int32_t Le32At(const std::string& bytes, std::size_t at)
{
    std::uint32_t value = 0;
    for (std::size_t i = 4; i-- > 0;)
        value = (value << 8) | static_cast<unsigned char>(bytes.at(at + i));
    return static_cast<std::int32_t>(value);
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

// Units as file bytes, little-endian, without an ending unit.
inline std::string UnitBytes(const std::u16string& units)
{
    std::string bytes;
    for (char16_t u : units) {
        bytes += static_cast<char>(u & 0xFF);
        bytes += static_cast<char>(u >> 8);
    }
    return bytes;
}

// Entries given unit by unit, for texts with units above 255.
using GxtUnitList = std::vector<std::pair<std::string, std::u16string>>;

// The texts stand in the file in the reverse order of their keys, as in some of the game's own
// files: a reader must follow the offsets.
inline std::string GxtBytesTextsReversed(const GxtUnitList& entries)
{
    std::string keys;
    std::string texts;
    std::vector<std::int64_t> offsets(entries.size());
    for (std::size_t k = entries.size(); k-- > 0;) {
        offsets[k] = static_cast<std::int64_t>(texts.size());
        texts += UnitBytes(entries[k].second) + std::string(2, '\0');
    }
    for (std::size_t k = 0; k < entries.size(); ++k)
        keys += Le32(offsets[k]) + IdField(entries[k].first);
    return "TKEY" + Le32(static_cast<std::int64_t>(keys.size())) + keys + "TDAT"
           + Le32(static_cast<std::int64_t>(texts.size())) + texts;
}

// Every entry of a language file with its units, read by the format's rules alone (a text ends
// at the unit 0), independent of the program's reader.
inline GxtUnitList ReadGxtUnits(const std::string& file)
{
    const auto keySize = static_cast<std::size_t>(Le32At(file, 4));
    GxtUnitList entries;
    for (std::size_t key = 8; key + 12 <= 8 + keySize; key += 12) {
        std::u16string units;
        for (std::size_t at = 16 + keySize + static_cast<std::size_t>(Le32At(file, key));; at += 2) {
            const auto unit = static_cast<char16_t>(static_cast<unsigned char>(file.at(at))
                                                    | static_cast<unsigned char>(file.at(at + 1)) << 8);
            if (unit == 0)
                break;
            units += unit;
        }
        entries.emplace_back(file.substr(key + 4, 8).c_str(), units);
    }
    return entries;
}

// `keys` keys, all on one text of `units` units "a": a small file that, written out with each
// text in full, would be `keys` times as large.
inline std::string SharedTextGxt(std::int64_t keys, std::size_t units)
{
    std::string records;
    for (std::int64_t k = 0; k < keys; ++k) {
        records += Le32(0) + IdField("K" + std::to_string(k));
    }
    const std::string text = Units(std::string(units, 'a'));
    return "TKEY" + Le32(12 * keys) + records + "TDAT" + Le32(static_cast<std::int64_t>(text.size())) + text;
}

} // namespace lexivane::testing
