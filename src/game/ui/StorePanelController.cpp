/*
 * Builds the store window and runs its opening and closing animation. Show resets the window to a
 * clear background and zero scale, starts both tweens and activates the root. OnCloseClick plays
 * them backwards, and the end of the shrink raises ShowUIPanelAloneAction for the Main panel.
 * After creation the root is switched off only in Hide, so the window counts as showing while it
 * shrinks, and closing_ stays set until the next Show or Hide.
 */
#include "game/ui/StorePanelController.h"

#include "engine/runtime/Node.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/UIControllerEvents.h"
#include "game/ui/TextButton.h"
#include "game/ui/UiWidgets.h"

namespace eh {

StorePanelController* StorePanelController::Create(Node& parent, const SharedAssets&) {
    Node* holder = MakeStretchedWidget(parent, "StorePanel");
    auto* panel = holder->AddComponent<StorePanelController>();
    Node* root = MakeStretchedWidget(*holder, "StorePanelContainer");
    panel->panelContainer = root;
    panel->backgroundImage = AddPanelImage(*root, Colors::Clear, 0.0f);
    Node* box = MakeWidget(*root, "StoreBox", {0.5f, 0.5f}, {0.0f, 0.0f}, {900.0f, 620.0f});
    AddPanelImage(*box, Color(0.12f, 0.14f, 0.2f, 0.97f), 40.0f);
    panel->panelStoreContainer = box;
    Node* title = MakeWidget(*box, "Title", {0.5f, 1.0f}, {0.0f, -80.0f}, {800.0f, 110.0f});
    SetText(*AddLabel(*title, 80.0f, Color(1.0f, 0.85f, 0.45f, 1.0f)), "商店");  // "store"
    Node* note = MakeWidget(*box, "Note", {0.5f, 0.5f}, {0.0f, 0.0f}, {800.0f, 200.0f});
    Text* noteText = AddLabel(*note, 52.0f, Color(0.85f, 0.88f, 0.95f, 1.0f));
    SetText(*noteText, "新的商品即将上架");  // "new wares are coming soon"
    panel->buttonClose =
        TextButton::MakeClose(*box, "StoreCloseButton", [panel] { panel->OnCloseClick(); }).node;
    panel->Init();
    BackKeyActions::Register(panel);
    // Only the inner root is switched off here; the holder that carries this component is left
    // alone.
    root->SetActive(false);
    return panel;
}

void StorePanelController::Awake() {
    Init();
}

void StorePanelController::KillTweens() {
    // Tweens are found by target, so these must be the same pointers that Show and OnCloseClick
    // pass to SetTarget.
    if (backgroundImage) Tweens::Kill(&backgroundImage->color);
    if (panelStoreContainer) Tweens::Kill(panelStoreContainer);
}

void StorePanelController::Show() {
    // Stop a closing animation first, or it would go on driving the colour and scale that are
    // reset below.
    KillTweens();
    closing_ = false;
    if (backgroundImage) backgroundImage->color = Color(0.0f, 0.0f, 0.0f, 0.0f);
    if (panelStoreContainer) panelStoreContainer->SetLocalScale(glm::vec3(0.0f));
    if (backgroundImage)
        Tweens::Color(backgroundImage->color, backgroundDefaultColor, kAnimationSeconds)
            .SetTarget(&backgroundImage->color);
    if (panelStoreContainer)
        Tweens::Scale(panelStoreContainer, 1.0f, kAnimationSeconds).SetTarget(panelStoreContainer);
    if (panelContainer) panelContainer->SetActive(true);
}

void StorePanelController::Hide() {
    KillTweens();
    closing_ = false;
    if (panelContainer) panelContainer->SetActive(false);
}

bool StorePanelController::OnBackKey() {
    if (!panelContainer || !panelContainer->ActiveInHierarchy()) return false;
    // While closing, the key still counts as handled but does not start the animation again.
    if (!closing_) OnCloseClick();
    return true;
}

void StorePanelController::OnCloseClick() {
    if (closing_) return;
    closing_ = true;
    KillTweens();
    if (backgroundImage)
        Tweens::Color(backgroundImage->color, Color(0.0f, 0.0f, 0.0f, 0.0f), kAnimationSeconds)
            .SetTarget(&backgroundImage->color);
    // Without the box there is no shrink whose end could raise the event, so it is raised at once.
    if (!panelStoreContainer) {
        UIControllerEvents::ShowUIPanelAloneAction.Raise(eh::UIPanelType::Main);
        return;
    }
    Tweens::Scale(panelStoreContainer, 0.0f, kAnimationSeconds)
        .OnComplete([] { UIControllerEvents::ShowUIPanelAloneAction.Raise(eh::UIPanelType::Main); })
        .SetTarget(panelStoreContainer);
}

bool StorePanelController::IsShowing() const {
    return panelContainer && panelContainer->ActiveInHierarchy();
}

}  // namespace eh
