/*
 * Builds a button whose parts are filled in later by PrepareButton, and scales it in and out. Show
 * and Hide tween the same container and use it as the tween target, so the later call replaces the
 * earlier one.
 */
#include "game/ui/UIButton.h"

#include <algorithm>

#include "engine/runtime/Node.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/PointerReceiver.h"
#include "engine/ui/Text.h"
#include "game/ui/TextButton.h"
#include "game/ui/UiWidgets.h"

namespace eh {

UIButton* UIButton::Create(Node& parent, const std::string& name, float width, float height) {
    Node* root = MakeWidget(parent, name, {0.5f, 0.5f}, {0.0f, 0.0f},
                            {std::max(width, TextButton::kMinSide), std::max(height, TextButton::kMinSide)});
    AddPanelImage(*root, Color(0.25f, 0.55f, 0.85f, 1.0f), 30.0f);
    auto* button = root->AddComponent<UIButton>();
    button->container = root;
    button->eventTrigger = root->AddComponent<PointerReceiver>();
    Node* icon = MakeWidget(*root, "Icon", {0.0f, 0.5f}, {50.0f, 0.0f}, {70.0f, 70.0f});
    icon->SetActive(false);
    button->buttonIcon = icon;
    Node* label = MakeStretchedWidget(*root, "Label", 10.0f);
    button->labelText = AddLabel(*label, 48.0f);
    return button;
}

void UIButton::PrepareButton(Node* icon, const std::string& label, std::function<void()> action) {
    if (buttonIcon) buttonIcon->SetActive(icon != nullptr);
    // An icon that is the icon part itself must not become its own parent.
    if (icon && buttonIcon && icon != buttonIcon) icon->SetParent(buttonIcon);
    if (labelText) SetText(*labelText, label);
    // The action is added beside those already registered, so preparing a button twice makes a
    // click run both.
    if (eventTrigger && action) eventTrigger->onClick.AddListener(std::move(action));
}

void UIButton::Show() {
    if (!container) return;
    Tweens::Kill(container);
    Tweens::Scale(container, 1.0f, kScaleSeconds).SetTarget(container);
}

void UIButton::Hide() {
    if (!container) return;
    // Hiding shrinks the container to zero but leaves it active. Starting from the current scale,
    // a Hide during a Show turns back midway.
    Tweens::Kill(container);
    Tweens::Scale(container, 0.0f, kScaleSeconds).SetTarget(container);
}

}  // namespace eh
