/*
 * Keeps a building's level, body, price panel and visibility in step with the player's record, the
 * config and the tutorial. LoadBuild sets all of it up from the saved level; LevelUp later changes
 * the level, plays the lift, saves and reports. Both go through Upgrade and UpdateBody, where the
 * body is swapped and subclasses get their BodyUpgraded call. BuildLevel picks the price entry,
 * the body and the texts, so it must be right before any of them is refreshed. Visibility follows
 * bodyActive, which the tutorial decides while it runs and the unlocked zones decide afterwards.
 */
#include "game/buildings/Build.h"
#include "game/core/InventoryListEvents.h"
#include "game/core/TutorialControllerEvents.h"

#include <algorithm>

#include "engine/device/Log.h"
#include "engine/runtime/Node.h"
#include "engine/runtime/Scene.h"
#include "engine/tween/Tweens.h"
#include "game/ads/AdManager.h"
#include "game/ads/Metrica.h"
#include "game/buildings/BuildBody.h"
#include "game/buildings/StatusBarBuild.h"
#include "game/config/BuildsStorage.h"
#include "game/config/GameStorage.h"
#include "game/core/DependencyContainer.h"
#include "game/core/SoundManagerEvents.h"
#include "game/save/PlayerStorage.h"
#include "game/world/LocationZones.h"

namespace eh {

namespace {
// BuildName returns a reference, so its fallback has to outlive the call.
const std::string kNoName;
const char* kNotEnough = "资源不足";
const char* kTapToUpgrade = "点击升级";
const char* kTapToBuild = "点击建造";
const char* kUpgrade = "升级";
const char* kBuild = "建造";
}  // namespace

// ---------------------------------------------------------------- prices

std::vector<BuildUpgradeResources> Build::GetBuildUpgradeResources() const {
    const GameStorage* config = gameStorageSO ? gameStorageSO : GameStorageSO;
    if (!config) return {};
    const auto& costs = config->GameParameters().BuildBalances.GetBuildUpgradeResources(BuildType);
    // The world's own builds work out the entries from the config's costs; before a record is
    // loaded, a fresh WorldBuilds does the same with no saved progress.
    if (PlayerWorld* world = World())
        return world->WorldBuilds.GetBuildUpgradeResources(BuildLevel, BuildType, costs);
    return WorldBuilds{}.GetBuildUpgradeResources(BuildLevel, BuildType, costs);
}

BuildUpgradeResources Build::EntryAt(int level) const {
    auto entries = GetBuildUpgradeResources();
    // A level outside the list gives an empty entry, which callers read as nothing to buy.
    if (level < 0 || level >= static_cast<int>(entries.size())) return {};
    return std::move(entries[level]);
}

bool Build::IsEmptyEntry(const BuildUpgradeResources& entry) {
    return eh::IsEmptyEntry(entry);
}

// Levels count from zero, so five entries give 4. Without a config the list is empty and the
// result is -1.
int Build::MaxReachableLevel() const {
    return static_cast<int>(GetBuildUpgradeResources().size()) - 1;
}

// ---------------------------------------------------------------- services

bool Build::InGame() const {
    return DependencyContainerSO && DependencyContainerSO->InGame;
}

// Null until the player's record is there, so callers check it. The pointer leads into the record
// and is fetched anew for each use.
PlayerWorld* Build::World() const {
    if (!playerStorageSO || !playerStorageSO->concretePlayerData) return nullptr;
    return &playerStorageSO->concretePlayerData->GetCurrencyWorld(WorldType);
}

const std::string& Build::BuildName() const {
    return buildsStorageSO ? buildsStorageSO->GetBuildName(BuildType) : kNoName;
}

// ---------------------------------------------------------------- life cycle

void Build::Awake() {
    BuildLevel = 0;
    PlayUpgradeParticle();
}

void Build::OnEnable() {
    TutorialControllerEvents::TutorialTargetChangedAction.Add(this, [this] { TutorialTargetChanged(); });
    LocationZones::UnlockedNewZoneAction.Add(this, [this] { CheckUnlockedBuild(); });
    InventoryListEvents::AddRefreshListener(*this, [this] { UpdateStatusBar(); });
}

void Build::OnDisable() {
    TutorialControllerEvents::TutorialTargetChangedAction.Remove(this);
    LocationZones::UnlockedNewZoneAction.Remove(this);
    InventoryListEvents::RemoveRefreshListener(*this);
}

// ---------------------------------------------------------------- loading and refreshing

void Build::ReadLevelFromSave() {
    if (PlayerWorld* world = World()) world->WorldBuilds.LoadDataToBuild(*this);
}

void Build::LoadBuild() {
    hero_ = DependencyContainerSO->Hero().HeroNode();
    // The level is read first, since everything after it depends on it.
    ReadLevelFromSave();
    Upgrade();
    LoadStatusBar();
    // In play Upgrade swaps the body only when its lift ends; this call puts the right body in
    // place at once.
    UpdateBody(true);
    // Targets are marked complete before TutorialTargetChanged, which shows the building if its
    // build task is complete.
    LoadTutorialTargets();
    TutorialTargetChanged();
    BuildLevelUpAction.Raise();
}

// Each target is complete once the level reaches its need, and learns what the current level asks.
void Build::LoadTutorialTargets() {
    const BuildUpgradeResources entry = CurrentEntry();
    for (TutorialTarget* target : tutorialTargets) {
        DependencyContainerSO->Tutorial().CompleteTarget(
            target, BuildLevel >= DependencyContainerSO->Tutorial().NeedLevel(target));
        DependencyContainerSO->Tutorial().InitNeedResources(target, entry);
    }
}

void Build::LoadStatusBar() {
    if (StatusBarBuild) {
        // The panel is given the price together with the level it leads to, one above the present.
        StatusBarBuild->UpdateBar(CurrentEntry(), BuildLevel + 1);
        if (!StatusBarBuild->CanUpgrade())
            StatusBarBuild->ChangeToolTipText(kNotEnough);
        else
            StatusBarBuild->ChangeToolTipText(BuildLevel > 0 ? kTapToUpgrade : kTapToBuild);
        StatusBarBuild->ChangeTitleText(BuildLevel > 0 ? kUpgrade : kBuild);
        StatusBarBuild->GetNode().SetActive(!StatusBarBuild->EmptyResources);
    }
    BuildLevelUpAction.Raise();
}

// Unlike LoadStatusBar, this also sets whether the button can be pressed, and it neither hides the
// bar nor raises the level-up event.
void Build::FillPanel() {
    if (!StatusBarBuild) return;
    StatusBarBuild->UpdateBar(CurrentEntry(), BuildLevel + 1);
    const bool canPay = StatusBarBuild->CanUpgrade();
    StatusBarBuild->ChangeToolTipText(canPay ? "" : kNotEnough);
    StatusBarBuild->SetInteractableBuildButton(canPay);
    StatusBarBuild->ChangeTitleText(BuildLevel > 0 ? kUpgrade : kBuild);
}

// Runs when the inventory refreshes, as what the hero can afford may have changed.
void Build::UpdateStatusBar() {
    ReadLevelFromSave();
    FillPanel();
}

void Build::UpdateResources() {
    if (PlayerWorld* world = World()) world->WorldBuilds.UpdateBuildData(*this);
}

void Build::SaveData() {
    if (!InGame()) return;
    // The level goes into the record before SavePlayer stores that record.
    UpdateResources();
    Log::Info("SaveData");
    if (playerStorageSO) playerStorageSO->SavePlayer();
}

// ---------------------------------------------------------------- level-up

void Build::Upgrade() {
    LoadStatusBar();
    // Outside play, or with nothing to animate, the body is swapped at once and no lift is played.
    if (!InGame() || !upgradeBody || !buildBody || !Tweens::Instance()) {
        UpdateBody(true);
        return;
    }
    // Finishes tweens still running on the body, so that a quick second upgrade does not leave two
    // lifts moving it.
    Tweens::Complete(buildBody);
    Tweens::LocalMoveY(buildBody, 1.5f, 0.5f).SetEase(Ease::Flash).OnComplete([this] { RiseCompleted(); });
    Tweens::ShakeScale(buildBody, 0.2f, 0.6f, 10, 90.0f, true);
}

void Build::RiseCompleted() {
    // Level 0 is not yet built, so it gets neither sound nor particles.
    if (BuildLevel > 0) {
        SoundManagerEvents::PlaySomeSoundOnce.Raise(SoundType::BuildUpgrade);
        PlayUpgradeParticle();
    }
    Tweens::LocalMoveY(buildBody, 0.0f, 0.1f);
    // The new body comes in at the top of the lift, as the holder starts to drop back.
    UpdateBody(true);
}

void Build::PlayUpgradeParticle() {
    if (!upgradeParticle) return;
    // A particle node plays when it is switched on.
    upgradeParticle->SetActive(false);
    upgradeParticle->SetActive(true);
}

void Build::UpdateBody(bool callback) {
    // Without upgradeBody the existing body stays, but the event and BodyUpgraded below still
    // happen.
    if (upgradeBody) {
        if (CurrencyBuildBody) {
            GetScene().Destroy(CurrencyBuildBody->node());
            CurrencyBuildBody = nullptr;
        }
        const BuildPreset* preset = buildsStorageSO ? buildsStorageSO->GetBuildPreset(BuildType) : nullptr;
        const std::string* bodyTemplate = preset ? preset->GetBody(BuildLevel) : nullptr;
        if (bodyTemplate && buildBody) {
            Node* body = DependencyContainerSO
                             ? DependencyContainerSO->BodyFactory().CreateBody(*bodyTemplate, buildBody)
                             : nullptr;
            // The scene makes the body when there is no factory or the factory returns none.
            if (!body) body = GetScene().Instantiate(*bodyTemplate, buildBody);
            if (body) {
                body->SetLocalPosition(glm::vec3(0.0f));
                CurrencyBuildBody = body->GetComponent<BuildBody>();
                // A template without a BuildBody is given one, because the next swap finds the old
                // body through CurrencyBuildBody.
                if (!CurrencyBuildBody) CurrencyBuildBody = body->AddComponent<BuildBody>();
            }
        }
    }
    BuildLevelUpAction.Raise();
    if (callback) BodyUpgraded();
}

void Build::LevelUp(int level) {
    BuildLevel = level;
    const int entries = static_cast<int>(GetBuildUpgradeResources().size());
    // A level past the list drops to its last entry: with five entries, 7 becomes 4. An empty list
    // gives 0, not -1.
    if (BuildLevel >= entries) BuildLevel = std::max(0, entries - 1);
    Upgrade();
    SaveData();
    ReportLevelUp();
    const BuildUpgradeResources entry = CurrentEntry();
    for (TutorialTarget* target : tutorialTargets) {
        // Targets already complete are left alone here, while LoadTutorialTargets goes through
        // them all.
        if (DependencyContainerSO->Tutorial().IsComplete(target)) continue;
        DependencyContainerSO->Tutorial().CompleteTarget(
            target, BuildLevel >= DependencyContainerSO->Tutorial().NeedLevel(target));
        DependencyContainerSO->Tutorial().InitNeedResources(target, entry);
    }
    if (StatusBarBuild)
        StatusBarBuild->ShowTriggerZone(buildBody && buildBody->ActiveSelf() && !IsEmptyEntry(entry));
    BuildLevelUpAction.Raise();
}

void Build::ReportLevelUp() {
    if (!GetNode().ActiveInHierarchy() || !InGame()) return;
    // Level 1 counts as building and higher levels as upgrading; a return to level 0 reports
    // nothing.
    if (BuildLevel == 1) {
        const int global =
            playerStorageSO && playerStorageSO->concretePlayerData
                ? static_cast<const PlayerData&>(*playerStorageSO->concretePlayerData).GetBuiltCount()
                : 0;
        const int inWorld = playerStorageSO && playerStorageSO->concretePlayerData
                                ? playerStorageSO->concretePlayerData->GetBuiltCount(WorldType)
                                : 0;
        Metrica::BuildCreate(GetNode().name, global, inWorld, global, CreateType::build);
        AdManager::ShowAD("nat");
    } else if (BuildLevel > 1) {
        // The entry one below the new level is the price of the step just made: for level 3, entry
        // 2.
        Metrica::BuildUpgrade(UpgradeCategory::structure, GetNode().name, UpgradeType::soft,
                              EntryAt(BuildLevel - 1), BuildLevel);
        AdManager::ShowAD("nat1");
    }
}

// ---------------------------------------------------------------- visibility

void Build::ShowTriggerZoneIfUsable() {
    if (StatusBarBuild) StatusBarBuild->ShowTriggerZone(bodyActive && !IsEmptyEntry(CurrentEntry()));
}

void Build::ApplyVisibility() {
    ShowTriggerZoneIfUsable();
    // With hideBody off the body stays visible whatever bodyActive says; only the trigger zone
    // then follows it.
    if (buildBody) buildBody->SetActive(!hideBody || bodyActive);
}

void Build::CheckUnlockedBuild() {
    // While the tutorial runs and this building has targets, bodyActive keeps its value and is
    // only applied again. Otherwise it is worked out afresh: true if the needed zone variant is
    // among the unlocked ones, false if not or if there is no current world.
    if (DependencyContainerSO->Tutorial().TutorialIsComplite() || tutorialTargets.empty()) {
        bodyActive = false;
        if (DependencyContainerSO && DependencyContainerSO->CurrencyWorld) {
            const auto variants = DependencyContainerSO->CurrencyWorld->GetUnlockedZonesVariants();
            bodyActive =
                std::find(variants.begin(), variants.end(), needZoneVariantForOpen) != variants.end();
        }
    }
    ApplyVisibility();
}

// The first build task among the targets decides. With none, or once the tutorial is over, the
// choice passes to CheckUnlockedBuild.
void Build::TutorialTargetChanged() {
    TutorialTarget* buildTask = nullptr;
    for (TutorialTarget* target : tutorialTargets) {
        if (DependencyContainerSO->Tutorial().IsBuildTask(target)) {
            buildTask = target;
            break;
        }
    }
    if (!buildTask || DependencyContainerSO->Tutorial().TutorialIsComplite()) {
        CheckUnlockedBuild();
        return;
    }
    // A completed task keeps the building shown after the tutorial moves on to its next target.
    bodyActive = buildTask == DependencyContainerSO->Tutorial().GetCurrencyTarget() ||
                 DependencyContainerSO->Tutorial().IsComplete(buildTask);
    ApplyVisibility();
}

}  // namespace eh
