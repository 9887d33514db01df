/*
 * Offers a rewarded video in exchange for skipping the coming attack. ShowPanelAction opens or
 * closes the window through Show, which also refreshes the icon and the amount. The reward button
 * closes the window and hands GrantReward to the advert as its callback; the grant counts the
 * skip, drops the attack timer and pays the resource. The stored count of skipped attacks drives
 * the size of the next reward.
 */
#include "game/ui/AttackSkipPanel.h"

#include <algorithm>

#include "engine/runtime/Node.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerReceiver.h"
#include "engine/ui/Text.h"
#include "game/ads/AdManager.h"
#include "game/core/AssetWiring.h"
#include "game/core/GlobalTimerEvents.h"
#include "game/save/PlayerStorage.h"
#include "game/ui/TextButton.h"
#include "game/ui/UiWidgets.h"

namespace eh {

AttackSkipPanel* AttackSkipPanel::Create(Node& parent, const SharedAssets& assets) {
    Node* holder = MakeStretchedWidget(parent, "AttackSkipPanel");
    auto* panel = AddWired<AttackSkipPanel>(*holder, assets);
    Node* root = MakeStretchedWidget(*holder, "AttackSkipContainer");
    panel->container = root;
    panel->backgroundImage = AddPanelImage(*root, Colors::Clear, 0.0f);
    // A tap beside the window closes it, as its × does.
    panel->buttonClose.push_back(root->AddComponent<PointerReceiver>());

    Node* window = MakeWidget(*root, "AttackSkipWindow", {0.5f, 0.5f}, {0.0f, 0.0f}, {860.0f, 640.0f});
    AddPanelImage(*window, Color(0.09f, 0.1f, 0.15f, 0.97f), 40.0f);
    window->AddComponent<PointerReceiver>();  // a tap on the window itself keeps it open
    Node* title = MakeWidget(*window, "Title", {0.5f, 1.0f}, {-30.0f, -50.0f}, {580.0f, 170.0f});
    Text* titleText = AddLabel(*title, 64.0f, Color(1.0f, 0.85f, 0.45f, 1.0f));
    titleText->wrap = true;
    SetText(*titleText, "观看视频\n跳过本次进攻");  // "watch a video to skip this attack"
    Node* reward = MakeWidget(*window, "Reward", {0.5f, 0.5f}, {0.0f, 10.0f}, {440.0f, 140.0f});
    panel->rewardResourceIcon = ResourceIconWidget::Make(*reward, "RewardIcon", 120.0f);
    PlaceWidget(*panel->rewardResourceIcon.node, {0.0f, 0.5f}, {20.0f, 0.0f}, {120.0f, 120.0f});
    Node* count = MakeWidget(*reward, "RewardCount", {0.0f, 0.5f}, {170.0f, 0.0f}, {270.0f, 140.0f});
    panel->rewardCountText = AddLabel(*count, 96.0f, Colors::White, TextAlign::Left);

    panel->adRewardButton = TextButton::Make(*window, "AttackSkipRewardButton", {0.5f, 0.0f}, {0.0f, 110.0f},
                                             {520.0f, 140.0f}, Color(0.3f, 0.72f, 0.35f, 1.0f), "跳过进攻",
                                             60.0f, [panel] { panel->OnRewardClick(); })
                                .node;
    // Made with an empty callback, because the click is attached through the PointerReceiver in
    // the loop below, together with the backdrop's.
    Node* close = TextButton::MakeClose(*window, "AttackSkipCloseButton", {}).node;
    panel->buttonClose.push_back(close->AddComponent<PointerReceiver>());
    for (PointerReceiver* receiver : panel->buttonClose) {
        // Clearing first leaves each receiver with exactly one close listener, so one tap can't
        // close twice and ask for two adverts.
        receiver->onClick.RemoveAllListeners();
        receiver->onClick.AddListener([panel] { panel->OnCloseClick(); });
    }
    root->SetActive(false);
    // The IBackAction destructor takes the panel off the list again, so no matching call is needed
    // here.
    BackKeyActions::Register(panel);
    return panel;
}

// With a step of 50 and a maximum of 1000, no skips so far gives 50, three give 200, and nineteen
// or more give 1000. Without a player record it counts as no skips.
int AttackSkipPanel::RewardCount() const {
    const PlayerData* record = playerStorageSO ? playerStorageSO->concretePlayerData.get() : nullptr;
    const int skipped = record ? record->CountSkipAttacks : 0;
    return std::min(rewardCountMax, rewardCountStep * (skipped + 1));
}

bool AttackSkipPanel::IsShown() const {
    return container && container->ActiveSelf();
}

void AttackSkipPanel::Awake() {
    if (container) container->SetActive(false);
}

void AttackSkipPanel::OnEnable() {
    ShowPanelAction.Add(this, [this](bool show) { Show(show); });
    GlobalTimerEvents::TimeOfDayChangedAction.Add(this, [this](TimeOfDay timeOfDay) {
        // Nightfall closes the offer through Show rather than OnCloseClick, so no advert follows.
        if (timeOfDay == TimeOfDay::Night) Show(false);
    });
}

void AttackSkipPanel::OnDisable() {
    ShowPanelAction.Remove(this);
    GlobalTimerEvents::TimeOfDayChangedAction.Remove(this);
}

void AttackSkipPanel::Show(bool show) {
    if (container) container->SetActive(show);
    if (backgroundImage && Tweens::Instance()) {
        // The running fade is stopped first; otherwise quick opening and closing would leave two
        // tweens writing the same colour.
        Tweens::Kill(&backgroundImage->color);
        Tweens::Color(backgroundImage->color, show ? backgroundColorActive : Colors::Clear, kFadeSeconds);
    }
    rewardResourceIcon.Apply(LookOf(resourcesStorageSO, rewardResource));
    // Rewritten on every call, since the amount grows after each granted skip.
    if (rewardCountText) SetText(*rewardCountText, std::to_string(RewardCount()));
}

void AttackSkipPanel::OnCloseClick() {
    Show(false);
    AdManager::ShowAD("nat2");
}

// Returns false while hidden so the key passes on to the next action. When shown, it takes the
// same path as the close button, advert included.
bool AttackSkipPanel::OnBackKey() {
    if (!IsShown()) return false;
    OnCloseClick();
    return true;
}

void AttackSkipPanel::OnRewardClick() {
    // The amount is fixed at the tap, before the advert runs, so the player is paid what the
    // window showed even though the grant itself raises the skip count.
    const int amount = RewardCount();
    Show(false);
    AdManager::ShowAD("video", [this, amount] { GrantReward(amount); });
}

void AttackSkipPanel::GrantReward(int amount) {
    // Without a player record nothing happens at all: no skip is counted, the timer stays and no
    // resource is paid.
    if (!playerStorageSO || !playerStorageSO->concretePlayerData) return;
    PlayerData& record = *playerStorageSO->concretePlayerData;
    record.AddSkipAttack(1);
    playerStorageSO->DropAttackTimer();
    record.playerInventory.AddResource(rewardResource, amount);
}

}  // namespace eh
