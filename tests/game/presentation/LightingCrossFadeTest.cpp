/*
 * Checks that LightingController follows TimeOfDayChangedAction in two ways, chosen by the InGame
 * flag of the registry it was wired with. With the flag off, the new light is in place as soon as
 * the event returns. With it on, the time of day changes at once while the sun intensity slides
 * over the following ticks. Expected intensities are read from the loaded game data, so retuning a
 * preset does not break the test.
 */
#include <gtest/gtest.h>

#include "engine/runtime/Node.h"
#include "engine/runtime/Scene.h"
#include "engine/runtime/Time.h"
#include "game/config/GameData.h"
#include "game/config/TimesOfDayPreset.h"
#include "game/core/AssetWiring.h"
#include "game/core/DependencyContainer.h"
#include "game/core/GlobalTimerEvents.h"
#include "game/presentation/LightingController.h"

namespace eh::test {
namespace {

// The scene's light follows the clock: at once while a world loads, cross-faded during play.
class LightingCrossFade : public ::testing::Test {
protected:
    void SetUp() override {
        Time::Reset();
        LoadGameData(EH_DATA_DIR, data);
        Node* node = scene.CreateNode("Lighting");
        // The node sleeps while the controller is added and wired, so the component first becomes
        // active with its registry and storage already in place.
        node->SetActive(false);
        lighting = AddWired<LightingController>(
            *node, SharedAssets{.dependencyContainer = &registry, .gameStorage = &data.gameStorage});
        node->SetActive(true);
    }
    float IntensityOf(TimeOfDay t) const { return data.gameStorage.GetTimesOfDayPreset(t)->LightIntensity; }
    // Advances the scene in 50 ms steps, as frames would, because the blend is followed over
    // several ticks.
    void Run(float seconds) {
        for (float t = 0.0f; t < seconds; t += 0.05f)
            scene.Tick(0.05f);
    }

    // data and registry come before scene, so they are destroyed after it; the controller in the
    // scene was given pointers to both.
    GameData data;
    DependencyContainer registry;
    Scene scene;
    LightingController* lighting = nullptr;
};

TEST_F(LightingCrossFade, ALoadSwitchesAtOnceAndPlayFadesOverTwoSeconds) {
    // With equal intensities no value could lie strictly between them, and the halfway checks
    // below could not hold.
    ASSERT_NE(IntensityOf(TimeOfDay::Day), IntensityOf(TimeOfDay::Night));
    registry.InGame = false;
    GlobalTimerEvents::TimeOfDayChangedAction.Raise(TimeOfDay::Night);
    EXPECT_FALSE(lighting->Blending());
    EXPECT_FLOAT_EQ(lighting->Current().sunIntensity, IntensityOf(TimeOfDay::Night));

    registry.InGame = true;
    GlobalTimerEvents::TimeOfDayChangedAction.Raise(TimeOfDay::Day);
    EXPECT_EQ(lighting->CurrentTimeOfDay(), TimeOfDay::Day);
    Run(1.0f);
    EXPECT_TRUE(lighting->Blending());
    const float halfway = lighting->Current().sunIntensity;
    EXPECT_GT(halfway, std::min(IntensityOf(TimeOfDay::Day), IntensityOf(TimeOfDay::Night)));
    EXPECT_LT(halfway, std::max(IntensityOf(TimeOfDay::Day), IntensityOf(TimeOfDay::Night)));
    // One second has already run, so this covers the rest of the blend plus 0.1 s; for a
    // two-second blend that is 1.1 s more.
    Run(LightingController::kSwitchBlendSeconds - 1.0f + 0.1f);
    EXPECT_FALSE(lighting->Blending());
    EXPECT_FLOAT_EQ(lighting->Current().sunIntensity, IntensityOf(TimeOfDay::Day));
}

}  // namespace
}  // namespace eh::test
