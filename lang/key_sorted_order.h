#pragma once

// The order a table's key records are written in: sorted by key as the game's search needs
// them, equal keys keeping their order. The writer of a document and the export from a file's
// bytes both take it from here.

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace lexivane {

// Sorts `order` (entries by index) by `keyOf(entry)`, as a stable sort would: each key beside
// its place in `order`, sorted once, the place deciding between equal keys. A 32-bit key (San
// Andreas's hash) and its place are one 64-bit number, the key above, which sorts faster than a
// pair of them in the same order.
template <typename KeyOf>
void SortByKeyStably(std::vector<std::uint32_t>& order, const KeyOf& keyOf)
{
    using Key = decltype(keyOf(0u));
    constexpr bool packed = std::is_same_v<Key, std::uint32_t>;
    using Keyed = std::conditional_t<packed, std::uint64_t, std::pair<Key, std::uint32_t>>;
    std::vector<Keyed> keyed(order.size());
    for (std::size_t r = 0; r < order.size(); ++r) {
        const auto place = static_cast<std::uint32_t>(r);
        if constexpr (packed)
            keyed[r] = (static_cast<std::uint64_t>(keyOf(order[r])) << 32) | place;
        else
            keyed[r] = {keyOf(order[r]), place};
    }
    // A kept order, read or parsed, is mostly sorted already.
    if (std::is_sorted(keyed.begin(), keyed.end()))
        return;
    std::sort(keyed.begin(), keyed.end());
    std::vector<std::uint32_t> sorted(order.size());
    for (std::size_t r = 0; r < keyed.size(); ++r) {
        if constexpr (packed)
            sorted[r] = order[static_cast<std::uint32_t>(keyed[r])];
        else
            sorted[r] = order[keyed[r].second];
    }
    order = std::move(sorted);
}

// A key of at most 8 bytes and no 0 as one number, its bytes from the first and zero-filled to
// 8: numbers order as the keys do by unsigned bytes (the game's strcmp), and sort faster.
inline std::uint64_t KeyOrderNumber(std::string_view key)
{
    unsigned char bytes[8] = {};
    std::memcpy(bytes, key.data(), std::min<std::size_t>(key.size(), 8));
    std::uint64_t number = 0;
    for (const unsigned char byte : bytes)
        number = (number << 8) | byte;
    return number;
}

} // namespace lexivane
