#include "lang/gxt_view.h"

#include "lang/entry_table.h"
#include "lang/runtime_error.h"

#include <algorithm>
#include <cstring>

namespace lexivane {

namespace {

// A text's end is looked for in blocks of this many units, then unit by unit near the end of
// the file.
constexpr std::int16_t BlockUnits = 64;

std::uint16_t UnitOf(const char* bytes)
{
    std::uint16_t unit;
    std::memcpy(&unit, bytes, 2);
    return unit;
}

// The index of the first unit 0 among the BlockUnits units at `units`, or BlockUnits: the
// smallest index that holds one, found by a loop without a branch, which the compiler does
// many units at a time.
std::int64_t FirstZeroUnitOfBlock(const char* units)
{
    std::int16_t first = BlockUnits;
    for (std::int16_t i = 0; i < BlockUnits; ++i) {
        const std::int16_t zeroAt = UnitOf(units + 2 * i) == 0 ? i : BlockUnits;
        first = std::min(first, zeroAt);
    }
    return first;
}

// Reads at explicit positions within a file image, failing as the run time's file reads do:
// a position before the start cannot be moved to, a read past the end finds too few bytes.
class ImageReader {
public:
    explicit ImageReader(std::string_view bytes) : bytes_(bytes) {}

    void seek(std::int64_t position)
    {
        if (position < 0) {
            throw MakeInOutError(NegativeSeekCode).atOffset(position);
        }
        position_ = position;
    }

    std::string_view read(std::int64_t count)
    {
        if (remaining() < count) {
            throw MakeInOutError(ReadPastEndCode).atOffset(position_);
        }
        const auto view = bytes_.substr(static_cast<std::size_t>(position_), static_cast<std::size_t>(count));
        position_ += count;
        return view;
    }

    std::int64_t position() const { return position_; }

    std::int32_t readInt32()
    {
        const auto b = read(4);
        std::uint32_t value = 0;
        for (int i = 3; i >= 0; --i) {
            value = (value << 8) | static_cast<std::uint8_t>(b[static_cast<std::size_t>(i)]);
        }
        return static_cast<std::int32_t>(value);
    }

    // A text: its units up to the first unit 0, which must be there whole.
    void readText(GxtEntryView& entry)
    {
        const std::int64_t size = static_cast<std::int64_t>(bytes_.size());
        const std::int64_t end = findEndingUnit(position_);
        if (end + 2 > size) {
            // Runs off the end: the run time reads up to the end, then fails.
            throw MakeInOutError(ReadPastEndCode).atOffset(position_);
        }
        entry.units = bytes_.data() + position_;
        entry.unitCount = static_cast<std::size_t>((end - position_) / 2);
        position_ = end + 2;
    }

private:
    // The position of the first unit 0 from `start`, or the position of the first unit that
    // is not there whole (at or just before the end).
    std::int64_t findEndingUnit(std::int64_t start) const
    {
        const std::int64_t size = static_cast<std::int64_t>(bytes_.size());
        std::int64_t at = start;
        for (; at + 2 * BlockUnits <= size; at += 2 * BlockUnits) {
            const std::int64_t first = FirstZeroUnitOfBlock(bytes_.data() + at);
            if (first < BlockUnits)
                return at + 2 * first;
        }
        for (; at + 2 <= size; at += 2) {
            if (UnitOf(bytes_.data() + at) == 0)
                break;
        }
        return at;
    }

    std::int64_t remaining() const
    {
        const std::int64_t size = static_cast<std::int64_t>(bytes_.size());
        return position_ >= size ? 0 : size - position_;
    }

    std::string_view bytes_;
    std::int64_t position_ = 0;
};

GxtView Refused(FileError refusal)
{
    GxtView result;
    result.refusal = std::move(refusal);
    return result;
}

GxtView MissingBlock(std::string_view block, std::int64_t offset)
{
    FileError refusal;
    refusal.kind = FileErrorKind::NotALanguageFile;
    refusal.block = block;
    refusal.offset = offset;
    return Refused(std::move(refusal));
}

GxtView OverLimit(FileErrorKind kind, std::uint64_t size, std::uint64_t limit)
{
    FileError refusal;
    refusal.kind = kind;
    refusal.size = size;
    refusal.limit = limit;
    return Refused(std::move(refusal));
}

} // namespace

GxtView ViewGxt(std::string_view bytes)
{
    ImageReader file(bytes);
    if (file.read(4) != GxtMagic) {
        return MissingBlock(GxtMagic, 0);
    }
    const std::int64_t keySize = file.readInt32();
    const std::int64_t count = keySize / 12;
    if (count > MaxEntries) {
        // Reading only the first records and saving would drop the rest without a word.
        return OverLimit(FileErrorKind::TooManyEntries, static_cast<std::uint64_t>(count), MaxEntries);
    }
    file.seek(8 + keySize);
    if (file.read(4) != "TDAT") {
        return MissingBlock("TDAT", 8 + keySize);
    }

    GxtView result;
    const std::int64_t dataStart = 16 + keySize;
    if (static_cast<std::int64_t>(bytes.size()) >= dataStart) {
        result.dataSize = file.readInt32();
    }
    if (count > 0) {
        result.entries.resize(static_cast<std::size_t>(count));
    }
    // The size as the writer would make it: counted as the texts are found, so that a file of
    // many keys on one long text stops before it is read as more than the limit.
    std::uint64_t written = 16 + 12 * static_cast<std::uint64_t>(std::max<std::int64_t>(count, 0));
    for (std::int64_t k = 0; k < count; ++k) {
        GxtEntryView& entry = result.entries[static_cast<std::size_t>(k)];
        file.seek(8 + 12 * k);
        const std::int64_t offset = file.readInt32();
        // The game compares identifiers as C strings: the first 0 byte ends one.
        const std::string_view field = file.read(8);
        const std::string_view id = field.substr(0, field.find('\0'));
        std::copy(id.begin(), id.end(), entry.idBytes.begin());
        entry.idLength = static_cast<std::uint8_t>(id.size());
        entry.idHasHiddenBytes =
            std::any_of(field.begin() + id.size(), field.end(), [](char c) { return c != 0; });
        file.seek(dataStart + offset);
        file.readText(entry);
        result.dataNeeded = std::max(result.dataNeeded, file.position() - dataStart);
        written += 2 * static_cast<std::uint64_t>(entry.unitCount) + 2;
        if (written > MaxInputSize) {
            return OverLimit(FileErrorKind::TooLarge, written, MaxInputSize);
        }
    }
    return result;
}

GxtView ViewGxtImage(const FileImage& image)
{
    if (image.tooLarge()) {
        return OverLimit(FileErrorKind::TooLarge, image.size(), MaxInputSize);
    }
    return ViewGxt(image.bytes());
}

namespace {

char16_t UnitAt(const GxtEntryView& entry, std::size_t i)
{
    const auto low = static_cast<unsigned char>(entry.units[2 * i]);
    const auto high = static_cast<unsigned char>(entry.units[2 * i + 1]);
    return static_cast<char16_t>(low | (high << 8));
}

// Writes the text's byte text to `out` (room for unitCount bytes): each unit up to 255 as its
// byte, each above 255 as WideUnitStandIn. Returns how many units were above 255.
std::int32_t DecodeText(const GxtEntryView& entry, char* out)
{
    // Local copies: `out` may alias the entry as far as the compiler knows.
    const char* units = entry.units;
    const std::size_t count = entry.unitCount;
    std::int32_t wide = 0;
    for (std::size_t i = 0; i < count; ++i) {
        out[i] = TextByteOfUnit(units + 2 * i);
        wide += units[2 * i + 1] != 0;
    }
    return wide;
}

std::u16string TextUnits(const GxtEntryView& entry)
{
    std::u16string units(entry.unitCount, u'\0');
    for (std::size_t i = 0; i < entry.unitCount; ++i)
        units[i] = UnitAt(entry, i);
    return units;
}

} // namespace

std::int32_t DecodeKeptText(const GxtEntryView& entry, std::string& text, std::u16string& units)
{
    text.resize(entry.unitCount);
    // The decoding counts the units above 255, so a text without any is read once.
    const std::int32_t wide = DecodeText(entry, text.data());
    if (wide > 0)
        units = TextUnits(entry);
    else
        units.clear();
    return wide;
}

} // namespace lexivane
