/*
 * Tests the backpack's bookkeeping. Each kind has one item with a current count, which removal
 * lowers, and a total, which keeps what was ever added. Items stay in the list at count zero, and
 * that is how the backpack tells a kind once held from one never added. The last test pins the
 * saved JSON, including the order of the kinds.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "engine/storage/JsonRecord.h"
#include "game/save/PlayerInventory.h"

namespace eh {
namespace {

TEST(PlayerInventory, CountFallsOnRemovalWhileTotalKeepsEverythingAdded) {
    PlayerInventory backpack;
    backpack.AddResource(ResourceType::Wood, 5);
    EXPECT_TRUE(backpack.DropResource(ResourceType::Wood, 3));
    backpack.AddResource(ResourceType::Wood, 2);
    // 5 - 3 + 2 = 4 are left, while the total is 5 + 2 = 7 and ignores the removal.
    EXPECT_EQ(backpack.GetResourceCount(ResourceType::Wood), 4);
    EXPECT_EQ(backpack.GetResourceTotalCount(ResourceType::Wood), 7);

    // Asking for more than the 4 held still succeeds and empties the item instead of going
    // negative, so true does not mean that the full amount was there.
    EXPECT_TRUE(backpack.DropResource(ResourceType::Wood, 100));
    EXPECT_EQ(backpack.GetResourceCount(ResourceType::Wood), 0);
    EXPECT_TRUE(backpack.DropResource(ResourceType::Wood, 1));  // true also when already empty
    EXPECT_EQ(backpack.GetResourceTotalCount(ResourceType::Wood), 7);
}

TEST(PlayerInventory, CountsStopAtTheIntLimitInsteadOfWrapping) {
    constexpr int kMax = std::numeric_limits<int>::max();
    PlayerInventory backpack;
    backpack.AddResource(ResourceType::Rock, kMax - 1);
    // The plain sum would pass the int limit by 4, and signed overflow is undefined in C++, so the
    // addition has to be capped before it happens.
    backpack.AddResource(ResourceType::Rock, 5);
    EXPECT_EQ(backpack.GetResourceCount(ResourceType::Rock), kMax);
    EXPECT_EQ(backpack.GetResourceTotalCount(ResourceType::Rock), kMax);
    EXPECT_TRUE(backpack.DropResource(ResourceType::Rock, 10));
    // The count is now 10 below the limit, so this addition would overflow again, this time by
    // almost the whole range.
    backpack.AddResource(ResourceType::Rock, kMax);
    EXPECT_EQ(backpack.GetResourceCount(ResourceType::Rock), kMax);
    EXPECT_NE(WriteJson(backpack).find(std::to_string(kMax)), std::string::npos);
}

TEST(PlayerInventory, RemovingANeverAddedKindFailsAndChangesNothing) {
    PlayerInventory backpack;
    backpack.AddResource(ResourceType::Rock, 1);
    EXPECT_FALSE(backpack.DropResource(ResourceType::Ore, 1));
    // The failed removal must not leave an empty Ore item behind, as that would later read as a
    // kind once held.
    EXPECT_EQ(backpack.inventoryItems.size(), 1u);
    EXPECT_EQ(backpack.GetResourceCount(ResourceType::Ore), 0);
    EXPECT_EQ(backpack.GetResourceTotalCount(ResourceType::Ore), 0);
}

TEST(PlayerInventory, EmptinessLooksAtCountsAndMembershipAtItems) {
    PlayerInventory backpack;
    EXPECT_TRUE(backpack.IsEmpty());
    backpack.AddResource(ResourceType::Coin, 2);
    backpack.AddResource(ResourceType::Key, 1);
    EXPECT_FALSE(backpack.IsEmpty());
    backpack.DropResource(ResourceType::Coin, 2);
    backpack.DropResource(ResourceType::Key, 1);
    EXPECT_TRUE(backpack.IsEmpty());
    // Both items are still there with count 0: the backpack is empty and Coin not available, yet
    // Coin was in it.
    EXPECT_TRUE(backpack.WasResourceInInventory(ResourceType::Coin));
    EXPECT_FALSE(backpack.AvailableInInventory(ResourceType::Coin));
    EXPECT_FALSE(backpack.WasResourceInInventory(ResourceType::Metal));

    // Unlike removal, Clear drops the items themselves, and with them the totals and the memory of
    // past kinds.
    backpack.Clear();
    EXPECT_FALSE(backpack.WasResourceInInventory(ResourceType::Coin));
    EXPECT_EQ(backpack.GetResourceTotalCount(ResourceType::Coin), 0);
}

TEST(PlayerInventory, KindsStayInFirstAddedOrderAndEmptyItemsSurviveASave) {
    PlayerInventory backpack;
    backpack.AddResource(ResourceType::Ore, 1);
    backpack.AddResource(ResourceType::Wood, 1);
    // A repeated kind joins its existing item, so Ore keeps the first place and reaches 2.
    backpack.AddResource(ResourceType::Ore, 1);
    backpack.DropResource(ResourceType::Wood, 1);
    ASSERT_EQ(backpack.inventoryItems.size(), 2u);
    EXPECT_EQ(backpack.inventoryItems[0].ResourceType, ResourceType::Ore);

    const std::string text = WriteJson(backpack);
    // Wood is written although its count is 0; leaving it out would lose its total of 1 on the
    // next load.
    EXPECT_EQ(
        text,
        R"({"inventoryItems":[{"ResourceType":5,"Count":2,"Total":2},{"ResourceType":0,"Count":0,"Total":1}]})");
    PlayerInventory reread;
    ASSERT_TRUE(ReadJson(text, reread).ok);
    EXPECT_EQ(reread.inventoryItems, backpack.inventoryItems);
}

}  // namespace
}  // namespace eh
