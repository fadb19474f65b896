#include "lang/char_map.h"

#include "lang/runtime_error.h"
#include "lang/str_to_int.h"
#include "lang/whole_file.h"

#include <algorithm>
#include <cstring>

namespace lexivane {

CharMapTable CharMap{};

namespace {

using ByteTable = std::array<std::uint8_t, 256>;

// One result table per direction, built from the pairs in order so that the later pair
// wins; `builtFrom` is the map they were built from, so a map set directly is noticed.
struct DirectionTables {
    ByteTable toFile;
    ByteTable toDisplay;
    // By file byte: whether it is the byte again when shown and stored (FirstNotComingBack).
    std::array<bool, 256> comesBack;
    CharMapTable builtFrom;
    bool built = false;
};

bool Storable(const DirectionTables& tables, std::uint8_t display)
{
    const std::uint8_t file = tables.toFile[display];
    return file != 0 && tables.toDisplay[file] == display;
}

DirectionTables& Tables()
{
    static DirectionTables tables;
    // Compared as bytes: element by element, the check cost more than mapping a short text.
    if (!tables.built || std::memcmp(tables.builtFrom.data(), CharMap.data(), sizeof CharMap) != 0) {
        for (int c = 0; c < 256; ++c) {
            tables.toFile[static_cast<std::size_t>(c)] = static_cast<std::uint8_t>(c);
            tables.toDisplay[static_cast<std::size_t>(c)] = static_cast<std::uint8_t>(c);
        }
        for (const auto& pair : CharMap) {
            tables.toFile[pair[0]] = pair[1];
            tables.toDisplay[pair[1]] = pair[0];
        }
        for (std::size_t file = 0; file < 256; ++file) {
            const std::uint8_t display = tables.toDisplay[file];
            tables.comesBack[file] = Storable(tables, display) && tables.toFile[display] == file;
        }
        tables.builtFrom = CharMap;
        tables.built = true;
    }
    return tables;
}

// Lines end at CR, which may be followed by one LF; a lone LF belongs to the line.
// Ctrl-Z ends the file.
class LineReader {
public:
    explicit LineReader(std::string_view bytes) : rest_(bytes.substr(0, bytes.find('\x1a'))) {}

    bool atEnd() const { return rest_.empty(); }

    std::string_view next()
    {
        const std::size_t cr = rest_.find('\r');
        const std::string_view line = rest_.substr(0, cr);
        if (cr == std::string_view::npos) {
            rest_ = {};
        } else {
            rest_.remove_prefix(cr + 1);
            if (rest_.starts_with('\n')) {
                rest_.remove_prefix(1);
            }
        }
        return line;
    }

private:
    std::string_view rest_;
};

std::string_view Field(std::string_view line, std::size_t start)
{
    return start < line.size() ? line.substr(start, 3) : std::string_view{};
}

} // namespace

std::vector<CharMapWarning> ReadCharMapPairs(std::string_view bytes, CharMapTable& pairs)
{
    LineReader lines(bytes);
    std::vector<CharMapWarning> warnings;
    const auto checked = [&warnings](std::int32_t value, int line) {
        if (value < 0 || value > 255)
            warnings.push_back({CharMapWarning::Kind::NotAByte, line, value});
        return static_cast<std::uint8_t>(value & 0xFF);
    };
    int line = 0;
    for (; static_cast<std::size_t>(line) < pairs.size() && !lines.atEnd(); ++line) {
        const std::string_view text = lines.next();
        try {
            const std::int32_t display = StrToInt(Field(text, 0));
            const std::int32_t file = StrToInt(Field(text, 4));
            pairs[static_cast<std::size_t>(line)] = {checked(display, line + 1), checked(file, line + 1)};
        } catch (const ConvertError& error) {
            throw ConvertError(error.field(), line + 1);
        }
    }
    // Lines after the 127th have no pair to go to.
    if (!lines.atEnd())
        warnings.push_back({CharMapWarning::Kind::LineIgnored, line + 1, 0});
    return warnings;
}

std::vector<CharMapWarning> LoadCharMap(const std::filesystem::path& path)
{
    // The result depends on the file alone, also when a map was loaded before.
    CharMap = {};
    return ReadCharMapPairs(ReadWholeFile(path), CharMap);
}

std::string MapChars(std::string_view text, std::uint8_t direction)
{
    std::string result;
    MapCharsInto(text, direction, result);
    return result;
}

void MapCharsInto(std::string_view text, std::uint8_t direction, std::string& out)
{
    const DirectionTables& tables = Tables();
    const ByteTable& table = direction == MapToDisplay ? tables.toDisplay : tables.toFile;
    out.resize(text.size());
    std::transform(text.begin(), text.end(), out.begin(),
                   [&table](char c) { return static_cast<char>(table[static_cast<std::uint8_t>(c)]); });
}

namespace {

std::uint8_t Byte(char c)
{
    return static_cast<std::uint8_t>(c);
}

} // namespace

bool DisplayCharStorable(char display)
{
    return Storable(Tables(), Byte(display));
}

std::size_t FirstUnstorable(std::string_view text)
{
    const DirectionTables& tables = Tables();
    const auto found =
        std::find_if(text.begin(), text.end(), [&tables](char c) { return !Storable(tables, Byte(c)); });
    return found == text.end() ? std::string_view::npos : static_cast<std::size_t>(found - text.begin());
}

std::size_t FirstNotComingBack(std::string_view text)
{
    const std::array<bool, 256>& comesBack = Tables().comesBack;
    const auto found =
        std::find_if(text.begin(), text.end(), [&comesBack](char c) { return !comesBack[Byte(c)]; });
    return found == text.end() ? std::string_view::npos : static_cast<std::size_t>(found - text.begin());
}

std::array<char, 256> CapitalDisplayTable()
{
    const ByteTable& toDisplay = Tables().toDisplay;
    std::array<char, 256> table{};
    for (std::size_t b = 0; b < table.size(); ++b) {
        const std::uint8_t c = toDisplay[b];
        table[b] = static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
    }
    return table;
}

} // namespace lexivane
