#pragma once

#include <vector>

#include "engine/runtime/Component.h"
#include "engine/ui/Color.h"
#include "game/core/AttackSkipPanelEvents.h"
#include "game/core/Enums.h"
#include "game/ui/BackKeyActions.h"
#include "game/ui/ResourceIcons.h"

namespace eh {

class Image;
class Node;
class PlayerStorage;
class PointerReceiver;
class ResourcesStorage;
class Text;
struct SharedAssets;

// The offer to skip the coming attack, opened from the HUD's timer box in the day's last minute: a
// rewarded video skips the attack and pays resources that grow with every attack skipped before.
class AttackSkipPanel : public Component, public AttackSkipPanelEvents, public IBackAction {
public:
    static constexpr float kFadeSeconds = 0.3f;

    PlayerStorage* playerStorageSO = nullptr;
    ResourcesStorage* resourcesStorageSO = nullptr;
    Color backgroundColorActive{0.0f, 0.0f, 0.0f, 0.6f};
    ResourceType rewardResource = ResourceType::Wood;
    int rewardCountStep = 50;
    int rewardCountMax = 1000;
    Node* container = nullptr;
    Image* backgroundImage = nullptr;
    Node* adRewardButton = nullptr;
    ResourceIconWidget rewardResourceIcon;
    Text* rewardCountText = nullptr;
    std::vector<PointerReceiver*> buttonClose;

    // Builds the offer under `parent` (a screen canvas); starts hidden.
    static AttackSkipPanel* Create(Node& parent, const SharedAssets& assets);

    // What the next skip pays: one step more for every attack skipped so far, up to the maximum.
    int RewardCount() const;
    bool IsShown() const;
    void Show(bool show);
    void OnRewardClick();
    void OnCloseClick();
    bool OnBackKey() override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void GrantReward(int amount);
};

}  // namespace eh
