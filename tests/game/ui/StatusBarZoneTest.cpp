/*
 * Moves a hero toward and away from a zone's status bar and checks how far its panel and ground
 * pad are raised. The bar finds the hero through the registry and turns the distance into an
 * interpolant from 0 to 1, which drives the scales, the height and the pad's colour together.
 * Every check follows a tick, because the bar updates itself there. The later tests turn and move
 * the bar and the panel to check that the panel's world placement holds.
 */
#include <gtest/gtest.h>

#include "engine/render/Primitive.h"
#include "engine/runtime/Node.h"
#include "engine/runtime/Scene.h"
#include "game/contracts/StatusBarZone.h"
#include "game/core/AssetWiring.h"
#include "game/core/DependencyContainer.h"
#include "game/support/TestServices.h"

namespace eh::test {
namespace {

// A zone's bar at the origin with its panel and ground pad, and a hero the test places.
class StatusBarZoneTest : public ::testing::Test {
protected:
    void SetUp() override {
        hero.node = scene.CreateNode("Hero");
        registry.SetHero(&hero);
        Node* node = scene.CreateNode("StatusBar");
        bar = AddWired<StatusBarZone>(*node, assets);
        bar->panelContainer = node->CreateChild("Panel");
        bar->panelContainer->SetLocalPosition({0.0f, 0.3f, 0.0f});
        Node* pad = node->CreateChild("Pad");
        bar->placeBackgroundImageContainer = pad;
        bar->imagePlace =
            pad->AddComponent<Primitive>(PrimitiveShape::Cylinder, glm::vec3(1.0f), glm::vec4(1.0f));
    }
    // The registry keeps a pointer to `hero`, which is destroyed before it, so the pointer is
    // withdrawn first.
    void TearDown() override { registry.Forget(&hero); }
    // The bar stands at the origin, so z is the distance itself. One tick is enough, since the bar
    // takes on the value for the new distance at once.
    void HeroAt(float distance) {
        hero.node->SetPosition({0.0f, 0.0f, distance});
        scene.Tick(1.0f / 60.0f);
    }

    Scene scene;
    DependencyContainer registry;
    TestHero hero;
    SharedAssets assets{.dependencyContainer = &registry};
    StatusBarZone* bar = nullptr;
};

TEST_F(StatusBarZoneTest, LiesFlatAndSmallAwayAndRisesFullyGrownWhenTheHeroIsClose) {
    struct Case {
        float distance;
        // Falls linearly from 1 at 1.1 to 0 at 1.5 and is clamped outside: at 1.3 it is (1.5 -
        // 1.3) / 0.4 = 0.5. That gives a scale of 1.75, a pad scale of 1.1, a reward scale of 1.25
        // and a posY of -1750.
        float interpolant;
    } cases[] = {{4.0f, 0.0f}, {1.5f, 0.0f}, {1.3f, 0.5f}, {1.1f, 1.0f}, {0.2f, 1.0f}};
    for (const Case& c : cases) {
        HeroAt(c.distance);
        EXPECT_NEAR(bar->interpolant, c.interpolant, 1e-4f) << c.distance;
        EXPECT_NEAR(bar->scale, 1.0f + 1.5f * c.interpolant, 1e-4f) << c.distance;
        EXPECT_NEAR(bar->panelContainer->LocalScale().x, bar->scale, 1e-4f);
        EXPECT_NEAR(bar->posY, -3500.0f * c.interpolant, 1e-2f);
        EXPECT_NEAR(bar->placeImageScale, 1.0f + 0.2f * c.interpolant, 1e-4f);
        EXPECT_NEAR(bar->placeBackgroundImageContainer->LocalScale().x, bar->placeImageScale, 1e-4f);
        // The tilt is the same at every distance; only scale, position and colour follow the hero.
        EXPECT_EQ(bar->rotX, 60.0f);
        EXPECT_NEAR(bar->rewardScale, 2.5f * c.interpolant, 1e-4f);
        EXPECT_NEAR(bar->imagePlace->color.r,
                    glm::mix(bar->placeColorFrom.r, bar->placeColorTo.r, c.interpolant), 1e-4f);
        EXPECT_NEAR(bar->panelContainer->Position().y, 0.3f, 1e-4f) << "the panel keeps its height";
    }
}

TEST_F(StatusBarZoneTest, ARaisedPanelComesTowardTheCameraWhicheverSideItsZoneFaces) {
    for (float yaw : {0.0f, 90.0f, 180.0f, 270.0f}) {
        bar->GetNode().SetEulerAngles({0.0f, yaw, 0.0f});
        HeroAt(5.0f);
        // The flat placement is measured anew for each yaw, because turning the bar may carry its
        // panel along.
        const glm::vec3 flat = bar->panelContainer->Position();
        const glm::quat flatTurn = bar->panelContainer->Rotation();
        HeroAt(0.5f);
        // The full raise is 35 units along world z, with x unchanged, whatever the yaw. An offset
        // applied in the bar's own turned space would go sideways at 90 degrees.
        EXPECT_NEAR(bar->panelContainer->Position().z - flat.z, 35.0f, 1e-3f) << yaw;
        EXPECT_NEAR(bar->panelContainer->Position().x, flat.x, 1e-4f) << yaw;
        EXPECT_NEAR(glm::dot(bar->panelContainer->Rotation(), flatTurn), 1.0f, 1e-4f) << "it never turns";
    }
}

TEST_F(StatusBarZoneTest, AStillPanelIsPutBackWhenItsBarOrItselfIsMoved) {
    using Disturb = void (*)(StatusBarZone&);
    struct Case {
        const char* what;
        Disturb disturb;
    };
    const Case cases[] = {
        {"the bar moves",
         [](StatusBarZone& b) {
             b.GetNode().SetPosition({2.0f, 0.0f, -1.0f});
         }},
        {"the bar turns",
         [](StatusBarZone& b) {
             b.GetNode().SetEulerAngles({0.0f, 90.0f, 0.0f});
         }},
        {"the panel is pushed",
         [](StatusBarZone& b) {
             b.panelContainer->SetPosition({5.0f, 5.0f, 5.0f});
         }},
        {"the panel is turned",
         [](StatusBarZone& b) {
             b.panelContainer->SetEulerAngles({0.0f, 0.0f, 0.0f});
         }},
    };
    // Half raised, the hero always as far from the bar, so that only the disturbance changes.
    const auto heroBeforeBar = [this] {
        // 1.3 in front of the bar, wherever it stands, keeps the interpolant at 0.5. With the bar
        // moved to (2, 0, -1) the hero goes to (2, 0, 0.3).
        hero.node->SetPosition(bar->GetNode().Position() + glm::vec3(0.0f, 0.0f, 1.3f));
        scene.Tick(1.0f / 60.0f);
    };
    for (const Case& c : cases) {
        bar->GetNode().SetPosition(glm::vec3(0.0f));
        bar->GetNode().SetEulerAngles(glm::vec3(0.0f));
        heroBeforeBar();
        // The first call settles the bar after the reset, the second ticks with nothing changed.
        // The disturbance then meets a panel at rest, which must still notice it.
        heroBeforeBar();
        const glm::vec3 offset = bar->panelContainer->Position() - bar->GetNode().Position();
        const glm::quat turn = bar->panelContainer->Rotation();
        c.disturb(*bar);
        heroBeforeBar();
        EXPECT_NEAR(bar->interpolant, 0.5f, 1e-4f) << c.what;
        // The offset is kept in world axes: the panel follows a moved bar, but does not swing
        // round with a turned one.
        const glm::vec3 expected = bar->GetNode().Position() + offset;
        EXPECT_NEAR(glm::distance(bar->panelContainer->Position(), expected), 0.0f, 1e-3f) << c.what;
        // The absolute value is taken because a quaternion and its negative are the same rotation.
        EXPECT_NEAR(std::abs(glm::dot(bar->panelContainer->Rotation(), turn)), 1.0f, 1e-4f) << c.what;
    }
}

}  // namespace
}  // namespace eh::test
