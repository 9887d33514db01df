#include "game/ui/GamePanelController.h"

#include "engine/runtime/Node.h"
#include "engine/runtime/Scene.h"
#include "engine/ui/JoystickView.h"
#include "engine/ui/RectTransform.h"
#include "game/core/DependencyContainer.h"
#include "game/hero/Joystick.h"
#include "game/hero/JoystickInput.h"
#include "game/ui/InventoryList.h"
#include "game/ui/UiWidgets.h"

namespace eh {

GamePanelController* GamePanelController::Create(Node& parent, DependencyContainer* registry,
                                                 PlayerStorage* playerStorage, ResourcesStorage* resources) {
    Node* root = MakeStretchedWidget(parent, "GamePanel");
    auto* panel = root->AddComponent<GamePanelController>();
    panel->dependencyContainerSO = registry;
    panel->playerStorageSO = playerStorage;
    panel->panelContainer = root;

    Node* stick = MakeStretchedWidget(*root, "JoystickView");
    panel->joystickView = stick->AddComponent<JoystickView>();

    Node* column = MakeWidget(*root, "Backpack", {0.0f, 1.0f}, {24.0f, -200.0f}, {280.0f, 1200.0f});
    auto* list = column->AddComponent<InventoryList>();
    list->playerStorageSO = playerStorage;
    list->resourcesStorageSO = resources;
    list->playerInventoryContainer = column;
    list->CreateEntries();
    panel->inventoryList = list;

    panel->Init();
    root->SetActive(false);
    return panel;
}

void GamePanelController::Awake() { Init(); }

Node* GamePanelController::JoystickNode() {
    if (dependencyContainerSO && dependencyContainerSO->CurrencyJoystick)
        return &dependencyContainerSO->CurrencyJoystick->GetNode();
    return GetScene().FindNode("Joystick");
}

void GamePanelController::ConnectJoystickView() {
    if (viewConnected_) return;
    Node* node = JoystickNode();
    if (!node) return;
    if (auto* input = node->GetComponent<JoystickInput>()) {
        input->view = joystickView;
        viewConnected_ = true;
    }
}

void GamePanelController::Show() {
    ConnectJoystickView();
    if (Node* node = JoystickNode()) node->SetActive(true);
    if (panelContainer) panelContainer->SetActive(true);
}

void GamePanelController::Hide() {
    if (Node* node = JoystickNode()) {
        if (auto* joystick = node->GetComponent<Joystick>()) joystick->Reset();
        node->SetActive(false);
    }
    if (joystickView) joystickView->Hide();
    if (panelContainer) panelContainer->SetActive(false);
}

void GamePanelController::LateUpdate() { ConnectJoystickView(); }

}  // namespace eh
