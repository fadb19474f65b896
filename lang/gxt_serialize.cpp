#include "lang/entry_table.h"
#include "lang/gxt_file.h"

#include <cstring>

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
    const std::int32_t count = SavedCount();
    // Zero-filled, so only the text bytes and the fields need writing.
    std::string bytes(SerializedGxtSize(), '\0');
    char* out = bytes.data();

    std::memcpy(out, "TKEY", 4);
    out = PutInt32(out + 4, 12 * static_cast<std::int64_t>(count));
    // The running offset starts from slot 0's text, which is always empty.
    std::int64_t offset = -2;
    for (std::int32_t k = 1; k <= count; ++k) {
        offset += 2 * static_cast<std::int64_t>(Entries[static_cast<std::size_t>(k - 1)].Text.size()) + 2;
        out = PutInt32(out, offset);
        const std::string& id = Entries[static_cast<std::size_t>(k)].ID;
        std::memcpy(out, id.data(), id.size() < 8 ? id.size() : 8);
        out += 8;
    }
    const std::int64_t dataSize =
        count == 0 ? 0 : offset + 2 * static_cast<std::int64_t>(Entries[static_cast<std::size_t>(count)].Text.size());
    std::memcpy(out, "TDAT", 4);
    out = PutInt32(out + 4, dataSize);

    for (std::int32_t k = 1; k <= count; ++k) {
        for (char c : Entries[static_cast<std::size_t>(k)].Text) {
            *out = c;
            out += 2;
        }
        out += 2;
    }
    return bytes;
}

} // namespace lexivane
