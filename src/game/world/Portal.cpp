/*
 * Takes the hero to another world when he steps into an open portal. Entering starts a countdown,
 * which Update runs down before asking the player storage to load the destination; listeners are
 * told through PortalEvents when that load calls back. Update also keeps the status bar's
 * destination and level requirement current.
 */
#include "game/world/Portal.h"

#include "engine/physics/Collider.h"
#include "engine/runtime/Node.h"
#include "engine/runtime/Time.h"
#include "game/config/BuildsStorage.h"
#include "game/contracts/IBuild.h"
#include "game/contracts/StatusBarZone.h"
#include "game/core/AssetWiring.h"
#include "game/core/DependencyContainer.h"
#include "game/core/EnemiesControllerEvents.h"
#include "game/core/Layers.h"
#include "game/core/PortalEvents.h"
#include "game/core/Tags.h"
#include "game/core/UIControllerEvents.h"
#include "game/save/PlayerStorage.h"
#include "game/world/LocationsStorage.h"

namespace eh {

Portal* Portal::Create(Node& node, float radius, const SharedAssets& assets) {
    node.layer = Layers::Presence;
    Collider::AddSphere(node, radius, true);
    return AddWired<Portal>(node, assets);
}

// A required level of 0 or less needs no building. Otherwise the portal stays closed until
// portalBuild is set, so callers look the building up first.
bool Portal::IsOpen() const {
    return openFromLevel <= 0 || (portalBuild && portalBuild->GetBuildLevel() >= openFromLevel);
}

void Portal::OnTriggerEnter(Collider& other) {
    if (!portalBuild) portalBuild = GetNode().GetComponentInParent<IBuild>();
    if (other.GetNode().tag != Tags::Player() || !IsOpen()) return;
    // Without a registry this check is skipped and the hero may travel.
    if (dependencyContainerSO && !dependencyContainerSO->InGame) return;
    PlayerEnter();
}

void Portal::PlayerEnter() {
    // Entering again during the countdown neither restarts it nor repeats the events.
    if (Travelling()) return;
    if (tutorialTarget && dependencyContainerSO)
        dependencyContainerSO->Tutorial().CompleteTarget(tutorialTarget, true);
    UIControllerEvents::ShowUIPanelAloneAction.Raise(UIPanelType::ReloadLocation);
    EnemiesControllerEvents::ReserveAllSpidersAction.Raise();
    loadIn_ = durationAfterLoad;
}

// The load switches this portal's location off, so it runs from the frame step rather than from a
// routine of the portal, which would be stopped while it runs.
void Portal::Update() {
    UpdateStatusBar();
    if (!Travelling()) return;
    loadIn_ -= Time::deltaTime;
    // With a delay of 0.5 s and frames of 0.2 s, 0.3 and 0.1 remain after two frames and the third
    // starts the load.
    if (loadIn_ > 0.0f) return;
    // Reset before the load, so the countdown is already over when LoadDestination runs.
    loadIn_ = -1.0f;
    LoadDestination();
}

void Portal::LoadDestination() {
    if (!playerStorageSO) return;
    // The new location subtracts this from the current time to log how long loading took.
    if (dependencyContainerSO) dependencyContainerSO->StartLoadingGameSeconds = JsonDateTime::Now();
    // The callback holds this portal, so it must still exist when the load calls back.
    playerStorageSO->LoadWorld(worldType, [this] { PreparedToLoad(); });
}

// The texts change only when the portal opens, so they are written then and once at the start.
void Portal::UpdateStatusBar() {
    if (!statusBar) return;
    // The bar is updated before anyone has touched the trigger, so the building may not have been
    // looked up yet.
    if (!portalBuild) portalBuild = GetNode().GetComponentInParent<IBuild>();
    const bool open = IsOpen();
    // A change of worldType or openFromLevel alone does not reach the bar until the portal next
    // opens or closes.
    if (barShowsOpen_ == static_cast<int>(open)) return;
    barShowsOpen_ = static_cast<int>(open);
    const LocationSet* destination =
        locationsStorageSO ? locationsStorageSO->GetLocationSet(worldType) : nullptr;
    // A world missing from the catalogue is shown by the name of its type.
    statusBar->leadsTo = destination ? destination->Name : std::string(ToString(worldType));
    statusBar->needs.clear();
    if (open || !portalBuild) return;
    const std::string name =
        buildsStorageSO ? buildsStorageSO->GetBuildName(portalBuild->GetBuildType()) : "";
    // The Chinese text means "needs level": a level of 3 gives the building's name followed by
    // 需要等级3.
    statusBar->needs = name + " 需要等级" + std::to_string(openFromLevel);
}

void Portal::PreparedToLoad() {
    PortalEvents::PreparedToLoadAction.Raise();
}

}  // namespace eh
