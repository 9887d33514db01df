/*
 * Checks the floating texts that rise from a point in the world, and the pool that supplies them.
 * A request, raised as a static event or called directly, takes the first free object or makes a
 * new one. That object shows its text and perhaps an icon, rises and fades for about 1.5 s, then
 * hides itself and is free again. Tests read the objects from the controller's list, where index 0
 * is the first one taken from an idle pool.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/runtime/Scene.h"
#include "engine/runtime/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/config/GameStorage.h"
#include "game/config/PlayerProperties.h"
#include "game/config/ResourcesStorage.h"
#include "game/contracts/NeedBuild.h"
#include "game/presentation/HitPointController.h"
#include "game/presentation/HitPointObject.h"
#include "game/presentation/RewardIcons.h"
#include "game/ui/ResourceIcons.h"

namespace eh {
namespace {

class HitPointTest : public ::testing::Test {
protected:
    void SetUp() override {
        Time::Reset();
        controller = scene.CreateNode("HitPointController")->AddComponent<HitPointController>();
    }

    void Wait(float seconds) {
        for (float t = 0.0f; t < seconds - 1e-4f; t += 0.05f)
            scene.Tick(0.05f);
    }
    // Counts the objects whose text is still running; the bool from IsBusy adds 0 or 1.
    std::size_t BusyCount() const {
        std::size_t n = 0;
        for (const HitPointObject* h : controller->HitPointObjects())
            n += h->IsBusy();
        return n;
    }

    Scene scene;
    HitPointController* controller = nullptr;
};

TEST(HitPointObjectTest, AmountsShowTheirSign) {
    struct Case {
        int amount;
        const char* text;
    };
    // A plus is added for amounts above zero, the minus comes with the number itself, and zero has
    // no sign.
    for (const Case& c : {Case{7, "+7"}, Case{-7, "-7"}, Case{0, "0"}, Case{1250, "+1250"}})
        EXPECT_EQ(HitPointObject::AmountText(c.amount), c.text) << c.amount;
}

TEST_F(HitPointTest, TwentyHitsOnAPoolOfTenMakeTenMoreWhichStay) {
    ASSERT_EQ(controller->HitPointObjects().size(), 10u);
    for (const HitPointObject* h : controller->HitPointObjects())
        EXPECT_FALSE(h->GetNode().ActiveSelf()) << "made hidden";
    // All twenty are raised without a tick in between, so none becomes free: the first ten use up
    // the pool and each later one adds an object.
    for (int i = 0; i < 20; ++i)
        HitPointController::PlayHitPointAction.Raise(glm::vec3(0.0f), -i, glm::vec4(1.0f), std::string());
    EXPECT_EQ(controller->HitPointObjects().size(), 20u);
    EXPECT_EQ(BusyCount(), 20u);

    // 31 ticks of 0.05 s, just longer than a text lasts.
    Wait(1.55f);
    EXPECT_EQ(BusyCount(), 0u);
    for (const HitPointObject* h : controller->HitPointObjects())
        EXPECT_FALSE(h->GetNode().ActiveSelf()) << "hidden again when done";

    // This round goes through the method instead of the event, and finds twenty free objects.
    for (int i = 0; i < 20; ++i)
        controller->PlayHitPoint(glm::vec3(0.0f), i, glm::vec4(1.0f), std::string());
    EXPECT_EQ(controller->HitPointObjects().size(), 20u) << "free objects are reused; the pool never shrinks";
}

TEST_F(HitPointTest, ATextRisesFadesAndReturnsToThePoolInRealTime) {
    const glm::vec3 at(4, 2, -3);
    const glm::vec4 green(0.2f, 0.9f, 0.3f, 1.0f);
    HitPointController::PlayHitPointStringAction.Raise(at, "Repaired", green, std::string());
    HitPointObject* h = controller->HitPointObjects()[0];
    ASSERT_TRUE(h->IsBusy());
    EXPECT_EQ(h->text, "Repaired");
    EXPECT_EQ(h->textMesh->text, "Repaired");
    EXPECT_EQ(h->color, green);
    EXPECT_FALSE(h->showIcon);
    EXPECT_FALSE(h->iconHit->GetNode().ActiveSelf()) << "no icon given, none shown";
    EXPECT_NEAR(glm::distance(h->worldPosition, at), 0.0f, 1e-5f);
    // The probe turns the expected Euler angles into a rotation in the engine's own convention, so
    // the test need not build the quaternion by hand.
    Node* probe = scene.CreateNode("Probe");
    probe->SetLocalEulerAngles(glm::vec3(45, 180, 0));
    // A quaternion and its negative are the same rotation, so the absolute dot product is compared
    // with 1.
    EXPECT_NEAR(std::abs(glm::dot(h->canvasContainer->LocalRotation(), probe->LocalRotation())), 1.0f, 1e-4f)
        << "the canvas tilts towards the camera";

    Time::timeScale = 0.0f;  // real time: a pause does not keep texts hanging
    float lastHeight = at.y;
    float lastAlpha = 1.0f;
    // 29 ticks reach 1.45 s with the text still busy, and the 0.06 s tick after the loop brings
    // 1.51 s, by which it must be done. Within the loop the height may not fall and the alpha may
    // not grow.
    for (int step = 0; step < 29; ++step) {
        scene.Tick(0.05f);
        ASSERT_TRUE(h->IsBusy()) << "step " << step;
        EXPECT_GE(h->worldPosition.y, lastHeight) << "step " << step;
        EXPECT_LE(h->alpha, lastAlpha) << "step " << step;
        lastHeight = h->worldPosition.y;
        lastAlpha = h->alpha;
    }
    EXPECT_GT(lastHeight, at.y + 0.8f) << "rose";
    EXPECT_LT(lastAlpha, 0.15f) << "faded";
    EXPECT_NEAR(h->textMesh->color.a, lastAlpha, 1e-5f) << "the widget shows the fade";
    EXPECT_NEAR(h->scale, 1.0f, 1e-5f) << "settled after the pop";

    scene.Tick(0.06f);
    EXPECT_FALSE(h->IsBusy());
    EXPECT_FALSE(h->GetNode().ActiveSelf());
}

TEST_F(HitPointTest, AnIconShowsOnlyWhenGivenAndTheTextMakesRoom) {
    controller->PlayHitPoint(glm::vec3(0.0f), 12, glm::vec4(1.0f), "icon_wood");
    HitPointObject* h = controller->HitPointObjects()[0];
    EXPECT_EQ(h->textMesh->text, "+12");
    EXPECT_EQ(h->icon, "icon_wood");
    EXPECT_TRUE(h->iconHit->GetNode().ActiveSelf());
    // Long enough for the first text to end, so the next request gets the same object back with
    // the old icon's state on it.
    Wait(1.6f);
    controller->PlayHitPoint(glm::vec3(0.0f), -3, glm::vec4(1.0f), std::string());
    EXPECT_EQ(controller->HitPointObjects()[0], h) << "the first free object is taken";
    EXPECT_FALSE(h->iconHit->GetNode().ActiveSelf()) << "a reused object drops the old icon";
}

TEST_F(HitPointTest, AGatheredResourceShowsTheTileOfThatResource) {
    // The controller is handed a pointer to this local, which therefore has to live through the
    // calls below.
    ResourcesStorage catalogue;
    catalogue.Resources.resources.push_back(
        Resource{ResourceType::Ore, "icon_ore", "", glm::vec4(0.7f, 0.4f, 0.2f, 1.0f), {}});
    controller->resourcesStorageSO = &catalogue;
    // The icon name is what links the number to the catalogue entry. The number itself is white,
    // so the tile's colour can only have come from the resource.
    controller->PlayHitPoint(glm::vec3(0.0f), 3, glm::vec4(1.0f), "icon_ore");
    HitPointObject* h = controller->HitPointObjects()[0];
    ASSERT_TRUE(h->iconHit->GetNode().ActiveSelf());
    EXPECT_NE(h->iconHit->shape, ImageShape::Circle) << "a tile, not a disc";
    // Compared without alpha, which belongs to the fade.
    EXPECT_EQ(glm::vec3(h->iconHit->color), glm::vec3(0.7f, 0.4f, 0.2f)) << "in the ore's colour";
    ASSERT_NE(h->iconGlyph, nullptr);
    EXPECT_EQ(h->iconGlyph->text, LookOf(&catalogue, ResourceType::Ore).glyph);
    EXPECT_TRUE(h->iconGlyph->GetNode().ActiveInHierarchy());
    // 1.2 s is late enough for the fade to show and early enough for the text to be still running;
    // tile and glyph must share one alpha.
    Wait(1.2f);
    EXPECT_LT(h->iconHit->color.a, 1.0f) << "the icon fades with the number";
    EXPECT_NEAR(h->iconGlyph->color.a, h->iconHit->color.a, 1e-5f);
}

// Hits and heals carry the Health property's icon, which no resource has.
TEST_F(HitPointTest, AHealthNumberShowsTheHealthPropertysTile) {
    PlayerProperties properties;
    properties.playerProperties.push_back({PlayerPropertyType::Health, "icon_health", false});
    GameStorage gameStorage;
    gameStorage.gameParameters.playerProperties = &properties;
    // No resource catalogue is set here, so the tile has to be found through the player properties
    // that the game storage points to.
    controller->gameStorageSO = &gameStorage;
    controller->PlayHitPoint(glm::vec3(0.0f), -5, glm::vec4(1.0f), "icon_health");
    HitPointObject* h = controller->HitPointObjects()[0];
    ASSERT_NE(h->iconGlyph, nullptr);
    EXPECT_EQ(h->iconGlyph->text, LookOfProperty(PlayerPropertyType::Health).glyph);
}

TEST_F(HitPointTest, LockedPlacesShowTheirWarningThroughTheControllerWhileItIsEnabled) {
    // Raised on the events type rather than on the controller, as code that does not know the
    // controller would do; it must reach the same pool.
    HitPointControllerEvents::PlayHitPointStringAction.Raise(glm::vec3(1, 0, 0), "升级 锯木厂 需要等级2",
                                                             glm::vec4(1, 0.4f, 0.3f, 1), std::string());
    EXPECT_EQ(controller->HitPointObjects()[0]->text, "升级 锯木厂 需要等级2");

    controller->GetNode().SetActive(false);
    HitPointController::PlayHitPointAction.Raise(glm::vec3(0.0f), 5, glm::vec4(1.0f), std::string());
    // The one busy object is still the warning from above, as no tick has passed; a handled event
    // would have made it two.
    EXPECT_EQ(BusyCount(), 1u) << "events are ignored while disabled";
}

}  // namespace
}  // namespace eh
