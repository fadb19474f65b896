#include "lang/byte_sink.h"
#include "lang/entry_table.h"
#include "lang/gxt_file.h"

#include <bit>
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

// Each byte of `text` as a 16-bit unit with high byte 0, four at a time.
void WriteUnits(std::string_view text, char* out)
{
    std::size_t i = 0;
    for (; i + 4 <= text.size(); i += 4) {
        std::uint32_t four;
        std::memcpy(&four, text.data() + i, 4);
        if constexpr (std::endian::native == std::endian::big) {
            four = __builtin_bswap32(four);
        }
        std::uint64_t units = four;
        units = (units | (units << 16)) & 0x0000FFFF0000FFFFull;
        units = (units | (units << 8)) & 0x00FF00FF00FF00FFull;
        if constexpr (std::endian::native == std::endian::big) {
            units = __builtin_bswap64(units);
        }
        std::memcpy(out + 2 * i, &units, 8);
    }
    for (; i < text.size(); ++i) {
        out[2 * i] = text[i];
        out[2 * i + 1] = 0;
    }
}

std::int32_t SavedCount()
{
    return EntryCount < 0 ? 0 : (EntryCount > MaxEntries ? MaxEntries : EntryCount);
}

} // namespace

std::uint64_t SerializedGxtSize()
{
    const std::int32_t count = SavedCount();
    std::uint64_t size = 16 + 12 * static_cast<std::uint64_t>(count);
    for (std::int32_t k = 1; k <= count; ++k) {
        size += 2 * static_cast<std::uint64_t>(Entries[static_cast<std::size_t>(k)].Text.size()) + 2;
    }
    return size;
}

std::string SerializeGxt()
{
    std::string bytes;
    bytes.reserve(SerializedGxtSize());
    SerializeGxtTo([&bytes](std::string_view piece) { bytes += piece; });
    return bytes;
}

void SerializeGxtTo(const ByteSink& sink)
{
    const std::int32_t count = SavedCount();
    PieceBuffer out(sink);

    char* header = out.room(8);
    std::memcpy(header, "TKEY", 4);
    PutInt32(header + 4, 12 * static_cast<std::int64_t>(count));
    // The running offset starts from slot 0's text, which is always empty.
    std::int64_t offset = -2;
    for (std::int32_t k = 1; k <= count; ++k) {
        offset += 2 * static_cast<std::int64_t>(Entries[static_cast<std::size_t>(k - 1)].Text.size()) + 2;
        char* key = PutInt32(out.room(12), offset);
        const std::string& id = Entries[static_cast<std::size_t>(k)].ID;
        std::memset(key, 0, 8);
        std::memcpy(key, id.data(), id.size() < 8 ? id.size() : 8);
    }
    const std::int64_t dataSize =
        count == 0 ? 0 : offset + 2 * static_cast<std::int64_t>(Entries[static_cast<std::size_t>(count)].Text.size());
    header = out.room(8);
    std::memcpy(header, "TDAT", 4);
    PutInt32(header + 4, dataSize);

    for (std::int32_t k = 1; k <= count; ++k) {
        const std::string& text = Entries[static_cast<std::size_t>(k)].Text;
        // Each character the low byte of a unit, then the ending unit.
        char* unit = out.room(2 * text.size() + 2);
        WriteUnits(text, unit);
        unit[2 * text.size()] = 0;
        unit[2 * text.size() + 1] = 0;
    }
    out.flush();
}

} // namespace lexivane
