#pragma once

// Tests only: San Andreas table-file bytes laid out by hand (version 4, 8 or 16 bits a unit,
// hashed key records, TDAT padded to 4), with where each part landed.

#include "testing/test_table_bytes.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace lexivane::testing {

struct SaBytesEntry {
    std::uint32_t hash;
    std::u16string text; // 8-bit files store each unit's low byte
};

struct SaBytesSpec {
    std::string name;                         // the record's field, raw, zero-filled to 8
    std::vector<SaBytesEntry> entries{};      // their texts stored in this order
    std::vector<std::size_t> records{};       // entry indices in key-record order; empty: by hash
    std::optional<std::string> dataPadding{}; // within TDAT after the texts; none: zeros to 4
};

inline std::string SaUnits(const std::u16string& text, int bits)
{
    if (bits == 16)
        return UnitBytes(text) + std::string(2, '\0');
    std::string bytes;
    for (const char16_t unit : text)
        bytes.push_back(static_cast<char>(unit));
    return bytes + std::string(1, '\0');
}

inline TableBytes SaFileBytes(const std::vector<SaBytesSpec>& tables, int bits = 8)
{
    TableBytes out;
    std::string body;
    const std::size_t bodyStart = 4 + 8 + 12 * tables.size();
    for (std::size_t t = 0; t < tables.size(); ++t) {
        const SaBytesSpec& table = tables[t];
        out.starts.push_back(bodyStart + body.size());
        if (t > 0)
            body += Field8(table.name);
        std::string texts;
        std::vector<std::size_t> offsets;
        for (const SaBytesEntry& entry : table.entries) {
            offsets.push_back(texts.size());
            texts += SaUnits(entry.text, bits);
        }
        texts += table.dataPadding.value_or(std::string((4 - texts.size() % 4) % 4, '\0'));
        std::vector<std::size_t> records = table.records;
        if (records.empty()) {
            for (std::size_t e = 0; e < table.entries.size(); ++e)
                records.push_back(e);
            std::stable_sort(records.begin(), records.end(), [&table](std::size_t a, std::size_t b) {
                return table.entries[a].hash < table.entries[b].hash;
            });
        }
        out.keysAt.push_back(bodyStart + body.size());
        body += "TKEY" + Le32(static_cast<std::int64_t>(8 * records.size()));
        for (std::size_t e : records)
            body += Le32(static_cast<std::int64_t>(offsets[e]))
                    + Le32(static_cast<std::int64_t>(table.entries[e].hash));
        out.dataAt.push_back(bodyStart + body.size());
        body += "TDAT" + Le32(static_cast<std::int64_t>(texts.size())) + texts;
    }
    out.bytes = std::string("\x04\x00", 2) + static_cast<char>(bits) + std::string(1, '\0');
    out.bytes += "TABL" + Le32(static_cast<std::int64_t>(12 * tables.size()));
    for (std::size_t t = 0; t < tables.size(); ++t)
        out.bytes += Field8(tables[t].name) + Le32(static_cast<std::int64_t>(out.starts[t]));
    out.bytes += body;
    return out;
}

} // namespace lexivane::testing
