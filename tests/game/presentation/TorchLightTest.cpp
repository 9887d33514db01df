/*
 * Drives a torch component with raised time-of-day events and scene ticks, then checks its light,
 * the fire node under it and its flicker range. The fixture owns the scene and resets the clock
 * before a test. It assembles a torch on a sleeping node and wakes it last, after which the tests
 * steer it through the global TimeOfDayChangedAction and read its public fields.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/render/PointLight.h"
#include "engine/runtime/Node.h"
#include "engine/runtime/Scene.h"
#include "engine/runtime/Time.h"
#include "game/core/GlobalTimerEvents.h"
#include "game/presentation/TorchLight.h"
#include "game/save/PlayerStorage.h"

namespace eh::test {
namespace {

// A torch as the camp's template builds it: a light with its fire under it.
class TorchLightTest : public ::testing::Test {
protected:
    void SetUp() override { Time::Reset(); }
    TorchLight* MakeTorch(bool withFire, PlayerStorage* storage = nullptr) {
        Node* node = scene.CreateNode("Light");
        // Keeps the torch asleep until its light, storage and fire are set; waking it earlier
        // would show it those fields unset.
        node->SetActive(false);
        auto* light = node->AddComponent<PointLight>();
        light->intensity = 1.2f;
        auto* torch = node->AddComponent<TorchLight>();
        torch->playerStorageSO = storage;
        torch->addIntensity = 0.6f;
        if (withFire) torch->particleFire = node->CreateChild("Fire");
        node->SetActive(true);
        return torch;
    }
    // Ticks in steps of 0.05 s, so Run(0.05f) is a single tick.
    void Run(float seconds) {
        for (float t = 0.0f; t < seconds; t += 0.05f)
            scene.Tick(0.05f);
    }
    Scene scene;
};

TEST_F(TorchLightTest, LightAndFireBurnOnlyAtNight) {
    TorchLight* torch = MakeTorch(true);
    EXPECT_FALSE(torch->LightOn());
    EXPECT_FALSE(torch->particleFire->ActiveSelf());
    struct Case {
        TimeOfDay timeOfDay;
        bool on;
    } cases[] = {{TimeOfDay::Night, true}, {TimeOfDay::Day, false}, {TimeOfDay::Night, true}};
    // Night comes twice so that relighting after a day is covered too.
    for (const Case& c : cases) {
        GlobalTimerEvents::TimeOfDayChangedAction.Raise(c.timeOfDay);
        EXPECT_EQ(torch->LightOn(), c.on) << ToString(c.timeOfDay);
        EXPECT_EQ(torch->particleFire->ActiveSelf(), c.on) << ToString(c.timeOfDay);
    }
}

TEST_F(TorchLightTest, WithoutAFireTheTorchIgnoresTheTimeOfDay) {
    TorchLight* torch = MakeTorch(false);
    // Day puts out a torch that has a fire, so a light still on shows the event was ignored.
    GlobalTimerEvents::TimeOfDayChangedAction.Raise(TimeOfDay::Day);
    EXPECT_TRUE(torch->LightOn());
}

TEST_F(TorchLightTest, ATorchThatWakesAtNightIsLit) {
    PlayerStorage storage;
    storage.concretePlayerData = std::make_unique<PlayerData>();
    // No event is raised here; the night reaches the torch through the stored data.
    storage.concretePlayerData->CurrencyTimeOfDay = TimeOfDay::Night;
    EXPECT_TRUE(MakeTorch(true, &storage)->LightOn());
}

TEST_F(TorchLightTest, TheFlameFlickersBetweenItsOwnIntensityAndTheAddedOne) {
    TorchLight* torch = MakeTorch(true);
    GlobalTimerEvents::TimeOfDayChangedAction.Raise(TimeOfDay::Night);
    // The range runs from the light's own 1.2 to 1.2 + 0.6 = 1.8.
    EXPECT_FLOAT_EQ(torch->minIntensity, 1.2f);
    EXPECT_FLOAT_EQ(torch->maxIntensity, 1.8f);
    float lowest = 10.0f, highest = 0.0f;
    for (int i = 0; i < 200; ++i) {
        Run(0.05f);
        lowest = std::min(lowest, torch->lightTorch->intensity);
        highest = std::max(highest, torch->lightTorch->intensity);
    }
    EXPECT_GE(lowest, 1.2f);
    EXPECT_LE(highest, 1.8f);
    // Rules out a light that keeps within the range because it does not move.
    EXPECT_GT(highest - lowest, 0.15f);
}

}  // namespace
}  // namespace eh::test
