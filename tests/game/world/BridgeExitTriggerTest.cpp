#include <gtest/gtest.h>

#include "engine/device/Log.h"
#include "engine/runtime/Node.h"
#include "engine/runtime/Scene.h"
#include "game/world/BridgeExitTrigger.h"
#include "game/world/BridgeZone.h"

namespace eh::test {
namespace {

// A bridge between a Tree island and a Spider island, with an exit trigger at each end.
class BridgeExitTriggerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Node* node = scene.CreateNode("Bridge");
        node->SetActive(false);  // only the crossing memory is under test
        bridge = node->AddComponent<BridgeZone>();
        home = End("HomeEnd", ZoneVariant::Tree, 1);
        far = End("FarEnd", ZoneVariant::Spider, 2);
    }
    BridgeExitTrigger* End(const char* name, ZoneVariant side, int index) {
        auto* end = scene.CreateNode(name)->AddComponent<BridgeExitTrigger>();
        end->parentBridge = bridge;
        end->toZone = side;
        end->locationIndex = index;
        return end;
    }

    Scene scene;
    BridgeZone* bridge = nullptr;
    BridgeExitTrigger* home = nullptr;
    BridgeExitTrigger* far = nullptr;
};

TEST_F(BridgeExitTriggerTest, ReportsACrossingOnlyWhenTheHeroLeavesOnTheOtherSide) {
    struct Case {
        const char* walk;  // the ends left, in order: h home, f far
        int reported;      // "change_island" lines
        ZoneVariant remembered;
    } cases[] = {
        {"h", 0, ZoneVariant::Tree},      // off the bridge where it came on
        {"hh", 0, ZoneVariant::Tree},     // onto the bridge and back on the same side
        {"hf", 1, ZoneVariant::Spider},   // across
        {"hfh", 2, ZoneVariant::Tree},    // across and back
        {"hff", 1, ZoneVariant::Spider},  // across, then a step back onto the bridge and off again
    };
    for (const Case& c : cases) {
        bridge->EntryFromLocation = ZoneVariant::Tree;  // the zero value every start begins with
        LogCapture lines;
        for (const char* end = c.walk; *end; ++end)
            (*end == 'h' ? home : far)->PlayerExit();
        EXPECT_EQ(lines.Count("change_island"), static_cast<std::size_t>(c.reported)) << c.walk;
        EXPECT_EQ(bridge->EntryFromLocation, c.remembered) << c.walk;
    }
}

TEST_F(BridgeExitTriggerTest, TheReportNamesTheIslandAndTheIndexOfTheEndLeft) {
    bridge->EntryFromLocation = ZoneVariant::Tree;
    LogCapture lines;
    far->PlayerExit();
    ASSERT_EQ(lines.Count("change_island"), 1u);
    EXPECT_TRUE(lines.Contains("spider"));
    EXPECT_TRUE(lines.Contains("2"));
    far->sendMetric = false;
    bridge->EntryFromLocation = ZoneVariant::Tree;
    far->PlayerExit();
    EXPECT_EQ(lines.Count("change_island"), 1u) << "an end set not to report stays quiet";
    EXPECT_EQ(bridge->EntryFromLocation, ZoneVariant::Spider) << "but the bridge still remembers";
}

}  // namespace
}  // namespace eh::test
