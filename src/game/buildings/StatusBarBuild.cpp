/*
 * Runs a building's upgrade panel from the hero's approach to payment. Base-class callbacks drive
 * it: OnBarUpdate counts down while the joystick rests, then OnEnter opens the panel and blocks
 * the joystick; a tap pays through OnBuildClick, and payment, the close button or OnBarExit end in
 * CloseWindow. backgroundImage is the open flag, while usesed stops a closed panel from reopening
 * until the joystick moves or the hero leaves. UpdateBar refreshes the contents and picks the
 * resource offered for a rewarded video.
 */
#include "game/buildings/StatusBarBuild.h"
#include "game/save/PlayerStorage.h"

#include <algorithm>

#include "engine/runtime/Node.h"
#include "engine/runtime/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerReceiver.h"
#include "game/ads/AdManager.h"
#include "game/buildings/Build.h"
#include "game/buildings/ItemResourceBuild.h"
#include "game/buildings/UpgradeTriggerPoint.h"
#include "game/config/BuildsStorage.h"
#include "game/config/GameStorage.h"
#include "game/config/ResourcesStorage.h"
#include "game/contracts/RewardContainer.h"
#include "game/contracts/StatusBarTrigger.h"
#include "game/core/DependencyContainer.h"
#include "game/core/Joystick.h"
#include "game/save/PlayerInventory.h"
#include "game/world/LocationZones.h"

namespace eh {

namespace {
constexpr float kShowHiddenButtonDelay = 3.0f;
}

// ---------------------------------------------------------------- creation

void StatusBarBuild::OnCreate() {
    // The start state is the closed one: panel and ad button scaled to zero, marker full. OnEnter
    // later scales the same two nodes up to 1.
    WireClicks();
    if (scaleContainer) scaleContainer->SetLocalScale(glm::vec3(0.0f));
    if (adRewardButton) adRewardButton->SetLocalScale(glm::vec3(0.0f));
    backgroundImage = false;
    SetMarker(1.0f);
    ShowProgressBar(false);
    HideRewardBoxes();
    if (buildsStorageSO && parentBuild) buildNameText = buildsStorageSO->GetBuildName(parentBuild->BuildType);
}

void StatusBarBuild::WireClicks() {
    if (eventTrigger) {
        PointerReceiver* receiver = eventTrigger->GetComponent<PointerReceiver>();
        if (!receiver) receiver = eventTrigger->AddComponent<PointerReceiver>();
        // Old listeners go first, so wiring the same node twice still yields one payment per tap.
        // This also drops listeners that other code put on these receivers.
        receiver->onPointerDown.RemoveAllListeners();
        receiver->onPointerUp.RemoveAllListeners();
        receiver->onClick.RemoveAllListeners();
        receiver->onClick.AddListener([this] { OnBuildClick(); });
    }
    auto wire = [](Node* node, std::function<void()> action) {
        if (!node) return;
        Button* button = node->GetComponent<Button>();
        if (!button) button = node->AddComponent<Button>();
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener(std::move(action));
    };
    wire(adRewardButton, [this] { OnRewardClick(); });
    wire(closeButton, [this] { OnCloseClick(); });
}

ItemResource* StatusBarBuild::AddLineComponent(Node& line) {
    auto* item = line.AddComponent<ItemResourceBuild>();
    item->resourcesStorageSO = resourcesStorageSO;
    item->playerStorageSO = playerStorageSO;
    return item;
}

void StatusBarBuild::OnEnable() {
    StatusBar::OnEnable();
    HideRewardBoxes();
    // Clears usesed and closes a panel still flagged open, so a bar enabled during play starts
    // from the closed state.
    if (dependencyContainerSO && dependencyContainerSO->InGame) OnBarExit();
}

void StatusBarBuild::OnDisable() {
    // A panel that goes away open must not leave the joystick blocked.
    if (backgroundImage) {
        // Scale is set at once instead of tweened, and running tweens are killed first so that
        // they cannot overwrite the zero.
        KillPanelTweens();
        for (Node* node : {scaleContainer, adRewardButton})
            if (node) node->SetLocalScale(glm::vec3(0.0f));
        backgroundImage = false;
    }
    BlockJoystick(false);
    StatusBar::OnDisable();
}

void StatusBarBuild::BlockJoystick(bool block) {
    // The block is taken and released in this panel's own name; AnotherPanelOpen relies on that to
    // tell its own block from someone else's.
    Joystick* joystick = dependencyContainerSO ? dependencyContainerSO->CurrencyJoystick : nullptr;
    if (!joystick) return;
    if (block)
        joystick->Block(this);
    else
        joystick->Unblock(this);
}

bool StatusBarBuild::AnotherPanelOpen() const {
    const Joystick* joystick = dependencyContainerSO ? dependencyContainerSO->CurrencyJoystick : nullptr;
    return joystick && joystick->IsBlocked() && !joystick->IsBlockedBy(this);
}

// A bar without a trigger counts as having the hero present, so payment is then not tied to
// distance.
bool StatusBarBuild::HeroAtPanel() const {
    return !StatusBarTrigger || StatusBarTrigger->PlayerInRadius;
}

// ---------------------------------------------------------------- standing still opens the panel

void StatusBarBuild::OnBarEnter() {
    enterTimer = delayToEnter;
}

void StatusBarBuild::OnBarUpdate() {
    const float dt = Time::deltaTime;
    if (upgradeTriggerPoint && !backgroundImage && !usesed) {
        // While another panel is open this one waits as if the hero were moving.
        if (dependencyContainerSO->JoystickAtRest() && !AnotherPanelOpen()) {
            // The marker shows the share of the wait that is left: with a delay of 0.4 s and 0.2 s
            // remaining it stands at 0.5, and it reaches 0 as the panel opens.
            SetMarker(delayToEnter > 0.0f ? std::clamp(enterTimer / delayToEnter, 0.0f, 1.0f) : 0.0f);
        } else {
            enterTimer = delayToEnter;
            // Movement restarts the full wait and refills the marker at 5 per second, so an empty
            // marker is full again after 0.2 s.
            SetMarker(std::clamp(upgradeTriggerPoint->Value + dt * 5.0f, 0.0f, 1.0f));
        }
        enterTimer -= dt;
        // If OnEnter refuses, the timer stays expired and the attempt repeats each frame until the
        // panel opens or the wait is restarted.
        if (enterTimer <= 0.0f) OnEnter();
    }
    // After a close without leaving, the hero must move once before the countdown is armed again;
    // otherwise the panel would reopen over a hero who simply stayed put.
    if (usesed && !backgroundImage && !dependencyContainerSO->JoystickAtRest()) {
        usesed = false;
        OnBarEnter();
    }
}

void StatusBarBuild::OnBarExit() {
    usesed = false;
    // The joystick cannot walk the hero away from an open panel; whatever took the hero away closes it.
    if (backgroundImage) CloseWindow();
}

bool StatusBarBuild::BodyContainerActive() const {
    // A missing build or body counts as active; only a body that is hidden, itself or through a
    // parent node, keeps the panel shut.
    return !parentBuild || !parentBuild->buildBody || parentBuild->buildBody->ActiveInHierarchy();
}

void StatusBarBuild::OnEnter() {
    if (lockedStatusBar || !BodyContainerActive()) return;
    usesed = true;
    dependencyContainerSO->ReleaseJoystick();
    // A closing tween may still be running here, and left alive it would pull the scale back to 0
    // against the opening one.
    KillPanelTweens();
    ScalePanel(1.0f);
    backgroundImage = true;
    BlockJoystick(true);
    if (parentBuild) parentBuild->UpdateStatusBar();  // what the hero carries now
}

// ---------------------------------------------------------------- paying, progress, closing

int StatusBarBuild::PlayerCount(eh::ResourceType type) const {
    const PlayerInventory* inventory = InventoryOf(playerStorageSO);
    return inventory ? inventory->GetResourceCount(type) : 0;
}

bool StatusBarBuild::CanUpgrade() const {
    // The flag is false while the progress bar fills, so a second upgrade cannot be paid during
    // that time.
    if (!canUpgrade) return false;
    if (!parentBuild) return false;
    const BuildUpgradeResources entry = parentBuild->CurrentEntry();
    // Each price line must be covered in full; an entry without lines passes, which makes that
    // upgrade free.
    return std::all_of(
        entry.inventoryItems.begin(), entry.inventoryItems.end(),
        [this](const InventoryResourceBuild& item) { return PlayerCount(item.ResourceType) >= item.Count; });
}

// Drops the full price without checking the stock, so callers must have had CanUpgrade return true
// first.
void StatusBarBuild::RemovePlayerResources() {
    PlayerInventory* inventory = InventoryOf(playerStorageSO);
    if (!inventory || !parentBuild) return;
    for (const auto& item : parentBuild->CurrentEntry().inventoryItems)
        inventory->DropResource(item.ResourceType, item.Count);
}

void StatusBarBuild::OnBuildClick() {
    // A closed panel is scaled away and cannot be hit; a panel pays only the hero standing at it.
    if (!backgroundImage || !HeroAtPanel() || !CanUpgrade()) return;
    // Payment comes before the level-up because the price is read from the build's current entry,
    // which a new level may change.
    RemovePlayerResources();
    parentBuild->LevelUp(parentBuild->BuildLevel + 1);
    ShowProgressBar(true);
    CloseWindow();
}

void StatusBarBuild::ShowProgressBar(bool show) {
    sliderShown = show;
    if (sliderBuild) sliderBuild->SetActive(show);
    if (!show) return;
    // Showing the bar locks upgrades and fills it from 0 to 1 in one second; the completion
    // callback hides it and unlocks them. Without a tween system the fill finishes at once, so the
    // lock cannot stay on.
    canUpgrade = false;
    sliderValue = 0.0f;
    Tweens::Kill(&sliderValue);
    if (!Tweens::Instance()) {
        sliderValue = 1.0f;
        ShowProgressBar(false);
        canUpgrade = true;
        return;
    }
    Tweens::To(sliderValue, 1.0f, 1.0f).SetEase(Ease::Flash).OnComplete([this] {
        ShowProgressBar(false);
        canUpgrade = true;
    });
}

void StatusBarBuild::KillPanelTweens() {
    // Tweens are killed by target node. The marker's closing tween has no such node and is stopped
    // through markerTween_ instead.
    if (scaleContainer) Tweens::Kill(scaleContainer);
    if (adRewardButton) Tweens::Kill(adRewardButton);
    if (panelContainer) Tweens::Kill(panelContainer);
}

void StatusBarBuild::ScalePanel(float to) {
    for (Node* node : {scaleContainer, adRewardButton}) {
        if (!node) continue;
        if (Tweens::Instance())
            Tweens::Scale(node, to, uiMoveDuration).SetEase(Ease::Flash);
        else
            node->SetLocalScale(glm::vec3(to));
    }
}

void StatusBarBuild::CloseWindow() {
    KillPanelTweens();
    ScalePanel(0.0f);
    // The flag drops at once, while the scale tween is still shrinking the panel, so taps during
    // the shrink no longer pay. usesed is left as it is, for OnBarUpdate or OnBarExit to clear.
    backgroundImage = false;
    BlockJoystick(false);
    markerTween_.Kill();
    if (!upgradeTriggerPoint) return;
    if (!Tweens::Instance()) {
        SetMarker(1.0f);
        return;
    }
    // The marker refills from its present value to 1 in 0.3 s, ready for the next countdown.
    markerTween_ = Tweens::To([this] { return upgradeTriggerPoint->Value; },
                              [this](float v) { SetMarker(v); }, 1.0f, 0.3f);
}

void StatusBarBuild::OnCloseClick() {
    CloseWindow();
    AdManager::ShowAD("nat2");
}

void StatusBarBuild::SetMarker(float value) {
    if (upgradeTriggerPoint) upgradeTriggerPoint->SetTriggerValue(value);
}

// ---------------------------------------------------------------- texts and buttons

void StatusBarBuild::ChangeToolTipText(const std::string& text) {
    toolTipText = text;
    toolTipShown = !text.empty();
}

void StatusBarBuild::ChangeTitleText(const std::string& text) {
    titleText = text;
}

void StatusBarBuild::SetInteractableBuildButton(bool interactable) {
    buildButtonInteractable = interactable;
}

void StatusBarBuild::ShowADButton(bool show, bool interactable) {
    // A request to show within 3 s of the last hiding is turned into a hide, which also restarts
    // the wait.
    if (show && Time::time - waitADButtonTime < kShowHiddenButtonDelay) {
        show = false;
        interactable = false;
    }
    if (!show) waitADButtonTime = Time::time;
    adButtonInteractable = interactable;
    adButtonShown = show;
    if (adRewardButton) {
        if (Button* button = adRewardButton->GetComponent<Button>()) button->interactable = interactable;
        adRewardButton->SetActive(show);
    }
}

// ---------------------------------------------------------------- contents and the reward offer

void StatusBarBuild::UpdateBar(const BuildUpgradeResources& entry, int buildLevel) {
    StatusBar::UpdateBar(entry, buildLevel);
    // The previous choice is cleared before ChooseRewardOffer compares shortfalls; -1 marks that
    // no line has been chosen yet.
    needResource = eh::ResourceType::None;
    needResourcesCount = -1;
    // Without a build the level is taken as one below the argument, so 3 is shown as level 2.
    const int level = parentBuild ? parentBuild->BuildLevel : buildLevel - 1;
    levelText = "等级 " + std::to_string(level);
    ChooseRewardOffer(entry);
}

bool StatusBarBuild::Obtainable(eh::ResourceType type) const {
    // With no resource storage everything counts as obtainable. Workbench resources are tested
    // without regard to zones, the others against the variants of the unlocked zones.
    if (!resourcesStorageSO) return true;
    if (resourcesStorageSO->WorkbenchesResources.AvialableInPlayer(type)) return true;
    std::vector<ZoneVariant> variants;
    if (dependencyContainerSO && dependencyContainerSO->CurrencyWorld)
        variants = dependencyContainerSO->CurrencyWorld->GetUnlockedZonesVariants();
    return resourcesStorageSO->Resources.AvialableInPlayer(type, variants);
}

void StatusBarBuild::ChooseRewardOffer(const BuildUpgradeResources& entry) {
    for (const auto& item : entry.inventoryItems) {
        if (!Obtainable(item.ResourceType)) continue;
        // The largest shortfall wins and a tie keeps the earlier line. Needing 10 with 4 held
        // gives 6, needing 20 with 5 held gives 15, so the second is chosen with a
        // fullNeedResource of 20.
        const int shortfall = item.Count - std::min(item.Count, PlayerCount(item.ResourceType));
        if (shortfall > 0 && (needResourcesCount == -1 || shortfall > needResourcesCount)) {
            needResource = item.ResourceType;
            needResourcesCount = shortfall;
            fullNeedResource = item.Count;
        }
    }
    const int level = parentBuild ? parentBuild->BuildLevel : 0;
    const float share = gameStorageSO
                            ? gameStorageSO->GameParameters().BuildBalances.GetADSRewardedResourceCount(level)
                            : 0.0f;
    // The reward is a share of the full price line, not of the shortfall: a share of 0.5 on a line
    // of 20 gives 10, even if only 15 are lacking.
    rewardResourceCount = DependencyContainer::Round(share * static_cast<float>(fullNeedResource));
    // No offer is made when nothing obtainable is short, at level 0, or without a build, since the
    // level then counts as 0.
    if (needResource == eh::ResourceType::None || level <= 0) {
        ShowADButton(false, false);
        return;
    }
    adResourceText = "x" + std::to_string(rewardResourceCount);
    const Resource* resource =
        resourcesStorageSO ? resourcesStorageSO->Resources.GetResource(needResource) : nullptr;
    adResourceIcon = resource ? resource->Icon : std::string();
    // The offer comes back whenever there is one, but not within 3 s of its last hiding.
    if (adButtonShown || Time::time - waitADButtonTime >= kShowHiddenButtonDelay) ShowADButton(true, true);
}

void StatusBarBuild::OnRewardClick() {
    AdManager::ShowAD("video", [this] { RewardArrived(); });
}

void StatusBarBuild::RewardArrived() {
    // Hiding first stamps the time, so a bar refresh triggered by the added resources cannot bring
    // the offer straight back.
    ShowADButton(false, false);
    if (PlayerInventory* inventory = InventoryOf(playerStorageSO))
        inventory->AddResource(needResource, rewardResourceCount);
}

}  // namespace eh
