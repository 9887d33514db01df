/*
 * Tests the pool of flying resources through the event that launches flights. Raising
 * PlayResourceMoveAction occupies a free mover of the requested kind, or a new one when none is
 * free; on arrival the mover runs the callback and becomes reusable, after an optional shrink. The
 * fixture counts arrivals and busy movers while the scene is ticked by hand.
 */
#include <gtest/gtest.h>

#include "engine/runtime/Node.h"
#include "engine/runtime/Scene.h"
#include "engine/runtime/Time.h"
#include "engine/tween/Tweens.h"
#include "game/config/ResourcesStorage.h"
#include "game/core/AssetWiring.h"
#include "game/resources/ResourceMover.h"
#include "game/resources/ResourcePoolController.h"

namespace eh::test {
namespace {

class ResourcePoolTest : public ::testing::Test {
protected:
    void SetUp() override {
        Time::Reset();
        // Filled before the node is activated, because the pool creates its movers from this list:
        // two kinds with 20 each.
        catalogue.Resources.resources = {Resource{ResourceType::Wood}, Resource{ResourceType::Rock}};
        Node* n = scene.CreateNode("ResourcePool");
        n->SetActive(false);
        pool = AddWired<ResourcePoolController>(*n, assets);
        n->SetActive(true);
        target = scene.CreateNode("Target");
        target->SetPosition({4, 1, 0});
    }
    void Launch(int count, bool scaleEnd = false) {
        for (int i = 0; i < count; ++i)
            ResourcePoolController::PlayResourceMoveAction.Raise(
                glm::vec3(0.0f), target, ResourceType::Wood, [this] { ++arrived; }, scaleEnd);
    }
    int Busy() const {
        int n = 0;
        for (const ResourceMover* m : pool->resourceMovers)
            n += m->IsBusy;
        return n;
    }
    void Run(float seconds) {
        // The small margin absorbs rounding in the summed t, so that Run(0.3f) makes 15 ticks and
        // not 16.
        for (float t = 0; t < seconds - 1e-4f; t += 0.02f)
            scene.Tick(0.02f);
    }

    Scene scene;
    Tweens tweens{scene};
    ResourcesStorage catalogue;
    SharedAssets assets{.resourcesStorage = &catalogue};
    ResourcePoolController* pool = nullptr;
    Node* target = nullptr;
    int arrived = 0;
};

TEST_F(ResourcePoolTest, A21stFlightGrowsThePoolWhichKeepsTheMoverAfterwards) {
    EXPECT_EQ(pool->CountOf(ResourceType::Wood), 20u);
    EXPECT_EQ(pool->CountOf(ResourceType::Rock), 20u);
    Launch(21);
    EXPECT_EQ(pool->CountOf(ResourceType::Wood), 21u);
    EXPECT_EQ(pool->CountOf(ResourceType::Rock), 20u) << "only the flying kind grows";
    EXPECT_EQ(Busy(), 21);
    Run(3.0f);
    ASSERT_EQ(arrived, 21);
    EXPECT_EQ(Busy(), 0);
    EXPECT_EQ(pool->CountOf(ResourceType::Wood), 21u) << "the pool never shrinks";

    Launch(21);
    EXPECT_EQ(pool->CountOf(ResourceType::Wood), 21u) << "the landed movers are reused";
    Run(3.0f);
    EXPECT_EQ(arrived, 42);
    // 21 Wood movers and the untouched 20 of Rock.
    EXPECT_EQ(pool->resourceMovers.size(), 41u);
}

TEST_F(ResourcePoolTest, AShrinkingMoverRunsItsCallbackOnArrivalAndIsReusedOnlyAfterTheShrink) {
    // Asking for a free mover does not reserve it: the launch below takes this same one.
    ResourceMover* first = pool->GetFreeResource(ResourceType::Wood);
    Launch(1, true);
    // The limit of 200 frames, 4 s, ends the loop even if the flight never lands.
    for (int frame = 0; frame < 200 && arrived == 0; ++frame)
        scene.Tick(0.02f);
    ASSERT_EQ(arrived, 1);
    EXPECT_TRUE(first->IsBusy) << "still shrinking";
    EXPECT_NE(pool->GetFreeResource(ResourceType::Wood), first);
    Run(0.3f);
    EXPECT_FALSE(first->IsBusy);
    EXPECT_FALSE(first->GetNode().ActiveSelf());
}

}  // namespace
}  // namespace eh::test
