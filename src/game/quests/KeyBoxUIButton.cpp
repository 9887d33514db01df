/*
 * Shows and hides a button by scaling its node and holds the action a click runs; preparing and
 * showing are separate steps, and neither does the other's work.
 */
#include "game/quests/KeyBoxUIButton.h"

#include "engine/runtime/Node.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"

namespace eh {

void KeyBoxUIButton::Awake() {
    if (!button) button = GetNode().GetComponent<Button>();
    if (!button) button = GetNode().AddComponent<Button>();
    // Show may already have run before Awake; only a button not shown yet is hidden here.
    if (!shown_) Hide();
}

void KeyBoxUIButton::PrepareButton(const std::string& icon, const std::string& label,
                                   std::function<void()> action) {
    buttonIcon = icon;
    labelText = label;
    // Without a Button component the icon and label are stored, but prepared_ is left as it was.
    if (!button) return;
    button->onClick.RemoveAllListeners();
    if (action) button->onClick.AddListener(std::move(action));
    prepared_ = true;
}

void KeyBoxUIButton::Clear() {
    if (button) button->onClick.RemoveAllListeners();
    prepared_ = false;
}

void KeyBoxUIButton::Show() {
    if (shown_) return;
    shown_ = true;
    if (button) button->SetEnabled(true);
    if (!Tweens::Instance()) {
        GetNode().SetLocalScale(glm::vec3(1.0f));
        return;
    }
    Tweens::Kill(&GetNode());
    Tweens::Scale(&GetNode(), 1.0f, 0.3f);
}

void KeyBoxUIButton::Hide() {
    const bool wasShown = shown_;
    shown_ = false;
    if (button) button->SetEnabled(false);
    // A button that wasn't shown goes to zero scale at once, as there is nothing to shrink.
    if (!Tweens::Instance() || !wasShown) {
        GetNode().SetLocalScale(glm::vec3(0.0f));
        return;
    }
    Tweens::Kill(&GetNode());
    Tweens::Scale(&GetNode(), 0.0f, 0.3f);
}

}  // namespace eh
