#pragma once

#include "engine/runtime/Component.h"
#include "game/core/Enums.h"
#include "game/ui/BackKeyActions.h"
#include "game/ui/IInterfacePanel.h"

namespace eh {

class Node;
class PlayerStorage;
class Text;
struct SharedAssets;

// The end of a run (panel LevelResult): the days lived are added to the player's level, which the
// panel shows; its back button (and the back key) leads to the lobby and prepares the next run.
class ResultPanelController : public Component, public IInterfacePanel, public IBackAction {
public:
    PlayerStorage* playerStorageSO = nullptr;
    Node* panelContainer = nullptr;
    Text* levelText = nullptr;
    Node* backButton = nullptr;
    LevelResult levelResult{};

    static ResultPanelController* Create(Node& parent, const SharedAssets& assets);

    eh::UIPanelType UIPanelType() const override { return eh::UIPanelType::LevelResult; }
    void Show() override;
    void Hide() override;
    bool IsShowing() const override;
    bool OnBackKey() override;

    void OnLevelFinish(LevelResult result);
    void OnBackClick();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace eh
