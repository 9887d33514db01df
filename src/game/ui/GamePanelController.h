#pragma once

#include "engine/runtime/Component.h"
#include "game/core/GamePanelControllerEvents.h"
#include "game/ui/IInterfacePanel.h"

namespace eh {

struct SharedAssets;

class DependencyContainer;
class InventoryList;
class JoystickView;
class PlayerStorage;
class ResourcesStorage;
class Text;
class TimerGamePanel;
class AttackTimer;

// The play HUD (panel Game): the on-screen joystick, drawn where a drag starts, the backpack
// column, the day countdown and the night's attack bar. Showing it wakes the joystick;
// hiding it puts the joystick to sleep and lets go of it.
class GamePanelController : public Component, public IInterfacePanel, public GamePanelControllerEvents {
public:
    DependencyContainer* dependencyContainerSO = nullptr;
    PlayerStorage* playerStorageSO = nullptr;
    Node* panelContainer = nullptr;
    JoystickView* joystickView = nullptr;
    InventoryList* inventoryList = nullptr;
    Node* timerContainer = nullptr;  // the day countdown's box
    TimerGamePanel* timerGamePanel = nullptr;
    AttackTimer* attackTimer = nullptr;

    // Builds the widgets under `parent` (a screen canvas) and registers the panel; starts hidden.
    static GamePanelController* Create(Node& parent, const SharedAssets& assets);

    eh::UIPanelType UIPanelType() const override { return eh::UIPanelType::Game; }
    void Show() override;
    void Hide() override;
    bool IsShowing() const override;

    // The day countdown is shown only in a running Day.
    // The day's countdown is on: the clock runs and it is day.
    bool CountdownRuns() const;
    void ShowTimer(bool show);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    // The joystick's node and its window driver, found once they exist.
    Node* JoystickNode();
    void ConnectJoystickView();
    bool viewConnected_ = false;
};

}  // namespace eh
