/*
 * Builds the play HUD and switches it on and off together with the joystick, whose node is looked
 * up separately. Create wires the widgets, registers the panel and leaves it inactive; Show and
 * Hide then toggle both nodes. Show also works out the countdown box afresh from the clock and the
 * player record, and while the component is enabled ShowTimerAction drives that box. The
 * joystick's input component may turn up later than the HUD, so Show and LateUpdate keep trying to
 * hand it the view until that succeeds once.
 */
#include "game/ui/GamePanelController.h"
#include "game/core/AssetWiring.h"
#include "game/core/SharedAssets.h"

#include "engine/runtime/Node.h"
#include "engine/runtime/Scene.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/JoystickView.h"
#include "engine/ui/RectTransform.h"
#include "game/core/DependencyContainer.h"
#include "game/core/InventoryListEvents.h"
#include "game/core/Joystick.h"
#include "game/defence/GlobalTimer.h"
#include "game/hero/JoystickInput.h"
#include "game/save/PlayerStorage.h"
#include "game/ui/AttackTimer.h"
#include "game/ui/HowToPlayHint.h"
#include "game/ui/InventoryList.h"
#include "game/ui/TimerGamePanel.h"
#include "game/ui/UiWidgets.h"

namespace eh {

GamePanelController* GamePanelController::Create(Node& parent, const SharedAssets& assets) {
    Node* root = MakeStretchedWidget(parent, "GamePanel");
    auto* panel = AddWired<GamePanelController>(*root, assets);
    panel->panelContainer = root;

    Node* stick = MakeStretchedWidget(*root, "JoystickView");
    panel->joystickView = stick->AddComponent<JoystickView>();

    Node* column = MakeWidget(*root, "Backpack", {0.0f, 1.0f}, {24.0f, -200.0f}, {280.0f, 1200.0f});
    auto* list = AddWired<InventoryList>(*column, assets);
    list->playerInventoryContainer = column;
    list->CreateEntries();
    panel->inventoryList = list;

    panel->timerGamePanel = TimerGamePanel::Create(*root, assets);
    panel->timerContainer = &panel->timerGamePanel->GetNode();
    panel->timerContainer->SetActive(false);
    panel->attackTimer = AttackTimer::Create(*root, assets);

    HowToPlayHint::Create(*root, assets.playerStorage);

    // Registers while building, so the switcher knows the panel before it goes to sleep on the
    // next line; the later call from Awake finds it registered and returns.
    panel->Init();
    root->SetActive(false);
    return panel;
}

void GamePanelController::Awake() {
    Init();
}

Node* GamePanelController::JoystickNode() {
    // The container's joystick comes first; the search by name serves while the container holds
    // none.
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
    // Hidden, the panel heard nothing of the clock (a trip to a world without nights stops it).
    ShowTimer(CountdownRuns());
    // Refreshes the listeners in one go, without waiting for InventoryList's spaced cycle to reach
    // them.
    InventoryListEvents::UpdatePlayerInventoryAction.Raise();
}

// A missing container, clock, storage or record counts as no countdown.
bool GamePanelController::CountdownRuns() const {
    const GlobalTimer* clock = dependencyContainerSO ? dependencyContainerSO->GlobalTimer : nullptr;
    const PlayerData* record = playerStorageSO ? playerStorageSO->concretePlayerData.get() : nullptr;
    return clock && clock->Running() && record && record->CurrencyTimeOfDay == TimeOfDay::Day;
}

void GamePanelController::Hide() {
    if (Node* node = JoystickNode()) {
        // Let go before the node sleeps, so a drag under way is not still held when Show wakes it.
        if (auto* joystick = node->GetComponent<Joystick>()) joystick->Reset();
        node->SetActive(false);
    }
    if (joystickView) joystickView->Hide();
    if (panelContainer) panelContainer->SetActive(false);
}

void GamePanelController::OnEnable() {
    ShowTimerAction.Add(this, [this](bool show) { ShowTimer(show); });
}

void GamePanelController::OnDisable() {
    ShowTimerAction.Remove(this);
}

void GamePanelController::ShowTimer(bool show) {
    if (!timerContainer) return;
    Tweens::Kill(timerContainer);
    timerContainer->SetActive(show);
}

void GamePanelController::LateUpdate() {
    ConnectJoystickView();
}

bool GamePanelController::IsShowing() const {
    return panelContainer && panelContainer->ActiveInHierarchy();
}

}  // namespace eh
