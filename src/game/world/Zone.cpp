/*
 * Takes a tile of land from its saved record through payment to being open. AsyncLoadZone sets the
 * lock state from the record and then puts back what was already paid. StartDrop hands the zone to
 * the shared drop rhythm, whose bookings and arrivals come back through BookDrop and DropArrived
 * and change the counts in BuildUpgradeResources. OnFlightArrived saves each arrival and, once the
 * price is met, starts VisualOpenZone. That ends in OpenZone, where IsLocked changes, neighbours
 * are refreshed and the other listeners are told through InvokeNewZone.
 */
#include "game/world/Zone.h"
#include "game/core/TutorialControllerEvents.h"

#include <algorithm>

#include "engine/device/Log.h"
#include "engine/physics/Collider.h"
#include "engine/runtime/Node.h"
#include "engine/tween/Tweens.h"
#include "game/ads/AdManager.h"
#include "game/contracts/IBuild.h"
#include "game/contracts/NeedBuild.h"
#include "game/contracts/StatusBar.h"
#include "game/core/DependencyContainer.h"
#include "game/save/PlayerInventory.h"
#include "game/save/PlayerStorage.h"
#include "game/world/LocationZones.h"

namespace eh {

// ---------------------------------------------------------------- life cycle

void Zone::Awake() {
    // Taken before any opening animation moves the body; VisualOpenZone lowers it from this
    // position and brings it back here.
    if (locationBody) bodyHome_ = locationBody->LocalPosition();
    rhythm_.settings = DropRhythmSettings::Price();
}

// The zone itself is the key of each handler: OnDisable removes them by it, and InvokeNewZone uses
// it to find which zone a handler belongs to. A new tutorial target runs the same handler as a
// newly opened zone, since both can change whether the panel shows.
void Zone::OnEnable() {
    LocationZones::ZonesLoadedAction.Add(this, [this] { RefreshZone(); });
    LocationZones::UnlockedNewZoneAction.Add(this, [this] { UnlockedNewZone(); });
    TutorialControllerEvents::TutorialTargetChangedAction.Add(this, [this] { UnlockedNewZone(); });
}

void Zone::OnDisable() {
    LocationZones::ZonesLoadedAction.Remove(this);
    LocationZones::UnlockedNewZoneAction.Remove(this);
    TutorialControllerEvents::TutorialTargetChangedAction.Remove(this);
}

// Without a container the zone counts as not in play, so it opens without animation and
// SaveProgress writes nothing.
bool Zone::InGame() const {
    return dependencyContainerSO && dependencyContainerSO->InGame;
}
bool Zone::LocationLoaded() const {
    return dependencyContainerSO && dependencyContainerSO->LocationLoaded;
}

// ---------------------------------------------------------------- the price panel

bool Zone::PanelVisible() const {
    // DropOpen asks this too, so hiding the panel also closes the zone to payment.
    return statusBar && statusBar->GetNode().ActiveSelf();
}

void Zone::SetPanelVisible(bool visible) {
    if (statusBar) statusBar->GetNode().SetActive(visible);
}

void Zone::ShowPanelBackground(bool show) {
    if (statusBarBackground) statusBarBackground->SetActive(show);
}

void Zone::UpdatePanel() {
    if (statusBar) statusBar->UpdateBar(BuildUpgradeResources, 0);
}

// With a panel the answer is the panel's own flag, so call UpdatePanel after changing the counts
// and before asking, as OnFlightArrived does.
bool Zone::PricePaid() const {
    if (statusBar) return statusBar->EmptyResources;
    return IsEmptyEntry(BuildUpgradeResources);
}

glm::vec3 Zone::DropPointPosition() const {
    return statusBar ? statusBar->GetNode().Position() : GetNode().Position();
}

// ---------------------------------------------------------------- loading and validation

void Zone::ShowZone(bool show) {
    if (statusBar) statusBar->GetNode().SetActive(show);
    if (locationBody) locationBody->SetActive(show);
    // OpenZone reads this flag: a zone that is not available stays locked even when told to open.
    IsAvialable = show;
}

void Zone::AsyncLoadZone(LocationZones& location) {
    locationZones = &location;
    ShowZone(!HeldByClosedBox());
    ShowPanelBackground(true);
    // The walls all go up here; RefreshWalls later switches only those facing a zone from
    // GetChildZones, so a wall on any other side stays up.
    for (const WallPlatform& wall : wallPlatforms)
        if (wall.ColliderWall) wall.ColliderWall->SetActive(true);

    PlayerZone* record = nullptr;
    if (playerStorageSO && playerStorageSO->concretePlayerData)
        record = &playerStorageSO->concretePlayerData->GetCurrencyWorld(WorldType).WorldZones.GetZoneData(
            ZoneIndex);
    // A zone without a record starts locked.
    const bool locked = record ? record->Locked : true;
    if (tutorialTarget) dependencyContainerSO->Tutorial().CompleteTarget(tutorialTarget, !locked);
    VisualOpenZone(!locked, nullptr);
    // Closing clears the price, so what was paid into a locked zone is read back after it.
    if (record && IsLocked) RestorePaidResources(*record);
    UpdatePanel();
    dependencyContainerSO->Tutorial().InitNeedResources(tutorialTarget, BuildUpgradeResources);
    Init();
    // Comes after the record has been applied, so a zone unlocked by default opens even if it was
    // saved as locked.
    if (DefaultUnlocked) VisualOpenZone(true, nullptr);
    ZoneLoadedAction.Raise(this);
}

// Entries are matched by resource type, not by position, so a reordered price still gets its
// payments back. If the record lists a type twice, the first one counts.
void Zone::RestorePaidResources(const PlayerZone& record) {
    for (auto& entry : BuildUpgradeResources.inventoryItems) {
        for (const auto& paid : record.CollectedResources) {
            if (paid.ResourceType != entry.ResourceType) continue;
            // Keeps the count within the present price: with a price of 10, a saved 14 becomes 10
            // and a saved -3 becomes 0.
            const int kept = std::clamp(paid.CollectedCount, 0, entry.Count);
            entry.CollectedCount = kept;
            // No pieces are in flight for a restored payment, so the booked count equals the
            // arrived one.
            entry.CollectedCountInProcess = kept;
            break;
        }
    }
}

const DropPointPreset* Zone::PresetFor(Anchor anchor) const {
    for (const auto& preset : dropPointPresets)
        if (preset.DropAnchor == anchor) return &preset;
    return nullptr;
}

// Null means either no entry for that side or an entry without a node; ValidationProblems reports
// both as a missing wall.
Node* Zone::WallFor(Anchor anchor) const {
    for (const auto& wall : wallPlatforms)
        if (wall.ColliderAnchor == anchor) return wall.ColliderWall;
    return nullptr;
}

void Zone::UpdateValidateData() {
    LocationZones* location =
        GetNode().Parent() ? GetNode().Parent()->GetComponentInParent<LocationZones>() : nullptr;
    if (location) locationZones = location;
    const DropPointPreset* preset = PresetFor(dropAnchor);
    if (!preset) {
        Log::Error("Zone " + GetNode().name + ": no drop point preset for its drop side " +
                   std::string(ToString(dropAnchor)));
        return;
    }
    // The panel and the drop trigger share this point. With the preset depth of 1.8 on the bottom
    // side and a panel offset of 0.3, it is (0, 0.3, 1.8).
    const glm::vec3 raised = preset->PositionAnchor + glm::vec3(0.0f, statusBarYOffset, 0.0f);
    if (statusBar) {
        statusBar->GetNode().SetLocalPosition(raised);
        statusBar->GetNode().SetLocalEulerAngles(preset->RotationAnchor);
    }
    if (dropTrigger) dropTrigger->SetLocalPosition(raised);
    if (panelResourceContainer) panelResourceContainer->SetLocalPosition(preset->PanelResourcePosition);
    if (locationBody) locationBody->SetLocalEulerAngles(RotateBody ? preset->RotationBody : glm::vec3(0.0f));
    if (!locationZones) return;
    PreviusZone = locationZones->GetPreviusZone(this);
    if (PreviusZone && PreviusZone->platformTransform && statusBar) {
        // Adds to the position set from the preset above, so running this method again does not
        // pile up the height.
        glm::vec3 p = statusBar->GetNode().LocalPosition();
        p.y += PreviusZone->platformTransform->LocalPosition().y;
        statusBar->GetNode().SetLocalPosition(p);
    }
}

std::vector<std::string> Zone::ValidationProblems() const {
    std::vector<std::string> problems;
    if (!PresetFor(dropAnchor))
        problems.push_back("no drop point preset for side " + std::string(ToString(dropAnchor)));
    if (locationZones) {
        // Remembers the sides already reported, so two neighbours on the same side give one
        // problem.
        std::vector<Anchor> missing;
        for (Zone* neighbour : locationZones->GetChildZones(const_cast<Zone*>(this))) {
            if (neighbour == this) continue;
            const Anchor side = LocationZones::GetDirectionToPlatform(this, neighbour);
            if (WallFor(side) || std::find(missing.begin(), missing.end(), side) != missing.end()) continue;
            missing.push_back(side);
            problems.push_back("no wall on side " + std::string(ToString(side)));
        }
    }
    return problems;
}

// ---------------------------------------------------------------- refreshing

void Zone::RefreshWalls() {
    // The wall follows this zone's own lock state only. When the zone opens, its wall goes down,
    // but a locked neighbour still has its own wall on the shared edge.
    if (!locationZones) return;
    for (Zone* neighbour : locationZones->GetChildZones(this)) {
        if (neighbour == this) continue;
        if (Node* wall = WallFor(LocationZones::GetDirectionToPlatform(this, neighbour)))
            wall->SetActive(IsLocked);
    }
}

void Zone::RefreshZone() {
    if (locationZones) PreviusZone = locationZones->GetPreviusZone(this);
    const bool inGroup = locationZones && locationZones->InMultiLock(this);
    // The panel shows only for a locked zone whose previous zone is open. In a chain of three with
    // just the first open, the second may show its price while the third waits for the second. A
    // zone with no previous zone gets no panel here.
    SetPanelVisible(PreviusZone && !PreviusZone->IsLocked && IsAvialable && IsLocked && !inGroup &&
                    dependencyContainerSO->Tutorial().TutorialIsComplite());
    UpdatePanel();
    RefreshWalls();
    dependencyContainerSO->Tutorial().InitNeedResources(tutorialTarget, BuildUpgradeResources);
}

void Zone::UnlockedNewZone() {
    // These zones do not look at their previous zone; DropNeedCount is what holds back their
    // payment until the hub's content is open.
    if (UnlockedAfterHub) {
        const bool inGroup = locationZones && locationZones->InMultiLock(this);
        SetPanelVisible(IsLocked && !inGroup && dependencyContainerSO->Tutorial().TutorialIsComplite());
    } else if (LocationLoaded()) {
        RefreshZone();
    }
    // Must come last: RefreshZone hides the panel while the tutorial runs, and this shows it again
    // for the zone the tutorial currently points at.
    if (!dependencyContainerSO->Tutorial().TutorialIsComplite() && tutorialTarget)
        SetPanelVisible(tutorialTarget == dependencyContainerSO->Tutorial().GetCurrencyTarget());
}

// ---------------------------------------------------------------- paying

// The hero's (and later the survivors') contact trigger starts and stops paying through the zone's
// drop volume, as for every drop target.
void Zone::Init() {
    if (!locationZones || !dropTrigger) return;
    if (Collider* volume = dropTrigger->GetComponent<Collider>())
        locationZones->DropObjects.AddDropObject(this, volume);
}

void Zone::StartDrop() {
    if (!IsLocked) return;
    rhythm_.dependencyContainerSO = dependencyContainerSO;
    rhythm_.playerStorageSO = playerStorageSO;
    rhythm_.Start(*this, *this);
}

void Zone::StopDrop() {
    rhythm_.Stop();
}

Node* Zone::DropFlightTarget() {
    return statusBar ? &statusBar->GetNode() : &GetNode();
}

int Zone::DropNeedCount() const {
    // Zones opened after the hub take nothing until all of the hub's content is open.
    if (UnlockedAfterHub && locationZones && !locationZones->HeroHubContentUnlocked()) return 0;
    // Entries already paid up are counted too; DropNeedAt reports 0 left for them.
    return static_cast<int>(BuildUpgradeResources.inventoryItems.size());
}

// Works from the booked count, not the arrived one, so pieces in flight are not asked for twice:
// with a price of 10, 7 booked and 4 arrived, 3 are still needed. The index must be below
// DropNeedCount, as it is not checked.
DropNeed Zone::DropNeedAt(int index) const {
    const auto& entry = BuildUpgradeResources.inventoryItems[index];
    return {entry.ResourceType, entry.Count - entry.CollectedCountInProcess};
}

void Zone::BookDrop(int index, int count) {
    BuildUpgradeResources.inventoryItems[index].CollectedCountInProcess += count;
    ShowPanelBackground(true);
}

void Zone::DropArrived(int index, int count) {
    OnFlightArrived(static_cast<std::size_t>(index), count);
}

bool Zone::DropLocked() const {
    return needBuild && needBuild->IsLocked();
}

bool Zone::DropOpen() const {
    const bool inGroup = locationZones && locationZones->InMultiLock(this);
    return !inGroup && PanelVisible();
}

void Zone::OnFlightArrived(std::size_t entry, int count) {
    // A piece that lands after the zone has opened is ignored, so it cannot start the opening
    // again.
    if (!IsLocked || entry >= BuildUpgradeResources.inventoryItems.size()) return;
    BuildUpgradeResources.inventoryItems[entry].AddResource(count);
    UpdatePanel();
    // Every piece that arrives is kept in the record, so that a restart loses nothing paid.
    if (!PricePaid()) {
        SaveProgress(true);
        return;
    }
    SaveOpening();
    ShowPanelBackground(false);
    StartRoutine(MultiUnlock());
    // In play this only starts the animation, so IsLocked is still true on the lines that follow;
    // OpenZone clears it when the animation ends.
    VisualOpenZone(true, nullptr);
    PrepareToCompletedDrop();
    StopDrop();
}

void Zone::PrepareToCompletedDrop() {
    dependencyContainerSO->Tutorial().CompleteTarget(tutorialTarget, true);
    PlayerZoneUnlocked();
    dependencyContainerSO->Tutorial().InitNeedResources(tutorialTarget, BuildUpgradeResources);
}

void Zone::PlayerZoneUnlocked() {
    Log::Info("PlayerZoneUnlocked");
    if (playerStorageSO) playerStorageSO->SavePlayer();
}

Routine Zone::MultiUnlock() {
    // Works on a copy, since the routine pauses between zones and the list could change meanwhile.
    // The waits add up: the third zone starts to open about 0.3 seconds after the routine begins.
    const std::vector<Zone*> group = MultiUnlockZones;
    for (Zone* zone : group) {
        co_await Seconds(0.1f);
        zone->VisualOpenZone(true, nullptr);
    }
}

// ---------------------------------------------------------------- opening

void Zone::VisualOpenZone(bool open, std::function<void()> callback) {
    if (platformObject) platformObject->SetActive(open);
    // Stops an animation still running on the body, which would otherwise go on changing the
    // position and scale set below.
    if (locationBody) Tweens::Kill(locationBody);
    if (open && InGame() && locationBody && EnviromentContainer && Tweens::Instance()) {
        AdManager::ShowAD("nat");
        // The scenery stays at scale zero while the ground rises from 2 units below its home;
        // OpenAnimationDone lets it grow afterwards.
        EnviromentContainer->SetLocalScale(glm::vec3(0.0f));
        locationBody->SetLocalPosition(bodyHome_ - glm::vec3(0.0f, 2.0f, 0.0f));
        auto sequence = Tweens::Sequence();
        // The rise and the swelling to 1.2 run together, then come the shake and the return to
        // normal size: 0.25 + 0.2 + 0.1, so the zone really opens about 0.55 seconds after this
        // call.
        sequence.Append(Tweens::LocalMoveY(locationBody, bodyHome_.y, 0.25f));
        sequence.Join(Tweens::Scale(locationBody, 1.2f, 0.1f));
        sequence.Append(Tweens::ShakeScale(locationBody, 0.2f, 0.1f, 10, 90.0f, true));
        sequence.Append(Tweens::Scale(locationBody, 1.0f, 0.1f));
        sequence.AppendCallback([this, callback] { OpenAnimationDone(callback); });
        return;
    }
    if (open) {
        if (EnviromentContainer) EnviromentContainer->SetLocalScale(glm::vec3(1.0f));
        if (locationBody) {
            locationBody->SetLocalPosition(bodyHome_);
            locationBody->SetLocalScale(glm::vec3(1.0f));
        }
        OpenZone(true);
        if (callback) callback();
        return;
    }
    if (locationBody) locationBody->SetLocalScale(glm::vec3(0.0f));
    OpenZone(false);
    if (callback) callback();
}

void Zone::OpenAnimationDone(std::function<void()> callback) {
    // Opening first activates the scenery and loads its buildings while they are still at scale
    // zero, so they are in place when they grow.
    OpenZone(true);
    if (EnviromentContainer) {
        Tweens::Kill(EnviromentContainer);
        Tweens::Scale(EnviromentContainer, 1.0f, 0.2f);
    }
    if (callback) callback();
}

// A zone paid in full is open for good, even if the game ends before its opening animation does:
// its record and those of the zones opening with it say so before the save that follows.
void Zone::SaveOpening() {
    // The lock state is passed explicitly because IsLocked is still true at this point.
    SaveProgress(false);
    for (Zone* zone : MultiUnlockZones)
        if (zone && zone != this) zone->SaveProgress(false);
}

void Zone::SaveProgress(bool locked) {
    // Nothing is written outside play, so closing a zone while loading then does not overwrite its
    // saved payment with empty counts.
    if (!InGame() || !playerStorageSO || !playerStorageSO->concretePlayerData) return;
    playerStorageSO->concretePlayerData->GetCurrencyWorld(WorldType).WorldZones.ChangeZoneData(
        ZoneIndex, locked, BuildUpgradeResources);
}

void Zone::SaveData() {
    SaveProgress(IsLocked);
}

void Zone::OpenZone(bool open) {
    IsLocked = !(open && IsAvialable);
    // A zone behind a closed box is not open, whatever it was told, and shows nothing of itself.
    if (HeldByClosedBox()) {
        if (EnviromentContainer) EnviromentContainer->SetActive(false);
        // Leaves before SaveData, so the zone's record is untouched while the box is closed.
        return;
    }
    // Must come before the counts are cleared below, or the record would lose what was paid.
    SaveData();
    for (auto& entry : BuildUpgradeResources.inventoryItems) {
        entry.CollectedCount = 0;
        entry.CollectedCountInProcess = 0;
    }
    // The neighbours' panels depend on this zone's lock state through their PreviusZone. Until the
    // location is loaded this is skipped; ZonesLoadedAction refreshes the zones later.
    if (LocationLoaded() && locationZones) {
        RefreshZone();
        for (Zone* neighbour : locationZones->GetChildZones(this))
            if (neighbour != this) neighbour->RefreshZone();
    }
    if (EnviromentContainer) EnviromentContainer->SetActive(open);
    if (!open) return;
    if (EnviromentContainer)
        for (IBuild* build : EnviromentContainer->GetComponentsInChildren<IBuild>(true))
            build->LoadBuild();
    if (InGame()) StartRoutine(InvokeNewZone());
}

Routine Zone::InvokeNewZone() {
    // A copy, because handlers may be added or removed while the routine waits for the next
    // physics step after each call. HasOwner then skips owners that have left since the copy was
    // made.
    const auto handlers = LocationZones::UnlockedNewZoneAction.Handlers();
    for (const auto& [owner, handler] : handlers) {
        if (!LocationZones::UnlockedNewZoneAction.HasOwner(owner)) continue;
        Zone* zone = nullptr;
        if (locationZones)
            for (Zone* z : locationZones->zones)
                if (static_cast<const void*>(z) == owner) zone = z;
        // Skips zones the news cannot help: those already open and those whose previous zone is
        // still locked. Owners that are not zones of this location are still called.
        if (zone && !(zone->IsLocked && (!zone->PreviusZone || !zone->PreviusZone->IsLocked))) continue;
        handler();
        co_await NextPhysicsStep();
    }
}

}  // namespace eh
