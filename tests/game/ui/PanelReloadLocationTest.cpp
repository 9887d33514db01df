/*
 * Steps the reload panel through a world load by setting the counters of a LocationZones by hand.
 * StartLoadLocation starts the progress, which then looks at registry.CurrencyWorld and its
 * counters as time runs; the test changes a counter, runs 0.15 seconds and reads the text, the
 * slider and the camera. The main camera is switched off once a first zone is in and comes back
 * when the last building is loaded.
 */
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/AssetWiring.h"
#include "game/core/DependencyContainer.h"
#include "game/ui/PanelReloadLocation.h"
#include "game/ui/ScreenPanelsFixture.h"
#include "game/ui/UIController.h"
#include "game/world/LocationZones.h"
#include "game/world/LocationsStorage.h"

namespace eh::test {
namespace {

// The reload panel over a location of three zones and one building whose loading the test steps.
class ReloadPanel : public ScreenPanelsTest {
protected:
    void SetUp() override {
        ScreenPanelsTest::SetUp();
        locations.worlds = {{WorldType::Tutorial, "训练岛"}, {WorldType::Basic, "余烬营地"}};
        assets.locationsStorage = &locations;
        assets.dependencyContainer = &registry;
        registry.MainCamera = scene.CreateNode("MainCamera")->AddComponent<Camera>();
        Node* world = scene.CreateNode("Location");
        world->SetActive(false);  // only its counters are read
        location = world->AddComponent<LocationZones>();
        // Three zones and one building make four steps in all, the total that both the percentage
        // and the slider's maximum are taken from.
        location->zones.resize(3);
        location->Builds.resize(1);
        AddWired<UIController>(*canvas, assets);
        panel = PanelReloadLocation::Create(*canvas, assets);
        Wake();
        // The panel takes the world's name from this entry of the record, looked up in the
        // locations list above.
        Record().ConcreteWorld = WorldType::Tutorial;
    }
    std::string LoadingText() const { return panel->loadingText->text; }

    LocationsStorage locations;
    DependencyContainer registry;
    LocationZones* location = nullptr;
    PanelReloadLocation* panel = nullptr;
};

TEST_F(ReloadPanel, ShowsTheNewWorldsNameAndTheShareOfZonesThenBuildingsLoaded) {
    EXPECT_EQ(panel->UIPanelType(), UIPanelType::ReloadLocation);
    UIControllerEvents::ShowUIPanelAloneAction.Raise(UIPanelType::ReloadLocation);
    EXPECT_EQ(panel->worldNameText->text, "Loading...");

    PanelReloadLocation::StartLoadLocation.Raise();
    Run(0.15f);
    EXPECT_EQ(LoadingText(), "Generation world...");
    EXPECT_EQ(panel->worldNameText->text, "训练岛");
    EXPECT_TRUE(registry.MainCamera->enabled()) << "waits for a first zone";

    // Until this is set the panel has no world to count, which is why the text before it carries
    // no percentage.
    registry.CurrencyWorld = location;
    location->LoadedZones = 1;
    Run(0.15f);
    // One zone of four steps is 25%; a share of the zones alone would be 33%.
    EXPECT_EQ(LoadingText(), "Location: 25%");
    EXPECT_FLOAT_EQ(panel->loadingSlider->maxValue, 4.0f);
    EXPECT_FALSE(registry.MainCamera->enabled()) << "the camera rests while the world loads";

    location->LoadedZones = 3;
    Run(0.15f);
    // With the three zones in, the text turns to buildings and counts them on their own: none of
    // one is 0%.
    EXPECT_EQ(LoadingText(), "Builds: 0%");
    EXPECT_TRUE(panel->ProgressRunning());

    location->LoadedBuilds = 1;
    Run(0.15f);
    EXPECT_FALSE(panel->ProgressRunning());
    EXPECT_TRUE(registry.MainCamera->enabled());
}

}  // namespace
}  // namespace eh::test
