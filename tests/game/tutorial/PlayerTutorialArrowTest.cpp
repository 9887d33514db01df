/*
 * Checks where the tutorial arrow points, when its model shows and which mine's ring it lights, in
 * a scene whose chain is a single fireplace costing 5 wood. A test places mines or other
 * resources, calls Play, changes what the hero carries or where he stands, and then calls Check.
 * Check has to follow each change, since the arrow looks again at intervals and not at the moment
 * something changes.
 */
#include "game/tutorial/TutorialFixture.h"

namespace eh::test {
namespace {

class PlayerTutorialArrowTest : public TutorialTest {
protected:
    void SetUp() override {
        TutorialTest::SetUp();
        fireplace = AddTarget(1);
        fireplace->InitNeedResources(Price(ResourceType::Wood, 5));
        fireplace->GetNode().SetPosition({10.0f, 0.0f, 0.0f});
        arrow = AddArrow();
    }
    // The check runs every 0.1 s of real time.
    void Check() {
        for (int i = 0; i < 6; ++i)
            scene.Tick(kStep);
    }
    TutorialTarget* fireplace = nullptr;
    PlayerTutorialArrow* arrow = nullptr;
};

TEST_F(PlayerTutorialArrowTest, ItPointsAtTheNearestMineOfTheLackingResourceUntilTheHeroCarriesEnough) {
    RingMine& far = AddMine(ResourceType::Wood, {0.0f, 0.0f, 9.0f});
    RingMine& near = AddMine(ResourceType::Wood, {0.0f, 0.0f, -4.0f});
    AddMine(ResourceType::Rock, {0.0f, 0.0f, 1.0f});
    Play();
    // With 3 of the 5 wood the hero still lacks some. Measured from the origin, the wood at 4
    // units beats the one at 9, and the rock at 1 unit is passed over as the wrong resource.
    Carry(ResourceType::Wood, 3);
    Check();
    EXPECT_EQ(arrow->currencyTargetTransform, near.ResourceTransform);
    EXPECT_TRUE(near.ringLit);
    EXPECT_FALSE(far.ringLit);
    EXPECT_EQ(fireplace->NeedResourceType, ResourceType::Wood);

    // 3 + 2 makes the full price of 5, so the arrow leaves the mines for the fireplace itself.
    Carry(ResourceType::Wood, 2);
    Check();
    EXPECT_TRUE(fireplace->CanComplete);
    EXPECT_EQ(arrow->currencyTargetTransform, fireplace->PointNode());
    EXPECT_FALSE(near.ringLit) << "the ring goes out with the mine it marked";
}

TEST_F(PlayerTutorialArrowTest, WithoutAMineItPointsAtAResourceOutsideTheLocationOrStays) {
    // A destructed mine counts as no mine, which leaves the log as the one source of wood.
    AddMine(ResourceType::Wood, {0.0f, 0.0f, 3.0f}).Destructed = true;
    Node* elsewhere = scene.CreateNode("FallenLog");
    location->NotLocationResources.AddNotLocationResource(elsewhere, ResourceType::Wood);
    Play();
    Check();
    EXPECT_EQ(arrow->currencyTargetTransform, elsewhere);
    EXPECT_TRUE(arrow->notLocationTarget);
}

TEST_F(PlayerTutorialArrowTest, ItPointsNowhereOnceTheChainIsDone) {
    RingMine& tree = AddMine(ResourceType::Wood, {0.0f, 0.0f, 3.0f});
    Play();
    Check();
    ASSERT_TRUE(tree.ringLit);
    fireplace->CompleteTarget(true);
    Check();
    EXPECT_EQ(arrow->currencyTargetTransform, nullptr);
    EXPECT_FALSE(tree.ringLit);
    EXPECT_FALSE(arrow->ArrowShown());
}

// Whether the arrow model shows, by the hero's distance to the point and the player's setting.
TEST_F(PlayerTutorialArrowTest, ItHidesNearThePointAndWhenThePlayerSwitchedItOff) {
    Play();
    Carry(ResourceType::Wood, 5);
    // The fireplace stands at x = 10, so a hero at 8.5 is 1.5 away, inside the 2 units, and a hero
    // at 0 is 10 away. The full 5 wood carried keeps the point on the fireplace.
    const struct {
        const char* what;
        glm::vec3 hero;
        bool setting;
        bool shown;
    } cases[] = {
        {"far from the target", {0.0f, 0.0f, 0.0f}, true, true},
        {"within 2 units of it", {8.5f, 0.0f, 0.0f}, true, false},
        {"far, switched off", {0.0f, 0.0f, 0.0f}, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        hero.node->SetPosition(c.hero);
        Record().ChangeTutorialArrowStatus(c.setting);
        Check();
        EXPECT_EQ(arrow->ArrowShown(), c.shown);
    }
}

TEST_F(PlayerTutorialArrowTest, ItTurnsTowardThePointFromTheHerosPlace) {
    Play();
    Carry(ResourceType::Wood, 5);
    hero.node->SetPosition({0.0f, 0.0f, 0.0f});
    // The turn takes many ticks, so one Check would not do. The target lies along +x, hence a
    // forward x close to 1.
    for (int i = 0; i < 200; ++i)
        scene.Tick(kStep);
    const glm::vec3 forward = arrow->GetNode().Forward();
    EXPECT_NEAR(forward.x, 1.0f, 0.05f);
    EXPECT_LT(glm::distance(arrow->GetNode().Position(), hero.node->Position()), 0.05f);
}

}  // namespace
}  // namespace eh::test
