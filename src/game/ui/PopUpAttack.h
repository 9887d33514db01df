#pragma once

#include <string>

#include <glm/glm.hpp>

#include "engine/runtime/Component.h"
#include "game/ui/BackKeyActions.h"
#include "game/ui/IInterfacePanel.h"

namespace eh {

class Node;
class PlayerStorage;
class Text;
struct SharedAssets;

// The attack warning shown at the start of every Day: how long until the monsters come, and one
// button back to the game. Once the switcher has run for 10 s ("PAT" is 1) it moves up after 1 s to
// make room for an advert below it.
class PopUpAttack : public Component, public IInterfacePanel, public IBackAction {
public:
    static constexpr const char* contentFormat =
        "<color=red>怪物</color> 进攻 <color=green>{0}</color> seconds";
    static constexpr float kPatShift = 675.0f;  // half of the reference height the layout was made for
    static constexpr float kPatTopMargin = 40.0f;

    Node* panelContainer = nullptr;
    PlayerStorage* playerStorageSO = nullptr;
    Node* attackWindow = nullptr;
    Text* contentText = nullptr;
    Node* okButton = nullptr;
    Node* bpanel = nullptr;

    // Builds the window under `parent` (a screen canvas) and registers the panel; starts hidden.
    static PopUpAttack* Create(Node& parent, const SharedAssets& assets);
    // The warning's text for the seconds left in the day.
    static std::string ContentFor(int secondsLeft);

    eh::UIPanelType UIPanelType() const override { return eh::UIPanelType::PopUpAttack; }
    void Show() override;
    void Hide() override;
    // Shown and not yet asked to hide.
    bool IsShown() const;
    bool IsShowing() const override { return IsShown(); }
    void OnOkClick();
    // The back key is the window's one button.
    bool OnBackKey() override;

    void Awake() override;

private:
    Routine TimerRoutine();
    Routine ShowPatRoutine();
    void RefreshText();
    bool PatGateOpen() const;
    float PatShift() const;

    RoutineHandle timerRoutine_, patRoutine_;
    glm::vec2 startPos_{0.0f};
    bool startPosStored_ = false;
    bool shown_ = false;  // until Hide, even while it shrinks away
};

}  // namespace eh
