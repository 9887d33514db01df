#pragma once

#include <functional>
#include <vector>

#include "engine/runtime/Component.h"
#include "game/config/BuildRewardProperty.h"
#include "game/core/BuildUpgradeResources.h"
#include "game/core/Enums.h"

namespace eh {

class DependencyContainer;
class ResourcesStorage;
class GameStorage;
class ItemResource;
class RewardContainer;
class StatusBarTrigger;
class Node;

// The base of every status bar: the resource lines of a price, the optional reward list, the ground
// marker's visibility and the enter / update / exit hooks of its presence detector.
class StatusBar : public Component {
public:
    DependencyContainer* dependencyContainerSO = nullptr;
    ResourcesStorage* resourcesStorageSO = nullptr;
    GameStorage* gameStorageSO = nullptr;
    Node* canvasContainer = nullptr;
    Node* resourceContainer = nullptr;
    Node* TriggerZoneContainer = nullptr;
    class StatusBarTrigger* StatusBarTrigger = nullptr;
    RewardContainer* FirstRewardContainer = nullptr;
    RewardContainer* SecondRewardContainer = nullptr;
    // The reward list of the bar (drawn by the interface); none when the bar has no list.
    std::function<void(const std::vector<BuildRewardProperty>&, const std::vector<EquipType>&)> barReward;

    // Run time
    Node* hero = nullptr;
    bool EmptyResources = true;
    std::vector<ItemResource*> itemResources;
    bool showCanvas = true;

    virtual void UpdateBar(const BuildUpgradeResources& buildUpgradeResources, int buildLevel);
    void UpdateRewardPanel(const std::vector<BuildRewardProperty>& buildRewards,
                           const std::vector<EquipType>& equipProperties);
    void ShowTriggerZone(bool show);
    void ReserveAll();
    ItemResource* GetFreeItemResource();
    ItemResource* CreateNewItemResource();
    void CreateResourcePool();

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    // Bars without a creation hook of their own start with five lines and hidden reward boxes.
    virtual void OnCreate();
    virtual void OnBarUpdate() {}
    virtual void OnBarEnter() {}
    virtual void OnBarExit() {}
    // Adds the line component to a new line node.
    virtual ItemResource* AddLineComponent(Node& line);
    void HideRewardBoxes();

private:
    int enterId_ = 0, updateId_ = 0, exitId_ = 0;
};

}  // namespace eh
