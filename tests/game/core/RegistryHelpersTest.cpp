#include <gtest/gtest.h>

#include <vector>

#include "engine/math/Random.h"
#include "game/core/DependencyContainer.h"

namespace eh {
namespace {

TEST(RegistryHelpersTest, DropCountFollowsWhatIsStillNeeded) {
    struct Case {
        int carried, need, expected;
    };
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
    std::vector<int> sorted = a;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));

    std::vector<int> single{9};
    DependencyContainer::Shuffle(single);
    EXPECT_EQ(single, std::vector<int>{9}) << "position 0 swaps with itself";
}

}  // namespace
}  // namespace eh
