#pragma once

#include <vector>

#include "engine/runtime/Component.h"
#include "engine/runtime/Event.h"
#include "engine/ui/PanelSwitcher.h"
#include "game/core/Enums.h"
#include "game/core/UIControllerEvents.h"

namespace eh {

class IInterfacePanel;
class PlayerStorage;

// Switches the screen panels. Anyone asks for a panel by raising one of the two events:
// alone shows the first panel of the type and then hides every panel of another type (a type no
// panel has, such as None, hides them all); along shows it over whatever is visible.
//
// It also opens the gate of the attack pop-up: "PAT" is 0 from the switcher's start and 1 once it
// has run for 10 s.
class UIController : public Component, public UIControllerEvents {
public:
    static constexpr const char* AttackPopupGateKey = "PAT";
    static constexpr float AttackPopupGateSeconds = 10.0f;

    PlayerStorage* playerStorageSO = nullptr;  // its key-value store keeps the gate; none: no gate
    float timer = 0.0f;

    // Every registered panel, in the order they registered.
    static const std::vector<SwitchablePanel<UIPanelType>*>& InterfacePanels();
    static PanelSwitcher<UIPanelType>& Switcher();

    static void ShowPanelAlone(UIPanelType type);
    static void ShowPanelAlong(UIPanelType type);

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    bool gateOpened_ = false;
    bool gateClosed_ = false;
};

}  // namespace eh
