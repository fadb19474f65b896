#pragma once

// The order a table's key records are written in: sorted by key as the game's search needs
// them, equal keys keeping their order. The writer of a document and the export from a file's
// bytes both take it from here, and the reader sorts a table's texts by offset with its radix
// sort.

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace lexivane {

// Below this many items an insertion sort takes less time than the radix sort's counts of
// every byte value (measured on random hashes and on text offsets; a std::sort took longer
// than either).
inline constexpr std::size_t RadixSortLeast = 32;

// Sorts `items` by `keyOf(item)`, an unsigned integer, as std::stable_sort would: a least
// significant digit radix sort. Each pass is a counting sort by one byte of the key, from the
// lowest up; it keeps items of equal bytes in the order the pass before left them, so at the end
// items stand by the whole key and equal keys in their first order. A byte all keys share would
// move nothing, and its pass is skipped. Compared with std::sort this makes no guess that can go
// wrong, which costs more on random hashes than the passes do. `spare` is room for the passes,
// for callers that sort often to keep; `items` may come back in its room, and it in theirs.
// `keyOf` is called several times for each item: it should only look its key up.
template <typename Item, typename KeyOf>
void RadixSortStably(std::vector<Item>& items, std::vector<Item>& spare, const KeyOf& keyOf)
{
    using Key = std::remove_cvref_t<decltype(keyOf(std::declval<const Item&>()))>;
    static_assert(std::is_unsigned_v<Key>);
    const auto byKey = [&keyOf](const Item& a, const Item& b) { return keyOf(a) < keyOf(b); };
    // A kept order, read or parsed, is often sorted already.
    if (std::is_sorted(items.begin(), items.end(), byKey))
        return;
    if (items.size() < RadixSortLeast) {
        // Each item moved down past the greater ones before it.
        for (std::size_t i = 1; i < items.size(); ++i) {
            const Item item = items[i];
            std::size_t at = i;
            for (; at > 0 && keyOf(item) < keyOf(items[at - 1]); --at)
                items[at] = items[at - 1];
            items[at] = item;
        }
        return;
    }
    constexpr std::size_t passes = sizeof(Key);
    const auto byteOf = [](Key key, std::size_t pass) {
        return static_cast<std::uint8_t>(key >> (8 * pass));
    };
    // By byte value, how many keys hold it as each pass's byte, counted for all passes at once.
    std::array<std::array<std::uint32_t, passes>, 256> places{};
    for (const Item& item : items)
        for (std::size_t pass = 0; pass < passes; ++pass)
            ++places[byteOf(keyOf(item), pass)][pass];
    // A pass whose byte every key shares would move nothing.
    std::array<bool, passes> moves{};
    for (std::size_t pass = 0; pass < passes; ++pass)
        moves[pass] = places[byteOf(keyOf(items[0]), pass)][pass] != items.size();
    // Then each byte value's first place in each pass: the count of keys whose byte is smaller.
    std::array<std::uint32_t, passes> before{};
    for (std::array<std::uint32_t, passes>& counts : places)
        for (std::size_t pass = 0; pass < passes; ++pass) {
            const std::uint32_t count = counts[pass];
            counts[pass] = before[pass];
            before[pass] += count;
        }
    spare.resize(items.size());
    for (std::size_t pass = 0; pass < passes; ++pass) {
        if (!moves[pass])
            continue;
        for (const Item& item : items)
            spare[places[byteOf(keyOf(item), pass)][pass]++] = item;
        items.swap(spare);
    }
}

// Sorts `order`, places in `keys`, by their keys as std::stable_sort would. A key of up to 32
// bits (San Andreas's hash) takes RadixSortStably; a longer one (a key's order number)
// std::stable_sort itself: its bytes differ less than a hash's, and the eight passes a radix sort
// would make of them cost more than the comparisons.
template <typename Key>
void SortByKeysStably(std::vector<std::uint32_t>& order, const std::vector<Key>& keys)
{
    static_assert(std::is_unsigned_v<Key>);
    const auto keyOf = [&keys](std::uint32_t place) { return keys[place]; };
    if constexpr (sizeof(Key) <= sizeof(std::uint32_t)) {
        std::vector<std::uint32_t> spare;
        RadixSortStably(order, spare, keyOf);
    } else {
        const auto byKey = [&keyOf](std::uint32_t a, std::uint32_t b) { return keyOf(a) < keyOf(b); };
        // A kept order, read or parsed, is mostly sorted already.
        if (!std::is_sorted(order.begin(), order.end(), byKey))
            std::stable_sort(order.begin(), order.end(), byKey);
    }
}

// Sorts `order` (entries by index) by `keyOf(entry)`, as a stable sort would: each key found
// once, beside its place in `order`, an unsigned one through SortByKeysStably, any other (a key's
// spelling) sorted once with its place deciding between equal keys.
template <typename KeyOf>
void SortByKeyStably(std::vector<std::uint32_t>& order, const KeyOf& keyOf)
{
    using Key = std::remove_cvref_t<decltype(keyOf(0u))>;
    if constexpr (std::is_unsigned_v<Key>) {
        std::vector<Key> keys(order.size());
        std::vector<std::uint32_t> places(order.size());
        for (std::uint32_t r = 0; r < order.size(); ++r) {
            keys[r] = keyOf(order[r]);
            places[r] = r;
        }
        SortByKeysStably(places, keys);
        for (std::uint32_t& place : places)
            place = order[place];
        order = std::move(places);
    } else {
        std::vector<std::pair<Key, std::uint32_t>> keyed(order.size());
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
