#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/runtime/Component.h"
#include "engine/runtime/Event.h"
#include "game/contracts/IBuild.h"
#include "game/core/Enums.h"

namespace eh {

class PlayerStorage;
class PlayerWorld;
class BuildsStorage;
class GameStorage;
class DependencyContainer;
class TutorialTarget;
class BuildBody;
class Node;

// The base of every upgradeable building: type and level, the price of each level, the body of the
// current level, saving, visibility by zones and by the tutorial, the level-up sequence and the link
// to the building's upgrade panel.
class Build : public Component, public IBuild {
public:
    // Authored
    PlayerStorage* playerStorageSO = nullptr;
    BuildsStorage* buildsStorageSO = nullptr;
    GameStorage* gameStorageSO = nullptr;
    GameStorage* GameStorageSO = nullptr;
    DependencyContainer* DependencyContainerSO = nullptr;
    eh::WorldType WorldType = eh::WorldType::Basic;
    eh::BuildType BuildType = eh::BuildType::None;
    ZoneVariant needZoneVariantForOpen = ZoneVariant::Tree;
    bool upgradeBody = true;
    bool hideBody = true;
    Node* upgradeParticle = nullptr;
    Node* buildBody = nullptr;
    std::vector<TutorialTarget*> tutorialTargets;
    BuildBody* CurrencyBuildBody = nullptr;
    class StatusBarBuild* StatusBarBuild = nullptr;

    // Run time
    int BuildLevel = 0;
    bool bodyActive = false;
    Event<> BuildLevelUpAction;

    // IBuild
    eh::BuildType GetBuildType() const override { return BuildType; }
    void SetBuildType(eh::BuildType type) override { BuildType = type; }
    int GetBuildLevel() const override { return BuildLevel; }
    void SetBuildLevel(int level) override { BuildLevel = level; }
    std::vector<BuildUpgradeResources> GetBuildUpgradeResources() const override;
    class StatusBarBuild* GetStatusBarBuild() const override {
        return StatusBarBuild;
    }
    void SetStatusBarBuild(class StatusBarBuild* bar) override { StatusBarBuild = bar; }
    void Upgrade() override;
    void LoadStatusBar() override;
    void UpdateResources() override;
    void LevelUp(int level) override;

    // The entry of a level (an empty one past the list) and whether it asks for nothing.
    BuildUpgradeResources EntryAt(int level) const;
    BuildUpgradeResources CurrentEntry() const { return EntryAt(BuildLevel); }
    static bool IsEmptyEntry(const BuildUpgradeResources& entry);
    // The highest level the price list allows: entries - 1.
    int MaxReachableLevel() const;

    void LoadBuild() override;
    // Refresh while the hero stands at the building (the HUD's refresh cycle calls it).
    virtual void UpdateStatusBar();
    void SaveData();
    void CheckUnlockedBuild();
    void TutorialTargetChanged();
    bool InGame() const;
    PlayerWorld* World() const;
    const std::string& BuildName() const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    virtual void UpdateBody(bool callback);
    virtual void BodyUpgraded() {}
    void ReadLevelFromSave();
    void LoadTutorialTargets();
    void FillPanel();
    void ApplyVisibility();
    void ShowTriggerZoneIfUsable();
    void PlayUpgradeParticle();
    void ReportLevelUp();
    void RiseCompleted();

    Node* hero_ = nullptr;
};

}  // namespace eh
