/*
 * Checks which marked nodes get an arrow at the screen's edge. Nodes are marked and unmarked
 * through the static OffscreenTargetEvents, and the indicators work out their list during a scene
 * tick, so the tests change the scene first and then read the list through the fixture's Shown(),
 * which ticks once. The list is ordered by distance from the hero and capped at maxArrows.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/runtime/Node.h"
#include "engine/runtime/Scene.h"
#include "engine/ui/Canvas.h"
#include "game/core/DependencyContainer.h"
#include "game/core/OffscreenTargetEvents.h"
#include "game/core/SharedAssets.h"
#include "game/support/TestServices.h"
#include "game/ui/OffscreenTargetIndicators.h"

namespace eh {
namespace {

// A camera at the origin looking down +z at a 1280 x 720 screen, the hero beside it, and the HUD's
// arrows on a screen canvas.
class OffscreenTargetIndicatorsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The screen size is global state, so it is set before the camera and the canvas are
        // created; what counts as in sight depends on it.
        Screen::width = 1280;
        Screen::height = 720;
        scene.CreateNode("Camera")->AddComponent<Camera>();
        hero.node = scene.CreateNode("Hero");
        registry.SetHero(&hero);
        assets.dependencyContainer = &registry;
        Node* canvas = scene.CreateNode("ScreenCanvas");
        canvas->AddComponent<Canvas>()->space = CanvasSpace::Screen;
        indicators = OffscreenTargetIndicators::Create(*canvas, assets);
    }
    Node* Monster(glm::vec3 at) {
        Node* node = scene.CreateNode("Monster");
        node->SetPosition(at);
        return node;
    }
    // Off screen, behind the camera, `distance` from the hero.
    Node* Behind(float distance) { return Monster({0.0f, 0.0f, -distance}); }
    // Ticks one frame before reading, because marks and moves made since the last tick are not yet
    // in the list. The reference is to the indicators' own vector, so its contents change with the
    // next call.
    const std::vector<Node*>& Shown() {
        scene.Tick(1.0f / 60.0f);
        return indicators->Shown();
    }

    Scene scene;
    test::TestHero hero;
    DependencyContainer registry;
    SharedAssets assets;
    OffscreenTargetIndicators* indicators = nullptr;
};

TEST_F(OffscreenTargetIndicatorsTest, AnArrowForEachMarkedNodeOutOfSightUntilItIsUnmarkedOrGone) {
    Node* behind = Behind(5.0f);
    // Ahead of the camera but far to the side: 40 across for 10 forward is about 76 degrees off
    // the view axis. It is also some 41 units away, so it sorts after the node at 5.
    Node* aside = Monster({40.0f, 0.0f, 10.0f});
    Node* inSight = Monster({0.0f, 0.0f, 10.0f});
    EXPECT_TRUE(Shown().empty()) << "nothing is marked yet";

    for (Node* node : {behind, aside, inSight, behind})  // marking twice keeps one arrow
        OffscreenTargetEvents::AddOffscreenTargetAction(node);
    EXPECT_EQ(Shown(), (std::vector<Node*>{behind, aside})) << "nearest first; the one in sight has none";

    aside->SetActive(false);
    EXPECT_EQ(Shown(), std::vector<Node*>{behind}) << "an inactive node has no arrow";
    aside->SetActive(true);
    // This node was marked twice, yet one removal is enough, as marks are not counted.
    OffscreenTargetEvents::RemoveOffscreenTargetAction(behind);
    EXPECT_EQ(Shown(), std::vector<Node*>{aside});
    inSight->SetPosition({0.0f, 0.0f, -3.0f});  // walks out of sight
    EXPECT_EQ(Shown(), (std::vector<Node*>{inSight, aside}));
    OffscreenTargetEvents::RemoveOffscreenTargetAction(inSight);
    OffscreenTargetEvents::RemoveOffscreenTargetAction(aside);
    EXPECT_TRUE(Shown().empty());
    // An empty Shown() could also mean that the marked nodes are in sight, so the list of marks is
    // checked as well.
    EXPECT_TRUE(indicators->Targets().empty());
}

TEST_F(OffscreenTargetIndicatorsTest, ManyOutOfSightShowOnlyTheNearestFewFromAPoolThatOnlyGrows) {
    std::vector<Node*> monsters;
    for (int i = 12; i >= 1; --i)  // marked farthest first
        monsters.push_back(Behind(static_cast<float>(i)));
    for (Node* node : monsters)
        OffscreenTargetEvents::AddOffscreenTargetAction(node);
    // The monsters were added from distance 12 down to 1, so reading backwards gives nearest
    // first. maxArrows must not exceed the twelve monsters, or this range would run past the
    // vector.
    const std::vector<Node*> nearest(monsters.rbegin(), monsters.rbegin() + indicators->maxArrows);
    EXPECT_EQ(Shown(), nearest);
    EXPECT_EQ(indicators->ArrowCount(), 8u);

    // Indices 0 to 9 hold distances 12 down to 3, which leaves the two monsters at 2 and 1.
    for (int i = 0; i < 10; ++i)
        OffscreenTargetEvents::RemoveOffscreenTargetAction(monsters[static_cast<std::size_t>(i)]);
    EXPECT_EQ(Shown().size(), 2u);
    EXPECT_EQ(indicators->ArrowCount(), 8u) << "the pool keeps its arrows for the next wave";
}

}  // namespace
}  // namespace eh
