#pragma once

// ADRewardResources: a pile of resources with a small sign. The sign pops up while the hero is near;
// tapping it plays a rewarded video, whose reward gives the hero the pile. Each pile pays once per
// world: a taken pile is saved as taken and no longer shown.

#include <memory>

#include "engine/runtime/Component.h"
#include "game/core/Enums.h"

namespace eh {

class DependencyContainer;
class PlayerStorage;
class StatusBarTrigger;

class ADRewardResources : public Component {
public:
    PlayerStorage* playerStorageSO = nullptr;
    DependencyContainer* dependencyContainerSO = nullptr;

    eh::ResourceType rewardResource = eh::ResourceType::Wood;
    int rewardCount = 1;
    bool IsRewarded = false;
    eh::WorldType WorldType = eh::WorldType::Basic;
    int RewardID = 0;

    Node* bodyContainer = nullptr;
    Node* uiContainer = nullptr;   // the sign
    Node* eventTrigger = nullptr;  // takes the tap on the sign
    StatusBarTrigger* statusBarTrigger = nullptr;

    static constexpr float kSignSeconds = 0.3f;
    static constexpr const char* kAdKey = "video";

    void Load();
    void Save();
    void StartReward();
    void Show(bool show);
    void OnEnter();
    void OnExit();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void ScaleSign(float scale);
    void Rewarded();

    int enterId_ = 0, exitId_ = 0;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace eh
