/*
 * Holds the three sort functions to the result of std::stable_sort. Small cases with written-out
 * results come first, then a large mixed set, then generated keys of 32 and 64 bits in many
 * shapes. What gets sorted is a list of entry numbers, while the keys stay in a vector looked up
 * by entry, so a sort that swaps two equal keys shows up as a different list.
 */
#include "lang/key_sorted_order.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace lexivane {
namespace {

// The order a stable sort of `order` by `keys[entry]` gives.
template <typename Key>
std::vector<std::uint32_t> StablySorted(std::vector<std::uint32_t> order, const std::vector<Key>& keys)
{
    // The list is taken by value, so the caller's order stays as it was for the sorts under test.
    std::stable_sort(order.begin(), order.end(),
                     [&keys](std::uint32_t a, std::uint32_t b) { return keys[a] < keys[b]; });
    return order;
}

TEST(KeySortedOrder, HashesSortUnsignedAndEqualOnesKeepTheirPlaceInTheOrder)
{
    const struct {
        const char* what;
        std::vector<std::uint32_t> hashes; // by entry
        std::vector<std::uint32_t> order;
        std::vector<std::uint32_t> sorted;
    } cases[] = {
        {"sorted already", {1, 2, 3}, {0, 1, 2}, {0, 1, 2}},
        {"the top bit set sorts last",
         {0x80000000u, 0x7FFFFFFFu, 0xFFFFFFFFu, 0},
         {0, 1, 2, 3},
         {3, 1, 0, 2}},
        {"equal hashes in the order given, not by entry", {5, 5, 5, 1}, {2, 0, 3, 1}, {3, 2, 0, 1}},
        {"equal top hashes", {0xFFFFFFFFu, 0, 0xFFFFFFFFu}, {2, 1, 0}, {1, 2, 0}},
        {"none", {}, {}, {}},
    };
    // In the third case the order 2, 0, 3, 1 has the hashes 5, 5, 1, 5: entry 3 moves to the front
    // and 2, 0, 1 follow as they stood. A sort that broke ties by entry number would give 3, 0, 1,
    // 2.
    for (const auto& c : cases) {
        std::vector<std::uint32_t> order = c.order;
        SortByKeyStably(order, [&c](std::uint32_t e) { return c.hashes[e]; });
        EXPECT_EQ(order, c.sorted) << c.what;
    }
}

TEST(KeySortedOrder, ManyKeysSortAsAStableSortSortsThem)
{
    // Many equal keys among many entries, given in an order of their own.
    const std::size_t count = 5000;
    std::vector<std::uint32_t> hashes(count);
    std::vector<std::string_view> names(count);
    // A stands here twice, so entries from different places in the cycle have equal names. The
    // byte 0xFF must sort after the letters, as string_view compares chars as unsigned.
    const std::string_view spellings[] = {"B", "A", "AB", "", "\xFF", "A"};
    std::vector<std::uint32_t> order(count);
    for (std::size_t e = 0; e < count; ++e) {
        // The remainder is at most 96, and 96 * 0x02000000 is 0xC0000000, so the product fits 32
        // bits and some hashes have the top bit set. The hashes differ in their highest byte
        // alone.
        hashes[e] = static_cast<std::uint32_t>((e * 2654435761u) % 97) * 0x02000000u;
        names[e] = spellings[e % std::size(spellings)];
        // 7919 is prime and does not divide 5000, so each entry number comes up exactly once.
        order[e] = static_cast<std::uint32_t>((e * 7919) % count);
    }
    std::vector<std::uint32_t> byHash = order;
    SortByKeyStably(byHash, [&hashes](std::uint32_t e) { return hashes[e]; });
    EXPECT_EQ(byHash, StablySorted(order, hashes));
    std::vector<std::uint32_t> byName = order;
    SortByKeyStably(byName, [&names](std::uint32_t e) { return names[e]; });
    EXPECT_EQ(byName, StablySorted(order, names));
}

// Keys by entry in the shapes a sort by number meets: none, few, random, equal in some or all
// bytes, the extremes. Each beside what it is.
template <typename Key>
std::vector<std::pair<std::string, std::vector<Key>>> KeyCases()
{
    constexpr Key top = std::numeric_limits<Key>::max();
    // 24 for 32-bit keys and 56 for 64-bit ones: the shift that reaches the highest byte.
    constexpr int highShift = 8 * (sizeof(Key) - 1);
    const std::size_t many = 3000;
    // The fixed seed gives the same keys on each run, so a failure can be repeated.
    std::mt19937_64 draw(12345);
    const auto someKeys = [&](std::size_t count, auto keyOfEntry) {
        std::vector<Key> made(count);
        for (std::size_t e = 0; e < count; ++e)
            made[e] = static_cast<Key>(keyOfEntry(e));
        return made;
    };
    const auto keys = [&](auto keyOfEntry) { return someKeys(many, keyOfEntry); };
    const auto randomKeys = [&](std::size_t count) {
        return someKeys(count, [&](std::size_t) { return draw(); });
    };
    const Key extremes[] = {0, 1, top, top - 1, Key{1} << highShift, static_cast<Key>(top >> 1)};
    return {
        {"none", {}},
        {"one", {top}},
        {"two out of order", {top, 0}},
        {"two equal", {top, top}},
        {"random", keys([&](std::size_t) { return draw(); })},
        // Either side of where the radix sort takes over from insertion.
        {"random, one fewer than the radix sort takes", randomKeys(RadixSortLeast - 1)},
        {"random, as many as the radix sort takes", randomKeys(RadixSortLeast)},
        {"few values, one fewer than the radix sort takes",
         someKeys(RadixSortLeast - 1, [&](std::size_t) { return draw() % 3; })},
        {"all equal", keys([](std::size_t) { return static_cast<Key>(0x5A5A5A5A5A5A5A5Aull); })},
        {"only the high byte differs",
         keys([&](std::size_t) { return (static_cast<Key>(draw() % 256) << highShift) | 0x1234; })},
        {"only the low byte differs", keys([&](std::size_t) { return (top & ~Key{0xFF}) | (draw() % 256); })},
        {"0 and the largest", keys([&](std::size_t) { return draw() % 2 == 0 ? Key{0} : top; })},
        {"few values, many of each",
         keys([&](std::size_t) { return extremes[draw() % std::size(extremes)]; })},
        {"sorted, in runs of equal keys", keys([](std::size_t e) { return e / 3; })},
        {"reversed", keys([](std::size_t e) { return top - e; })},
    };
}

// Every case sorted through SortByKeyStably, SortByKeysStably and RadixSortStably, whose room is kept
// from case to case as the reader keeps it, against std::stable_sort. Entries are given in
// their own order and in one of their own, where equal keys must keep that order, not the
// entries' numbers.
template <typename Key>
void ExpectSortedAsStableSortSortsThem()
{
    // After a sort this may hold the list's former room, with the size and contents of an earlier
    // case, and the next sort must not be misled by them.
    std::vector<std::uint32_t> spare;
    for (const auto& keyCase : KeyCases<Key>())
        for (const std::size_t step : {1, 7919}) {
            const std::string& what = keyCase.first;
            const std::vector<Key>& keys = keyCase.second;
            std::vector<std::uint32_t> order(keys.size());
            // Step 1 lists the entries in order; 7919 scatters them without repeats, as it shares
            // no factor with the sizes used. With no keys the loop never runs, so nothing is
            // divided by zero.
            for (std::size_t r = 0; r < order.size(); ++r)
                order[r] = static_cast<std::uint32_t>((r * step) % order.size());
            const std::vector<std::uint32_t> expected = StablySorted(order, keys);

            std::vector<std::uint32_t> sorted = order;
            SortByKeyStably(sorted, [&keys](std::uint32_t e) { return keys[e]; });
            EXPECT_EQ(sorted, expected) << what << ", " << 8 * sizeof(Key) << "-bit keys, step " << step;

            std::vector<std::uint32_t> byKeys = order;
            SortByKeysStably(byKeys, keys);
            EXPECT_EQ(byKeys, expected)
                << what << ", " << 8 * sizeof(Key) << "-bit keys, step " << step << ", by keys";

            std::vector<std::uint32_t> radixSorted = order;
            // For 64-bit keys the two calls above end in std::stable_sort, so this direct call is
            // what runs the eight-pass radix sort.
            RadixSortStably(radixSorted, spare, [&keys](std::uint32_t e) { return keys[e]; });
            EXPECT_EQ(radixSorted, expected)
                << what << ", " << 8 * sizeof(Key) << "-bit keys, step " << step << ", radix";
        }
}

TEST(KeySortedOrder, NumbersSortAsAStableSortSortsThem)
{
    ExpectSortedAsStableSortSortsThem<std::uint32_t>();
    ExpectSortedAsStableSortSortsThem<std::uint64_t>();
}

} // namespace
} // namespace lexivane
