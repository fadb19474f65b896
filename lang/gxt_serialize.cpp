#include "lang/byte_sink.h"
#include "lang/entry_table.h"
#include "lang/gxt_file.h"
#include "lang/gxt_write.h"

#include <cstring>
#include <string_view>

namespace lexivane {

namespace {

char* PutInt32(char* out, std::int64_t value)
{
    // The fields are 32 bits wide; a larger value keeps its low 32 bits, as the writer's
    // 32-bit arithmetic would.
    const auto bits = static_cast<std::uint32_t>(value);
    out[0] = static_cast<char>(bits & 0xFF);
    out[1] = static_cast<char>((bits >> 8) & 0xFF);
    out[2] = static_cast<char>((bits >> 16) & 0xFF);
    out[3] = static_cast<char>((bits >> 24) & 0xFF);
    return out + 4;
}

std::int32_t SavedCount(const EntryTable& table)
{
    const std::int32_t count = table.EntryCount;
    return count < 0 ? 0 : (count > MaxEntries ? MaxEntries : count);
}

// The units an entry is saved with: those kept as read, else one a byte of its text.
std::size_t SavedLength(const TData& entry)
{
    return entry.Units.empty() ? entry.Text.size() : entry.Units.size();
}

// The table's slots 0..EntryCount, as the editor holds them.
class TableEntries final : public GxtEntrySource {
public:
    explicit TableEntries(const EntryTable& table) : table_(table) {}

    std::int32_t count() const override { return SavedCount(table_); }
    std::string_view id(std::int32_t slot) const override { return at(slot).ID; }
    std::size_t textSize(std::int32_t slot) const override { return SavedLength(at(slot)); }
    void writeText(std::int32_t slot, char* units) override
    {
        const TData& entry = at(slot);
        if (entry.Units.empty())
            WriteUnits(entry.Text, units);
        else
            WriteUnits(entry.Units, units);
    }

private:
    const TData& at(std::int32_t slot) const { return table_.Entries[static_cast<std::size_t>(slot)]; }

    const EntryTable& table_;
};

} // namespace

void WriteUnits(std::string_view text, char* out)
{
    for (std::size_t i = 0; i < text.size(); ++i) {
        out[2 * i] = text[i];
        out[2 * i + 1] = 0;
    }
}

void WriteUnits(std::u16string_view units, char* out)
{
    for (std::size_t i = 0; i < units.size(); ++i) {
        out[2 * i] = static_cast<char>(units[i] & 0xFF);
        out[2 * i + 1] = static_cast<char>(units[i] >> 8);
    }
}

std::uint64_t WrittenGxtSize(const GxtEntrySource& entries)
{
    const std::int32_t count = entries.count();
    std::uint64_t size = 16 + 12 * static_cast<std::uint64_t>(count);
    for (std::int32_t k = 1; k <= count; ++k) {
        size += 2 * static_cast<std::uint64_t>(entries.textSize(k)) + 2;
    }
    return size;
}

std::uint64_t SerializedGxtSize(const EntryTable& table)
{
    return WrittenGxtSize(TableEntries(table));
}

std::string SerializeGxt(const EntryTable& table)
{
    std::string bytes;
    bytes.reserve(SerializedGxtSize(table));
    SerializeGxtTo(table, [&bytes](std::string_view piece) { bytes += piece; });
    return bytes;
}

void SerializeGxtTo(const EntryTable& table, const ByteSink& sink)
{
    TableEntries entries(table);
    WriteGxtTo(entries, sink);
}

void WriteGxtTo(GxtEntrySource& entries, const ByteSink& sink)
{
    const std::int32_t count = entries.count();
    PieceBuffer out(sink);

    char* header = out.room(8);
    std::memcpy(header, "TKEY", 4);
    PutInt32(header + 4, 12 * static_cast<std::int64_t>(count));
    // The running offset starts from slot 0's text.
    std::int64_t offset = -2;
    for (std::int32_t k = 1; k <= count; ++k) {
        offset += 2 * static_cast<std::int64_t>(entries.textSize(k - 1)) + 2;
        char* key = PutInt32(out.room(12), offset);
        const std::string_view id = entries.id(k);
        std::memset(key, 0, 8);
        std::memcpy(key, id.data(), id.size() < 8 ? id.size() : 8);
    }
    // The game copies exactly this many bytes of text: the last text's ending unit counts.
    const std::int64_t dataSize =
        count == 0 ? 0 : offset + 2 * static_cast<std::int64_t>(entries.textSize(count)) + 2;
    header = out.room(8);
    std::memcpy(header, "TDAT", 4);
    PutInt32(header + 4, dataSize);

    for (std::int32_t k = 1; k <= count; ++k) {
        const std::size_t size = entries.textSize(k);
        // Each character the low byte of a unit, then the ending unit.
        char* unit = out.room(2 * size + 2);
        entries.writeText(k, unit);
        unit[2 * size] = 0;
        unit[2 * size + 1] = 0;
    }
    out.flush();
}

} // namespace lexivane
