#include "game/ui/UIController.h"

#include "engine/runtime/Time.h"
#include "engine/storage/KeyValueStore.h"
#include "game/save/PlayerStorage.h"
#include "game/ui/IInterfacePanel.h"

namespace eh {

namespace {
void StoreGate(PlayerStorage* storage, int value) {
    if (storage && storage->store) storage->store->SetInt(UIController::AttackPopupGateKey, value);
}
}  // namespace

PanelSwitcher<UIPanelType>& UIController::Switcher() {
    static PanelSwitcher<UIPanelType> switcher;
    return switcher;
}

const std::vector<SwitchablePanel<UIPanelType>*>& UIController::InterfacePanels() {
    return Switcher().Panels();
}

void UIController::ShowPanelAlone(UIPanelType type) {
    Switcher().ShowAlone(type);
}

void UIController::ShowPanelAlong(UIPanelType type) {
    Switcher().ShowAlong(type);
}

void UIController::OnEnable() {
    ShowUIPanelAloneAction.Add(this, [](UIPanelType type) { ShowPanelAlone(type); });
    ShowUIPanelAlongAction.Add(this, [](UIPanelType type) { ShowPanelAlong(type); });
    timer = 0.0f;
    gateOpened_ = false;
    gateClosed_ = playerStorageSO && playerStorageSO->store;
    StoreGate(playerStorageSO, 0);
}

void UIController::OnDisable() {
    ShowUIPanelAloneAction.Remove(this);
    ShowUIPanelAlongAction.Remove(this);
}

void UIController::LateUpdate() {
    // Given its store only after it was enabled: close the gate now.
    if (!gateClosed_ && playerStorageSO && playerStorageSO->store) {
        gateClosed_ = true;
        if (!gateOpened_) StoreGate(playerStorageSO, 0);
    }
    if (timer < AttackPopupGateSeconds) timer += Time::deltaTime;
    // The value is visible as soon as it is set; writing it once is enough to keep it at 1.
    if (timer >= AttackPopupGateSeconds && !gateOpened_) {
        gateOpened_ = true;
        StoreGate(playerStorageSO, 1);
    }
}

}  // namespace eh
