#pragma once

// The order a table's key records are written in: sorted by key as the game's search needs
// them, equal keys keeping their order. The writer of a document and the export from a file's
// bytes both take it from here.

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

namespace lexivane {

// Sorts `order` (entries by index) by `keyOf(entry)`, as a stable sort would: each key beside
// its place in `order`, sorted once, the place deciding between equal keys.
template <typename KeyOf>
void SortByKeyStably(std::vector<std::uint32_t>& order, const KeyOf& keyOf)
{
    std::vector<std::pair<decltype(keyOf(0u)), std::uint32_t>> keyed(order.size());
    for (std::size_t r = 0; r < order.size(); ++r)
        keyed[r] = {keyOf(order[r]), static_cast<std::uint32_t>(r)};
    // A kept order, read or parsed, is mostly sorted already.
    if (std::is_sorted(keyed.begin(), keyed.end()))
        return;
    std::sort(keyed.begin(), keyed.end());
    std::vector<std::uint32_t> sorted(order.size());
    for (std::size_t r = 0; r < keyed.size(); ++r)
        sorted[r] = order[keyed[r].second];
    order = std::move(sorted);
}

} // namespace lexivane
