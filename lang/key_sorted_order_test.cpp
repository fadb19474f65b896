#include "lang/key_sorted_order.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <vector>

namespace lexivane {
namespace {

// The order a stable sort of `order` by `keys[entry]` gives.
template <typename Key>
std::vector<std::uint32_t> StablySorted(std::vector<std::uint32_t> order, const std::vector<Key>& keys)
{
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
    const std::string_view spellings[] = {"B", "A", "AB", "", "\xFF", "A"};
    std::vector<std::uint32_t> order(count);
    for (std::size_t e = 0; e < count; ++e) {
        hashes[e] = static_cast<std::uint32_t>((e * 2654435761u) % 97) * 0x02000000u;
        names[e] = spellings[e % std::size(spellings)];
        order[e] = static_cast<std::uint32_t>((e * 7919) % count);
    }
    std::vector<std::uint32_t> byHash = order;
    SortByKeyStably(byHash, [&hashes](std::uint32_t e) { return hashes[e]; });
    EXPECT_EQ(byHash, StablySorted(order, hashes));
    std::vector<std::uint32_t> byName = order;
    SortByKeyStably(byName, [&names](std::uint32_t e) { return names[e]; });
    EXPECT_EQ(byName, StablySorted(order, names));
}

} // namespace
} // namespace lexivane
