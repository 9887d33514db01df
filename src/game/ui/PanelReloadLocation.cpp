/*
 * Shows how far a world has loaded, by polling its counters rather than loading anything itself.
 * The StartLoadLocation event starts ProgressRoutine, which names the world, waits for its first
 * zone, then updates slider and text until all zones and buildings are in. The main camera is
 * switched off during that polling and on again after it. Showing and hiding the panel is
 * separate: the routine does neither, and running_ tells only whether the routine is under way.
 */
#include "game/ui/PanelReloadLocation.h"

#include "engine/render/Camera.h"
#include "engine/runtime/Node.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/AssetWiring.h"
#include "game/core/DependencyContainer.h"
#include "game/save/PlayerStorage.h"
#include "game/ui/MainPanelController.h"
#include "game/ui/UiWidgets.h"
#include "game/world/LocationZones.h"
#include "game/world/LocationsStorage.h"

namespace eh {

// The component goes on the holder and the visuals under the container, so Hide does not
// deactivate the node that runs the routine.
PanelReloadLocation* PanelReloadLocation::Create(Node& parent, const SharedAssets& assets) {
    Node* holder = MakeStretchedWidget(parent, "ReloadLocationPanel");
    auto* panel = AddWired<PanelReloadLocation>(*holder, assets);
    panel->uiPanelType = eh::UIPanelType::ReloadLocation;
    Node* root = MakeStretchedWidget(*holder, "ReloadLocationContainer");
    panel->panelContainer = root;
    AddPanelImage(*root, Color(0.06f, 0.08f, 0.13f, 1.0f), 0.0f);
    Node* name = MakeWidget(*root, "WorldName", {0.5f, 0.5f}, {0.0f, 140.0f}, {900.0f, 120.0f});
    panel->worldNameText = AddLabel(*name, 80.0f, Color(1.0f, 0.85f, 0.45f, 1.0f));
    Node* bar = MakeWidget(*root, "LoadingSlider", {0.5f, 0.5f}, {0.0f, 0.0f}, {800.0f, 44.0f});
    panel->loadingSlider = bar->AddComponent<Slider>();
    panel->loadingSlider->cornerRadius = 22.0f;
    panel->loadingSlider->padding = 4.0f;
    panel->loadingSlider->fillColor = Color(1.0f, 0.55f, 0.2f, 1.0f);
    Node* text = MakeWidget(*root, "LoadingText", {0.5f, 0.5f}, {0.0f, -100.0f}, {900.0f, 90.0f});
    panel->loadingText = AddLabel(*text, 52.0f);
    panel->Init();
    root->SetActive(false);
    return panel;
}

// The cast cuts off the fraction: 1 of 3 gives 33. A total of 0 or less gives 0 instead of a
// division by zero.
int PanelReloadLocation::Percent(int loaded, int total) {
    return total > 0 ? static_cast<int>(static_cast<float>(loaded) / static_cast<float>(total) * 100.0f) : 0;
}

void PanelReloadLocation::Awake() {
    Init();
}

void PanelReloadLocation::OnEnable() {
    StartLoadLocation.Add(this, [this] { OnStartLoadLocation(); });
}

void PanelReloadLocation::OnDisable() {
    StartLoadLocation.Remove(this);
    // Cleared here because a flag left set would make OnStartLoadLocation ignore the next start.
    running_ = false;
}

void PanelReloadLocation::Show() {
    SetSlider(0.0f);
    // A placeholder that ProgressRoutine replaces with the world's name; it stays if no location
    // set is found.
    if (worldNameText) SetText(*worldNameText, basicLocationText);
    if (panelContainer) panelContainer->SetActive(true);
}

void PanelReloadLocation::Hide() {
    SetSlider(0.0f);
    if (panelContainer) panelContainer->SetActive(false);
}

void PanelReloadLocation::SetSlider(float value) {
    if (!loadingSlider) return;
    // A tween still running on this value would overwrite the number set below.
    Tweens::Kill(&loadingSlider->value);
    loadingSlider->value = value;
}

void PanelReloadLocation::OnStartLoadLocation() {
    // One routine at a time: a start raised while one is running is ignored.
    if (running_) return;
    running_ = true;
    progress_ = StartRoutine(ProgressRoutine());
}

Routine PanelReloadLocation::ProgressRoutine() {
    co_await Seconds(0.1f);
    if (loadingText) SetText(*loadingText, basicText);
    const PlayerData* record = playerStorageSO ? playerStorageSO->concretePlayerData.get() : nullptr;
    const LocationSet* set =
        locationsStorageSO && record ? locationsStorageSO->GetLocationSet(record->ConcreteWorld) : nullptr;
    if (worldNameText && set) SetText(*worldNameText, set->Name);
    // The counts below are read from the world object, so the routine waits until that object
    // exists and has at least one zone loaded. The condition also covers the container pointer,
    // which is used unchecked from here on.
    co_await Until([this] {
        return dependencyContainerSO && dependencyContainerSO->CurrencyWorld &&
               dependencyContainerSO->CurrencyWorld->LoadedZones >= 1;
    });
    LocationZones* location = dependencyContainerSO->CurrencyWorld;
    const int zones = static_cast<int>(location->zones.size());
    const int builds = static_cast<int>(location->Builds.size());
    // Zones and buildings share one scale. With 4 zones and 6 buildings the maximum is 10; after
    // all zones and 3 buildings the slider is sent to 7.
    if (loadingSlider) loadingSlider->maxValue = static_cast<float>(zones + builds);
    if (dependencyContainerSO->MainCamera) dependencyContainerSO->MainCamera->SetEnabled(false);
    // If everything is loaded by now the body is skipped, and the camera comes straight back on.
    while (location->LoadedZones < zones || location->LoadedBuilds < builds) {
        const bool zonesLoading = location->LoadedZones < zones;
        const int shown =
            zonesLoading ? location->LoadedZones : location->LoadedZones + location->LoadedBuilds;
        if (loadingSlider && Tweens::Instance()) {
            // Each pass starts a new tween toward the latest count, so the previous one is stopped
            // first.
            Tweens::Kill(&loadingSlider->value);
            Tweens::To(loadingSlider->value, static_cast<float>(shown), 0.1f)
                .SetEase(Ease::Flash)
                .SetUpdate(true);
        }
        const int percent =
            Percent(zonesLoading ? location->LoadedZones : location->LoadedBuilds, zones + builds);
        if (loadingText)
            SetText(*loadingText, MainPanelController::FormatOne(
                                      zonesLoading ? formatLoadedZone : formatLoadedBuild, percent));
        co_await RealSeconds(0.1f);
    }
    // Lets the next StartLoadLocation start a new routine.
    running_ = false;
    if (dependencyContainerSO->MainCamera) dependencyContainerSO->MainCamera->SetEnabled(true);
}

bool PanelReloadLocation::IsShowing() const {
    return panelContainer && panelContainer->ActiveInHierarchy();
}

}  // namespace eh
