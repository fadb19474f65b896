#pragma once

// Tests only: table-file bytes (Vice City, LCS) laid out by hand from a description, with
// where each part landed, so that a test can damage one.

#include "testing/test_gxt_bytes.h"

#include <optional>
#include <string>
#include <vector>

namespace lexivane::testing {

struct TableBytesEntry {
    std::string keyField; // raw, zero-filled to 8
    std::u16string text;
};

struct TableBytesSpec {
    std::string name;                       // the record's field, raw, zero-filled to 8
    std::vector<TableBytesEntry> entries{}; // their texts stored in this order
    std::vector<std::size_t> records{};     // entry indices in key-record order; empty: the entries' order
    std::optional<std::string> padding{};   // the bytes after the table; none: zeros to a multiple of 4
    std::optional<std::string> repeated{};  // the field at the table's start; none: `name`
};

struct TableBytes {
    std::string bytes;
    std::vector<std::size_t> starts; // each table's offset as its record gives it
    std::vector<std::size_t> keysAt; // each table's "TKEY"
    std::vector<std::size_t> dataAt; // each table's "TDAT"
};

inline std::string Field8(const std::string& raw)
{
    std::string field = raw.substr(0, 8);
    field.resize(8, '\0');
    return field;
}

inline TableBytes TableFileBytes(const std::vector<TableBytesSpec>& tables)
{
    TableBytes out;
    std::string body;
    const std::size_t bodyStart = 8 + 12 * tables.size();
    for (std::size_t t = 0; t < tables.size(); ++t) {
        const TableBytesSpec& table = tables[t];
        out.starts.push_back(bodyStart + body.size());
        if (t > 0)
            body += Field8(table.repeated.value_or(table.name));
        std::string texts;
        std::vector<std::size_t> offsets;
        for (const TableBytesEntry& entry : table.entries) {
            offsets.push_back(texts.size());
            texts += UnitBytes(entry.text) + std::string(2, '\0');
        }
        std::vector<std::size_t> records = table.records;
        if (records.empty())
            for (std::size_t e = 0; e < table.entries.size(); ++e)
                records.push_back(e);
        out.keysAt.push_back(bodyStart + body.size());
        body += "TKEY" + Le32(static_cast<std::int64_t>(12 * records.size()));
        for (std::size_t e : records)
            body += Le32(static_cast<std::int64_t>(offsets[e])) + Field8(table.entries[e].keyField);
        out.dataAt.push_back(bodyStart + body.size());
        body += "TDAT" + Le32(static_cast<std::int64_t>(texts.size())) + texts;
        const std::size_t end = bodyStart + body.size();
        body += table.padding.value_or(std::string((4 - end % 4) % 4, '\0'));
    }
    out.bytes = "TABL" + Le32(static_cast<std::int64_t>(12 * tables.size()));
    for (std::size_t t = 0; t < tables.size(); ++t)
        out.bytes += Field8(tables[t].name) + Le32(static_cast<std::int64_t>(out.starts[t]));
    out.bytes += body;
    return out;
}

// A table of keys K000, K001, ... in order, each with a short text of its own.
inline TableBytesSpec NumberedTable(const std::string& name, std::size_t keys)
{
    TableBytesSpec table{name, {}};
    for (std::size_t k = 0; k < keys; ++k) {
        std::string key = std::to_string(k);
        key.insert(0, key.size() < 3 ? 3 - key.size() : 0, '0');
        key.insert(0, 1, 'K');
        table.entries.push_back({key, std::u16string(key.begin(), key.end()) + u" text"});
    }
    return table;
}

inline void PutLe32(std::string& bytes, std::size_t at, std::int64_t value)
{
    bytes.replace(at, 4, Le32(value));
}

} // namespace lexivane::testing
