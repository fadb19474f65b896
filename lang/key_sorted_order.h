#pragma once

// The order a table's key records are written in: sorted by key as the game's search needs
// them, equal keys keeping their order. The writer of a document and the export from a file's
// bytes both take it from here, and the reader sorts a table's texts by offset with its radix
// sort.

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <numeric>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace lexivane {

// An entry beside the key it is sorted by.
template <typename Key>
struct KeyedEntry {
    Key key;
    std::uint32_t entry;
};

// Sorts `items` by their unsigned integer key as std::stable_sort would: a least significant
// digit radix sort. Each pass is a counting sort by one byte of the key, from the lowest up;
// it keeps items of equal bytes in the order the pass before left them, so at the end items
// stand by the whole key and equal keys in their first order. A byte all keys share would move
// nothing, and its pass is skipped. `spare` is room for the passes, for callers that sort often
// to keep. Compared with std::sort this makes no guess that can go wrong, which costs more on
// random hashes than the passes do.
template <typename Key>
void RadixSortStably(std::vector<KeyedEntry<Key>>& items, std::vector<KeyedEntry<Key>>& spare)
{
    static_assert(std::is_unsigned_v<Key>);
    const auto byKey = [](const KeyedEntry<Key>& a, const KeyedEntry<Key>& b) { return a.key < b.key; };
    // A kept order, read or parsed, is often sorted already.
    if (std::is_sorted(items.begin(), items.end(), byKey))
        return;
    constexpr std::size_t passes = sizeof(Key);
    const auto byteOf = [](Key key, std::size_t pass) {
        return static_cast<std::uint8_t>(key >> (8 * pass));
    };
    // By byte value, how many keys hold it as each pass's byte, counted for all passes at once.
    std::array<std::array<std::uint32_t, passes>, 256> places{};
    for (const KeyedEntry<Key>& item : items)
        for (std::size_t pass = 0; pass < passes; ++pass)
            ++places[byteOf(item.key, pass)][pass];
    // A pass whose byte every key shares would move nothing.
    std::array<bool, passes> moves{};
    for (std::size_t pass = 0; pass < passes; ++pass)
        moves[pass] = places[byteOf(items[0].key, pass)][pass] != items.size();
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
        for (const KeyedEntry<Key>& item : items)
            spare[places[byteOf(item.key, pass)][pass]++] = item;
        items.swap(spare);
    }
}

// The entries of `keyed`, in its order.
template <typename Key>
std::vector<std::uint32_t> EntriesOf(const std::vector<KeyedEntry<Key>>& keyed)
{
    std::vector<std::uint32_t> entries(keyed.size());
    std::transform(keyed.begin(), keyed.end(), entries.begin(),
                   [](const KeyedEntry<Key>& k) { return k.entry; });
    return entries;
}

// Sorts `keyed` by its unsigned key as std::stable_sort does. A key of up to 32 bits (San
// Andreas's hash, a text's offset) takes RadixSortStably; a longer one (a key's order number)
// std::stable_sort itself: its bytes differ less than a hash's, and the eight passes a radix
// sort would make of them cost more than the comparisons.
template <typename Key>
void SortKeyedStably(std::vector<KeyedEntry<Key>>& keyed)
{
    static_assert(std::is_unsigned_v<Key>);
    if constexpr (sizeof(Key) <= sizeof(std::uint32_t)) {
        std::vector<KeyedEntry<Key>> spare;
        RadixSortStably(keyed, spare);
    } else {
        const auto byKey = [](const KeyedEntry<Key>& a, const KeyedEntry<Key>& b) { return a.key < b.key; };
        // A kept order, read or parsed, is mostly sorted already.
        if (!std::is_sorted(keyed.begin(), keyed.end(), byKey))
            std::stable_sort(keyed.begin(), keyed.end(), byKey);
    }
}

// Sorts `order` (entries by index) by `keyOf(entry)`, as a stable sort would: an unsigned key
// through SortKeyedStably, any other (a key's spelling) beside its place in `order`, sorted
// once, the place deciding between equal keys.
template <typename KeyOf>
void SortByKeyStably(std::vector<std::uint32_t>& order, const KeyOf& keyOf)
{
    using Key = std::remove_cvref_t<decltype(keyOf(0u))>;
    if constexpr (std::is_unsigned_v<Key>) {
        std::vector<KeyedEntry<Key>> keyed(order.size());
        for (std::size_t r = 0; r < order.size(); ++r)
            keyed[r] = {keyOf(order[r]), order[r]};
        SortKeyedStably(keyed);
        order = EntriesOf(keyed);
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
