/*
 * Checks the static arithmetic and shuffle helpers of DependencyContainer. Tables fix the drop
 * count and the rounding around their boundaries. The shuffle is compared with seeded draws from
 * the shared Random generator, so each run must reseed before it draws.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/math/Random.h"
#include "game/core/DependencyContainer.h"

namespace eh {
namespace {

TEST(RegistryHelpersTest, DropCountFollowsWhatIsStillNeeded) {
    struct Case {
        int carried, need, expected;
    };
    // The need picks a step of 1 below 25, 5 from 25, 10 from 50 and 25 from 100, and the carried
    // amount caps it: 7 carried with a need of 50 gives 7, not 10. With nothing carried and a need
    // of 1 the result is still 1.
    const Case cases[] = {
        {3, 24, 1}, {0, 1, 1},    {3, 25, 3},    {40, 25, 5},    {40, 49, 5},
        {7, 50, 7}, {40, 99, 10}, {40, 100, 25}, {12, 1000, 12}, {100, 100, 25},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DependencyContainer::GetDropCount(c.carried, c.need), c.expected)
            << "carried " << c.carried << ", need " << c.need;
}

TEST(RegistryHelpersTest, RoundGoesToMultiplesOfFiveWithHalvesToEven) {
    struct Case {
        float n;
        int expected;
    };
    // Halves are judged after dividing by 5: 12.5 is 2.5 steps and goes to the even 2, giving 10,
    // while 17.5 is 3.5 steps and goes to 4, giving 20.
    const Case cases[] = {{12.5f, 10}, {17.5f, 20}, {0.0f, 0},     {2.4f, 0},   {2.6f, 5},
                          {7.5f, 10},  {22.5f, 20}, {101.0f, 100}, {-7.5f, -10}};
    for (const Case& c : cases)
        EXPECT_EQ(DependencyContainer::Round(c.n), c.expected) << c.n;
}

TEST(RegistryHelpersTest, ShuffleKeepsTheElementsAndIsRepeatable) {
    std::vector<int> a{1, 2, 3, 4, 5, 6, 7, 8};
    std::vector<int> b = a;
    Random::Seed(42);
    DependencyContainer::Shuffle(a);
    Random::Seed(42);
    DependencyContainer::Shuffle(b);
    EXPECT_EQ(a, b);
    EXPECT_NE(a, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8})) << "a seeded shuffle reorders";
    std::vector<int> sorted = a;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));

    std::vector<int> single{9};
    DependencyContainer::Shuffle(single);
    EXPECT_EQ(single, std::vector<int>{9}) << "position 0 swaps with itself";
}

TEST(RegistryHelpersTest, ShuffleSwapsEachPlaceWithAnEarlierOneInDrawOrder) {
    const std::vector<int> identity{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    // The order the rule gives, from the same draws: for each i, j from [0, i), then i and j swap.
    std::vector<int> expected = identity;
    Random::Seed(7);
    for (int i = 0; i < static_cast<int>(expected.size()); ++i) {
        const int j = Random::Range(0, i);
        // At i = 0 the range is empty and the draw gives 0, so the first place swaps with itself.
        ASSERT_TRUE(i == 0 ? j == 0 : j < i);
        std::swap(expected[static_cast<std::size_t>(i)], expected[static_cast<std::size_t>(j)]);
    }
    // One draw past the loop marks the generator's position; the shuffle must leave it at the same
    // point.
    const std::uint64_t nextDraw = Random::NextBits();

    std::vector<int> shuffled = identity;
    Random::Seed(7);
    EXPECT_EQ(&DependencyContainer::Shuffle(shuffled), &shuffled) << "shuffles in place";
    EXPECT_EQ(Random::NextBits(), nextDraw) << "the same draws as the rule, no more";
    EXPECT_EQ(shuffled, expected);
    EXPECT_EQ(shuffled, (std::vector<int>{4, 7, 1, 2, 9, 6, 3, 0, 5, 8}))
        << "a seed gives the same order on every machine";

    // Every place swaps with one strictly before it, so the elements form a single cycle through all
    // ten places and none stays where it was.
    std::vector<bool> seen(identity.size(), false);
    // Following the values as indices visits 0, 4, 9, 8, 5, 6, 3, 2, 1, 7 and then 0 again.
    std::size_t place = 0;
    for (std::size_t step = 0; step < identity.size(); ++step) {
        EXPECT_NE(shuffled[place], static_cast<int>(place)) << "element " << place << " stayed put";
        ASSERT_FALSE(seen[place]) << "the cycle closes early at " << place;
        seen[place] = true;
        place = static_cast<std::size_t>(shuffled[place]);
    }
    EXPECT_EQ(place, 0u) << "the cycle ends where it began";
}

}  // namespace
}  // namespace eh
