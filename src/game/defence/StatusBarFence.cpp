/*
 * Sells the repair of the whole wall for a tap and sizes the sign that offers it. Pay checks
 * CanUpgrade, takes the goods, mends the wall and saves the player. The payment also starts a
 * progress tween, and canUpgrade_ blocks further payments until that ends. LateUpdate scales the
 * sign by the hero's distance.
 */
#include "game/defence/StatusBarFence.h"

#include <algorithm>

#include "engine/runtime/Node.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/PointerReceiver.h"
#include "game/config/GameStorage.h"
#include "game/core/DependencyContainer.h"
#include "game/defence/Fence.h"
#include "game/defence/MainGates.h"
#include "game/save/PlayerStorage.h"

namespace eh {

namespace {
constexpr float kShownScale = 2.2f;
constexpr float kProgressSeconds = 1.0f;
}  // namespace

void StatusBarFence::Awake() {
    if (eventTrigger) {
        PointerReceiver* receiver = eventTrigger->GetComponent<PointerReceiver>();
        if (!receiver) receiver = eventTrigger->AddComponent<PointerReceiver>();
        // Earlier listeners on the node's receiver are dropped, so a tap leads to one Pay.
        receiver->onClick.RemoveAllListeners();
        receiver->onClick.AddListener([this] { Pay(); });
    }
    ShowProgressBar(false);
}

bool StatusBarFence::CanUpgrade() const {
    if (!canUpgrade_ || !fence || !fence->gates || !gameStorageSO || !playerStorageSO ||
        !playerStorageSO->concretePlayerData)
        return false;
    const PlayerInventory& backpack = playerStorageSO->concretePlayerData->playerInventory;
    const int broken = fence->gates->GetDestructedCount();
    const BuildResources& cost =
        gameStorageSO->GameParameters().BuildBalances.GetRepairWallResources(fence->gates->BuildLevel);
    // An item of count 5 with three broken sections asks for 15. If sections are only bitten, the
    // product is 0 and one piece is still asked.
    for (const InventoryItem& item : cost.inventoryItems)
        if (backpack.GetResourceCount(item.ResourceType) < std::max(1, item.Count * broken)) return false;
    return true;
}

void StatusBarFence::Pay() {
    if (!CanUpgrade()) return;
    PlayerInventory& backpack = playerStorageSO->concretePlayerData->playerInventory;
    // A section prices the wall when its own health changes; others may have broken since.
    fence->SetNeedsResources();
    for (const InventoryResourceBuild& item : fence->RepairResource.inventoryItems)
        backpack.DropResource(item.ResourceType, item.Count);
    ShowProgressBar(true);
    ++fence->gates->repairsPaid;
    fence->gates->RepairFences();
    // Saved after the goods are taken and the wall is mended, so the stored player holds both
    // changes together.
    playerStorageSO->SavePlayer();
}

void StatusBarFence::ShowProgressBar(bool show) {
    canUpgrade_ = !show;
    if (!show) return;
    // An earlier tween must not go on writing the same progressFill_.
    progress_.Kill();
    progressFill_ = 0.0f;
    // Without the tween system no completion would ever come, so paying is opened again at once.
    if (!Tweens::Instance()) {
        canUpgrade_ = true;
        return;
    }
    progress_ = Tweens::To(progressFill_, 1.0f, kProgressSeconds).SetEase(Ease::Flash).OnComplete([this] {
        ShowProgressBar(false);
    });
}

void StatusBarFence::LateUpdate() {
    if (!scaleContainer || !dependencyContainerSO || !dependencyContainerSO->InGame) return;
    Node* hero = dependencyContainerSO->Hero().HeroNode();
    if (!hero || !playerStorageSO || !playerStorageSO->concretePlayerData) return;
    const bool day = playerStorageSO->concretePlayerData->CurrencyTimeOfDay == TimeOfDay::Day;
    const float d = glm::distance(hero->Position(), GetNode().Position());
    // With the offset of 3.5, t is 0 up to distance 3, 0.5 at 3.25 and 1 from 3.5 on, which makes
    // the scale 2.2, 1.1 and 0.
    const float t = std::clamp((d - (statusBarRadiusOffset - 0.5f)) / 0.5f, 0.0f, 1.0f);
    // Only a hero close enough to see the bar needs the wall's damage summed up.
    const bool needed = t < 1.0f && fence && fence->gates && fence->gates->GetDestructedFenceCount() > 0.0f;
    const float scale = day && (needed || ProgressShown()) ? kShownScale * (1.0f - t) : 0.0f;
    scaleContainer->SetLocalScale(glm::vec3(scale));
    scaleContainer->SetActive(scale > 0.01f);
}

}  // namespace eh
