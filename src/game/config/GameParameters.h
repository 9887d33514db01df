#pragma once

#include <string>
#include <vector>

#include "engine/math/Curve.h"
#include "engine/storage/DataNode.h"
#include "game/config/BalanceProgress.h"
#include "game/config/BuildBalances.h"
#include "game/config/BuildRewardProperty.h"
#include "game/config/BuildsConnections.h"
#include "game/config/PlayerProperties.h"
#include "game/config/WorkbenchBalance.h"
#include "game/core/Enums.h"
#include "game/core/InventoryItem.h"

namespace eh {

struct BaseValueProperty {
    eh::PlayerPropertyType PlayerPropertyType = eh::PlayerPropertyType::Health;
    float baseValue = 0;
    AnimationCurve BaseValueMultiplier;  // over the player level
};

// Regrowth delay of a mined resource (Coin: the respawn of roaming monsters).
struct RestoreMineObject {
    eh::ResourceType ResourceType = eh::ResourceType::Wood;
    float RestoreMinDelay = 0;
    float RestoreMaxDelay = 0;
};

struct TutorialStepPreset {
    eh::TutorialStep TutorialStep = eh::TutorialStep::Zone;
    std::string TutorialContent;
};

struct TutorialTaskPreset {
    TaskType TutorialTask = TaskType::Build;
    std::string TutorialContent;
};

// Gameplay parameters and the balance. It keeps pointers back into itself (the build balance
// reads the base values), so it is neither copied nor moved.
class GameParameters {
public:
    int SessionDurationDay = 60;
    int SessionDurationNight = 60;
    float MineAngle = 80;
    glm::vec4 ColorWarrningNeedBuild{1.0f, 0.35f, 0.3f, 1.0f};
    glm::vec4 colorRewardStatusBar{0.55f, 1.0f, 0.35f, 1.0f};
    float MinRadiusMining = 1;
    float MaxRadiusMining = 1.3f;
    std::vector<TutorialStepPreset> tutorialStepPresets;
    std::vector<TutorialTaskPreset> tutorialTaskPresets;
    std::vector<InventoryItem> RewardForCompliteTutorial;
    std::vector<RestoreMineObject> restoreMineObjects;
    std::vector<BaseValueProperty> baseValueProperties;
    std::vector<WorkbenchBalance> workbenchBalances;
    eh::BuildBalances BuildBalances;
    eh::BuildsConnections BuildsConnections;
    glm::vec4 HitColorAdd{0.4f, 1.0f, 0.4f, 1.0f};
    glm::vec4 HitColorRemove{1.0f, 0.3f, 0.25f, 1.0f};

    // The player's progress (levels) and the property display data (IsTime); bound at start-up.
    const IBalanceProgress* progress = nullptr;
    const eh::PlayerProperties* playerProperties = nullptr;

    GameParameters() { BuildBalances.gameParameters = this; }
    GameParameters(const GameParameters&) = delete;
    GameParameters& operator=(const GameParameters&) = delete;

    void Bind(const IBalanceProgress* playerProgress, const eh::PlayerProperties* properties) {
        progress = playerProgress;
        playerProperties = properties;
    }

    const glm::vec4& ColorRewardStatusBar() const { return colorRewardStatusBar; }
    std::string GetHtmlColorRewardStatusBar() const;  // "RRGGBBAA" for rich text
    const std::vector<TutorialStepPreset>& TutorialStepPresets() const { return tutorialStepPresets; }
    const std::vector<TutorialTaskPreset>& TutorialTaskPresets() const { return tutorialTaskPresets; }
    const std::vector<RestoreMineObject>& RestoreMineObjects() const { return restoreMineObjects; }
    const std::vector<BaseValueProperty>& BaseValueProperties() const { return baseValueProperties; }
    const std::vector<WorkbenchBalance>& WorkbenchBalances() const { return workbenchBalances; }

    // baseValue + BaseValueMultiplier(player level), never below 0.1.
    float GetBasePropertyValue(PlayerPropertyType playerPropertyType) const;
    float GetBasePropertyValue(PlayerPropertyType playerPropertyType, int playerLevel) const;
    // Uniform in [RestoreMinDelay, RestoreMaxDelay] of the resource's entry.
    float GetRestoreDurationForMine(ResourceType resourceType) const;
    const WorkbenchBalance* GetWorkbenchBalance(WorkbenchType workbenchType) const;
    // Reward rows of a workbench building's panel; empty while the building is not built.
    std::vector<BuildRewardProperty> GetRewardPropertiesForPanel(BuildType buildType,
                                                                 WorkbenchType workbenchType) const;
    const std::string& GetTutorialStepContent(TutorialStep tutorialStep) const;
    const std::string& GetTutorialTaskContent(TaskType taskType) const;

    const BaseValueProperty* GetBaseValueProperty(PlayerPropertyType playerPropertyType) const;
    const RestoreMineObject* GetRestoreMineObject(ResourceType resourceType) const;
    bool IsTime(PlayerPropertyType playerPropertyType) const;
    int PlayerLevel() const { return progress ? progress->PlayerLevel() : 1; }
    int StoredBuildLevel(BuildType buildType) const { return progress ? progress->BuildLevel(buildType) : 0; }

    // Reads every field of game_parameters.json (the balance fields are read separately).
    void ReadData(const DataNode& data);
    // The building balance: build_balance.json.
    void ReadBalanceData(const DataNode& data);
    // Workbench balances and building connections: workbench_balance.json.
    void ReadWorkbenchData(const DataNode& data);
};

}  // namespace eh
