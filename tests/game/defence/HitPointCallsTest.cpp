/*
 * Checks the floating messages for a robbed storage and a repaired fence by catching them with
 * HitPoints, with no scene needed. The recorder must exist before the calls, since it keeps only
 * what is raised while it lives.
 */
#include <gtest/gtest.h>

#include "DefenceTestScene.h"
#include "game/config/ResourcesStorage.h"
#include "game/contracts/HitPointCalls.h"

namespace eh::test {
namespace {

TEST(HitPointCalls, ARobberyShowsMinusTheCountInRedOverTheStorageWithTheResourcesIcon) {
    ResourcesStorage catalogue;
    Resource wood;
    wood.ResourceType = ResourceType::Wood;
    wood.Icon = "icon_wood";
    catalogue.Resources.resources.push_back(wood);
    HitPoints hitPoints;
    // The count of 4 is shown as -4, and the message floats 1.5 above the given point. The icon is
    // looked up in the catalogue by resource type.
    HitPointCalls::ShowRobbed({2, 0, 3}, ResourceType::Wood, 4, &catalogue);
    HitPointCalls::ShowRobbed({2, 0, 3}, ResourceType::Wood, 0, &catalogue);
    ASSERT_EQ(hitPoints.shown.size(), 1u) << "nothing taken, nothing shown";
    EXPECT_EQ(hitPoints.shown[0].amount, -4);
    EXPECT_EQ(hitPoints.shown[0].at, glm::vec3(2, 1.5f, 3));
    EXPECT_EQ(hitPoints.shown[0].color, HitPointCalls::kRobbedColor);
    EXPECT_EQ(hitPoints.shown[0].icon, "icon_wood");
}

TEST(HitPointCalls, ARepairedFenceSaysSoWhiteAtDaybreakAndGreenWhenPaid) {
    HitPoints hitPoints;
    // True stands for the free repair at daybreak and false for the paid one. Only the colour
    // differs; both float 2 units above the fence.
    HitPointCalls::ShowRepaired({1, 0, -9}, true);
    HitPointCalls::ShowRepaired({1, 0, -9}, false);
    ASSERT_EQ(hitPoints.shown.size(), 2u);
    for (const auto& shown : hitPoints.shown) {
        EXPECT_EQ(shown.text, "Repaired");
        EXPECT_EQ(shown.at, glm::vec3(1, 2, -9));
        EXPECT_TRUE(shown.icon.empty());
    }
    EXPECT_EQ(hitPoints.shown[0].color, glm::vec4(1.0f));
    EXPECT_EQ(hitPoints.shown[1].color, HitPointCalls::kRepairedByHandColor);
}

}  // namespace
}  // namespace eh::test
