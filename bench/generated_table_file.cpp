#include "bench/generated_table_file.h"

#include "bench/generated_gxt.h"

#include <array>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <utility>

namespace lexivane::bench {

namespace {

constexpr std::array<std::string_view, 8> MainPrefixes = {"FE", "IE", "HUD", "PAG", "CAM", "MNU", "WO", "ST"};

std::u16string UnitsOf(const std::string& fileCharacters)
{
    std::u16string units;
    units.reserve(fileCharacters.size());
    for (const char c : fileCharacters)
        units.push_back(static_cast<unsigned char>(c));
    return units;
}

// Keys as `makeKey(k)` for k below `count`, texts drawn for them; the entries in a drawn order,
// the keys unsorted as the writer meets them.
TableFileTable MakeTable(std::string name, int count, std::size_t meanTextLength, Draw& draw,
                         const auto& makeKey)
{
    TableFileTable table;
    table.name = std::move(name);
    table.entries.reserve(static_cast<std::size_t>(count));
    for (int k = 0; k < count; ++k) {
        const std::size_t length = DrawTextLength(meanTextLength, draw);
        table.entries.push_back({makeKey(k), {}, UnitsOf(GenerateText(length, draw))});
    }
    // Mission by mission, as the game's authors wrote them: not in key order.
    for (std::size_t i = table.entries.size(); i > 1; --i)
        std::swap(table.entries[i - 1], table.entries[draw.below(i)]);
    return table;
}

} // namespace

TableFile GenerateTableFile(GeneratedTablesShape shape, std::uint32_t seed)
{
    Draw draw(seed);
    TableFile file;
    file.game = shape.game;
    file.tables.push_back(MakeTable("MAIN", shape.mainKeys, shape.meanTextLength, draw, [&draw](int k) {
        return std::string(MainPrefixes[draw.below(MainPrefixes.size())]) + std::to_string(k);
    }));
    const auto spread = static_cast<std::size_t>(shape.mostMissionKeys - shape.fewestMissionKeys + 1);
    for (int m = 0; m < shape.missionTables; ++m) {
        // "M000", "M001", ...: in name order, and none a prefix of another. Appended piece by
        // piece: GCC 12 misreads a chain of operator+ on strings in Release.
        std::string name = "M";
        name += std::to_string(1000 + m).substr(1);
        const int keys = shape.fewestMissionKeys + static_cast<int>(draw.below(spread));
        file.tables.push_back(MakeTable(name, keys, shape.meanTextLength, draw,
                                        [&name](int k) { return name + "_" + std::to_string(k); }));
    }
    return file;
}

std::string GenerateTableFileBytes(GeneratedTablesShape shape, std::uint32_t seed)
{
    std::optional<TableFault> fault;
    std::string bytes = WriteTableFile(GenerateTableFile(shape, seed), fault);
    if (fault)
        throw std::logic_error("generated table file refused: " + DescribeTableFault(*fault));
    return bytes;
}

} // namespace lexivane::bench
