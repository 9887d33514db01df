/*
 * Runs a chest from its saved record to its paid reward. LoadChest copies the record into IsClosed
 * and CanOpen, and RefreshStatus then keeps the panel and the glow in line with the condition.
 * OpenBox marks the box open at once, plays the animation, and only when that ends pays the
 * reward, reveals the zones and saves. IsClosed and opening_ tie these steps together: a box being
 * opened has the first false and the second true.
 */
#include "game/quests/ArtifactBox.h"

#include <algorithm>

#include "engine/device/Log.h"
#include "engine/runtime/Node.h"
#include "engine/tween/Tweens.h"
#include "game/ads/Metrica.h"
#include "game/core/DependencyContainer.h"
#include "game/core/FindedObjectUIEvents.h"
#include "game/core/GameManagerEvents.h"
#include "game/core/InventoryListEvents.h"
#include "game/core/ResourcePoolControllerEvents.h"
#include "game/core/UIControllerEvents.h"
#include "game/quests/KeyBoxUI.h"
#include "game/save/PlayerStorage.h"
#include "game/world/Zone.h"

namespace eh {

int ArtifactBox::OpenedParameter() {
    static const int id = Animator::StringToHash("Opened");
    return id;
}

// Puts the box in its closed pose until LoadChest has read the record.
void ArtifactBox::Awake() {
    OpenBoxAnimation(false, nullptr);
}

void ArtifactBox::OnEnable() {
    // Each listener is registered under this box, which is the key OnDisable uses to remove it
    // again.
    GameManagerEvents::PlayerLoadedAction.Add(this, [this] { LoadChest(); });
    for (Zone* zone : unlockedZones)
        if (zone) zone->ZoneLoadedAction.Add(this, [this](Zone* loaded) { LoadedZone(loaded); });
    InventoryListEvents::AddRefreshListener(*this, [this] { RefreshStatus(); });
    if (particleOpenBox) particleOpenBox->SetActive(false);
    // A box that comes into view shows its state at once, not when the cycle next reaches it.
    RefreshStatus();
}

void ArtifactBox::OnDisable() {
    GameManagerEvents::PlayerLoadedAction.Remove(this);
    InventoryListEvents::RemoveRefreshListener(*this);
    for (Zone* zone : unlockedZones)
        if (zone) zone->ZoneLoadedAction.Remove(this);
}

void ArtifactBox::RefreshStatus() {
    if (InGame()) UpdateStatus();
}

void ArtifactBox::AddUnlockedZone(Zone* zone) {
    if (!zone) return;
    unlockedZones.push_back(zone);
    zone->ParentArtifactBox = this;
    // A disabled box skips this, because OnEnable subscribes to the whole list, this zone
    // included.
    if (IsActiveAndEnabled()) zone->ZoneLoadedAction.Add(this, [this](Zone* loaded) { LoadedZone(loaded); });
}

void ArtifactBox::LoadedZone(Zone* zone) {
    if (zone) zone->ShowZone(!IsClosed);
}

PlayerInventory* ArtifactBox::Inventory() const {
    return InventoryOf(playerStorageSO);
}

bool ArtifactBox::InGame() const {
    return dependencyContainerSO && dependencyContainerSO->InGame;
}

bool ArtifactBox::HoldsPrice() const {
    const PlayerInventory* inventory = Inventory();
    // With no inventory only a box without a price counts as payable. An empty price also passes
    // the all_of below.
    if (!inventory) return BoxUnlockResources.empty();
    return std::all_of(BoxUnlockResources.begin(), BoxUnlockResources.end(), [&](const BoxContent& line) {
        return inventory->GetResourceCount(line.ResourceType) >= line.Count;
    });
}

bool ArtifactBox::ConditionMet() const {
    return HoldsPrice();
}

void ArtifactBox::LoadChest() {
    if (playerStorageSO && playerStorageSO->concretePlayerData)
        boxData = &playerStorageSO->concretePlayerData->GetCurrencyWorld(WorldType).WorldArtifact;
    // With no record to read, IsClosed and CanOpen keep the values they already have.
    if (boxData) {
        const PlayerArtifactBox& record = boxData->GetBoxArtifactData(boxIndex);
        IsClosed = record.IsLocked;
        CanOpen = record.CanOpen;
    }
    if (HideAfterOpen && !IsClosed) {
        if (bodyContainer) bodyContainer->SetActive(false);
        if (otherContainer) otherContainer->SetActive(false);
        return;
    }
    // A box that hides can only get here closed, so the open pose is left to opened boxes that
    // stay in view.
    OpenBoxAnimation(!IsClosed && !HideAfterOpen, nullptr);
}

void ArtifactBox::SaveChest() {
    // Looks the record up itself, in case a save comes before LoadChest has found it.
    if (!boxData && playerStorageSO && playerStorageSO->concretePlayerData)
        boxData = &playerStorageSO->concretePlayerData->GetCurrencyWorld(WorldType).WorldArtifact;
    if (boxData) boxData->UpdateBoxArtifactData(boxIndex, IsClosed, CanOpen);
}

void ArtifactBox::ChangeUIStatus(bool show) {
    if (keyBoxUI) keyBoxUI->ShowPanel(show);
}

void ArtifactBox::UpdateStatus() {
    if (!keyBoxUI) return;
    keyBoxUI->UpdateData(BoxUnlockResources);
    // OpenBox clears IsClosed before the lid moves, so a refresh during the opening already turns
    // the button and the glow off.
    const bool ready = IsClosed && !opening_ && ConditionMet();
    if (particleOpened) particleOpened->SetActive(ready);
    keyBoxUI->ShowButton(ready);
}

void ArtifactBox::OpenBoxAnimation(bool open, std::function<void()> callback) {
    ChangeUIStatus(!open);
    boxKeyAnimator.SetBool(OpenedParameter(), open);
    if (lid) {
        const glm::vec3 angles(open ? -110.0f : 0.0f, 0.0f, 0.0f);
        if (Tweens::Instance()) {
            // Stops a turn still in progress, so that two tweens do not pull the lid to different
            // angles.
            Tweens::Kill(lid);
            Tweens::LocalRotate(lid, angles, open ? 0.8f : 0.01f);
        } else {
            lid->SetLocalEulerAngles(angles);
        }
    }
    if (!open) {
        if (callback) callback();
        return;
    }
    // The callback is passed as a parameter and not captured. A coroutine keeps its parameters in
    // its own frame, while captures live in the lambda object, which is gone before the wait ends.
    StartRoutine([](std::function<void()> done) -> Routine {
        co_await Seconds(kOpeningSeconds);
        if (done) done();
    }(std::move(callback)));
}

void ArtifactBox::OpenBox() {
    // Nothing is checked here, so the caller must have tested the condition. The flag changes
    // before the animation so that the saves and status checks that follow see an open box.
    IsClosed = false;
    opening_ = true;
    OpenBoxAnimation(true, [this] {
        if (particleOpenBox) particleOpenBox->SetActive(true);
        CompletedOpenChest();
        if (particleOpened) particleOpened->SetActive(false);
        RevealZones();
        SaveChest();
        opening_ = false;
        Log::Info("ArtifactBox " + GetNode().name + " opened");
        if (HideAfterOpen) StartRoutine(HideRoutine());
    });
}

void ArtifactBox::RevealZones() {
    const bool loaded = dependencyContainerSO && dependencyContainerSO->LocationLoaded;
    for (Zone* zone : unlockedZones) {
        if (!zone) continue;
        // The node is switched on before ShowZone, since a zone behind a closed box may be
        // inactive.
        zone->GetNode().SetActive(true);
        zone->ShowZone(true);
        if (loaded) zone->RefreshZone();
    }
}

Routine ArtifactBox::HideRoutine() {
    // With tweens the box is gone after 5.6 seconds: 5 of waiting, 0.3 of shaking and 0.3 of
    // shrinking. Each short wait matches the tween before it.
    co_await Seconds(kHideAfterOpenSeconds);
    if (bodyContainer && Tweens::Instance()) {
        Tweens::Kill(bodyContainer);
        Tweens::ShakeScale(bodyContainer, 0.3f, 0.2f, 10, 90.0f, true);
        co_await Seconds(0.3f);
        Tweens::Scale(bodyContainer, 0.0f, 0.3f);
        co_await Seconds(0.3f);
    }
    if (bodyContainer) bodyContainer->SetActive(false);
    if (otherContainer) otherContainer->SetActive(false);
}

void ArtifactBox::CompletedOpenChest() {
    PlayerInventory* inventory = Inventory();
    Node* backpack = dependencyContainerSO ? dependencyContainerSO->Hero().BackpackPoint() : nullptr;
    for (const BoxContent& line : boxContents) {
        if (!inventory) break;
        // The number of icons is worked out from the count held before the reward, so this must
        // stay ahead of AddResource.
        const int flights =
            DependencyContainer::GetDropCount(inventory->GetResourceCount(line.ResourceType), line.Count);
        inventory->AddResource(line.ResourceType, line.Count);
        if (totalCountMetricSend) {
            std::string resource(ToString(line.ResourceType)), world(ToString(WorldType));
            Metrica::DebugMetrics(
                "collected_resource",
                {{"resource_type", Metrica::Lower(resource)},
                 {"world_type", Metrica::Lower(world)},
                 {"count", std::to_string(inventory->GetResourceTotalCount(line.ResourceType))}});
        }
        // The reward is already in the inventory by now. The icons only show it, and each one that
        // lands saves the game through OnIconArrived.
        for (int i = 0; i < flights; ++i) {
            ResourcePoolControllerEvents::PlayResourceMoveWithJumpAction.Raise(
                GetNode().Position(), backpack, line.ResourceType, [this] { OnIconArrived(); }, true, 2.0f);
            FindedObjectUIEvents::ShowFindedObjectAction.Raise(line.ResourceType, line.Count);
        }
    }
    CanOpen = true;
    SaveChest();
}

bool ArtifactBox::PriceHasKey() const {
    return std::any_of(BoxUnlockResources.begin(), BoxUnlockResources.end(),
                       [](const BoxContent& line) { return line.ResourceType == ResourceType::Key; });
}

void ArtifactBox::OnIconArrived() {
    SaveChest();
    Log::Info("CompletedOpenChest");
    if (playerStorageSO) playerStorageSO->SavePlayer();
    if (!PriceHasKey() || !bodyContainer || !Tweens::Instance()) return;
    PlayerStorage* storage = playerStorageSO;
    // Scaling the body to the size it already has changes nothing on screen and serves as a 0.1
    // second delay. The callback holds the storage and not the box, so it does not depend on the
    // box still being there.
    Tweens::Scale(bodyContainer, bodyContainer->LocalScale(), 0.1f).OnComplete([storage] {
        if (!storage || !storage->concretePlayerData || !storage->PlayerCanRate()) return;
        storage->concretePlayerData->rateTries += 1;
        UIControllerEvents::ShowUIPanelAlongAction.Raise(UIPanelType::PU_RateUs);
    });
}

const char* ArtifactBox::StateName() const {
    if (!IsClosed) return opening_ ? "Opening" : "Open";
    return ConditionMet() ? "Ready" : "Closed";
}

}  // namespace eh
