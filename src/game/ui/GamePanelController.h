#pragma once

#include "engine/runtime/Component.h"
#include "game/ui/IInterfacePanel.h"

namespace eh {

struct SharedAssets;

class DependencyContainer;
class GameStorage;
class InventoryList;
class JoystickView;
class PlayerStorage;
class ResourcesStorage;
class Text;

// The play HUD (panel Game): the on-screen joystick, drawn where a drag starts, the backpack
// column and the coin counter. Showing it wakes the joystick; hiding it puts the joystick to sleep and lets
// go of it.
class GamePanelController : public Component, public IInterfacePanel {
public:
    DependencyContainer* dependencyContainerSO = nullptr;
    PlayerStorage* playerStorageSO = nullptr;
    GameStorage* gameStorageSO = nullptr;
    Node* panelContainer = nullptr;
    Text* currencySoft = nullptr;  // the coins
    JoystickView* joystickView = nullptr;
    InventoryList* inventoryList = nullptr;

    // Builds the widgets under `parent` (a screen canvas) and registers the panel; starts hidden.
    static GamePanelController* Create(Node& parent, const SharedAssets& assets);

    eh::UIPanelType UIPanelType() const override { return eh::UIPanelType::Game; }
    void Show() override;
    void Hide() override;

    void Awake() override;
    void LateUpdate() override;

private:
    // The joystick's node and its window driver, found once they exist.
    Node* JoystickNode();
    void ConnectJoystickView();
    void RefreshCoins();
    int shownCoins_ = -1;
    bool viewConnected_ = false;
};

}  // namespace eh
