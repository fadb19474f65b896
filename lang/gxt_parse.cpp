#include "lang/entry_table.h"
#include "lang/gxt_file.h"
#include "lang/runtime_error.h"

#include <cstring>

namespace lexivane {

namespace {

// Reads at explicit positions within a file image, failing as the run time's file reads do:
// a position before the start cannot be moved to, a read past the end finds too few bytes.
class ImageReader {
public:
    explicit ImageReader(std::string_view bytes) : bytes_(bytes) {}

    void seek(std::int64_t position)
    {
        if (position < 0) {
            throw MakeInOutError(NegativeSeekCode);
        }
        position_ = position;
    }

    std::string_view read(std::int64_t count)
    {
        if (remaining() < count) {
            throw MakeInOutError(ReadPastEndCode);
        }
        const auto view = bytes_.substr(static_cast<std::size_t>(position_), static_cast<std::size_t>(count));
        position_ += count;
        return view;
    }

    std::int32_t readInt32()
    {
        const auto b = read(4);
        std::uint32_t value = 0;
        for (int i = 3; i >= 0; --i) {
            value = (value << 8) | static_cast<std::uint8_t>(b[static_cast<std::size_t>(i)]);
        }
        return static_cast<std::int32_t>(value);
    }

    // A text: the low bytes of its units up to the first unit whose low byte is 0; both
    // bytes of that ending unit must be there.
    void readText(ParsedEntry& entry)
    {
        const std::int64_t size = static_cast<std::int64_t>(bytes_.size());
        std::int64_t end = position_;
        while (end < size && bytes_[static_cast<std::size_t>(end)] != 0) {
            end += 2;
        }
        if (end + 2 > size) {
            // Runs off the end: the run time reads up to the end, then fails.
            throw MakeInOutError(ReadPastEndCode);
        }
        const auto units = static_cast<std::size_t>((end - position_) / 2);
        entry.Text.resize(units);
        const char* unit = bytes_.data() + position_;
        std::int32_t wide = 0;
        for (std::size_t i = 0; i < units; ++i, unit += 2) {
            entry.Text[i] = unit[0];
            wide += unit[1] != 0;
        }
        entry.wideUnits = wide;
        position_ = end + 2;
    }

private:
    std::int64_t remaining() const
    {
        const std::int64_t size = static_cast<std::int64_t>(bytes_.size());
        return position_ >= size ? 0 : size - position_;
    }

    std::string_view bytes_;
    std::int64_t position_ = 0;
};

ParsedGxt Refused(std::string message)
{
    ParsedGxt result;
    result.refusal = std::move(message);
    return result;
}

} // namespace

ParsedGxt ParseGxt(std::string_view bytes)
{
    ImageReader file(bytes);
    if (file.read(4) != "TKEY") {
        return Refused("Ungültige Sprachdatei!\r\rTKEY nicht gefunden!");
    }
    const std::int64_t keySize = file.readInt32();
    const std::int64_t count = keySize / 12;
    if (count > MaxEntries) {
        // Reading only the first records and saving would drop the rest without a word.
        return Refused("Ungültige Sprachdatei!\r\rZu viele Einträge: " + std::to_string(count) +
                       " (höchstens " + std::to_string(MaxEntries) + ")!");
    }
    file.seek(8 + keySize);
    if (file.read(4) != "TDAT") {
        return Refused("Ungültige Sprachdatei!\r\rTDAT nicht gefunden!");
    }

    ParsedGxt result;
    if (count > 0) {
        result.entries.resize(static_cast<std::size_t>(count));
    }
    for (std::int64_t k = 0; k < count; ++k) {
        ParsedEntry& entry = result.entries[static_cast<std::size_t>(k)];
        file.seek(8 + 12 * k);
        const std::int64_t offset = file.readInt32();
        for (char c : file.read(8)) {
            if (c != 0) {
                entry.ID += c;
            }
        }
        file.seek(16 + keySize + offset);
        file.readText(entry);
    }
    return result;
}

} // namespace lexivane
