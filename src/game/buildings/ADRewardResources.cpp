/*
 * Turns a tap on the sign into a rewarded video and, once that video pays, into resources and a
 * saved record. IsRewarded links the steps: Load reads it from the player's record and shows or
 * hides the pile by it, and Rewarded sets it, saves it and hides the pile. The status bar trigger
 * only scales the sign and has no say in the payment. Callbacks from the video can come late, so
 * they check that the pile still lives.
 */
#include "game/buildings/ADRewardResources.h"

#include "engine/runtime/Node.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/PointerReceiver.h"
#include "game/ads/AdManager.h"
#include "game/contracts/StatusBarTrigger.h"
#include "game/core/DependencyContainer.h"
#include "game/core/GameManagerEvents.h"
#include "game/save/PlayerStorage.h"

namespace eh {

void ADRewardResources::Awake() {
    if (eventTrigger) {
        auto* receiver = eventTrigger->GetComponent<PointerReceiver>();
        if (!receiver) receiver = eventTrigger->AddComponent<PointerReceiver>();
        // Clearing the receiver first leaves one tap handler, so a tap asks for one video.
        receiver->onClick.RemoveAllListeners();
        receiver->onClick.AddListener([this] { StartReward(); });
    }
    // The sign starts at zero scale and stays unseen until OnEnter grows it.
    if (uiContainer) uiContainer->SetLocalScale(glm::vec3(0.0f));
}

void ADRewardResources::OnEnable() {
    GameManagerEvents::PlayerLoadedAction.Add(this, [this] { Load(); });
    if (statusBarTrigger) {
        // The ids are kept because OnDisable needs them to remove exactly these two listeners.
        enterId_ = statusBarTrigger->OnEnter.AddListner([this] { OnEnter(); });
        exitId_ = statusBarTrigger->OnExit.AddListner([this] { OnExit(); });
    }
    // A pile whose zone opens in play wakes after the player's record was read.
    if (dependencyContainerSO && dependencyContainerSO->LocationLoaded && playerStorageSO &&
        playerStorageSO->concretePlayerData)
        Load();
}

void ADRewardResources::OnDisable() {
    GameManagerEvents::PlayerLoadedAction.Remove(this);
    if (statusBarTrigger) {
        statusBarTrigger->OnEnter.Remove(enterId_);
        statusBarTrigger->OnExit.Remove(exitId_);
    }
}

void ADRewardResources::OnDestroy() {
    *alive_ = false;
    if (uiContainer && Tweens::Instance()) Tweens::Kill(uiContainer);
}

// With no record loaded yet, IsRewarded keeps the value it has and the pile is shown by that.
void ADRewardResources::Load() {
    if (PlayerData* record = playerStorageSO ? playerStorageSO->concretePlayerData.get() : nullptr)
        IsRewarded = record->GetCurrencyWorld(WorldType).WorldRewardResources.GetInfo(RewardID).IsRewarded;
    Show(!IsRewarded);
}

void ADRewardResources::Save() {
    PlayerData* record = playerStorageSO ? playerStorageSO->concretePlayerData.get() : nullptr;
    if (!record) return;
    record->GetCurrencyWorld(WorldType).WorldRewardResources.UpdateRewardInfo(RewardID, IsRewarded);
    playerStorageSO->SavePlayer();
}

void ADRewardResources::Show(bool show) {
    if (bodyContainer) bodyContainer->SetActive(show);
    if (uiContainer) uiContainer->SetActive(show);
}

void ADRewardResources::OnEnter() {
    ScaleSign(1.0f);
}

void ADRewardResources::OnExit() {
    ScaleSign(0.0f);
}

void ADRewardResources::ScaleSign(float scale) {
    if (!uiContainer) return;
    if (!Tweens::Instance()) {
        uiContainer->SetLocalScale(glm::vec3(scale));
        return;
    }
    // Stops a scaling still under way, so that a hero who leaves while the sign grows does not
    // have two tweens pulling it opposite ways.
    Tweens::Kill(uiContainer);
    Tweens::Scale(uiContainer, scale, kSignSeconds);
}

void ADRewardResources::StartReward() {
    // A second tap while the video plays, or on a pile already taken, pays nothing more.
    if (IsRewarded) return;
    // The video may end after the pile is gone. The lock fails once the component is freed, and
    // the flag is false from OnDestroy on, even if the object still exists.
    std::weak_ptr<bool> alive = alive_;
    AdManager::ShowAD(kAdKey, [this, alive] {
        if (auto living = alive.lock(); living && *living) Rewarded();
    });
}

void ADRewardResources::Rewarded() {
    // Checked again here, since two taps before the first reward can both have asked for a video.
    if (IsRewarded) return;
    if (PlayerInventory* inventory = InventoryOf(playerStorageSO))
        inventory->AddResource(rewardResource, rewardCount);
    // Set before Save, which writes this flag into the record.
    IsRewarded = true;
    Save();
    Show(false);
}

}  // namespace eh
